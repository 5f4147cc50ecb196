/*
 * Runs the whole-file read and write functions against a real directory and checks both what ends
 * up on disk and the exact wording of each error. The fixture gives a test its own directory, and
 * files are prepared and inspected with plain streams, so a fault in the tested reader cannot hide
 * one in the writer. Listing the directory afterwards exposes a stray temporary or a file that
 * should not exist. Two tests lower directory permissions or the process file-size limit, and both
 * restore them before checking the old contents. The device tests need no directory and use nodes
 * under /dev.
 */
#include "platform/files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// A fresh empty directory for one test, removed afterwards.
class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates test programs running at the same time, and the test name separates
    // tests within one process.
    dir_ = fs::temp_directory_path() /
           ("vellix-files-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed may have left a directory under a process id now in use again.
    // Removing a path that does not exist is not an error, so the usual first run passes through
    // here too.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // Entries cannot be deleted from a directory without write permission. The owner bits come
    // back first, so cleanup works even if a test ends while the directory is still 0555.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The empty braces become the end-of-stream iterator. A file that cannot be opened also yields
    // an empty string, so an empty result does not prove that the file exists.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  static void Put(const std::string& path, const std::string& text) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the caller goes on.
    std::ofstream(path, std::ios::binary) << text;
  }

  // The names in the directory, so a leftover temporary shows up.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted to make comparison with a
    // fixed list reliable.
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
  // Writing nothing over 15 bytes shows that no tail of the longer text survives. The listing
  // below proves that the file is still there, which the empty contents alone would not.
  ASSERT_TRUE(files::WriteFileText(path, "", error)) << error;
  EXPECT_EQ(Contents(path), "");
  EXPECT_EQ(Names(), std::vector<std::string>{"b1.kdt"});
}

TEST_F(AtomicFileTest, WritesBinaryBytesExactly) {
  // Zero would end a C string early, and 13, 10 and 26 are bytes that text-mode streams may
  // translate or take as an end of file.
  const std::vector<std::uint8_t> bytes = {0, 255, 13, 10, 0, 26, 'B', 'M'};
  std::string error;
  ASSERT_TRUE(files::WriteFileBytes(Path("x.bmp"), bytes, error)) << error;
  const auto back = files::ReadFileBytes(Path("x.bmp"), 100, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, bytes);
}

TEST_F(AtomicFileTest, KeepsPermissionsOfReplacedFile) {
  const std::string path = Path("Vellix.ini");
  Put(path, "0\n1\n");
  ::chmod(path.c_str(), 0640);
  std::string error;
  ASSERT_TRUE(files::WriteFileText(path, "1\n0\n", error)) << error;
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The mask drops the file-type bits. A replacement created with mode 0666 under a umask of 022
  // would show 0644 here, so 0640 has to come from the old file.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(AtomicFileTest, WritingThroughSymlinkReplacesItsTargetAndKeepsTheLink) {
  const std::string target = Path("real.txt");
  const std::string link = Path("link.txt");
  Put(target, "old");
  fs::create_symlink(target, link);
  std::string error;
  ASSERT_TRUE(files::WriteFileText(link, "new", error)) << error;
  // Contents are read through the target's own name, so a write that put a regular file in place
  // of the link would fail both checks.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(target), "new");
}

// One path that cannot be written, with the message it must give. A row fills either the exact
// message or the prefix, and an empty exact message selects the prefix check.
struct WriteFailure {
  const char* label;
  std::string path;
  std::string expectedError;  // exact; empty means "starts with the prefix" only
  std::string prefix;
};

TEST_F(AtomicFileTest, FailedWritesReportTheReasonAndCreateNothing) {
  fs::create_directory(dir_ / "sub");
  const std::vector<WriteFailure> cases = {
      {"path is a directory", Path("sub"), "Cannot create file \"" + Path("sub") + "\". Is a directory", ""},
      {"missing directory", Path("none/x.txt"),
       "Cannot create file \"" + Path("none/x.txt") + "\". No such file or directory", ""},
      // Nobody, not even the superuser, may create files in /sys.
      {"directory refusing new files", "/sys/vellix-test.txt", "", "Cannot create file \"/sys/vellix-test.txt\". "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    EXPECT_FALSE(files::WriteFileText(c.path, "data", error));
    if (c.expectedError.empty()) {
      // Searching backwards from position 0 can match only at the start, so a result of 0 means
      // that the message begins with the prefix. The size check then demands some reason after it.
      EXPECT_EQ(error.rfind(c.prefix, 0), 0u) << error;
      EXPECT_GT(error.size(), c.prefix.size()) << "the system's reason is missing";
    } else {
      EXPECT_EQ(error, c.expectedError);
    }
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "sub"));
  EXPECT_EQ(Names(), std::vector<std::string>{"sub"});
  EXPECT_FALSE(fs::exists("/sys/vellix-test.txt"));
}

