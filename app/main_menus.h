/*
 * Holds the menu bar, menus and actions as plain members, public so that the window can connect
 * and enable them directly. Each one gets the window as its Qt parent while the object is being
 * constructed, and the constructor then arranges them. This object must be destroyed before the
 * window's QWidget part, as happens when it is a member of the window: otherwise Qt would try to
 * delete children that were not allocated singly.
 */
#pragma once
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace vellix {

// The main window's menu bar: its menus and their items, in order, with
// their shortcuts and check marks. What each item runs is wired by the
// window.
class MainMenus {
 public:
  explicit MainMenus(QWidget& window);
  MainMenus(const MainMenus&) = delete;
  MainMenus& operator=(const MainMenus&) = delete;

  // The ticks of the "Margin Handling" items.
  void setSettingsTicks(bool compression, bool clipped, bool noPrint, bool showWarning);

  // The items are the window's children, as a window's menus are.
 private:
  // Must stay ahead of the menus and actions: members are initialised in declaration order, and
  // the initialisers below pass this window as parent.
  QWidget& window_;

 public:
  QMenuBar menuBar{&window_};

  // In the captions & marks the access key, which should be unique within a menu: Properties uses
  // R because Print has P.
  QMenu fileMenu{"&File", &window_};
  QAction newItem{"&New...", &window_};
  QAction openItem{"&Open...", &window_};
  QAction saveItem{"&Save", &window_};
  QAction saveAsItem{"Save &As...", &window_};
  QAction propertiesItem{"P&roperties...", &window_};
  QAction printItem{"&Print...", &window_};
  QAction printSetupItem{"Set&up Printer...", &window_};
  QAction exitItem{"E&xit", &window_};

  QMenu editMenu{"&Edit", &window_};
  QAction undoItem{"U&ndo", &window_};
  QAction clearItem{"Cl&ear", &window_};
  QAction copyItem{"&Copy", &window_};
  QAction cutItem{"C&ut", &window_};
  QAction pasteItem{"&Paste", &window_};
  QAction pasteTransparentItem{"Paste &Transparent", &window_};
  QAction flipItem{"&Flip", &window_};
  QAction mirrorItem{"Mi&rror", &window_};
  // Opens from the Edit menu, not from the bar.
  QMenu specialMenu{"Special", &window_};
  QAction monochromeItem{"&Monochrome", &window_};
  QAction lightenItem{"&Lighten", &window_};
  QAction darkenItem{"&Darken", &window_};

  QMenu imageMenu{"&Image", &window_};
  QAction importPictureItem{"&Import...", &window_};
  QAction importClipArtItem{"Import &WMF Clip Art...", &window_};
  QAction barcodeItem{"Insert &Barcode...", &window_};

  QMenu labelMenu{"&Label Mgmt", &window_};
  QAction createTemplateItem{"&Create New Template...", &window_};
  QAction editTemplateItem{"&Edit Existing Template...", &window_};
  QMenu marginMenu{"Margin Handling", &window_};
  // Joins the three items below into a choice of one.
  QActionGroup marginItems{&window_};
  QAction compressionItem{"Compression", &window_};
  QAction clippedItem{"Clipped", &window_};
  QAction noPrintItem{"No Print", &window_};
  QAction showWarningItem{"Show Warning", &window_};
  QAction calibrationItem{"Printer &Calibration...", &window_};
  QAction mergeItem{"&Merge...", &window_};

  QMenu helpMenu{"&Help", &window_};
  QAction userGuideItem{"&User Guide...", &window_};
  QAction webSiteItem{"&Visit Corvanta", &window_};
  QAction aboutItem{"&About...", &window_};

 private:
  void setShortcuts();
};

}  // namespace vellix
