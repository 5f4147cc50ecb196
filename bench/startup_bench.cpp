// The start-up cost of the product database: the main window's first
// activation (canvas, blank label, catalogue, settings) with and without
// the database Debian installs (glabels-data), and reading the database
// alone. The difference is what the database adds to every start. And the
// listing of `vellix templates`, every template offered.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "application_main.h"
#include "temp_folder.h"
#include "app/command_templates.h"
#include "app/startup.h"
#include "editor/editor_state.h"
#include "platform/ui/application.h"
#include "templates/product_database.h"
#include "templates/template_catalogue.h"

namespace {

namespace fs = std::filesystem;

// A program folder with the shipped catalogue and a settings file.
class ProgramFolder {
 public:
  ProgramFolder() {
    const fs::path& dir = folder_.path();
    fs::copy_file(fs::path(VELLIX_DATA_DIR) / "b1.kdt", dir / "b1.kdt");
    std::ofstream(dir / "Vellix.ini") << "1\r\n1\r\n";
  }
  std::string appDir() const { return folder_.path().string() + "/"; }

 private:
  bench::TempFolder folder_{"vellix-startup-bench"};
};

void FirstActivation(benchmark::State& run, const std::string& productFolder) {
  const ProgramFolder folder;
  vellix::FirstActivationHooks hooks;
  hooks.clientSize = [] { return vellix::CanvasSize{1600, 1100}; };
  for (auto _ : run) {
    run.PauseTiming();
    vellix::EditorState state;
    state.AppDir = folder.appDir();
    state.ProductDatabase.Folder = productFolder;
    run.ResumeTiming();
    vellix::RunFirstActivation(state, hooks);
    benchmark::DoNotOptimize(state.ProductDatabase.Products.size());
    run.counters["products"] = static_cast<double>(state.ProductDatabase.Products.size());
  }
}

void BM_FirstActivationWithoutTheProductDatabase(benchmark::State& run) { FirstActivation(run, ""); }
BENCHMARK(BM_FirstActivationWithoutTheProductDatabase)->Unit(benchmark::kMillisecond);

void BM_FirstActivationWithTheProductDatabase(benchmark::State& run) {
  if (!fs::is_directory(vellix::kSystemProductFolder)) {
    run.SkipWithError("the product database is not installed (glabels-data)");
    return;
  }
  FirstActivation(run, vellix::kSystemProductFolder);
}
BENCHMARK(BM_FirstActivationWithTheProductDatabase)->Unit(benchmark::kMillisecond);

void BM_ReadTheProductDatabase(benchmark::State& run) {
  for (auto _ : run) {
    const vellix::ProductDatabaseState db = vellix::ReadProductDatabase(vellix::kSystemProductFolder);
    benchmark::DoNotOptimize(db.Products.size());
  }
}
BENCHMARK(BM_ReadTheProductDatabase)->Unit(benchmark::kMillisecond);

// What `vellix templates` does after reading: one line for every template
// offered, the catalogue's and the database's.
void BM_ListEveryTemplate(benchmark::State& run) {
  const ProgramFolder folder;
  vellix::EditorState state;
  state.AppDir = folder.appDir();
  vellix::LoadTemplateCatalogue(state);
  state.ProductDatabase = vellix::ReadProductDatabase(vellix::kSystemProductFolder);
  for (auto _ : run) {
    const std::vector<std::string> lines = vellix::TemplateListing(state, "", vellix::DefaultPaper::Letter);
    benchmark::DoNotOptimize(lines.size());
    run.counters["lines"] = static_cast<double>(lines.size());
  }
}
BENCHMARK(BM_ListEveryTemplate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::ApplicationMain<platform::Application>(argc, argv); }
