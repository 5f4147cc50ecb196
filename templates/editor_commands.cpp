/*
 * Opens the template editor, either on no template or on the one picked in the chooser, with a
 * DialogOverCanvas around each dialog.
 */
#include "templates/editor_commands.h"

#include <cstddef>
#include <optional>

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "templates/template_chooser_dialog.h"
#include "templates/template_editor_dialog.h"

namespace vellix {
void CreateNewTemplateCommand(EditorState& state, TemplateEditorDialog& templateEditor) {
  DialogOverCanvas over(state);
  templateEditor.run(std::nullopt);
}

void EditExistingTemplateCommand(EditorState& state, TemplateChooserDialog& templateChooser,
                                 TemplateEditorDialog& templateEditor) {
  std::optional<std::size_t> chosen;
  {
    // The chooser's guard ends with this block, before the editor's begins, so the two never
    // overlap.
    DialogOverCanvas over(state);
    chosen = templateChooser.run();
  }
  if (!chosen) return;
  DialogOverCanvas over(state);
  templateEditor.run(chosen);
}

}  // namespace vellix
