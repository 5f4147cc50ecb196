// The fields file and the filling of a field at the sizes a hostile file
// reaches: a fields file of 4 MB of unknown keys (at most 1000 to a section),
// and a template repeating a 100 000-byte value 500 000 times, which is cut
// at 64 KiB instead of being filled whole.
#include <benchmark/benchmark.h>

#include <string>

#include "fields/fields_file.h"
#include "fields/record_text.h"

namespace {

std::string FieldsOfUnknownKeys(std::size_t bytes) {
  std::string text = "# Vellix fields 1\n";
  while (text.size() < bytes) {
    text += "[text]\nbox = 0 0 10 10\ntext = x\n";
    for (std::size_t k = 0; k < vellix::kMaxOtherKeys; ++k) text += "k" + std::to_string(k) + " = v\n";
  }
  return text;
}

void BM_ParseFieldsFileOfUnknownKeys(benchmark::State& state) {
  const std::string text = FieldsOfUnknownKeys(vellix::kMaxFieldsFileBytes - (64 << 10));
  for (auto _ : state) {
    const vellix::FieldsResult read = vellix::ParseFields(text, 100, 100);
    benchmark::DoNotOptimize(read.index());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseFieldsFileOfUnknownKeys)->Unit(benchmark::kMillisecond);

void BM_FillTemplateRepeatingALongValue(benchmark::State& state) {
  std::string repeated;
  for (int i = 0; i < 500000; ++i) repeated += "${Name}";
  vellix::DataList list;
  list.columns = {"Name"};
  const std::vector<std::string> record = {std::string(100000, 'n')};
  for (auto _ : state) {
    const std::string filled = vellix::FillTemplate(repeated, &list, &record);
    benchmark::DoNotOptimize(filled.size());
    benchmark::DoNotOptimize(vellix::FillIsCut(repeated, &list, &record));
  }
}
BENCHMARK(BM_FillTemplateRepeatingALongValue)->Unit(benchmark::kMillisecond);

}  // namespace
