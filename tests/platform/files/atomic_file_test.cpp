/*
 * Exercises file writing, reading and partial-file clean-up on the real file system, comparing
 * exact error texts, file contents and directory listings. Fixture tests work in a directory of
 * their own, and a write is judged both by what the target holds and by the sorted names around
 * it, so a forgotten temporary fails the test. Failures come from real causes: permissions, a
 * file-size limit, device nodes, pipes, sockets and a killed child process. The clean-up tests
 * plant partial files by hand and set back their modification times, then check which ones are
 * taken. State that outlives a call, such as the size limit or a directory's mode, is put back
 * before the results are checked or the directory is removed.
 */
#include "platform/files/atomic_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/files/stale_partials.h"

namespace {

namespace fs = std::filesystem;

// A fresh empty directory for one test, removed afterwards.
class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep test programs running side by side out of
    // each other's directories.
    dir_ = fs::temp_directory_path() /
           ("vellix-files-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a run that died earlier may have left a directory of the same
    // name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // Removing entries needs write permission on the directory itself, so a test that ends with it
    // read-only would otherwise break the clean-up.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // A file that cannot be opened also reads as "", so a comparison with "" does not show that the
  // file exists; Names() settles that.
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Sets up a file without the code under test, replacing what was there. The stream is a
  // temporary, so it is flushed and closed by the end of the statement and the next line sees the
  // whole text.
  static void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }

  // The names in the directory, so a leftover temporary shows up.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no promised order; sorting lets tests compare with a fixed list.
    // Names starting with a dot are listed too, which matters because the partial files are
    // hidden.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(AtomicFileTest, WritesNewFileAndReplacesOldOneLeavingNoTemporary) {
  std::string error;
  const std::string path = Path("b1.kdt");
  ASSERT_TRUE(files::WriteFileText(path, "first\n", error)) << error;
  EXPECT_EQ(Contents(path), "first\n");
  ASSERT_TRUE(files::WriteFileText(path, "second, longer\n", error)) << error;
  EXPECT_EQ(Contents(path), "second, longer\n");
  // Empty text is a valid write: the file stays, with length zero, and the name check below tells
  // that apart from a deleted file.
  ASSERT_TRUE(files::WriteFileText(path, "", error)) << error;
  EXPECT_EQ(Contents(path), "");
  EXPECT_EQ(Names(), std::vector<std::string>{"b1.kdt"});
}

TEST_F(AtomicFileTest, WritesBinaryBytesExactly) {
  // Zero bytes would cut a C string short, and the 13, 10 pair would suffer from line-ending
  // translation, so a round trip shows that neither happens.
  const std::vector<std::uint8_t> bytes = {0, 255, 13, 10, 0, 26, 'B', 'M'};
  std::string error;
  ASSERT_TRUE(files::WriteFileBytes(Path("x.bmp"), bytes, error)) << error;
  const auto back = files::ReadFileBytes(Path("x.bmp"), 100, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, bytes);
}

