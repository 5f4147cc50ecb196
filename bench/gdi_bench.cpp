// Speed of the raster layer's heavy paths, each beside a baseline: a blit
// against memcpy of the same bytes, a flood fill against OpenCV's, fills
// through the binary raster operations against the plain copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/gdi/dc.h"

#ifdef VELLIX_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

// The blit and memcpy benchmarks move this many pixels and the flood fills run on a canvas of this
// size. The literal coordinates in FloodCanvas and the seed point (2000, 700) have to stay inside
// it.
constexpr int kWidth = 3840;
constexpr int kHeight = 1400;
constexpr gdi::Color kRed = 0x0000FF;

void BM_BitBltSrcCopy(benchmark::State& state) {
  gdi::Bitmap src(kWidth, kHeight, 0x123456), dst(kWidth, kHeight);
  gdi::DeviceContext dc(dst);
  for (auto _ : state) {
    dc.BitBlt(0, 0, kWidth, kHeight, src, 0, 0, gdi::Rop3::SrcCopy);
    benchmark::DoNotOptimize(dst.row(0));
    benchmark::ClobberMemory();
  }
  // 3840 x 1400 pixels of 4 bytes make 21,504,000 bytes a round, the same figure as in
  // BM_MemcpySameBytes, so the two rates compare directly. The product starts from the 64-bit
  // iteration count, which keeps it from overflowing an int.
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_BitBltSrcCopy)->Unit(benchmark::kMillisecond);

void BM_MemcpySameBytes(benchmark::State& state) {
  std::vector<gdi::Color> src(std::size_t{kWidth} * kHeight, 0x123456), dst(src.size());
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size() * sizeof(gdi::Color));
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMillisecond);

// A white canvas with a few black obstacles: a frame, bars and a diagonal.
gdi::Bitmap FloodCanvas() {
  gdi::Bitmap canvas(kWidth, kHeight, gdi::kWhite);
  gdi::DeviceContext dc(canvas);
  dc.SelectPen(gdi::Pen::Solid(1, gdi::kBlack));
  dc.SelectBrush(gdi::Brush::Hollow());
  // The hollow brush keeps the inside of the frame white, and the closed outline keeps a fill
  // seeded outside from reaching it.
  dc.Rectangle(100, 100, 1200, 900);
  // This bar stops at y = 1200 and the next one starts at y = 200, so a fill from between them has
  // to pass under the first and over the second to reach the rest of the canvas.
  dc.FillRect({1500, 0, 1520, 1200}, gdi::Brush::Solid(gdi::kBlack));
  dc.FillRect({2500, 200, 2520, kHeight}, gdi::Brush::Solid(gdi::kBlack));
  for (int i = 0; i < 800; ++i) canvas.set(2700 + i, 300 + i, gdi::kBlack);
  return canvas;
}

// Each round fills the area back and forth between white and red, so no
// reset is needed between rounds.
void BM_FloodFillSolid(benchmark::State& state) {
  gdi::Bitmap canvas = FloodCanvas();
  gdi::DeviceContext dc(canvas);
  gdi::Color from = gdi::kWhite, to = kRed;
  for (auto _ : state) {
    dc.SelectBrush(gdi::Brush::Solid(to));
    // A surface fill spreads over pixels of colour `from`, so `from` must match what the seed
    // holds now: white in the first round, red in the second. Without the swap, later rounds would
    // find nothing to fill.
    benchmark::DoNotOptimize(dc.ExtFloodFill(2000, 700, from, gdi::FloodFillType::Surface));
    std::swap(from, to);
  }
}
BENCHMARK(BM_FloodFillSolid)->Unit(benchmark::kMillisecond);

#ifdef VELLIX_HAVE_OPENCV
void BM_OpenCvFloodFill(benchmark::State& state) {
  gdi::Bitmap canvas = FloodCanvas();
  // The Mat takes rows before columns and borrows the canvas's pixels without copying, so `canvas`
  // must outlive it and its rows must be packed. One signed 32-bit channel makes each colour a
  // single value to compare.
  cv::Mat image(kHeight, kWidth, CV_32SC1, canvas.pixels().data());
  int from = static_cast<int>(gdi::kWhite), to = static_cast<int>(kRed);
  for (auto _ : state) {
    // Zero differences limit the fill to pixels equal to the seed's, joined through 4 neighbours.
    // OpenCV reads the old colour at the seed itself, so `from` serves only the swap.
    benchmark::DoNotOptimize(cv::floodFill(image, cv::Point(2000, 700), cv::Scalar(to), nullptr,
                                           cv::Scalar(0), cv::Scalar(0), 4));
    std::swap(from, to);
  }
}
BENCHMARK(BM_OpenCvFloodFill)->Unit(benchmark::kMillisecond);
#endif

