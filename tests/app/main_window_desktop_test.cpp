// The main window as a desktop user expects it: clicks mark the design
// changed, the usual shortcuts act on the state of the moment, every tool-bar
// control names itself, the status bar names the template in use.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "app/template_status.h"
#include "editor/editor_state.h"
#include "editor/tool_ids.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "text/printed_size.h"
#include "tests/app/window_test_support.h"
#include "tests/support/temp_dir.h"

namespace vellix {
namespace {

using testing_support::TempDir;

// Each test gets a new window over a private folder holding one template and a settings file,
// already activated once. The clipboard is one in memory, so the tests neither read nor change the
// desktop's own.
class DesktopWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEditor();
    platform::UseMemoryClipboard();
    main = std::make_unique<MainWindow>();
    dialogs = std::make_unique<Dialogs>(*main);
    main->state().AppDir = dir.appDir();
    main->setWindowState(Qt::WindowNoState);
    // The menu bar's height is added so that 700 pixels remain below it.
    main->resize(1000, 700 + main->menus.menuBar.sizeHint().height());
    dir.write("b1.kdt", "5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3\r\n");
    dir.write("Vellix.ini", "3\r\n0\r\n");
    // Comes last: activation reads the two files from AppDir, so both must be written by then.
    main->onActivate();
  }
  void TearDown() override {
    // The dialogs were made from the window, so they go before it.
    dialogs.reset();
    main.reset();
  }

  // A press and a release at one point with no move between them. The tool is set straight in the
  // state, without the tool bar.
  void Click(int tool, int x, int y) {
    main->state().CurrentTool = tool;
    main->onCanvasMouseDown(Qt::LeftButton, x, y);
    main->onCanvasMouseUp(Qt::LeftButton, x, y);
  }

  // The window shown and active, so that its shortcuts are live.
  void ShowActive() {
    main->show();
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  }

  TempDir dir{"vellix-desktop-"};
  platform::ScriptedMessages messages;
  std::unique_ptr<MainWindow> main;
  std::unique_ptr<Dialogs> dialogs;
};

// The flag is cleared before each click, so a true value can only come from the tool just used.
// The dropper picks a colour and the scissors mark an area; neither changes a pixel of the design.
TEST_F(DesktopWindowTest, AClickThatDrawsMarksTheDesignChangedAndASelectionDoesNot) {
  const struct {
    int tool;
    bool changes;
  } cases[] = {{tool::kFloodFill, true}, {tool::kPencil, true}, {tool::kSpray, true},
               {tool::kEraser, true},    {tool::kDropper, false}, {tool::kScissors, false}};
  for (const auto& c : cases) {
    main->state().CanvasDirty = false;
    Click(c.tool, 40, 30);
    EXPECT_EQ(main->state().CanvasDirty, c.changes) << "tool " << c.tool;
  }
}

TEST_F(DesktopWindowTest, AFloodFillAloneCanBeSavedFromTheFileMenu) {
  Click(tool::kFloodFill, 40, 30);
  // Emitted by hand, as no menu is really opened; the items are brought up to date in answer to
  // this signal.
  emit main->menus.fileMenu.aboutToShow();
  EXPECT_TRUE(main->menus.saveItem.isEnabled());
  EXPECT_TRUE(main->menus.saveAsItem.isEnabled());
}

// Copy runs first, while the flag is still as activation left it. For the other two it is cleared
// each time, so Undo can't pass on the mark that Clear left.
TEST_F(DesktopWindowTest, EditCommandsMarkTheDesignChangedAndCopyDoesNot) {
  main->menus.copyItem.trigger();
  EXPECT_FALSE(main->state().CanvasDirty);
  for (QAction* item : {&main->menus.clearItem, &main->menus.undoItem}) {
    main->state().CanvasDirty = false;
    item->trigger();
    EXPECT_TRUE(main->state().CanvasDirty) << item->text().toStdString();
  }
}

