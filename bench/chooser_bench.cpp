// Opening the template chooser, and typing in its filter: on a catalogue of
// 100 000 lines, and on the shipped catalogue with the product database
// Debian installs (glabels-data). The chooser's list is a model over the
// offered templates, so a showing costs an index per line and the rows
// shown; the list widget filled one item at a time, as the chooser was, is
// timed alongside for the ratio.
#include <benchmark/benchmark.h>

#include <QDialog>
#include <QListWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "application_main.h"
#include "editor/editor_state.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "templates/product_database.h"
#include "templates/template_catalogue.h"
#include "templates/template_chooser_dialog.h"
#include "templates/template_field.h"

namespace {

std::vector<std::string> Catalogue(int lines) {
  std::vector<std::string> catalogue;
  catalogue.reserve(lines);
  for (int i = 0; i < lines; ++i)
    catalogue.push_back("N" + std::to_string(i) + ",Sheet " + std::to_string(i) + ",2.625,1,0.125,0,0.188,0.5,10,3,3");
  return catalogue;
}

void OpenChooser(benchmark::State& run, vellix::EditorState& state) {
  vellix::TemplateChooserDialog templateChooser{state};
  const platform::ScopedModalScript cancel(
      [](QDialog& d) { static_cast<vellix::TemplateChooserDialog&>(d).onCancelClicked(); });
  for (auto _ : run) {
    platform::ShowModal(templateChooser);
    benchmark::DoNotOptimize(templateChooser.rowCount());
  }
}

void BM_OpenChooserOn100000Lines(benchmark::State& run) {
  vellix::EditorState state;
  state.TemplateCatalogue = Catalogue(100000);
  OpenChooser(run, state);
}
BENCHMARK(BM_OpenChooserOn100000Lines)->Unit(benchmark::kMillisecond);

void BM_OpenChooserWithTheProductDatabase(benchmark::State& run) {
  vellix::EditorState state;
  state.TemplateCatalogue = vellix::ReadCatalogueFile(std::string(VELLIX_DATA_DIR) + "/b1.kdt");
  state.ProductDatabase = vellix::ReadProductDatabase(vellix::kSystemProductFolder);
  if (state.ProductDatabase.Products.empty()) {
    run.SkipWithError("the product database is not installed (glabels-data)");
    return;
  }
  OpenChooser(run, state);
  run.counters["templates"] = static_cast<double>(state.TemplateCatalogue.size() + state.ProductDatabase.Products.size());
}
BENCHMARK(BM_OpenChooserWithTheProductDatabase)->Unit(benchmark::kMillisecond);

// One word typed into the filter of a 100 000-line chooser.
void BM_FilterChooserOn100000Lines(benchmark::State& run) {
  vellix::EditorState state;
  state.TemplateCatalogue = Catalogue(100000);
  vellix::TemplateChooserDialog templateChooser{state};
  templateChooser.onActivate();
  int typed = 0;
  for (auto _ : run) {
    templateChooser.filterBox.setText(QString("sheet %1").arg(typed++ % 1000));
    benchmark::DoNotOptimize(templateChooser.rowCount());
  }
}
BENCHMARK(BM_FilterChooserOn100000Lines)->Unit(benchmark::kMillisecond);

// The way the chooser used to fill its list on every showing, for the ratio.
void BM_ListWidgetFilledItemByItemOn100000Lines(benchmark::State& run) {
  const std::vector<std::string> catalogue = Catalogue(100000);
  QListWidget list;
  list.resize(393, 157);
  for (auto _ : run) {
    list.clear();
    for (const std::string& line : catalogue)
      list.addItem(QString::fromStdString(vellix::TemplateField(line, 1) + "   " + vellix::TemplateField(line, 2)));
    list.setCurrentRow(0);
    benchmark::DoNotOptimize(list.count());
  }
}
BENCHMARK(BM_ListWidgetFilledItemByItemOn100000Lines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::ApplicationMain<platform::Application>(argc, argv); }
