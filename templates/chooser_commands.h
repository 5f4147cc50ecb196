#pragma once
#include <functional>
#include <string>

#include "templates/label_canvas.h"

namespace vellix {

struct EditorState;
class TemplateChooserDialog;

// What the file and template commands need of the main window. Every part
// may be left empty (tests): the client size then counts as 0 by 0, and
// nothing is placed or titled.
struct MainWindowLink {
  std::function<CanvasSize()> clientSize;                          // the client area now
  std::function<void(const CanvasPanelBounds&)> placeCanvasPanel;  // canvasPanel's bounds
  std::function<void(const std::string&)> setTitle;                // the window title
};

// FitCanvas to the main window's client size, and the panel placed there.
void FitCanvasToWindow(EditorState& state, const MainWindowLink& window);
void SetWindowTitle(const MainWindowLink& window, const std::string& title);

// MainWindow.onNewChosen ("&New..."): the snapshot saved; let pending
// messages run; the chooser, modally; repaint the canvas panel; let pending
// messages run; the snapshot restored. When a template was chosen:
// LoadTemplate; the design's fields cleared (a new design has none);
// FitCanvas; let pending messages run; DrawBlankLabel; the snapshot saved;
// let pending messages run. CurrentLabelFile and the title stay as they
// were. Returns whether a template was chosen.
bool NewCommand(EditorState& state, TemplateChooserDialog& templateChooser,
                const MainWindowLink& window);

}  // namespace vellix
