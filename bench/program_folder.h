#pragma once
// A program folder for a benchmark of the window's start: the shipped
// catalogue and a settings file, in a folder of its own.
#include <filesystem>
#include <fstream>
#include <string>

#include "temp_folder.h"

namespace bench {

class ProgramFolder {
 public:
  ProgramFolder() {
    const std::filesystem::path& dir = folder_.path();
    std::filesystem::copy_file(std::filesystem::path(VELLIX_DATA_DIR) / "b1.kdt", dir / "b1.kdt");
    std::ofstream(dir / "Vellix.ini") << "1\r\n1\r\n";
  }
  std::string appDir() const { return folder_.path().string() + "/"; }

 private:
  TempFolder folder_{"vellix-startup-bench"};
};

}  // namespace bench
