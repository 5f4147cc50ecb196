#pragma once
#include "templates/chooser_commands.h"

namespace vellix {

struct EditorState;
class TextInputDialog;
class DesignBrowserDialog;

// The File menu's commands for saved designs, as MainWindow's handlers run them.

// The window title of a design that has no file yet.
constexpr const char* kUntitledWindowTitle = "[untitled] -- Vellix";

// MainWindow.onNewChosen ("&New..."): the template chooser's New (NewCommand);
// when a template was chosen the blank label is a new, untitled design:
// CurrentLabelFile is emptied and the title says "[untitled] -- Vellix", so
// "&Save" asks for a name instead of writing over the design shown before.
void NewDesignCommand(EditorState& state, TemplateChooserDialog& templateChooser,
                      const MainWindowLink& window);

// Whether "&Save" may write CurrentLabelFile: it names a design and its
// template number is CurrentTemplate's (after New on another template it is
// not, and Save asks for a name instead).
bool CanSaveInPlace(const EditorState& state);

// MainWindow.onSaveChosen ("&Save"): the snapshot saved; writes CurrentLabelFile when it
// may (CanSaveInPlace), otherwise runs Save As.
void SaveCommand(EditorState& state, TextInputDialog& textInput, const MainWindowLink& window);

// MainWindow.onSaveAsChosen ("Save &As..."): the snapshot saved; the text input dialog in
// file-name mode; repaint the canvas panel; the snapshot restored. An empty name does
// nothing; a refused name (or a template number that cannot be part of a
// file name) is warned about. Otherwise CurrentLabelFile becomes
// AppDir + "user/" + Number + "K" + name + ".BMP"; an existing file is
// replaced only after Yes to the question (No puts CurrentLabelFile back);
// after the write the title becomes "[" + name + "] -- Vellix".
void SaveAsCommand(EditorState& state, TextInputDialog& textInput, const MainWindowLink& window);

// MainWindow.onOpenChosen ("&Open..."): with no design in the user folder it says
// "There are no saved labels available."; otherwise the snapshot saved and the
// browser, modally. A picked design whose template is known is read first;
// then LoadTemplate, FitCanvas, the design stretched onto the canvas,
// the snapshot saved, repaint, the snapshot restored, CurrentLabelFile and the title. The
// design's fields come with it; a fields file that cannot be read is warned
// about and the design opens without fields. A file that cannot be read is
// reported and changes nothing. Without a pick the
// canvas is repainted and restored.
void OpenCommand(EditorState& state, DesignBrowserDialog& designBrowser, const MainWindowLink& window);

}  // namespace vellix
