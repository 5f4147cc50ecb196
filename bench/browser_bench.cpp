// Opening the saved-label browser on a folder of 250 designs: listing the
// folder and showing the first page, which decodes only the four designs
// shown (and the two placeholders), whatever the folder holds.
#include <benchmark/benchmark.h>

#include <QDialog>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "application_main.h"
#include "temp_folder.h"
#include "editor/editor_state.h"
#include "editor/label_files_state.h"
#include "labels/thumbs_dialog.h"
#include "platform/codecs/bmp.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"

namespace {

namespace fs = std::filesystem;

// A program folder with the placeholders and `count` saved designs of a
// full-width canvas (1000 by 381); the designs share one file's data.
class DesignFolder {
 public:
  explicit DesignFolder(int count) {
    const fs::path& dir = folder_.path();
    for (const char* name : {"a920.bmp", "a921.bmp"})
      fs::copy_file(fs::path(VELLIX_DATA_DIR) / name, dir / name);
    fs::create_directories(dir / "user");
    const fs::path first = dir / "user" / "5260KDesign0.BMP";
    std::string error;
    if (!codecs::WriteBmpFile(first.string(), gdi::Bitmap(1000, 381, 0x336699), error))
      throw std::runtime_error(error);
    for (int i = 1; i < count; ++i)
      fs::create_hard_link(first, dir / "user" / ("5260KDesign" + std::to_string(i) + ".BMP"));
  }
  std::string appDir() const { return folder_.path().string() + "/"; }

 private:
  bench::TempFolder folder_{"vellix-browser-bench"};
};

void BM_OpenBrowserOn250Designs(benchmark::State& run) {
  const DesignFolder folder(250);
  vellix::EditorState state;
  state.AppDir = folder.appDir();
  state.TemplateCatalogue = {"5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3"};
  vellix::DesignBrowserDialog designBrowser{state};
  // The user looks at the first page and cancels.
  const platform::ScopedModalScript look(
      [](QDialog& d) { static_cast<vellix::DesignBrowserDialog&>(d).onCancelClicked(); });
  for (auto _ : run) {
    platform::ShowModal(designBrowser);
    benchmark::DoNotOptimize(designBrowser.thumb1.picture().width());
  }
  vellix::LabelFileVariables(state) = {};
}
BENCHMARK(BM_OpenBrowserOn250Designs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::ApplicationMain<platform::Application>(argc, argv); }