TEST_F(AtomicFileTest, ReadOnlyDirectoryKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write into read-only directories";
  const std::string path = Path("design.bmp");
  // The old file keeps its own permissions and just the directory turns read-only. The expected
  // refusal therefore comes from creating an entry in the directory, not from opening the old
  // file.
  Put(path, "old design");
  ::chmod(dir_.c_str(), 0555);
  std::string error;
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
  // By default SIGXFSZ ends the process. Once it is ignored, the write call fails with EFBIG
  // instead, which is the "File too large" expected below.
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Lowering the soft limit alone lets an unprivileged process raise it again afterwards. With
  // 4096 bytes allowed and 100000 requested, the failure comes after some data could already be
  // written.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

  std::string error;
  // The result is stored and checked later because the limit covers the whole process, including
  // any log file the test output goes to.
  const bool written = files::WriteFileText(path, std::string(100000, 'x'), error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldSignal);

  EXPECT_FALSE(written);
  EXPECT_EQ(error, "Cannot write file \"" + path + "\". File too large");
  EXPECT_EQ(Contents(path), "old catalogue\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"b1.kdt"});
}

TEST(AtomicFileDevice, FullDeviceReportsNoSpace) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  std::string error;
  // Opening /dev/full succeeds and writing to it fails, hence "Cannot write" rather than "Cannot
  // create" in the message.
  EXPECT_FALSE(files::WriteFileText("/dev/full", "data", error));
  EXPECT_EQ(error, "Cannot write file \"/dev/full\". No space left on device");
  EXPECT_TRUE(fs::is_character_file("/dev/full")) << "the device must not be replaced";
}

TEST_F(AtomicFileTest, ReadRefusesFilesOverTheLimitAndReportsMissingOnes) {
  const std::string path = Path("tex.tmp");
  Put(path, std::string(100, 'a'));
  std::string error;
  // The limit is inclusive: 100 bytes pass a limit of 100 and are refused at 99.
  EXPECT_TRUE(files::ReadFileText(path, 100, error));
  EXPECT_FALSE(files::ReadFileText(path, 99, error));
  EXPECT_EQ(error, "Cannot read file \"" + path + "\". It is larger than 99 bytes.");

  EXPECT_FALSE(files::ReadFileBytes(Path("none"), 100, error));
  EXPECT_EQ(error, "Cannot open file \"" + Path("none") + "\". No such file or directory");
  EXPECT_FALSE(files::ReadFileBytes(dir_.string(), 100, error));
  EXPECT_EQ(error, "Cannot open file \"" + dir_.string() + "\". Is a directory");

  Put(Path("empty"), "");
  const auto empty = files::ReadFileBytes(Path("empty"), 100, error);
  // An empty file must give a present but empty result, so callers can tell it from a failed read.
  ASSERT_TRUE(empty) << error;
  EXPECT_TRUE(empty->empty());
}

TEST(AtomicFileDevice, EndlessDeviceStopsAtTheLimit) {
  std::string error;
  // This device has no end and no useful size to ask for beforehand, so the limit has to act on
  // the bytes actually read. 1 << 20 is the 1048576 in the message.
  EXPECT_FALSE(files::ReadFileBytes("/dev/zero", 1 << 20, error));
  EXPECT_EQ(error, "Cannot read file \"/dev/zero\". It is larger than 1048576 bytes.");
}

// A plain blocking open of a pipe waits for the other end, and nobody opens it here. A missing
// check would show up as a test that does not finish, for reading and writing alike.
TEST_F(AtomicFileTest, ReadRefusesNamedPipeWithoutHanging) {
  const std::string path = Path("pipe");
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(files::ReadFileBytes(path, 100, error));
  EXPECT_EQ(error, "Cannot open file \"" + path + "\". It is not a regular file.");
  EXPECT_FALSE(files::WriteFileText(path, "x", error));
  EXPECT_EQ(error, "Cannot create file \"" + path + "\". It is not a regular file.");
}

}  // namespace
