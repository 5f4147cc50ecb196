#include "app/startup.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/color_table.h"
#include "app/editor_state.h"
#include "templates/template_catalogue.h"

namespace vellix {

namespace {

void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

std::string ExecutablePath() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

std::string AppDirOf(std::string_view exePath) {
  const std::size_t slash = exePath.rfind('/');
  if (slash == std::string_view::npos) return "./";
  return std::string(exePath.substr(0, slash + 1));
}

void InitEditorState(EditorState& state, std::string_view exePath) {
  // Every start-up value (CurrentLabelFile empty, FirstActivation set, the
  // built-in template, the colours, tool, text and border state, empty
  // bitmaps and lists) is the member's initialiser; only the canvas window,
  // which belongs to the panel, is carried over.
  CanvasSurface canvasWindow = std::move(state.CanvasWindow);
  state = EditorState{};
  state.CanvasWindow = std::move(canvasWindow);

  state.ColorTable = BuildColorTable();
  state.LabelPalette = BuildLabelPalette(state.ColorTable);
  state.AppDir = AppDirOf(exePath);
  state.Random.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

void RunFirstActivation(EditorState& state, const FirstActivationHooks& hooks) {
  if (!state.FirstActivation) return;
  Run(hooks.processMessages);
  const CanvasSize client = hooks.clientSize ? hooks.clientSize() : CanvasSize{};
  const CanvasPanelBounds panel = FitCanvas(state, client.width, client.height);
  if (hooks.placeCanvasPanel) hooks.placeCanvasPanel(panel);
  state.FirstActivation = false;
  Run(hooks.processMessages);
  Run(hooks.uncheckSettingsItems);
  DrawBlankLabel(state);
  Run(hooks.processMessages);
  SaveCanvas(state);
  RestoreCanvas(state);
  LoadTemplateCatalogue(state);
  ReadSettingsFile(state);
  if (hooks.checkSettingsItems)
    hooks.checkSettingsItems(TicksForSettings(state.MarginMode, state.ShowMarginWarning));
}

}  // namespace vellix
