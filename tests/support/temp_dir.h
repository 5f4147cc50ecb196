#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vellix::testing_support {

// The whole contents of a file, or "" when it cannot be read.
inline std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Writes a file with exactly these bytes, replacing what was there.
inline void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A fresh private folder for one test (unique even when several builds run
// the tests at once), removed with everything in it when it goes.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "vellix-test-") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  // The folder as AppDir has it, with the closing '/'.
  std::string appDir() const { return path_.string() + "/"; }

  // Writes a file below the folder, making the folders it needs; returns
  // its full path. Without bytes the contents do not matter.
  std::string write(const std::string& name, const std::string& bytes = "x") const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    WriteFileBytes(file, bytes);
    return file.string();
  }
  std::string read(const std::string& name) const { return ReadFileBytes(path_ / name); }
  // Makes a folder below this one (and the folders it needs); returns its full path.
  std::string mkdir(const std::string& name) const {
    std::filesystem::create_directories(path_ / name);
    return (path_ / name).string();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace vellix::testing_support
