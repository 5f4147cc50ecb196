/*
 * Takes the user from choosing a template to an empty design: NewCommand runs the chooser and,
 * only when something was chosen, loads it, clears the fields and refits, paints and saves the
 * canvas.
 */
#include "templates/chooser_commands.h"

#include <cstddef>
#include <optional>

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

bool NewCommand(EditorState& state, TemplateChooserDialog& templateChooser,
                const MainWindowLink& window) {
  std::optional<std::size_t> chosen;
  {
    // This block ends before the template is loaded, so `over` is destroyed while the old canvas
    // is still in place.
    DialogOverCanvas over(state);
    chosen = templateChooser.run();
  }
  if (!chosen) return false;
  LoadTemplate(state, *chosen);
  ClearFields(state);
  FitCanvasToWindow(state, window);
  platform::ProcessMessages();
  DrawBlankLabel(state);
  // Must follow DrawBlankLabel: FitCanvas left the snapshot white, without the label shape.
  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  platform::ProcessMessages();
  return true;
}

}  // namespace vellix
