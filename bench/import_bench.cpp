// Importing a photograph: decoding and fitting a 6000 x 4000 JPEG onto a
// 700 x 400 canvas panel (the decoder's DCT scaling does most of the work),
// against libjpeg-turbo decoding the same file at full size. And the file
// finder over a generated tree of 10 000 folders, against
// `find DIR -iname '*.wmf'` on the same tree.
#include <benchmark/benchmark.h>

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "application_main.h"
#include "temp_folder.h"
#include "editor/editor_state.h"
#include "editor/import_state.h"
#include "import/picture_import.h"
#include "platform/files/file_finder.h"
#include "platform/ui/application.h"

namespace {

namespace fs = std::filesystem;
using namespace vellix;

constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;

// A removed-at-exit folder holding the photograph and the folder tree.
const fs::path& BenchDir() {
  static const bench::TempFolder dir("vellix-import-bench");
  return dir.path();
}

// A smooth colour photograph-like picture, quality 90.
std::string WritePhoto() {
  const std::string path = (BenchDir() / "photo.jpg").string();
  if (fs::exists(path)) return path;
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  FILE* out = std::fopen(path.c_str(), "wb");
  jpeg_stdio_dest(&c, out);
  c.image_width = kPhotoWidth;
  c.image_height = kPhotoHeight;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 90, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<JSAMPLE> row(3 * kPhotoWidth);
  while (c.next_scanline < c.image_height) {
    const unsigned y = c.next_scanline;
    for (int x = 0; x < kPhotoWidth; ++x) {
      row[3 * x] = static_cast<JSAMPLE>((x * 255) / kPhotoWidth);
      row[3 * x + 1] = static_cast<JSAMPLE>((y * 255) / kPhotoHeight);
      row[3 * x + 2] = static_cast<JSAMPLE>(((x ^ y) >> 3) & 0xFF);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::fclose(out);
  return path;
}

void BM_ImportPhotoFitted(benchmark::State& bench) {
  const std::string photo = WritePhoto();
  EditorState state;
  state.CanvasWidth = 700;
  state.CanvasHeight = 400;
  ImportVariables(state).ChosenFile = photo;
  for (auto _ : bench) {
    if (!BuildPictureFloat(state)) bench.SkipWithError("the photograph did not decode");
    benchmark::DoNotOptimize(state.FloatImage.pixels().data());
  }
  bench.counters["float_w"] = state.FloatWidth;
  bench.counters["float_h"] = state.FloatHeight;
}
BENCHMARK(BM_ImportPhotoFitted)->Unit(benchmark::kMillisecond);

void BM_LibjpegFullSizeDecode(benchmark::State& bench) {
  const std::string photo = WritePhoto();
  std::ifstream in(photo, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<JSAMPLE> pixels(std::size_t{3} * kPhotoWidth * kPhotoHeight);
  for (auto _ : bench) {
    jpeg_decompress_struct d{};
    jpeg_error_mgr err{};
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, bytes.data(), bytes.size());
    jpeg_read_header(&d, TRUE);
    jpeg_start_decompress(&d);
    while (d.output_scanline < d.output_height) {
      JSAMPROW rows[] = {pixels.data() + std::size_t{3} * d.output_width * d.output_scanline};
      jpeg_read_scanlines(&d, rows, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_LibjpegFullSizeDecode)->Unit(benchmark::kMillisecond);

// 10 folders of 10 of 100: 10 000 folders below the root (with the ten and
// hundred in between), a metafile and a text file in every tenth leaf.
std::string MakeTree() {
  const fs::path root = BenchDir() / "tree";
  if (fs::exists(root)) return root.string();
  for (int a = 0; a < 10; ++a)
    for (int b = 0; b < 10; ++b)
      for (int c = 0; c < 100; ++c) {
        const fs::path leaf = root / ("a" + std::to_string(a)) / ("b" + std::to_string(b)) / ("c" + std::to_string(c));
        fs::create_directories(leaf);
        if (c % 10 == 0) {
          std::ofstream(leaf / "Clip.WMF") << "x";
          std::ofstream(leaf / "notes.txt") << "x";
        }
      }
  return root.string();
}

void BM_FindFilesTree(benchmark::State& bench) {
  const std::string root = MakeTree();
  const FinderOptions options = MachineFinderOptions();
  std::size_t found = 0;
  for (auto _ : bench) {
    std::vector<std::string> files;
    FindFiles(files, root, "*.wmf", options);
    found = files.size();
  }
  bench.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FindFilesTree)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FindCommandTree(benchmark::State& bench) {
  const std::string command = "find '" + MakeTree() + "' -iname '*.wmf' > /dev/null";
  for (auto _ : bench)
    if (std::system(command.c_str()) != 0) bench.SkipWithError("find failed");
}
BENCHMARK(BM_FindCommandTree)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The import works under the hourglass, so the program's application object
// is needed (on Qt's offscreen platform).
int main(int argc, char** argv) { return bench::ApplicationMain<platform::Application>(argc, argv); }
