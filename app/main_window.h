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
#include "canvas/field_overlay.h"
#include "canvas/tool_dispatch.h"
#include "canvas/tool_palette.h"
#include "editor/editor_state.h"
#include "platform/ui/qt_printer.h"
#include "templates/chooser_commands.h"
#include "templates/label_canvas.h"
#include "text/font_list_delegate.h"

namespace vellix {

struct Dialogs;
class Tmain;

// Before the program looks a shortcut up, runs the enabling of the menu it
// belongs to (app/main_window_desktop.cpp).
class ShortcutPreflight : public QObject {
 public:
  explicit ShortcutPreflight(Tmain& main) : main_(main) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Tmain& main_;
};

// The main window: tool bar, canvas, status bar and menu bar. Every user
// command starts as one of its handlers. The window holds only its controls
// and handlers; the editor state is Editor().
class Tmain : public QWidget {
  Q_OBJECT

 public:
  Tmain();
  ~Tmain() override;
  Tmain(const Tmain&) = delete;
  Tmain& operator=(const Tmain&) = delete;

  static constexpr const char* kUntitledCaption = "[untitled] -- Vellix";
  static constexpr int kDesignClientWidth = 632;
  static constexpr int kDesignClientHeight = 451;

  // The dialogs the commands show; attached once they are made.
  void attachDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }
  Dialogs& dialogs();

  // The window's client area: everything below the menu bar.
  CanvasSize clientSize() const;
  // A repaint of the canvas panel: its client area goes white. Callers put
  // the design back with RestoreCanvas.
  void RepaintCanvasPanel();

  // --- menu bar ---
  QMenuBar menubar{this};

  // --- client area: tool bar, canvas, status bar ---
  QWidget client{this};

  QFrame Panel1{&client};
  QRadioButton drawrb{"Drawing", &Panel1};
  QRadioButton shaperb{"Shapes", &Panel1};
  QRadioButton textrb{"Text", &Panel1};
  ColorSwatch Shape2{gdi::kWhite, &Panel1};
  ColorSwatch Shape1{0xFF0000, &Panel1};  // clBlue, over Shape2
  QLabel Label1{"Color", &Panel1};
  QFrame fpanel{&Panel1};
  QLabel Label2{"Fill", &Panel1};
  QToolButton darkenbutton{&Panel1};
  QToolButton lightenbutton{&Panel1};
  QComboBox toolcombo{&Panel1};
  QLabel Label3{"Tool", &Panel1};
  QComboBox sizecombo{&Panel1};
  QLabel sizelabel{"Size", &Panel1};
  QComboBox modcombo{&Panel1};
  QLabel modlabel{"Modifier", &Panel1};
  QComboBox flistbox{&Panel1};
  FontListDelegate flistboxNames{&flistbox};  // each name drawn in its own face
  QToolButton sbbold{&Panel1};
  QToolButton sbitalic{&Panel1};
  QToolButton sbunderline{&Panel1};

  CanvasPanel BiPict1{Editor().CanvasWindow, &client};
  QStatusBar sb{&client};

  QColorDialog colordlg{this};
  QTimer Timer1{this};

  // --- menus and their items ---
  QMenu idm_file{"&File", this};
  QAction idm_new{"&New...", this};
  QAction Idm_open{"&Open...", this};
  QAction idm_save{"&Save", this};
  QAction idm_saveas{"Save &As...", this};
  QAction itm_fileproperties{"P&roperties...", this};
  QAction idm_print{"&Print...", this};
  QAction idm_printsetup{"Set&up Printer...", this};
  QAction idm_exit{"E&xit", this};

  QMenu idm_edit{"&Edit", this};
  QAction idm_undo{"U&ndo", this};
  QAction idm_clear{"Cl&ear", this};
  QAction idm_copy{"&Copy", this};
  QAction idm_cut{"C&ut", this};
  QAction idm_paste{"&Paste", this};
  QAction Idm_pastetransparent{"Paste &Transparent", this};
  QAction idm_flip{"&Flip", this};
  QAction idm_mirror{"Mi&rror", this};
  QMenu idm_special{"Special", this};
  QAction idm_mono{"&Monochrome", this};
  QAction idm_lighten{"&Lighten", this};
  QAction idm_darken{"&Darken", this};

  QMenu idm_image{"&Image", this};
  QAction idm_import{"&Import...", this};
  QAction idm_importwmf{"Import &WMF Clip Art...", this};
  QAction idm_barcode{"Insert &Barcode...", this};

