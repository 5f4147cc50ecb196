// gdireplay CASES OUTDIR: replays a drawing-case file with our raster layer and
// writes one 24-bit BMP per case, named after the case.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/codecs/bmp.h"
#include "tools/gdireplay/case_replay.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: gdireplay CASES OUTDIR\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "gdireplay: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::filesystem::path outDir = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  int written = 0;
  bool failed = false;
  std::string error;
  // The callback runs during this call, once for each finished case, so capturing the locals by
  // reference works.
  const bool ok = gdireplay::ReplayCases(
      in,
      [&](const std::string& name, const gdi::Bitmap& picture) {
        std::string writeError;
        // The case name becomes the file name, so two cases with the same name go to the same
        // path.
        if (codecs::WriteBmpFile((outDir / (name + ".bmp")).string(), picture, writeError)) {
          ++written;
        } else {
          std::cerr << "gdireplay: " << writeError << "\n";
          // A failed write is remembered but doesn't stop the replay.
          failed = true;
        }
      },
      error);
  // Files written before the malformed line stay in the directory, though no count is printed.
  if (!ok) {
    std::cerr << "gdireplay: " << argv[1] << ": " << error << "\n";
    return 1;
  }
  std::cout << written << " cases written\n";
  return failed ? 1 : 0;
}
