#pragma once
#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/canvas_panel.h"
#include "canvas/color_swatch.h"
#include "canvas/tool_dispatch.h"
#include "canvas/tool_palette.h"
#include "editor/editor_state.h"
#include "merge/field_overlay.h"
#include "platform/ui/qt_printer.h"
#include "templates/chooser_commands.h"
#include "templates/label_canvas.h"
#include "text/font_list_delegate.h"

namespace vellix {

struct Dialogs;
class MainWindow;

// Before the program looks a shortcut up, runs the enabling of the menu it
// belongs to (app/main_window_desktop.cpp).
class ShortcutPreflight : public QObject {
 public:
  explicit ShortcutPreflight(MainWindow& main) : main_(main) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainWindow& main_;
};

// The main window: tool bar, canvas, status bar and menu bar. Every user
// command starts as one of its handlers. The window holds only its controls
// and handlers; the editor state is Editor().
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  MainWindow();
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  static constexpr const char* kUntitledCaption = "[untitled] -- Vellix";
  static constexpr int kDesignClientWidth = 632;
  static constexpr int kDesignClientHeight = 451;

  // The dialogs the commands show; attached once they are made.
  void attachDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }
  Dialogs& dialogs();

  // The window's client area: everything below the menu bar.
  CanvasSize clientSize() const;
  // A repaint of the canvas panel: its client area goes white. Callers put
  // the design back from the snapshot.
  void RepaintCanvasPanel();

  // --- menu bar ---
  QMenuBar menuBar{this};

  // --- client area: tool bar, canvas, status bar ---
  QWidget client{this};

  QFrame toolBarPanel{&client};
  QRadioButton drawingChoice{"Drawing", &toolBarPanel};
  QRadioButton shapesChoice{"Shapes", &toolBarPanel};
  QRadioButton textChoice{"Text", &toolBarPanel};
  ColorSwatch secondarySwatch{gdi::kWhite, &toolBarPanel};
  ColorSwatch primarySwatch{0xFF0000, &toolBarPanel};  // clBlue, over secondarySwatch
  QLabel colorLabel{"Color", &toolBarPanel};
  QFrame fillPanel{&toolBarPanel};
  QLabel fillLabel{"Fill", &toolBarPanel};
  QToolButton darkenButton{&toolBarPanel};
  QToolButton lightenButton{&toolBarPanel};
  QComboBox toolList{&toolBarPanel};
  QLabel toolLabel{"Tool", &toolBarPanel};
  QComboBox sizeList{&toolBarPanel};
  QLabel sizeLabel{"Size", &toolBarPanel};
  QComboBox modifierList{&toolBarPanel};
  QLabel modifierLabel{"Modifier", &toolBarPanel};
  QComboBox fontList{&toolBarPanel};
  FontListDelegate fontListNames{&fontList};  // each name drawn in its own face
  QToolButton boldButton{&toolBarPanel};
  QToolButton italicButton{&toolBarPanel};
  QToolButton underlineButton{&toolBarPanel};

  CanvasPanel canvasPanel{Editor().CanvasWindow, &client};
  QStatusBar statusBar{&client};

  QColorDialog colorDialog{this};
  QTimer repaintTimer{this};

  // --- menus and their items ---
  QMenu fileMenu{"&File", this};
  QAction newItem{"&New...", this};
  QAction openItem{"&Open...", this};
  QAction saveItem{"&Save", this};
  QAction saveAsItem{"Save &As...", this};
  QAction propertiesItem{"P&roperties...", this};
  QAction printItem{"&Print...", this};
  QAction printSetupItem{"Set&up Printer...", this};
  QAction exitItem{"E&xit", this};

  QMenu editMenu{"&Edit", this};
  QAction undoItem{"U&ndo", this};
  QAction clearItem{"Cl&ear", this};
  QAction copyItem{"&Copy", this};
  QAction cutItem{"C&ut", this};
  QAction pasteItem{"&Paste", this};
  QAction pasteTransparentItem{"Paste &Transparent", this};
  QAction flipItem{"&Flip", this};
  QAction mirrorItem{"Mi&rror", this};
  QMenu specialMenu{"Special", this};
  QAction monochromeItem{"&Monochrome", this};
  QAction lightenItem{"&Lighten", this};
  QAction darkenItem{"&Darken", this};

  QMenu imageMenu{"&Image", this};
  QAction importPictureItem{"&Import...", this};
  QAction importClipArtItem{"Import &WMF Clip Art...", this};
  QAction barcodeItem{"Insert &Barcode...", this};

  QMenu labelMenu{"&Label Mgmt", this};
  QAction createTemplateItem{"&Create New Template...", this};
  QAction editTemplateItem{"&Edit Existing Template...", this};
  QMenu marginMenu{"Margin Handling", this};
  QActionGroup marginItems{this};
  QAction compressionItem{"Compression", this};
  QAction clippedItem{"Clipped", this};
  QAction noPrintItem{"No Print", this};
  QAction showWarningItem{"Show Warning", this};
  QAction calibrationItem{"Printer &Calibration...", this};
  QAction mergeItem{"&Merge...", this};

  QMenu helpMenu{"&Help", this};
  QAction userGuideItem{"&User Guide...", this};
  QAction webSiteItem{"&Visit Corvanta", this};
  QAction aboutItem{"&About...", this};

  // --- start-up and window events ---
  void onCreate();
  void onActivate();
  void AppActivate();
  void onRepaintTimer();
  void onDestroy();

  // The window commands that reach the system command hook.
  enum class SystemCommand { Minimize, Restore, Maximize, ScreenSave };
  void SystemCommandHook(SystemCommand command);

  // --- mouse ---
  void onCanvasMouseDown(Qt::MouseButton button, int x, int y);
  void onCanvasMouseMove(int x, int y);
  void onCanvasMouseUp(Qt::MouseButton button, int x, int y);
  void onMouseDown(Qt::MouseButton button, int x, int y);
  void onMouseMove(int x, int y);
  void onToolBarMouseMove(int x, int y);
  void onDarkenButtonMouseMove();
  void onLightenButtonMouseMove();

  // --- tool bar ---
  void onDrawingChosen();
  void onShapesChosen();
  void onTextChosen();
  void onToolChosen();
  void onModifierChosen();
  void onSizeChosen();
  void onSizeListOpening();
  void onPrimarySwatchPressed(Qt::MouseButton button);
  void onSecondarySwatchPressed(Qt::MouseButton button);
  // Fills the tool list for a mode (1 Drawing, 2 Shapes, 4 Text).
  void FillToolList(int mode);

  // --- menu-open handlers ---
  void onFileMenuOpening();
  void onImageMenuOpening();
  void onLabelMenuOpening();
  void onHelpMenuOpening();

  // --- the shell's commands ---
  void onPropertiesChosen();
  void onExitChosen();
  void onUserGuideChosen();
  void onWebSiteChosen();
  void onAboutChosen();

  // --- the Edit menu and the shade buttons (app/main_window_commands.cpp) ---
  void onEditMenuOpening();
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
  void onLightenButtonClicked();
  void onDarkenButtonClicked();

  // --- pictures, clip art and the fill chooser (app/main_window_commands.cpp) ---
  void onImportPictureChosen();
  void onImportClipArtChosen();
  void onFillPanelMouseDown();
  void onFillPanelClicked();

  // --- templates and saved designs (app/main_window_commands.cpp) ---
  void onNewChosen();
  void onCreateTemplateChosen();
  void onEditTemplateChosen();
  void onSaveChosen();
  void onSaveAsChosen();
  void onOpenChosen();
  // What the template and file commands need of this window.
  MainWindowLink windowLink();

  // --- printing (app/main_window_commands.cpp) ---
  void onPrintChosen();
  void onPrintSetupChosen();
  // The program's one printer, made on first use.
  platform::QtPrinter& printer();

  // --- barcodes and merge fields (app/main_window_merge.cpp) ---
  void onBarcodeChosen();
  void onMergeChosen();
  // Delete with the Field tool: the field it chose last goes.
  void DeleteFieldKey();

  // --- "Margin Handling" ---
  void onCompressionChosen();
  void onClippedChosen();
  void onNoPrintChosen();
  void onShowWarningChosen();
  // "Printer &Calibration..." (printing/calibration_dialog.h)
  void onCalibrationChosen();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildToolBar();
  void buildMenuBar();
  void connectEvents();
  void connectFeatureCommands();
  void connectMergeCommands();
  void layoutClient();
  void route(QAction& item, void (MainWindow::*handler)());
  void routeMenuOpen(QMenu& menu, void (MainWindow::*handler)());
  void fillFontList();
  void chooseMarginMode(int mode);
  void setSettingsTicks(bool compression, bool clipped, bool noPrint, bool showWarning);

  // Shortcuts, changes that mark the design, tool tips and the template in
  // the status bar (app/main_window_desktop.cpp).
  void connectDesktopKeys();
  void setToolBarTips();
  void showTemplateInUse();
  void offerPdfFile();
  void showPrintedTextSize();
  QLabel printedSizeLabel_;
  ShortcutPreflight shortcutPreflight_{*this};
  QLabel templateStatus_;

  Dialogs* dialogs_ = nullptr;
  std::unique_ptr<platform::QtPrinter> printer_;
  bool activating_ = false;

  // The tool bar and the window's parts as the canvas tools see them.
  void connectToolBar();
  ToolBar toolBar_{drawingChoice, shapesChoice, textChoice, fillPanel,    fillLabel,
                   toolLabel,     toolList,     sizeList,   sizeLabel,    modifierList,
                   modifierLabel, fontList,     boldButton, italicButton, underlineButton};
  CanvasHooks canvasHooks_;
  // The fields drawn over the canvas panel.
  FieldOverlay fieldOverlay_;
};

// Fills the font list: sorted without regard to case, the first entry
// selected, then the entry equal to `fontFace` (compared exactly) where there
// is one. An empty list selects nothing.
void FillFontList(QComboBox& list, std::vector<std::string> names, const std::string& fontFace);

}  // namespace vellix
