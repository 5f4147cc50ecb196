#include "templates/chooser_commands.h"

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "platform/ui/modal.h"
#include "templates/template_chooser_dialog.h"
#include "templates/template_line.h"

namespace vellix {

void FitCanvasToWindow(EditorState& state, const MainWindowLink& window) {
  const CanvasSize client = window.clientSize ? window.clientSize() : CanvasSize{};
  const CanvasPanelBounds bounds = FitCanvas(state, client.width, client.height);
  if (window.placeCanvasPanel) window.placeCanvasPanel(bounds);
}

void SetWindowTitle(const MainWindowLink& window, const std::string& title) {
  if (window.setTitle) window.setTitle(title);
}

void NewCommand(EditorState& state, TemplateChooserDialog& templateChooser, const MainWindowLink& window) {
  state.DialogMode = kNothingChosen;
  {
    DialogOverCanvas over(state);
    platform::ShowModal(templateChooser);
  }
  if (state.DialogMode == kNothingChosen) return;
  LoadTemplate(state, static_cast<std::size_t>(state.DialogMode));
  ClearFields(state);
  FitCanvasToWindow(state, window);
  platform::ProcessMessages();
  DrawBlankLabel(state);
  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  platform::ProcessMessages();
}

}  // namespace vellix
