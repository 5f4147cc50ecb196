#include "templates/editor_commands.h"

#include "editor/editor_state.h"
#include "platform/ui/modal.h"
#include "templates/chooser_commands.h"
#include "templates/template_chooser_dialog.h"
#include "templates/template_editor_dialog.h"

namespace vellix {
namespace {

void RepaintAndRestore(EditorState& state) {
  state.CanvasWindow.clearToWhite();
  platform::ProcessMessages();
  RestoreCanvas(state);
}

}  // namespace

void CreateNewTemplateCommand(EditorState& state, TemplateEditorDialog& templateEditor) {
  SaveCanvas(state);
  platform::ProcessMessages();
  state.DialogMode = kNothingChosen;
  platform::ShowModal(templateEditor);
  RepaintAndRestore(state);
}

void EditExistingTemplateCommand(EditorState& state, TemplateChooserDialog& templateChooser,
                                 TemplateEditorDialog& templateEditor) {
  state.DialogMode = kNothingChosen;
  SaveCanvas(state);
  platform::ProcessMessages();
  platform::ShowModal(templateChooser);
  RepaintAndRestore(state);
  if (state.DialogMode == kNothingChosen) return;
  platform::ProcessMessages();
  platform::ShowModal(templateEditor);
  RepaintAndRestore(state);
}

}  // namespace vellix
