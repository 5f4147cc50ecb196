/*
 * Tests the file search, the name masks it uses and the mount table that tells real drives from
 * pseudo file systems. The search tests build small trees in temporary directories and compare the
 * paths found, either with an order computed by a separate walk or after sorting, since listing
 * order is up to the file system. Others steer the search through its options: skipped folders,
 * depth and entry limits, a progress callback and cancelling. The mount tests parse a fixed text
 * and then look at the running machine's own table.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/file_finder.h"
#include "platform/files/file_mask.h"
#include "platform/files/mount_table.h"
#include "tests/support/temp_dir.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

// The order the finder promises, worked out independently over the same
// listings: a folder's own matches in listing order, then each subfolder's.
void ExpectedOrder(const fs::path& dir, const std::string& shown, const std::string& suffix, Paths& out) {
  // Matches and subfolders are gathered in two passes, so a folder's own files come before
  // anything below it. The order within a folder relies on an unchanged directory being listed the
  // same way each time. `shown` must end in a slash, because names are appended to it directly.
  Paths folders;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && MatchesMask(name, suffix)) out.push_back(shown + name);
  }
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_directory() && !e.is_symlink()) folders.push_back(e.path().filename().string());
  for (const std::string& f : folders) ExpectedOrder(dir / f, shown + f + "/", suffix, out);
}

// Leaves out the folder count that FindFiles returns; tests that need it, or start with a filled
// list, call FindFiles themselves.
Paths Find(const std::string& dir, const std::string& mask, FinderOptions options = {}) {
  Paths found;
  FindFiles(found, dir, mask, options);
  return found;
}

TEST(FileMask, MatchesWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* mask;
    bool matches;
  };
  // The cases fix the less obvious rules: alternatives are split at ";" and a space after it is
  // ignored, "*.*" also takes names without a dot such as README, and "?" stands for exactly one
  // character, so "a?.kdt" takes a1.kdt but not a12.kdt.
  const Case cases[] = {
      {"photo.JPG", "*.jpg;*.gif;*.bmp", true}, {"a.Gif", "*.jpg;*.gif;*.bmp", true},
      {"x.bmp", "*.jpg; *.gif;*.bmp", true},    {"x.png", "*.jpg;*.gif;*.bmp", false},
      {"clip.WMF", "*.wmf", true},              {"clip.wmf.bak", "*.wmf", false},
      {"wmf", "*.wmf", false},                  {"README", "*.*", true},
      {"a.b.c", "*.*", true},                   {"a1.kdt", "a?.kdt", true},
      {"a12.kdt", "a?.kdt", false},             {"aXbXc", "a*b*c", true},
      {"aXbX", "a*b*c", false},                 {"", "*", true},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

TEST(FindFiles, OwnMatchesFirstThenEachSubfolderDepthFirst) {
  testing_support::TempDir tree;
  for (const char* name : {"a.wmf", "B.WMF", "c.txt", "s1/x.wmf", "s1/deep/y.Wmf", "s1/deep/z.doc",
                           "s2/q.wmf", "s2/t/u/v.wmf", "s3/none.txt", "m.wmf"})
    tree.write(name);
  tree.mkdir("s4.wmf");  // a folder whose name matches is searched, not listed
  tree.write("s4.wmf/inner.wmf");
  Paths expected;
  ExpectedOrder(tree.path(), tree.str() + "/", "*.wmf", expected);
  // Guards the computed expectation itself, since two empty lists would also be equal: three
  // matches in the root, two under s1, two under s2 and one in s4.wmf.
  ASSERT_EQ(expected.size(), 8u);
  EXPECT_EQ(Find(tree.str(), "*.wmf"), expected);
  EXPECT_EQ(Find(tree.str() + "/", "*.wmf"), expected);  // no doubled slash
  // The count of folders: the root and the seven below it.
  Paths ignored;
  // The seven are s1, s1/deep, s2, s2/t, s2/t/u, s3 and s4.wmf; s3 counts although nothing in it
  // matches.
  EXPECT_EQ(FindFiles(ignored, tree.str(), "*.wmf", {}), 8);
}

TEST(FindFiles, NeverFollowsLinksToFoldersAndListsOnlyRegularFiles) {
  testing_support::TempDir tree, outside;
  tree.write("real.wmf");
  tree.write("a/b/inner.wmf");
  outside.write("elsewhere.wmf");
  fs::create_directory_symlink(tree.path(), tree.path() / "a" / "up");        // a loop
  fs::create_directory_symlink(".", tree.path() / "a" / "b" / "self");        // another
  fs::create_directory_symlink(outside.path(), tree.path() / "out");          // not followed
  fs::create_symlink(tree.path() / "real.wmf", tree.path() / "link.wmf");     // a file: listed
  fs::create_symlink(tree.path() / "missing", tree.path() / "dangling.wmf");  // nothing behind it
  ASSERT_EQ(::mkfifo((tree.path() / "pipe.wmf").c_str(), 0600), 0);          // would block a reader

  Paths found = Find(tree.str(), "*.wmf");
  std::sort(found.begin(), found.end());
  const std::string root = tree.str() + "/";
  // The linked file appears under the link's own path, next to the real one. The links to folders
  // add nothing, so inner.wmf is listed once despite the loops.
  EXPECT_EQ(found, (Paths{root + "a/b/inner.wmf", root + "link.wmf", root + "real.wmf"}));
}

TEST(FindFiles, PassesOverPseudoFileSystemsAndSkippedFolders) {
  // The machine's own /proc, /sys and /dev give nothing, whatever the mask,
  // also when reached through a link or from inside.
  testing_support::TempDir tree;
  fs::create_directory_symlink("/proc", tree.path() / "proc-link");
  const FinderOptions machine = MachineFinderOptions();
  for (const std::string& dir : Paths{"/proc", "/proc/self", "/sys", "/dev", tree.str() + "/proc-link"}) {
    Paths found;
    // A count of 0 means that not even the starting folder was entered, which is stronger than
    // finding no files there.
    EXPECT_EQ(FindFiles(found, dir, "*", machine), 0) << dir;
    EXPECT_TRUE(found.empty()) << dir;
  }
  // Skipped folders are compared by their real paths.
  tree.write("keep.bmp");
  tree.write("virt/hidden.bmp");
  FinderOptions options;
  // The temporary directory may itself be reached through a link, so the skipped path is built
  // from its canonical form, while the results keep the path the search was given.
  options.skippedFolders = {fs::canonical(tree.path()).string() + "/virt"};
  EXPECT_EQ(Find(tree.str(), "*.bmp", options), Paths{tree.str() + "/keep.bmp"});
}

TEST(FindFiles, PassesOverFoldersItMayNotRead) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
  testing_support::TempDir tree;
  tree.write("locked/secret.wmf");
  tree.write("open/seen.wmf");
  fs::permissions(tree.path() / "locked", fs::perms::none);
  const Paths found = Find(tree.str(), "*.wmf");
  // Permissions come back before the check, so the locked folder can be deleted with the rest of
  // the tree whatever the outcome.
  fs::permissions(tree.path() / "locked", fs::perms::owner_all);
  EXPECT_EQ(found, Paths{tree.str() + "/open/seen.wmf"});
}

TEST(FindFiles, ReportsEachFolderAndAppendsToWhatIsThere) {
  testing_support::TempDir tree;
  tree.write("x/1.wmf");
  tree.write("y/2.wmf");
  std::vector<int> counts;
  FinderOptions options;
  options.onFolder = [&](int n) { counts.push_back(n); };
  Paths found{"earlier"};
  FindFiles(found, tree.str(), "*.wmf", options);
  // The callback gets a running total: 1 for the root, then 2 and 3 for x and y in whichever order
  // they are listed.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], "earlier");
  // A starting folder that does not exist gives an empty result and no exception.
  EXPECT_TRUE(Find(tree.str() + "/nowhere", "*").empty());
}

TEST(FindFiles, StopsAtItsDepthAtItsEntriesOrWhenCancelled) {
  testing_support::TempDir tree;
  for (const char* name : {"a.wmf", "s1/b.wmf", "s1/deep/c.wmf", "s2/d.wmf"}) tree.write(name);
  const std::string root = tree.str() + "/";
  FinderOptions oneLevel;
  // Depth counts from the starting folder as 0, so s1 and s2 are at 1 and s1/deep at 2, which
  // leaves out c.wmf.
  oneLevel.maxDepth = 1;
  Paths found = Find(tree.str(), "*.wmf", oneLevel);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (Paths{root + "a.wmf", root + "s1/b.wmf", root + "s2/d.wmf"}));
  oneLevel.maxDepth = 0;
  EXPECT_EQ(Find(tree.str(), "*.wmf", oneLevel), Paths{root + "a.wmf"});

  // A folder of 50 entries read with a limit of 20: 20 read, nothing more.
  testing_support::TempDir many;
  for (int i = 0; i < 50; ++i) many.write("f" + std::to_string(i) + ".bmp");
  many.write("sub/later.bmp");
  FinderOptions limited;
  limited.maxEntries = 20;
  // The root holds 51 entries, 50 files and "sub". The limit covers the whole search, so later.bmp
  // is not reached even when "sub" is among the 20 read.
  const Paths some = Find(many.str(), "*", limited);
  EXPECT_LE(some.size(), 20u);
  EXPECT_GE(some.size(), 19u);  // one of the 20 may be the subfolder

  // Cancelled after the second folder: the first two folders' files stay found.
  int asked = 0;
  FinderOptions cancelled;
  // Answers no twice and yes the third time, so two folders are searched: the root with a.wmf,
  // then s1 or s2. Each has one match of its own, so two files are found whichever is listed
  // first.
  cancelled.cancelled = [&] { return ++asked > 2; };
  Paths partial;
  EXPECT_EQ(FindFiles(partial, tree.str(), "*.wmf", cancelled), 2);
  EXPECT_EQ(asked, 3);  // asked once more, then never again
  EXPECT_EQ(partial.size(), 2u);
}

TEST(MountTable, DrivesAreRealFileSystemsRootFirst) {
  // The table holds awkward lines on purpose: the root comes after /home, /home appears twice, a
  // space is written as \040, and one line lacks the needed fields.
  const auto mounts = ParseMountTable(
      "proc /proc proc rw 0 0\n"
      "/dev/sda2 /home ext4 rw 0 0\n"
      "overlay / overlay rw 0 0\n"
      "sysfs /sys sysfs rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "/dev/sdb1 /media/My\\040Disk vfat rw 0 0\n"
      "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
      "/dev/sda2 /home ext4 rw 0 0\n"
      "garbage\n"
      "/dev/sdc1 /mnt/data/pseudo-proc proc rw 0 0\n");
  EXPECT_EQ(DriveList(mounts), (Paths{"/", "/home", "/media/My Disk"}));
  const Paths pseudo = PseudoFolders(mounts);
  // /dev is expected although no line of the table names it, so it has to be added whatever is
  // mounted.
  for (const char* folder : {"/proc", "/sys", "/dev", "/sys/fs/cgroup", "/mnt/data/pseudo-proc"})
    EXPECT_NE(std::find(pseudo.begin(), pseudo.end(), folder), pseudo.end()) << folder;
  EXPECT_EQ(std::find(pseudo.begin(), pseudo.end(), "/home"), pseudo.end());
  // The real table differs between machines, so just the first drive is checked.
  EXPECT_EQ(DriveList(ReadMountTable()).front(), "/");
}

}  // namespace
}  // namespace vellix
