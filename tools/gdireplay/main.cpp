// gdireplay CASES OUTDIR [REFERENCES]: replays a drawing-case file with our
// raster layer and writes one 24-bit BMP per case, named after the case. With
// a folder of reference pictures (NAME.png or NAME.bmp) it also names each
// case that differs from its reference, with the first differing pixels.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "platform/codecs/bmp.h"
#include "platform/codecs/png_decoder.h"
#include "tools/gdireplay/case_replay.h"

namespace {

namespace fs = std::filesystem;

// A PNG wins when both files exist, and one that fails to decode is not replaced by the BMP: the
// BMP is tried only when there is no PNG of that name.
std::optional<gdi::Bitmap> ReadReference(const fs::path& dir, const std::string& name,
                                         std::string& error) {
  const fs::path png = dir / (name + ".png");
  if (fs::exists(png)) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return codecs::DecodePng(bytes, error);
  }
  return codecs::ReadBmpFile((dir / (name + ".bmp")).string(), error);
}

// Empty when the pictures are alike, else what differs.
std::string Difference(const gdi::Bitmap& got, const gdi::Bitmap& want) {
  // Sizes must match before the loops below, which index both pictures by the bounds of `got`.
  if (got.width() != want.width() || got.height() != want.height())
    return "size " + std::to_string(got.width()) + "x" + std::to_string(got.height()) +
           ", reference " + std::to_string(want.width()) + "x" + std::to_string(want.height());
  // Counts every mismatch but describes only the first four, row by row from the top: with 10
  // differing pixels the text says 10 and lists 4. Colours print in hex, and the switch back to
  // decimal keeps the next coordinates readable.
  int differing = 0;
  std::ostringstream first;
  for (int y = 0; y < got.height(); ++y)
    for (int x = 0; x < got.width(); ++x)
      if (got.at(x, y) != want.at(x, y) && ++differing <= 4)
        first << " (" << x << "," << y << ") " << std::hex << got.at(x, y) << " not "
              << want.at(x, y) << std::dec;
  if (differing == 0) return {};
  return std::to_string(differing) + " pixels differ:" + first.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: gdireplay CASES OUTDIR [REFERENCES]\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "gdireplay: cannot read " << argv[1] << "\n";
    return 1;
  }
  const fs::path outDir = argv[2];
  const std::optional<fs::path> refDir =
      argc == 4 ? std::optional<fs::path>(argv[3]) : std::nullopt;
  std::error_code ec;
  // With `ec` passed, a folder that cannot be made does not throw here.
  fs::create_directories(outDir, ec);
  int written = 0, differing = 0;
  bool failed = false;
  std::string error;
  const bool ok = gdireplay::ReplayCases(
      in,
      [&](const std::string& name, const gdi::Bitmap& picture) {
        std::string writeError;
        if (codecs::WriteBmpFile((outDir / (name + ".bmp")).string(), picture, writeError)) {
          ++written;
        } else {
          // A failed write does not stop the replay; it is remembered for the exit code, and the
          // case is still compared below, from the picture in memory.
          std::cerr << "gdireplay: " << writeError << "\n";
          failed = true;
        }
        if (!refDir) return;
        std::string readError;
        const auto reference = ReadReference(*refDir, name, readError);
        // A reference that cannot be read counts as a difference, so a missing one also makes the
        // run fail.
        const std::string difference =
            reference ? Difference(picture, *reference) : "no reference: " + readError;
        if (difference.empty()) return;
        std::cout << name << ": " << difference << "\n";
        ++differing;
      },
      error);
  // A malformed line ends the run without the summary, but pictures written for earlier cases stay
  // in the folder.
  if (!ok) {
    std::cerr << "gdireplay: " << argv[1] << ": " << error << "\n";
    return 1;
  }
  std::cout << written << " cases written";
  if (refDir) std::cout << ", " << differing << " differ from the references";
  std::cout << "\n";
  // The condition groups as (failed || differing > 0), so 0 means every write succeeded and no
  // comparison differed.
  return failed || differing > 0 ? 1 : 0;
}