TEST_F(DesktopWindowTest, UndoAnswersToCtrlZAndStillToCtrlU) {
  const auto keys = main->menus.undoItem.shortcuts();
  EXPECT_EQ(keys.size(), 2);
  EXPECT_TRUE(keys.contains(QKeySequence("Ctrl+Z")));
  EXPECT_TRUE(keys.contains(QKeySequence("Ctrl+U")));
}

// Copy is enabled only by the Edit menu's opening; the key runs it first.
TEST_F(DesktopWindowTest, CtrlCCopiesASelectionTheMenuWasNeverOpenedFor) {
  ShowActive();
  main->state().CurrentTool = tool::kScissors;
  // Dragging from (10, 10) to (60, 40) must copy 50 by 30 pixels, the plain differences of the
  // corners.
  main->onCanvasMouseDown(Qt::LeftButton, 10, 10);
  main->onCanvasMouseMove(60, 40);
  main->onCanvasMouseUp(Qt::LeftButton, 60, 40);
  ASSERT_TRUE(main->state().MarqueeShown);
  // A disabled action ignores its shortcut, so the copy can happen only if the key press first
  // brings the item up to date.
  main->menus.copyItem.setEnabled(false);
  QTest::keyClick(main.get(), Qt::Key_C, Qt::ControlModifier);
  const auto copied = platform::TheClipboard().image();
  ASSERT_TRUE(copied.has_value());
  EXPECT_EQ(copied->width(), 50);
  EXPECT_EQ(copied->height(), 30);
}

