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

void CreateNewTemplateCommand(EditorState& state, Taddme& addme) {
  SaveCanvas(state);
  platform::ProcessMessages();
  state.DialogMode = kNothingChosen;
  platform::ShowModal(addme);
  RepaintAndRestore(state);
}

void EditExistingTemplateCommand(EditorState& state, Tpickone& pickone, Taddme& addme) {
  state.DialogMode = kNothingChosen;
  SaveCanvas(state);
  platform::ProcessMessages();
  platform::ShowModal(pickone);
  RepaintAndRestore(state);
  if (state.DialogMode == kNothingChosen) return;
  platform::ProcessMessages();
  platform::ShowModal(addme);
  RepaintAndRestore(state);
}

}  // namespace vellix
