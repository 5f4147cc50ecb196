#include "templates/editor_commands.h"

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "platform/ui/modal.h"
#include "templates/chooser_commands.h"
#include "templates/template_chooser_dialog.h"
#include "templates/template_editor_dialog.h"

namespace vellix {
void CreateNewTemplateCommand(EditorState& state, TemplateEditorDialog& templateEditor) {
  DialogOverCanvas over(state);
  state.DialogMode = kNothingChosen;
  platform::ShowModal(templateEditor);
}

void EditExistingTemplateCommand(EditorState& state, TemplateChooserDialog& templateChooser,
                                 TemplateEditorDialog& templateEditor) {
  state.DialogMode = kNothingChosen;
  {
    DialogOverCanvas over(state);
    platform::ShowModal(templateChooser);
  }
  if (state.DialogMode == kNothingChosen) return;
  DialogOverCanvas over(state);
  platform::ShowModal(templateEditor);
}

}  // namespace vellix