void BM_EllipseFilled1000(benchmark::State& state) {
  gdi::Bitmap canvas(1010, 1010);
  gdi::DeviceContext dc(canvas);
  dc.SelectPen(gdi::Pen::Null());
  dc.SelectBrush(gdi::Brush::Solid(kRed));
  for (auto _ : state) {
    dc.Ellipse(5, 5, 1005, 1005);
    benchmark::DoNotOptimize(canvas.row(500));
  }
}
BENCHMARK(BM_EllipseFilled1000)->Unit(benchmark::kMicrosecond);

void BM_EllipseOutline1000Pen2(benchmark::State& state) {
  gdi::Bitmap canvas(1010, 1010);
  gdi::DeviceContext dc(canvas);
  dc.SelectPen(gdi::Pen::Solid(2, gdi::kBlack));
  dc.SelectBrush(gdi::Brush::Hollow());
  for (auto _ : state) {
    dc.Ellipse(5, 5, 1005, 1005);
    benchmark::DoNotOptimize(canvas.row(500));
  }
}
BENCHMARK(BM_EllipseOutline1000Pen2)->Unit(benchmark::kMicrosecond);

// A 1000 x 1000 rectangle filled with `brush` through `op` (no outline).
void FillThroughRop(benchmark::State& state, const gdi::Brush& brush, gdi::Rop2 op) {
  // The canvas is not reset between rounds. XOR with red turns 0x808080 into 0x80807F and the next
  // round turns it back, while MaskPen settles at 0x000080 after the first.
  gdi::Bitmap canvas(1010, 1010, 0x00808080);
  gdi::DeviceContext dc(canvas);
  dc.SelectPen(gdi::Pen::Null());
  dc.SelectBrush(brush);
  dc.SetROP2(op);
  for (auto _ : state) {
    // With a null pen GDI leaves out one more pixel at the right and bottom, so 1006 gives the
    // 1000 pixels from 5 to 1004.
    dc.Rectangle(5, 5, 1006, 1006);
    benchmark::DoNotOptimize(canvas.row(500));
  }
}

gdi::Brush Pattern8() {
  gdi::Bitmap tile(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) tile.set(x, y, ((x + y) & 1) ? kRed : 0x00FFFF00);
  return gdi::Brush::Pattern(std::move(tile));
}

gdi::Brush Red() { return gdi::Brush::Solid(kRed); }
gdi::Brush Hatch() { return gdi::Brush::Hatch(gdi::HatchStyle::DiagCross, kRed); }

void BM_RopSolidCopy(benchmark::State& s) { FillThroughRop(s, Red(), gdi::Rop2::CopyPen); }
void BM_RopSolidXor(benchmark::State& s) { FillThroughRop(s, Red(), gdi::Rop2::XorPen); }
// Not inverts the destination and ignores the brush colour, so red has no effect on the result.
void BM_RopSolidNot(benchmark::State& s) { FillThroughRop(s, Red(), gdi::Rop2::Not); }
void BM_RopSolidMaskPen(benchmark::State& s) { FillThroughRop(s, Red(), gdi::Rop2::MaskPen); }
void BM_RopSolidNotXorPen(benchmark::State& s) { FillThroughRop(s, Red(), gdi::Rop2::NotXorPen); }
void BM_RopHatchXor(benchmark::State& s) { FillThroughRop(s, Hatch(), gdi::Rop2::XorPen); }
void BM_RopPatternXor(benchmark::State& s) { FillThroughRop(s, Pattern8(), gdi::Rop2::XorPen); }
void BM_RopPatternMergePen(benchmark::State& s) {
  FillThroughRop(s, Pattern8(), gdi::Rop2::MergePen);
}
BENCHMARK(BM_RopSolidCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RopSolidXor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RopSolidNot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RopSolidMaskPen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RopSolidNotXorPen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RopHatchXor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RopPatternXor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RopPatternMergePen)->Unit(benchmark::kMicrosecond);

}  // namespace
