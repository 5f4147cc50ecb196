// Fitting a 40-character text to a box width: eight to ten probes, each
// measuring the text at a new size. Faces and sizes come from the font
// cache after the first call.
#include <benchmark/benchmark.h>

#include "editor/editor_state.h"
#include "text/text_effects.h"

namespace {

void BM_FitTextToWidth40(benchmark::State& run) {
  vellix::EditorState state;
  state.TextBuffer = "The quick brown fox jumps over a lazy do";  // 40 characters
  const int width = static_cast<int>(run.range(0));
  vellix::FitTextToWidth(state, width, 3);  // the first call opens the face
  for (auto _ : run) benchmark::DoNotOptimize(vellix::FitTextToWidth(state, width, 3));
}
BENCHMARK(BM_FitTextToWidth40)->Arg(120)->Arg(600)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
