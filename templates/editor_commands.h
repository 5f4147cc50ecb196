#pragma once

namespace vellix {

struct EditorState;
class TemplateEditorDialog;
class TemplateChooserDialog;

// The "&Label Mgmt" menu's template commands, as MainWindow's handlers run them.
// Neither changes the template in force or the design.

// MainWindow.onCreateTemplateChosen ("&Create New Template..."): the snapshot
// saved; let pending messages run; the editor on no template, modally;
// repaint the canvas panel; let pending messages run; the snapshot restored.
void CreateNewTemplateCommand(EditorState& state, TemplateEditorDialog& templateEditor);

// MainWindow.onEditTemplateChosen ("&Edit Existing Template..."): the
// snapshot saved; let pending messages run; the chooser, modally; repaint,
// let pending messages run, the snapshot restored; when a
// template was chosen, let pending messages run, the editor on it, modally,
// then repaint, let pending messages run and the snapshot restored again.
void EditExistingTemplateCommand(EditorState& state, TemplateChooserDialog& templateChooser,
                                 TemplateEditorDialog& templateEditor);

}  // namespace vellix
