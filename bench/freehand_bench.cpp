// The flood fill of a whole 3840 x 1400 canvas, with the solid fill and with
// a pattern fill: the pattern brush should cost at most twice the solid one.
#include <benchmark/benchmark.h>

#include "canvas/flood_fill.h"
#include "editor/editor_state.h"
#include "editor/tool_ids.h"

#ifndef VELLIX_DATA_DIR
#define VELLIX_DATA_DIR "data/"
#endif

namespace {

using namespace vellix;

constexpr int kWidth = 3840;
constexpr int kHeight = 1400;

void PrepareCanvas(EditorState& state, int fill) {
  state.AppDir = VELLIX_DATA_DIR;
  state.CanvasWidth = kWidth + 2;
  state.CanvasHeight = kHeight + 2;
  state.Snapshot.reset(state.CanvasWidth, state.CanvasHeight);
  state.CanvasWindow.resizeClient(kWidth, kHeight);
  state.CurrentTool = tool::kFloodFill;
  state.FillStyle = fill;
}

// Each fill starts on a white canvas; whitening it is not timed.
void BM_FloodFillWholeCanvas(benchmark::State& bench) {
  EditorState state;
  PrepareCanvas(state, static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    bench.PauseTiming();
    state.CanvasWindow.pixels().fill(gdi::kWhite);
    bench.ResumeTiming();
    FloodFillAt(state, kWidth / 2, kHeight / 2);
    benchmark::ClobberMemory();
  }
  bench.SetItemsProcessed(bench.iterations() * kWidth * kHeight);
}

}  // namespace

// Fill 1 is the solid fill, fill 8 the first pattern tile.
BENCHMARK(BM_FloodFillWholeCanvas)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
