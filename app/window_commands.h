#pragma once
#include <QStatusBar>
#include <QWidget>
#include <memory>

#include "app/main_menus.h"
#include "app/main_tool_bar.h"
#include "editor/editor_state.h"
#include "platform/ui/qt_printer.h"
#include "templates/chooser_commands.h"

namespace vellix {

struct Dialogs;

// The handlers of the menu commands, the fill panel and the Field tool's
// Delete key: each settles what the window shows and calls its feature's
// command with the editor state and the dialog it needs.
class WindowCommands {
 public:
  // What the commands use of the window besides its menus and tool bar.
  struct Window {
    QWidget& widget;        // parent of the printer's dialogs; closed by Exit
    QStatusBar& statusBar;  // where a print says where it went
    MainWindowLink link;    // client size, canvas panel and title
  };

  WindowCommands(EditorState& state, MainMenus& menus, MainToolBar& toolBar, Window window);
  WindowCommands(const WindowCommands&) = delete;
  WindowCommands& operator=(const WindowCommands&) = delete;

  // The dialogs the commands show; attached once they are made.
  void attachDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }
  Dialogs& dialogs();
  // The program's one printer, made on first use.
  platform::QtPrinter& printer();
  // What the template and file commands need of the window.
  const MainWindowLink& windowLink() const { return window_.link; }

  // --- menu-open handlers ---
  void onFileMenuOpening();
  void onEditMenuOpening();
  void onImageMenuOpening();
  void onLabelMenuOpening();
  void onHelpMenuOpening();

  // --- File ---
  void onNewChosen();
  void onOpenChosen();
  void onSaveChosen();
  void onSaveAsChosen();
  void onPropertiesChosen();
  void onPrintChosen();
  void onPrintSetupChosen();
  void onExitChosen();

  // --- Edit and its Special menu ---
  void onUndoChosen();
  void onClearChosen();
  void onCopyChosen();
  void onCutChosen();
  void onPasteChosen();
  void onPasteTransparentChosen();
  void onFlipChosen();
  void onMirrorChosen();
  void onMonochromeChosen();
  void onLightenChosen();
  void onDarkenChosen();

  // --- Image, and the fill panel ---
  void onImportPictureChosen();
  void onImportClipArtChosen();
  void onBarcodeChosen();
  void onFillPanelMouseDown();
  void onFillPanelClicked();

  // --- Label Mgmt ---
  void onCreateTemplateChosen();
  void onEditTemplateChosen();
  void onCompressionChosen();
  void onClippedChosen();
  void onNoPrintChosen();
  void onShowWarningChosen();
  void onCalibrationChosen();
  void onMergeChosen();
  // Delete with the Field tool: the field it chose last goes.
  void DeleteFieldKey();

  // --- Help ---
  void onUserGuideChosen();
  void onWebSiteChosen();
  void onAboutChosen();

 private:
  enum class MarginMode { Compression = 1, Clipped = 2, NoPrint = 3 };
  void chooseMarginMode(MarginMode mode);
  // Printing to a PDF file, the print dialog names it and lets the user
  // pick another, which the rest of the run keeps.
  void offerPdfFile();

  EditorState& state_;
  MainMenus& menus_;
  MainToolBar& toolBar_;
  Window window_;
  Dialogs* dialogs_ = nullptr;
  std::unique_ptr<platform::QtPrinter> printer_;
};

}  // namespace vellix
