/*
 * Drives the main window as a user would, through menu items, activation, mouse events and window
 * states, and checks the editor state, the settings file and the messages that result. The fixture
 * builds the window and its dialogs over a private folder, but leaves the first activation to the
 * tests, since several look at the window before it. Messages and modal dialogs are answered by
 * scripts, so no test waits for a person. Colours given as numbers have blue in the high byte:
 * 0x0000FF is red.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/about_dialog.h"
#include "app/main_window_dialogs.h"
#include "app/properties_report.h"
#include "editor/editor_state.h"
#include "platform/ui/error.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "platform/ui/shell.h"
#include "tests/app/window_test_support.h"
#include "tests/support/temp_dir.h"

namespace vellix {
namespace {

using platform::MessageButtons;
using platform::MessageKind;
using testing_support::TempDir;

// Two templates of the same measure: labels 2.625 by 1 inches, gaps of 0.125 and 0, margins of
// 0.188 and 0.5, 10 rows by 3 columns. They differ in number, description and the last field, the
// shape.
const char* const kCatalogue =
    "5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3\r\n"
    "5160,Address Label,2.625,1,0.125,0,0.188,0.5,10,3,1\r\n";

// The main window and its dialogs as the program makes them, in a window
// whose client area is 1000 by 700, with AppDir a private folder.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEditor();
    main = std::make_unique<MainWindow>();
    dialogs = std::make_unique<Dialogs>(*main);
    // Set before any activation, so that the catalogue and settings are looked for in the private
    // folder.
    main->state().AppDir = dir.appDir();
    // The window starts out maximised; it is made normal first so that the size given next takes
    // hold.
    main->setWindowState(Qt::WindowNoState);
    main->resize(1000, 700 + main->menus.menuBar.sizeHint().height());
  }
  void TearDown() override {
    dialogs.reset();
    main.reset();
    // A handler set by a test refers to that test's local variables, so it must not outlive the
    // test.
    platform::SetShellHandler({});
  }

  // The first activation with a catalogue and a settings file in AppDir.
  void Activate(const std::string& settings = "3\r\n0\r\n") {
    // Both files must be in place before the activation, as a later one does not read them. The
    // default settings stand for margin mode 3 with the warning off.
    dir.write("b1.kdt", kCatalogue);
    dir.write("Vellix.ini", settings);
    ActivateAgain();
  }
  // An activation as the window's event delivers it.
  void ActivateAgain() {
    // Guarded turns an error thrown by the activation into a message, which the tests then find in
    // messages; called bare, it would end the test instead.
    platform::Guarded([this] { main->onActivate(); });
  }

  TempDir dir{"vellix-window-"};
  platform::ScriptedMessages messages;
  std::unique_ptr<MainWindow> main;
  std::unique_ptr<Dialogs> dialogs;
};

TEST_F(MainWindowTest, OpensUntitledMaximisedWithSaveDisabled) {
  // The fixture's window has already been resized and given another AppDir. It is dropped so that
  // a new one shows what construction alone sets up; TearDown copes with the empty pointers.
  dialogs.reset();
  main.reset();
  MainWindow fresh;
  EXPECT_EQ(fresh.windowTitle().toStdString(), "[untitled] -- Vellix");
  EXPECT_TRUE(fresh.windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(fresh.menus.saveItem.isEnabled());
  EXPECT_FALSE(fresh.menus.saveAsItem.isEnabled());
  EXPECT_TRUE(fresh.menus.newItem.isEnabled());
  EXPECT_FALSE(fresh.state().RepaintPending);
  // File names are appended to AppDir as they are, so it must end in a slash.
  EXPECT_EQ(fresh.state().AppDir.back(), '/');
}

// Runs before the first activation, so this is the tool bar as built: drawing mode chosen, with
// the lists and buttons for other modes hidden.
TEST_F(MainWindowTest, ToolBarControlsSitAtTheirPlaces) {
  const struct {
    const char* name;
    QWidget* control;
    QRect geometry;  // an empty height: only the place and width are fixed
    bool shown;
  } cases[] = {
      {"drawingChoice", &main->toolBar.drawingChoice, {20, 12, 90, 17}, true},
      {"shapesChoice", &main->toolBar.shapesChoice, {20, 30, 90, 17}, true},
      {"textChoice", &main->toolBar.textChoice, {20, 48, 90, 17}, true},
      {"secondarySwatch", &main->toolBar.secondarySwatch, {116, 4, 29, 27}, true},
      {"primarySwatch", &main->toolBar.primarySwatch, {130, 10, 29, 27}, true},
      {"fillPanel", &main->toolBar.fillPanel, {174, 10, 29, 27}, false},
      {"darkenButton", &main->toolBar.darkenButton, {146, 52, 15, 19}, true},
      {"lightenButton", &main->toolBar.lightenButton, {162, 52, 15, 19}, true},
      {"toolList", &main->toolBar.toolList, {218, 8, 113, 0}, true},
      {"toolLabel", &main->toolBar.toolLabel, {218, 38, 113, 0}, true},
      {"sizeList", &main->toolBar.sizeList, {334, 8, 55, 0}, true},
      {"sizeLabel", &main->toolBar.sizeLabel, {334, 38, 55, 0}, true},
      {"modifierList", &main->toolBar.modifierList, {392, 8, 105, 0}, false},
      {"modifierLabel", &main->toolBar.modifierLabel, {394, 38, 101, 0}, false},
      {"fontList", &main->toolBar.fontList, {500, 8, 125, 0}, false},
      {"boldButton", &main->toolBar.boldButton, {520, 36, 25, 25}, false},
      {"italicButton", &main->toolBar.italicButton, {546, 36, 25, 25}, false},
      {"underlineButton", &main->toolBar.underlineButton, {572, 36, 25, 25}, false},
  };
  for (const auto& c : cases) {
    QRect actual = c.control->geometry();
    // Clearing the height on this side too leaves only place and width to compare.
    if (c.geometry.height() == 0) actual.setHeight(0);
    EXPECT_EQ(actual, c.geometry) << c.name;
    // isHidden is asked because isVisible is false for all children while the window itself is not
    // shown.
    EXPECT_EQ(!c.control->isHidden(), c.shown) << c.name;
  }
  EXPECT_TRUE(main->toolBar.drawingChoice.isChecked());
  EXPECT_EQ(main->toolBar.drawingChoice.palette().color(QPalette::WindowText), QColor(255, 0, 0));
  // Blue as the primary colour, white as the secondary.
  EXPECT_EQ(main->toolBar.primarySwatch.brushColor(), 0xFF0000u);
  EXPECT_EQ(main->toolBar.secondarySwatch.brushColor(), 0xFFFFFFu);
  for (QToolButton* b : {&main->toolBar.boldButton, &main->toolBar.italicButton, &main->toolBar.underlineButton})
    EXPECT_TRUE(b->isCheckable());
  EXPECT_EQ(main->toolBar.toolList.maxVisibleItems(), 10);
  EXPECT_EQ(main->toolBar.sizeList.maxVisibleItems(), 50);

  // Qt delivers a hidden window's resize when it is shown, so the panels are measured after this.
  // The 700 pixels hold a tool bar of 72 at the top and a status bar of 19 at the bottom, with the
  // canvas starting at 72.
  main->show();
  EXPECT_EQ(main->toolBar.toolBarPanel.geometry(), QRect(0, 0, 1000, 72));
  EXPECT_EQ(main->statusBar.geometry(), QRect(0, 700 - 19, 1000, 19));
  EXPECT_EQ(main->canvasPanel.pos(), QPoint(0, 72));
  EXPECT_EQ(main->repaintTimer.interval(), 1000);
  EXPECT_TRUE(main->repaintTimer.isActive());
}

// One line per menu entry: the path of captions, then the shortcut and the
// kind of tick; "-" is a separator.
void DescribeMenu(const QMenu& menu, const std::string& path, std::vector<std::string>& out) {
  for (QAction* item : menu.actions()) {
    if (item->isSeparator()) {
      out.push_back(path + " > -");
      continue;
    }
    std::string line = path + " > " + item->text().toStdString();
    // shortcut() gives the first shortcut of an item that has more, so Undo is listed with Ctrl+Z
    // alone.
    if (!item->shortcut().isEmpty()) line += " [" + item->shortcut().toString().toStdString() + "]";
    // Belonging to an action group is what makes a tick a radio choice.
    if (item->isCheckable()) line += item->actionGroup() ? " (radio)" : " (check)";
    out.push_back(line);
    // The finished line becomes the path of the submenu, so its entries read like "&Edit > Special
    // > &Lighten".
    if (item->menu()) DescribeMenu(*item->menu(), line, out);
  }
}

TEST_F(MainWindowTest, MenuBarHasEveryItemWithItsShortcut) {
  std::vector<std::string> lines;
  for (QAction* top : main->menus.menuBar.actions()) {
    lines.push_back(top->text().toStdString());
    DescribeMenu(*top->menu(), top->text().toStdString(), lines);
  }
  const std::vector<std::string> expected = {
      "&File",
      "&File > &New... [Ctrl+N]",
      "&File > &Open... [Ctrl+O]",
      "&File > &Save [Ctrl+S]",
      "&File > Save &As... [Ctrl+Shift+S]",
      "&File > -",
      "&File > P&roperties...",
      "&File > &Print... [Ctrl+P]",
      "&File > Set&up Printer...",
      "&File > -",
      "&File > E&xit [Ctrl+Q]",
      "&Edit",
      "&Edit > U&ndo [Ctrl+Z]",
      "&Edit > Cl&ear",
      "&Edit > -",
      "&Edit > &Copy [Ctrl+C]",
      "&Edit > C&ut [Ctrl+X]",
      "&Edit > &Paste [Ctrl+V]",
      "&Edit > Paste &Transparent [Ctrl+T]",
      "&Edit > -",
      "&Edit > &Flip",
      "&Edit > Mi&rror",
      "&Edit > -",
      "&Edit > Special",
      "&Edit > Special > &Monochrome",
      "&Edit > Special > &Lighten",
      "&Edit > Special > &Darken",
      "&Image",
      "&Image > &Import...",
      "&Image > Import &WMF Clip Art...",
      "&Image > Insert &Barcode...",
      "&Label Mgmt",
      "&Label Mgmt > &Create New Template...",
      "&Label Mgmt > &Edit Existing Template...",
      "&Label Mgmt > Margin Handling",
      "&Label Mgmt > Margin Handling > Compression (radio)",
      "&Label Mgmt > Margin Handling > Clipped (radio)",
      "&Label Mgmt > Margin Handling > No Print (radio)",
      "&Label Mgmt > Margin Handling > -",
      "&Label Mgmt > Margin Handling > Show Warning (check)",
      "&Label Mgmt > Printer &Calibration...",
      "&Label Mgmt > -",
      "&Label Mgmt > &Merge...",
      "&Help",
      "&Help > &User Guide...",
      "&Help > &Visit Corvanta",
      "&Help > &About...",
  };
  // Comparing whole lists checks the order and the separators too, and an added item fails as
  // surely as a lost one.
  EXPECT_EQ(lines, expected);
  // As designed, before the settings are read.
  EXPECT_TRUE(main->menus.showWarningItem.isChecked());
}

TEST_F(MainWindowTest, FirstActivationFitsTheCanvasAndReadsCatalogueAndSettings) {
  Activate();
  const EditorState& state = main->state();
  EXPECT_TRUE(messages.shown().empty()) << messages.last().text;
  EXPECT_FALSE(state.FirstActivation);
  EXPECT_EQ(state.CanvasWidth, 1000);
  EXPECT_EQ(state.CanvasHeight, 381);
  EXPECT_EQ(main->canvasPanel.geometry(), QRect(0, 72, 1000, 381));
  EXPECT_EQ(state.Snapshot.picture().width(), 1000);
  EXPECT_EQ(state.TemplateCatalogue.size(), 2u);
  EXPECT_FALSE(main->menus.compressionItem.isChecked());
  EXPECT_FALSE(main->menus.clippedItem.isChecked());
  EXPECT_TRUE(main->menus.noPrintItem.isChecked());
  EXPECT_FALSE(main->menus.showWarningItem.isChecked());
}

// Both files are replaced by ones with other contents, a single template and mode 1, so a second
// reading would show at once in the count or the ticks.
TEST_F(MainWindowTest, SecondActivationReadsNothingAgain) {
  Activate();
  dir.write("b1.kdt", "1,One,1,1,0,0,0,0,1,1,1\r\n");
  dir.write("Vellix.ini", "1\r\n1\r\n");
  ActivateAgain();
  EXPECT_EQ(main->state().TemplateCatalogue.size(), 2u);
  EXPECT_TRUE(main->menus.noPrintItem.isChecked());
  EXPECT_FALSE(main->menus.compressionItem.isChecked());
  EXPECT_EQ(main->state().MarginMode, 3);
}

// Here the activation comes from the window system's own event, where the other tests call it
// directly. Settings 2 and 1 tick Clipped and Show Warning.
TEST_F(MainWindowTest, ShowingTheWindowActivatesItOnce) {
  dir.write("b1.kdt", kCatalogue);
  dir.write("Vellix.ini", "2\r\n1\r\n");
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  // Runs the event loop a little longer, so that events still queued are handled before the state
  // is looked at.
  QTest::qWait(10);
  EXPECT_FALSE(main->state().FirstActivation);
  EXPECT_TRUE(main->menus.clippedItem.isChecked());
  EXPECT_TRUE(main->menus.showWarningItem.isChecked());
  EXPECT_TRUE(messages.shown().empty()) << messages.last().text;
}

// The catalogue is read before the settings, so its two templates are there in spite of the error.
// The bad first line stops the settings: the 1 on the second line is not applied, and Show
// Warning, ticked when the window is built, ends up clear.
TEST_F(MainWindowTest, UnreadableSettingsAreReportedAndTheRestIsSkippedForGood) {
  Activate("x\r\n1\r\n");
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.last().kind, MessageKind::Error);
  EXPECT_EQ(messages.last().text, "'x' is not a valid integer value");
  EXPECT_FALSE(main->state().FirstActivation);
  EXPECT_EQ(main->state().TemplateCatalogue.size(), 2u);
  for (QAction* item :
       {&main->menus.compressionItem, &main->menus.clippedItem, &main->menus.noPrintItem, &main->menus.showWarningItem})
    EXPECT_FALSE(item->isChecked()) << item->text().toStdString();

  messages.clear();
  // The first activation counts as done although it failed, so the same error is not reported on
  // each return to the window.
  ActivateAgain();
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MainWindowTest, PropertiesShowsTheReportInAnInformationBox) {
  Activate();
  main->menus.propertiesItem.trigger();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.last().kind, MessageKind::Information);
  EXPECT_EQ(messages.last().buttons, MessageButtons::Ok);
  EXPECT_EQ(messages.last().text, PropertiesReport(main->state()));
  // A fixed piece of the text is looked for as well, since comparing with PropertiesReport alone
  // would pass whatever that function returned.
  EXPECT_NE(messages.last().text.find("screen X dimension: 1000"), std::string::npos);
}

TEST_F(MainWindowTest, AFailingCommandIsReportedAndTheProgramGoesOn) {
  Activate();
  // A folder that does not exist makes writing the settings fail while the rest of the command
  // goes on as usual.
  main->state().AppDir = dir.appDir() + "missing/";
  main->menus.clippedItem.trigger();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.last().kind, MessageKind::Error);
  EXPECT_NE(messages.last().text.find("Cannot create file"), std::string::npos) << messages.last().text;
  // The change holds for the rest of the run.
  EXPECT_EQ(main->state().MarginMode, 2);
  EXPECT_TRUE(main->menus.clippedItem.isChecked());

  main->state().AppDir = dir.appDir();
  main->menus.compressionItem.trigger();
  // Still the one message from before: with the folder back, the next command writes its file and
  // reports nothing.
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(dir.read("Vellix.ini"), "1\r\n0\r\n");
}

// The steps run one after another on the same window, so each expected file and set of ticks
// builds on the step before. The first line of the file is the margin mode, 1 to 3 in menu order,
// and the second is the warning.
TEST_F(MainWindowTest, MarginItemsTickAndWriteTheSettings) {
  Activate();
  const struct {
    QAction* item;
    std::string file;
    bool ticks[4];  // Compression, Clipped, No Print, Show Warning
  } steps[] = {
      {&main->menus.compressionItem, "1\r\n0\r\n", {true, false, false, false}},
      {&main->menus.showWarningItem, "1\r\n1\r\n", {true, false, false, true}},
      {&main->menus.clippedItem, "2\r\n1\r\n", {false, true, false, true}},
      {&main->menus.clippedItem, "2\r\n1\r\n", {false, true, false, true}},  // again: stays ticked
      {&main->menus.showWarningItem, "2\r\n0\r\n", {false, true, false, false}},
      {&main->menus.noPrintItem, "3\r\n0\r\n", {false, false, true, false}},
  };
  for (const auto& s : steps) {
    // trigger acts as a click does: it toggles a checkable item before the command runs, which is
    // why choosing Clipped twice is a case worth having.
    s.item->trigger();
    const std::string what = s.item->text().toStdString();
    EXPECT_EQ(dir.read("Vellix.ini"), s.file) << what;
    EXPECT_EQ(main->menus.compressionItem.isChecked(), s.ticks[0]) << what;
    EXPECT_EQ(main->menus.clippedItem.isChecked(), s.ticks[1]) << what;
    EXPECT_EQ(main->menus.noPrintItem.isChecked(), s.ticks[2]) << what;
    EXPECT_EQ(main->menus.showWarningItem.isChecked(), s.ticks[3]) << what;
  }
  EXPECT_TRUE(messages.shown().empty());
}

// Save follows the canvas only one way. Once it has been enabled, a later opening with CanvasDirty
// false leaves it enabled.
TEST_F(MainWindowTest, OpeningTheFileMenuEnablesSaveOnceTheCanvasChanged) {
  emit main->menus.fileMenu.aboutToShow();
  EXPECT_FALSE(main->menus.saveItem.isEnabled());
  main->state().CanvasDirty = true;
  emit main->menus.fileMenu.aboutToShow();
  EXPECT_TRUE(main->menus.saveItem.isEnabled());
  EXPECT_TRUE(main->menus.saveAsItem.isEnabled());
  main->state().CanvasDirty = false;
  // Called directly this time, the same handler that the menu's signal reaches.
  main->commands.onFileMenuOpening();
  EXPECT_TRUE(main->menus.saveItem.isEnabled());
  EXPECT_TRUE(main->menus.saveAsItem.isEnabled());
}

TEST_F(MainWindowTest, HelpCommandsOpenTheGuideAndTheWebSite) {
  std::vector<std::string> opened;
  bool opens = true;
  // The return value tells the command whether the address could be opened. opens is captured by
  // reference, so the second half of the test turns the same handler into one that fails.
  platform::SetShellHandler([&](const std::string& what) {
    opened.push_back(what);
    return opens;
  });
  main->menus.userGuideItem.trigger();
  main->menus.webSiteItem.trigger();
  EXPECT_EQ(opened, (std::vector<std::string>{dir.appDir() + "help/vellix.htm", kMakerWebAddress}));
  EXPECT_TRUE(messages.shown().empty());

  // Nothing could open them: the user is told.
  opens = false;
  main->menus.userGuideItem.trigger();
  main->menus.webSiteItem.trigger();
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[0].kind, MessageKind::Warning);
  // The messages arrive in the order of the commands, and each names what could not be opened.
  EXPECT_NE(messages.shown()[0].text.find("help/vellix.htm"), std::string::npos);
  EXPECT_NE(messages.shown()[1].text.find(kMakerWebAddress), std::string::npos);
}

TEST_F(MainWindowTest, AboutBoxClosesWithOkAndTheDrawingComesBack) {
  Activate();
  // Drawn after the last snapshot: the command's own snapshot keeps it.
  main->state().CanvasWindow.pixels().set(500, 100, 0x123456);
  // A copy, not a reference, so it keeps the pixels as they were before the dialog opened.
  const gdi::Bitmap before = main->state().CanvasWindow.pixels();

  bool shown = false;
  platform::ScopedModalScript script([&](QDialog& dialog) {
    auto* about = dynamic_cast<AboutDialog*>(&dialog);
    // Ends only the script when it fails, and with shown still false the test then fails at the
    // check after the command.
    ASSERT_NE(about, nullptr);
    shown = true;
    EXPECT_EQ(about->windowTitle().toStdString(), "About");
    EXPECT_EQ(about->size(), QSize(366, 222));
    EXPECT_EQ(about->productLabel.text().toStdString(), "Vellix");
    EXPECT_EQ(about->okButton.geometry(), QRect(140, 168, 75, 25));
    EXPECT_TRUE(about->okButton.isDefault());
    // The link turns red under the mouse and blue again elsewhere.
    about->onWebLinkMouseMove();
    EXPECT_EQ(about->webLink.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    about->onProductMouseMove();
    EXPECT_EQ(about->webLink.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    about->okButton.click();
    // The dialog must already be gone while the script is still running, so the click itself has
    // closed it.
    EXPECT_FALSE(about->isVisible());
  });
  main->menus.aboutItem.trigger();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(main->state().CanvasWindow.pixels() == before);
  // The pixel was set straight on the canvas, so it can be in the snapshot only if the command
  // took a new one before showing the box.
  EXPECT_EQ(main->state().Snapshot.picture().at(500, 100), 0x123456u);
}

TEST_F(MainWindowTest, ExitClosesTheWindowWithoutAsking) {
  main->show();
  // Marked as changed on purpose: even then closing must bring up no message.
  main->state().CanvasDirty = true;
  main->menus.exitItem.trigger();
  EXPECT_FALSE(main->isVisible());
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MainWindowTest, WindowCommandsKeepTheDrawing) {
  Activate();
  main->state().CanvasWindow.pixels().set(10, 10, 0x00FF00);
  const gdi::Bitmap drawn = main->state().CanvasWindow.pixels();

  main->setWindowState(Qt::WindowMaximized);
  // The change of state only asks for a repaint, which the timer carries out. Calling the timer's
  // handler directly saves waiting for its one second interval.
  EXPECT_TRUE(main->state().RepaintPending);
  main->onRepaintTimer();
  EXPECT_FALSE(main->state().RepaintPending);
  EXPECT_TRUE(main->state().CanvasWindow.pixels() == drawn);

  // Minimising takes a snapshot; coming back restores nothing.
  main->setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(main->state().Snapshot.picture().at(10, 10), 0x00FF00u);
  // Drawn after the snapshot taken on minimising. If coming back painted that snapshot over the
  // canvas, this pixel would be lost; it must instead survive and turn up in the next snapshot.
  main->state().CanvasWindow.pixels().set(20, 20, 0x0000FF);
  main->setWindowState(Qt::WindowNoState);
  main->AppActivate();
  EXPECT_EQ(main->state().CanvasWindow.pixels().at(20, 20), 0x0000FFu);
  EXPECT_EQ(main->state().Snapshot.picture().at(20, 20), 0x0000FFu);
}

TEST_F(MainWindowTest, CanvasPanelShowsTheSurfaceInsideItsBorder) {
  Activate();
  CanvasSurface& surface = main->state().CanvasWindow;
  {
    // The block ends the device context before the panel is grabbed.
    CanvasDC dc(surface);
    dc->SetPixel(0, 0, 0x0000FF);  // red
    dc->SetPixel(400, 200, 0xFF0000);
  }
  const QImage shown = main->canvasPanel.grab().toImage();
  // Asserted, because the reads below go up to the last pixel, (999, 380).
  ASSERT_EQ(shown.size(), QSize(1000, 381));
  // The border is one black pixel wide and lies over the panel's edge, so canvas point (0, 0)
  // appears at (1, 1) and (400, 200) at (401, 201).
  EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(999, 380), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(401, 201), qRgb(0, 0, 255));
}

TEST_F(MainWindowTest, CanvasMouseEventsArriveInCanvasCoordinates) {
  Activate();
  main->show();
  QSignalSpy pressed(&main->canvasPanel, &CanvasPanel::mousePressed);
  QSignalSpy released(&main->canvasPanel, &CanvasPanel::mouseReleased);
  // The one pixel border is taken off again on the way in: panel point (11, 21) arrives as (10,
  // 20), and (1, 1) as (0, 0). The signals carry the button first, then x and y.
  QTest::mousePress(&main->canvasPanel, Qt::RightButton, {}, QPoint(11, 21));
  QTest::mouseRelease(&main->canvasPanel, Qt::RightButton, {}, QPoint(1, 1));
  ASSERT_EQ(pressed.count(), 1);
  EXPECT_EQ(pressed[0][0].value<Qt::MouseButton>(), Qt::RightButton);
  EXPECT_EQ(pressed[0][1].toInt(), 10);
  EXPECT_EQ(pressed[0][2].toInt(), 20);
  ASSERT_EQ(released.count(), 1);
  EXPECT_EQ(released[0][1].toInt(), 0);
  EXPECT_EQ(released[0][2].toInt(), 0);
}

// Sorting ignores letter case, so "courier" stands between "Arial" and "Verdana", but the face is
// matched exactly. Without an exact match the first entry is selected, as for "arial" when "Arial"
// is wanted, and an empty list selects nothing, which Qt gives as -1.
TEST(FontList, IsSortedAndSelectsTheFontFace) {
  const struct {
    std::vector<std::string> names;
    std::string face;
    std::vector<std::string> shown;
    int selected;
  } cases[] = {
      {{"Verdana", "Arial", "courier"}, "Arial", {"Arial", "courier", "Verdana"}, 0},
      {{"Verdana", "DejaVu Sans", "Arial"}, "Arial", {"Arial", "DejaVu Sans", "Verdana"}, 0},
      {{"Verdana", "DejaVu Sans"}, "Arial", {"DejaVu Sans", "Verdana"}, 0},
      {{"arial", "Zapf"}, "Arial", {"arial", "Zapf"}, 0},  // exact comparison only
      {{"Zapf", "Liberation Sans", "Arial"}, "Liberation Sans", {"Arial", "Liberation Sans", "Zapf"}, 1},
      {{}, "Arial", {}, -1},
  };
  for (const auto& c : cases) {
    QComboBox list;
    // An entry from an earlier filling, which must be gone afterwards.
    list.addItem("stale");
    FillFontList(list, c.names, c.face);
    std::vector<std::string> shown;
    for (int i = 0; i < list.count(); ++i) shown.push_back(list.itemText(i).toStdString());
    EXPECT_EQ(shown, c.shown) << c.face;
    EXPECT_EQ(list.currentIndex(), c.selected) << c.face;
  }
}

TEST_F(MainWindowTest, FontListHoldsTheScreenFonts) {
  EXPECT_GT(main->toolBar.fontList.count(), 0);
  EXPECT_GE(main->toolBar.fontList.currentIndex(), 0);
  // The fonts depend on the machine, so Arial is expected as the selection only where it is
  // installed under exactly that name.
  if (main->toolBar.fontList.findText("Arial", Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
    EXPECT_EQ(main->toolBar.fontList.currentText().toStdString(), "Arial");
  }
}

// The dialogs are made together with the window and kept hidden until needed, so caption, size and
// parent can be checked without opening one.
TEST_F(MainWindowTest, DialogsHaveTheirCaptionsAndClientSizes) {
  const struct {
    QDialog* dialog;
    const char* caption;  // nullptr: the browser titles itself
    QSize client;
  } cases[] = {
      {&dialogs->designBrowser, nullptr, {496, 304}},
      {&dialogs->fillChooser, "FillStyles", {255, 369}},
      {&dialogs->aboutBox, "About", {366, 222}},
      {&dialogs->textInput, "Enter Text to be Displayed:", {369, 88}},
      {&dialogs->rotatedText, "Choose Angle And Text", {377, 222}},
      {&dialogs->borderStyle, "Border Style", {400, 200}},
      {&dialogs->templateEditor, "Create New Label", {568, 315}},
      {&dialogs->templateChooser, "Choose Label Type", {637, 232}},
      {&dialogs->printDialog, "Printer Control", {434, 342}},
      {&dialogs->pictureImport, "Import Picture (JPG, GIF, PNG, BMP)", {632, 366}},
      {&dialogs->clipArtImport, "Import WMF Clip Art", {632, 453}},
  };
  for (const auto& c : cases) {
    const std::string name = c.dialog->metaObject()->className();
    // The design browser has no fixed caption to compare.
    if (c.caption) {
      EXPECT_EQ(c.dialog->windowTitle().toStdString(), c.caption);
    }
    EXPECT_EQ(c.dialog->size(), c.client) << name;
    EXPECT_FALSE(c.dialog->isVisible()) << name;
    EXPECT_EQ(c.dialog->parentWidget(), main.get()) << name;
  }
  // Compares addresses: making the Dialogs has also made them known to the window, which hands out
  // that same object and not a copy.
  EXPECT_EQ(&main->dialogs(), dialogs.get());
}

}  // namespace
}  // namespace vellix