TEST_F(AtomicFileTest, KeepsPermissionsOfReplacedFile) {
  const std::string path = Path("Vellix.ini");
  // The mode is set explicitly after creation because the one a new file gets depends on the umask
  // of whoever runs the tests. A replacement built as a new file would get its own mode unless the
  // old one is carried over.
  Put(path, "0\n1\n");
  ::chmod(path.c_str(), 0640);
  std::string error;
  ASSERT_TRUE(files::WriteFileText(path, "1\n0\n", error)) << error;
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The mask drops the file-type bits that st_mode also carries and leaves the permission bits.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// Renaming a finished temporary onto the link's own path would turn the link into a regular file
// and leave real.txt with "old", so both the link and its target are checked.
TEST_F(AtomicFileTest, WritingThroughSymlinkReplacesItsTargetAndKeepsTheLink) {
  const std::string target = Path("real.txt");
  const std::string link = Path("link.txt");
  Put(target, "old");
  fs::create_symlink(target, link);
  std::string error;
  ASSERT_TRUE(files::WriteFileText(link, "new", error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(target), "new");
}

// One path that cannot be written, with the message it must give: in full where the reason is
// known, or by its beginning where the system's wording may differ.
struct WriteFailure {
  const char* label;
  std::string path;
  std::string expectedError;  // exact; empty means "starts with the prefix" only
  // Compared when expectedError is empty. The message must also be longer than this, so a prefix
  // with no reason after it fails.
  std::string prefix;
};

TEST_F(AtomicFileTest, FailedWritesReportTheReasonAndCreateNothing) {
  fs::create_directory(dir_ / "sub");
  const std::vector<WriteFailure> cases = {
      {"path is a directory", Path("sub"), "Cannot create file \"" + Path("sub") + "\". Is a directory", ""},
      {"missing directory", Path("none/x.txt"),
       "Cannot create file \"" + Path("none/x.txt") + "\". No such folder \"" + Path("none") + "\".", ""},
      // Nobody, not even the superuser, may create files in /sys.
      {"directory refusing new files", "/sys/vellix-test.txt", "", "Cannot create file \"/sys/vellix-test.txt\". "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    EXPECT_FALSE(files::WriteFileText(c.path, "data", error));
    if (c.expectedError.empty()) {
      // Searching backwards from position 0 can match only at the very start, so the result is 0
      // exactly when the message begins with the prefix.
      EXPECT_EQ(error.rfind(c.prefix, 0), 0u) << error;
      EXPECT_GT(error.size(), c.prefix.size()) << "the system's reason is missing";
    } else {
      EXPECT_EQ(error, c.expectedError);
    }
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "sub"));
  // The lone name shows that no temporary was left and also that the missing folder "none" was not
  // created on the way.
  EXPECT_EQ(Names(), std::vector<std::string>{"sub"});
  EXPECT_FALSE(fs::exists("/sys/vellix-test.txt"));
}

TEST_F(AtomicFileTest, ReadOnlyDirectoryKeepsTheOldFile) {
  // Permission bits do not stop the superuser, so the write would succeed and the test would fail
  // for no good reason.
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write into read-only directories";
  const std::string path = Path("design.bmp");
  Put(path, "old design");
  ::chmod(dir_.c_str(), 0555);
  std::string error;
  // The old file's own mode is untouched, so the refusal comes from the directory: a write needs
  // to create a new file there and does not fall back to overwriting the old one in place.
  EXPECT_FALSE(files::WriteFileText(path, "new design", error));
  EXPECT_EQ(error, "Cannot create file \"" + path + "\". Permission denied");
  ::chmod(dir_.c_str(), 0755);
  EXPECT_EQ(Contents(path), "old design");
  EXPECT_EQ(Names(), std::vector<std::string>{"design.bmp"});
}

// A file-size limit makes writes fail part-way, as a full disk does.
TEST_F(AtomicFileTest, WriteFailingPartWayKeepsTheOldFileWhole) {
  const std::string path = Path("b1.kdt");
  Put(path, "old catalogue\n");
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // The default action of SIGXFSZ ends the process. With the signal ignored, the write past the
  // limit returns an error instead, which is the "File too large" expected below.
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered, so an ordinary user may raise it again afterwards. At 4096
  // bytes it lies well below the 100000 written, so the failure comes after some data could
  // already be stored.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

  std::string error;
  // The result is kept and checked later because the limit holds for the whole process: test
  // output going to a file could hit it as well.
  const bool written = files::WriteFileText(path, std::string(100000, 'x'), error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldSignal);

  EXPECT_FALSE(written);
  EXPECT_EQ(error, "Cannot write file \"" + path + "\". File too large");
  EXPECT_EQ(Contents(path), "old catalogue\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"b1.kdt"});
}

// /dev/full can be opened but refuses data with "no space", so the message says "Cannot write" and
// not "Cannot create". The device is written in place, so the test needs no directory of its own.
TEST(AtomicFileDevice, FullDeviceReportsNoSpace) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  std::string error;
  EXPECT_FALSE(files::WriteFileText("/dev/full", "data", error));
  EXPECT_EQ(error, "Cannot write file \"/dev/full\". No space left on device");
  EXPECT_TRUE(fs::is_character_file("/dev/full")) << "the device must not be replaced";
}

TEST_F(AtomicFileTest, ReadRefusesFilesOverTheLimitAndReportsMissingOnes) {
  const std::string path = Path("tex.tmp");
  Put(path, std::string(100, 'a'));
  std::string error;
  // The limit is inclusive: 100 bytes pass with a limit of 100 and are refused with 99.
  EXPECT_TRUE(files::ReadFileText(path, 100, error));
  EXPECT_FALSE(files::ReadFileText(path, 99, error));
  EXPECT_EQ(error, "Cannot read file \"" + path + "\". It is larger than 99 bytes.");

  EXPECT_FALSE(files::ReadFileBytes(Path("none"), 100, error));
  EXPECT_EQ(error, "Cannot open file \"" + Path("none") + "\". No such file or directory");
  EXPECT_FALSE(files::ReadFileBytes(dir_.string(), 100, error));
  EXPECT_EQ(error, "Cannot open file \"" + dir_.string() + "\". Is a directory");

  Put(Path("empty"), "");
  // An empty file gives a present but empty vector, which callers can tell from the empty optional
  // of a failure.
  const auto empty = files::ReadFileBytes(Path("empty"), 100, error);
  ASSERT_TRUE(empty) << error;
  EXPECT_TRUE(empty->empty());
}

// A device is refused before a byte is read, whatever the limit: reading
// /dev/zero up to a picture's limit took 640 MB.
TEST(AtomicFileDevice, DevicesAreRefusedAtOnce) {
  for (const char* device : {"/dev/zero", "/dev/urandom", "/dev/null"}) {
    std::string error;
    // The limit is 2^40 bytes, so size cannot be the reason for the refusal; the kind of file must
    // be. The braces make the shifted value a std::size_t, since shifting a plain int that far
    // would be undefined.
    EXPECT_FALSE(files::ReadFileBytes(device, std::size_t{1} << 40, error));
    EXPECT_EQ(error, "Cannot open file \"" + std::string(device) + "\". It is not a regular file.");
  }
}

TEST_F(AtomicFileTest, ReadRefusesNamedPipeWithoutHanging) {
  const std::string path = Path("pipe");
  // Opening a pipe normally blocks until the other end is opened too, and nobody opens it here. A
  // plain open would hang the test in either direction instead of failing it.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(files::ReadFileBytes(path, 100, error));
  EXPECT_EQ(error, "Cannot open file \"" + path + "\". It is not a regular file.");
  EXPECT_FALSE(files::WriteFileText(path, "x", error));
  EXPECT_EQ(error, "Cannot create file \"" + path + "\". It is not a regular file.");
}

// What the target is decides how it is written: through a link to the file
// it names (made if it is not there yet), into a device in place; a socket
// is refused like a FIFO.
TEST_F(AtomicFileTest, LinksAreFollowedDevicesWrittenInPlaceSocketsRefused) {
  // The link's target is relative, so it has to be resolved against the folder of the link and not
  // the working directory; the file is expected beside the link.
  fs::create_symlink("made-by-the-write.txt", dir_ / "dangling");
  std::string error;
  ASSERT_TRUE(files::WriteFileText(Path("dangling"), "through", error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling"));
  EXPECT_EQ(Contents(Path("made-by-the-write.txt")), "through");

  ASSERT_TRUE(files::WriteFileText("/dev/null", "gone", error)) << error;
  EXPECT_TRUE(fs::is_character_file("/dev/null")) << "the device must not be replaced";

  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = Path("socket");
  // sun_path is a small fixed array. The strict comparison leaves room for the closing zero, which
  // the zeroed struct supplies because copy() adds none. A very long temporary directory stops the
  // test here.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  // Binding is what creates the socket's entry in the directory. The entry outlives the
  // descriptor, so it can still be checked after the close.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_FALSE(files::WriteFileText(socketPath, "x", error));
  EXPECT_EQ(error, "Cannot create file \"" + socketPath + "\". It is not a regular file.");
  ::close(sock);
  EXPECT_TRUE(fs::is_socket(socketPath));
}

// The longest name a folder takes (255 bytes) is written and replaced, and
// a name that is not UTF-8 is kept byte for byte and shown escaped.
TEST_F(AtomicFileTest, LongAndNonUtf8NamesAreKeptAsBytes) {
  // 251 + 4 = 255 bytes, so nothing can be added to this name: a temporary beside it has to
  // shorten the target's name to fit.
  const std::string longest = std::string(251, 'n') + ".kdt";
  std::string error;
  ASSERT_TRUE(files::WriteFileText(Path(longest), "first", error)) << error;
  ASSERT_TRUE(files::WriteFileText(Path(longest), "second", error)) << error;
  EXPECT_EQ(Contents(Path(longest)), "second");

  const std::string odd = "bad\xff\xfename.ini";
  ASSERT_TRUE(files::WriteFileText(Path(odd), "bytes", error)) << error;
  // Names() is sorted, and "b" comes before "n", so the odd name is first.
  EXPECT_EQ(Names(), (std::vector<std::string>{odd, longest}));

  // In the message the byte 0xFF appears as the four characters \xFF, in the file's path and in
  // the folder's.
  EXPECT_FALSE(files::WriteFileText(Path("no\xff/x.ini"), "x", error));
  EXPECT_EQ(error, "Cannot create file \"" + Path("no\\xFF/x.ini") + "\". No such folder \"" +
                       Path("no\\xFF") + "\".");
}

// Texts in UTF-16 are refused by name; every other text reads as it is.
TEST_F(AtomicFileTest, TextInUtf16IsRefusedAndSaysSo) {
  // The literals are split because a hex escape swallows following hex digits: "\xfe2" would be a
  // single escape. The length is given because the text holds zeros: 2 bytes of mark and two lines
  // of 6 make 14.
  const std::string utf16 = std::string("\xff\xfe" "2\0\r\0\n\0" "1\0\r\0\n\0", 14);
  // Without a byte-order mark, the zero after each character is the remaining sign of UTF-16 here.
  const std::string noMark = std::string("5\0" "2\0" "6\0" "0\0" ",\0" "M\0", 12);
  for (const std::string& bytes : {utf16, noMark}) {
    Put(Path("Vellix.ini"), bytes);
    std::string error;
    EXPECT_FALSE(files::ReadFileText(Path("Vellix.ini"), 100, error));
    EXPECT_EQ(error, "Cannot read file \"" + Path("Vellix.ini") +
                         "\". It looks like UTF-16 text; save it as UTF-8.");
  }
  // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so a check for the shorter one
  // first would name the wrong encoding.
  Put(Path("Vellix.ini"), std::string("\xff\xfe\0\0" "1\0\0\0\r\0\0\0", 12));
  std::string utf32Error;
  EXPECT_FALSE(files::ReadFileText(Path("Vellix.ini"), 100, utf32Error));
  EXPECT_EQ(utf32Error, "Cannot read file \"" + Path("Vellix.ini") +
                            "\". It looks like UTF-32 text; save it as UTF-8.");
  // One stray zero among ordinary characters does not make a text UTF-16. All 12 bytes come back,
  // so the zero ends nothing and the CR is kept.
  Put(Path("b1.kdt"), std::string("5260,A\0B,1\r\n", 12));
  std::string error;
  const auto text = files::ReadFileText(Path("b1.kdt"), 100, error);
  ASSERT_TRUE(text) << error;
  EXPECT_EQ(text->size(), 12u);
}

// Waits until process `pid` holds a file open inside `folder` (a file being
// written there, named or not); false after ten seconds.
bool WaitForFileOpenIn(pid_t pid, const fs::path& folder) {
  // The closing slash keeps a sibling folder whose name merely starts the same from matching.
  const std::string prefix = folder.string() + "/";
  for (int i = 0; i < 100000; ++i) {
    // The process opens and closes files while its descriptors are listed, so entries may vanish.
    // Error codes turn that into another round instead of an exception, and a link that cannot be
    // read gives an empty path, which does not match.
    std::error_code ec;
    for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
      std::error_code linkError;
      if (fs::read_symlink(it->path(), linkError).string().starts_with(prefix)) return true;
    }
    // 100000 rounds of 100 microseconds make up the ten seconds; the short pause helps to catch a
    // write soon after it opens its file.
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return false;
}

// kill -9 in the middle of a write: the old file stays whole and, where the
// file system has files without names, no partial file is left; elsewhere
// the one left is of our pattern and goes at the next start.
TEST_F(AtomicFileTest, AWriteKilledHalfWayLeavesTheOldFileAndNoPartialFile) {
  const std::string path = Path("b1.kdt");
  Put(path, "old catalogue\n");
  // 64 MiB takes long enough to write that the kill has a good chance of landing in the middle.
  const std::string data(std::size_t{64} << 20, 'x');
  // A fork copies unwritten stdio buffers; emptying them first keeps pending output from being
  // printed twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, so it neither runs the remaining tests nor removes the shared
  // directory in TearDown.
  if (child == 0) {
    std::string error;
    files::WriteFileText(path, data, error);
    ::_exit(0);
  }
  const bool caught = WaitForFileOpenIn(child, dir_);
  ::kill(child, SIGKILL);
  // The child is killed and reaped before any check can return early, so no writer is left
  // running, and the directory is examined after the process has ended.
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(caught) << "the writer never opened its file";
  if (!WIFSIGNALED(status)) GTEST_SKIP() << "the write ended before the kill";
  EXPECT_EQ(Contents(path), "old catalogue\n");
  // Asks the file system itself whether it supports files without names. The probe has no name
  // either and is gone once closed.
  const int unnamed = ::open(dir_.c_str(), O_TMPFILE | O_RDWR, 0600);
  if (unnamed >= 0) {
    ::close(unnamed);
    EXPECT_EQ(Names(), std::vector<std::string>{"b1.kdt"}) << "a partial file has a name";
  }
  for (const std::string& name : Names()) {
    if (name == "b1.kdt") continue;
    EXPECT_TRUE(files::IsPartialFileName(name)) << name;
  }
  // An age of zero makes even the partial file left a moment ago count as stale; the default age
  // would spare it.
  files::RemoveStalePartialFiles(dir_.string(), std::chrono::seconds(0));
  EXPECT_EQ(Names(), std::vector<std::string>{"b1.kdt"});
}

// Only our own partial files go, and only when no write of another running
// instance can still be filling them.
TEST_F(AtomicFileTest, StalePartialFilesOfOursAreRemovedAndNothingElse) {
  struct Case {
    std::string name;
    bool ours;
  };
  const std::vector<Case> cases = {
      {".b1.kdt.vellix-a1B2c3.tmp", true},
      {".5260KTest.BMP.0badf00d.tmp", true},  // earlier versions' names
      {".out.pdf.partial.pdf", true},
      {".vellix-a1B2c3.tmp", false},          // no target's name in it
      {".b1.kdt.vellix-a1B2.tmp", false},
      {"b1.kdt.vellix-a1B2c3.tmp", false},    // not hidden
      {".notes.backup.tmp", false},
      {".x.0BADF00D.tmp", false},
      {"5260KTest.BMP", false},
  };
  // Two minutes is past the default age, so for these files the name decides whether they go.
  const auto twoMinutesAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  for (const Case& c : cases) {
    EXPECT_EQ(files::IsPartialFileName(c.name), c.ours) << c.name;
    Put(Path(c.name), "partial");
    fs::last_write_time(Path(c.name), twoMinutesAgo);
  }
  // The name fits the pattern but the file is new, so its age alone must save it.
  Put(Path(".Vellix.ini.vellix-Zz9Zz9.tmp"), "still being written");
  // An old folder with a fitting name stays: the clean-up takes files, not directories.
  fs::create_directory(dir_ / ".folder.vellix-a1B2c3.tmp");
  fs::last_write_time(dir_ / ".folder.vellix-a1B2c3.tmp", twoMinutesAgo);

  // The three cases marked as ours; the other six, the new file and the folder remain.
  EXPECT_EQ(files::RemoveStalePartialFiles(dir_.string()), 3);
  std::vector<std::string> kept = {".Vellix.ini.vellix-Zz9Zz9.tmp", ".folder.vellix-a1B2c3.tmp"};
  for (const Case& c : cases)
    if (!c.ours) kept.push_back(c.name);
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(), kept);
  EXPECT_EQ(files::RemoveStalePartialFiles((dir_ / "missing").string()), 0);
}

// A write removes the partial files that killed writes of the same target
// left a minute or more ago, and nothing else.
TEST_F(AtomicFileTest, AWriteClearsItsTargetsStalePartialFiles) {
  const std::string longName(250, 'L');
  // The name limit is 255 bytes: 1 for the dot and 18 for ".vellix-a1B2c3.tmp" leave 236 of the
  // target's 250 characters.
  const std::string shortened = "." + longName.substr(0, 255 - 1 - 18) + ".vellix-a1B2c3.tmp";
  const struct {
    std::string name;
    bool old;
    bool removed;
  } cases[] = {
      {".x.pdf.vellix-a1B2c3.tmp", true, true},
      {".x.pdf.0badf00d.tmp", true, true},
      {".x.pdf.partial.pdf", true, true},
      {".x.pdf.vellix-Zz9Zz9.tmp", false, false},  // a write still running
      {".y.pdf.vellix-a1B2c3.tmp", true, false},   // another target's
      {".xx.pdf.vellix-a1B2c3.tmp", true, false},
      {shortened, true, false},                    // a long target's, not x.pdf's
  };
  const auto twoMinutesAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  for (const auto& c : cases) {
    Put(Path(c.name), "partial");
    if (c.old) fs::last_write_time(Path(c.name), twoMinutesAgo);
  }
  std::string error;
  ASSERT_TRUE(files::WriteFileText(Path("x.pdf"), "%PDF-1.4\n", error)) << error;
  for (const auto& c : cases) EXPECT_EQ(fs::exists(Path(c.name)), !c.removed) << c.name;

  // A target whose name is shortened in its partial files' names.
  ASSERT_TRUE(files::WriteFileText(Path(longName), "long\n", error)) << error;
  // The partial file holds just the first 236 characters of the target's name, so finding it means
  // shortening the target in the same way before comparing.
  EXPECT_FALSE(fs::exists(Path(shortened)));
  EXPECT_EQ(files::PartialFileTarget(".x.pdf.vellix-a1B2c3.tmp"), "x.pdf");
  // A name that is not a partial file's gives an empty target.
  EXPECT_EQ(files::PartialFileTarget("x.pdf"), "");
}

// Files written together: all are complete before any is put in place, so
// one that cannot be written leaves every target as it was.
TEST_F(AtomicFileTest, FilesWrittenTogetherChangeAllOrNone) {
  const std::string design = Path("5260KA.BMP"), fields = Path("5260KA.fields");
  Put(design, "old picture");
  Put(fields, "old fields");
  const std::string picture = "new picture", text = "new fields";
  // The span only points into the string, so picture and text are named variables that outlive
  // both calls; a temporary string would leave it dangling.
  const auto bytes = [](const std::string& s) {
    return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  };
  std::string error;
  // The file that can be written comes first. Putting files in place one by one would already have
  // replaced the design when the second one fails.
  const files::FileToWrite blocked[] = {{design, bytes(picture)}, {Path("missing/5260KA.fields"), bytes(text)}};
  EXPECT_FALSE(files::WriteFilesTogether(blocked, error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  EXPECT_EQ(Contents(design), "old picture");
  EXPECT_EQ(Names(), (std::vector<std::string>{"5260KA.BMP", "5260KA.fields"}));

  const files::FileToWrite pair[] = {{design, bytes(picture)}, {fields, bytes(text)}};
  ASSERT_TRUE(files::WriteFilesTogether(pair, error)) << error;
  EXPECT_EQ(Contents(design), "new picture");
  EXPECT_EQ(Contents(fields), "new fields");
  EXPECT_EQ(Names(), (std::vector<std::string>{"5260KA.BMP", "5260KA.fields"}));
}

}  // namespace