TEST_F(DesktopWindowTest, CtrlVPastesAPictureCopiedElsewhereTheMenuWasNeverOpenedFor) {
  ShowActive();
  // The picture is put on the clipboard directly, so no selection or copy in this window could
  // have enabled Paste.
  platform::TheClipboard().setImage(gdi::Bitmap(8, 6, 0x0000FFu));
  main->menus.pasteItem.setEnabled(false);
  QTest::keyClick(main.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(main->state().CurrentTool, tool::kFloatingImage);
}

TEST_F(DesktopWindowTest, CtrlSOnAClickedDesignAsksForItsName) {
  ShowActive();
  Click(tool::kFloodFill, 40, 30);
  bool asked = false;
  // The script answers the modal dialog in the user's place; without it the key press would wait
  // in the dialog's event loop. Rejecting it acts as Cancel.
  platform::ScopedModalScript script([&asked](QDialog& d) {
    asked = d.windowTitle() == "Enter File Name:";
    d.reject();
  });
  QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(asked);
}

TEST_F(DesktopWindowTest, EveryToolBarControlHasATip) {
  for (QWidget* control : main->toolBar.toolBarPanel.findChildren<QWidget*>()) {
    // findChildren also returns widgets nested inside controls, such as the parts of a combo box.
    // Only direct children of the panel are held to the rule, and labels are passed over.
    if (qobject_cast<QLabel*>(control) || control->parentWidget() != &main->toolBar.toolBarPanel) continue;
    EXPECT_FALSE(control->toolTip().isEmpty()) << control->metaObject()->className();
  }
  EXPECT_FALSE(main->toolBar.lightenButton.toolTip().isEmpty());
  EXPECT_FALSE(main->toolBar.darkenButton.toolTip().isEmpty());
}

// The 30 is 10 rows times 3 columns, and a height of 1.0 is written without decimals.
TEST_F(DesktopWindowTest, StatusBarNamesTheTemplateInUse) {
  LabelTemplate t{"AVERY-5160", "Address Labels", 2.625f, 1.0f, 0.125f, 0, 0.188f, 0.5f, 10, 3, 1};
  EXPECT_EQ(TemplateStatusText(t), "AVERY-5160 Address Labels, 2.625 x 1 in, 30 a sheet");
  bool shown = false;
  // The label is found by its text, so the test does not depend on where in the status bar it
  // stands.
  for (const QLabel* label : main->statusBar.findChildren<QLabel*>())
    shown |= label->text().toStdString() == TemplateStatusText(main->state().CurrentTemplate);
  EXPECT_TRUE(shown);
}

// Without a printer the dialog names the PDF file; a file chosen there is
// where this print and the later ones of the run go, and a file that may not
// be replaced is refused with its reason.
TEST_F(DesktopWindowTest, ThePrintDialogNamesThePdfFileAndTakesAnother) {
  main->commands.printer().printToFile(dir.appDir() + "print/Vellix.pdf");
  const std::string mine = dir.appDir() + "mine.pdf";
  dir.write("notes.txt", "keep me");
  std::string nextChoice = dir.appDir() + "notes.txt";
  std::vector<std::string> shown;
  // The same script serves both dialogs: clicking the choose button opens a file dialog, which
  // enters this function again and takes the first branch. nextChoice is captured by reference, so
  // changing it between the clicks changes what the nested call selects.
  platform::ScopedModalScript script([&](QDialog& d) {
    if (auto* files = qobject_cast<QFileDialog*>(&d)) {
      files->selectFile(QString::fromStdString(nextChoice));
      // QFileDialog makes done protected, while QDialog has it public, hence the call through the
      // base class.
      static_cast<QDialog&>(*files).done(QDialog::Accepted);
      return;
    }
    PdfFileRow& row = dialogs->printDialog.pdfFile;
    shown.push_back(row.shown() ? row.fileLabel.text().toStdString() : "hidden");
    row.chooseButton.click();  // a text file: refused
    shown.push_back(row.fileLabel.text().toStdString());
    nextChoice = mine;
    row.chooseButton.click();
    shown.push_back(row.fileLabel.text().toStdString());
    dialogs->printDialog.cancelButton.click();
  });
  main->commands.onPrintChosen();
  // One opening adds three texts: as opened, after the refused text file, and after the accepted
  // PDF. The refusal must leave the earlier name standing.
  EXPECT_EQ(shown, (std::vector<std::string>{"To Vellix.pdf", "To Vellix.pdf", "To mine.pdf"}));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_NE(messages.last().text.find("notes.txt"), std::string::npos) << messages.last().text;
  EXPECT_EQ(main->commands.printer().destination(), mine);
  main->commands.onPrintChosen();  // remembered for the run
  // Entry 3 is the first of the second opening, taken before a button is clicked there, so it can
  // only come from the choice made in the first.
  EXPECT_EQ(shown.at(3), "To mine.pdf");
}

TEST_F(DesktopWindowTest, TheAboutBoxShowsTheVersionTheCommandLineGives) {
  EXPECT_EQ(dialogs->aboutBox.versionLabel.text().toStdString(), "Version 0.1.0");
}

// The size in pixels at 96 per inch is set against the canvas height, then scaled to the label.
// For 72 points that is 96 pixels; 96 of 300 on a 3 inch label is 0.96 inches, or 69.12 points,
// shown as 69.1.
TEST(PrintedTextSize, IsTheScreenSizeScaledByTheLabelsShareOfTheCanvas) {
  const struct {
    int points, canvasHeight;
    float labelHeight;
    const char* text;
  } cases[] = {
      {14, 610, 1.0f, "prints at 2.2 pt"},   // 19 px of 610 for one inch
      {14, 96, 1.0f, "prints at 14.2 pt"},   // a canvas at screen scale: 19 px at 96 per inch
      {72, 300, 3.0f, "prints at 69.1 pt"},
      {14, 0, 1.0f, ""},                     // no canvas yet
  };
  for (const auto& c : cases)
    EXPECT_EQ(PrintedSizeText(c.points, c.canvasHeight, c.labelHeight), c.text) << c.canvasHeight;
}

TEST_F(DesktopWindowTest, TextModeShowsTheSizeTheTextPrintsAt) {
  main->toolBar.textChoice.click();
  const QLabel* shown = nullptr;
  // Kept as a pointer, since the same label must be found hidden once drawing mode is back.
  for (const QLabel* label : main->toolBar.toolBarPanel.findChildren<QLabel*>())
    if (label->text().startsWith("prints at")) shown = label;
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->isHidden());
  EXPECT_EQ(shown->text().toStdString(),
            PrintedSizeText(14, main->state().CanvasHeight, main->state().CurrentTemplate.Height));
  main->toolBar.drawingChoice.click();
  EXPECT_TRUE(shown->isHidden());
}

}  // namespace
}  // namespace vellix