  QMenu idm_label{"&Label Mgmt", this};
  QAction idm_createnew{"&Create New Template...", this};
  QAction idm_editlabel{"&Edit Existing Template...", this};
  QMenu idm_margin{"Margin Handling", this};
  QActionGroup marginItems{this};
  QAction idm_marg1{"Compression", this};
  QAction idm_marg2{"Clipped", this};
  QAction idm_marg3{"No Print", this};
  QAction idm_userwarn{"Show Warning", this};
  QAction idm_calibration{"Printer &Calibration...", this};
  QAction idm_merge{"&Merge...", this};

  QMenu idm_help{"&Help", this};
  QAction idm_helpcontents{"&User Guide...", this};
  QAction idm_web{"&Visit Corvanta", this};
  QAction idm_about{"&About...", this};

  // --- start-up and window events ---
  void FormCreate();
  void FormActivate();
  void AppActivate();
  void Timer1Timer();
  void FormDestroy();

  // The window commands that reach the system command hook.
  enum class SystemCommand { Minimize, Restore, Maximize, ScreenSave };
  void SystemCommandHook(SystemCommand command);

  // --- mouse ---
  void BiPict1MouseDown(Qt::MouseButton button, int x, int y);
  void BiPict1MouseMove(int x, int y);
  void BiPict1MouseUp(Qt::MouseButton button, int x, int y);
  void FormMouseDown(Qt::MouseButton button, int x, int y);
  void FormMouseMove(int x, int y);
  void Panel1MouseMove(int x, int y);
  void darkenbuttonMouseMove();
  void lightenbuttonMouseMove();

  // --- tool bar ---
  void drawrbClick();
  void shaperbClick();
  void textrbClick();
  void toolcomboClick();
  void modcomboClick();
  void sizecomboClick();
  void sizecomboDropDown();
  void Shape1MouseDown(Qt::MouseButton button);
  void Shape2MouseDown(Qt::MouseButton button);
  // Fills the tool list for a mode (1 Drawing, 2 Shapes, 4 Text).
  void FillToolList(int mode);

  // --- menu-open handlers ---
  void idm_fileClick();
  void idm_imageClick();
  void idm_labelClick();
  void idm_helpClick();

  // --- the shell's commands ---
  void itm_filepropertiesClick();
  void idm_exitClick();
  void idm_helpcontentsClick();
  void idm_webClick();
  void idm_aboutClick();

  // --- the Edit menu and the shade buttons (app/main_window_commands.cpp) ---
  void idm_editClick();
  void idm_undoClick();
  void idm_clearClick();
  void idm_copyClick();
  void idm_cutClick();
  void idm_pasteClick();
  void Idm_pastetransparentClick();
  void idm_flipClick();
  void idm_mirrorClick();
  void idm_monoClick();
  void idm_lightenClick();
  void idm_darkenClick();
  void lightenbuttonClick();
  void darkenbuttonClick();

  // --- pictures, clip art and the fill chooser (app/main_window_commands.cpp) ---
  void idm_importClick();
  void idm_importwmfClick();
  void fpanelMouseDown();
  void fpanelClick();

  // --- templates and saved designs (app/main_window_commands.cpp) ---
  void idm_newClick();
  void idm_createnewClick();
  void idm_editlabelClick();
  void idm_saveClick();
  void idm_saveasClick();
  void Idm_openClick();
  // What the template and file commands need of this window.
  MainWindowLink windowLink();

  // --- printing (app/main_window_commands.cpp) ---
  void idm_printClick();
  void idm_printsetupClick();
  // The program's one printer, made on first use.
  platform::QtPrinter& printer();

  // --- barcodes and merge fields (app/main_window_merge.cpp) ---
  void idm_barcodeClick();
  void idm_mergeClick();
  // Delete with the Field tool: the field it chose last goes.
  void DeleteFieldKey();

  // --- "Margin Handling" ---
  void idm_marg1Click();
  void idm_marg2Click();
  void idm_marg3Click();
  void idm_userwarnClick();
  // "Printer &Calibration..." (printing/calibration_dialog.h)
  void idm_calibrationClick();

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
  void route(QAction& item, void (Tmain::*handler)());
  void routeMenuOpen(QMenu& menu, void (Tmain::*handler)());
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
  ToolBar toolBar_{drawrb,    shaperb,  textrb,   fpanel,   Label2, Label3,   toolcombo, sizecombo,
                   sizelabel, modcombo, modlabel, flistbox, sbbold, sbitalic, sbunderline};
  CanvasHooks canvasHooks_;
  // The fields drawn over the canvas panel.
  FieldOverlay fieldOverlay_;
};

// Fills the font list: sorted without regard to case, the first entry
// selected, then the entry equal to `fontFace` (compared exactly) where there
// is one. An empty list selects nothing.
void FillFontList(QComboBox& list, std::vector<std::string> names, const std::string& fontFace);

}  // namespace vellix
