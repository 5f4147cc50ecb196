/*
 * Drives a real main window through its tool bar and canvas and checks what reaches the editor
 * state, the status bar and the canvas pixels. Input goes in as button clicks, as combo choices
 * made through Choose(), as emitted widget signals and as mouse events, while main->state() is
 * where most results are read. Steps within a test build on one another: a palette choice decides
 * what the tool list indices mean, so it must come before the tool is chosen.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QColorDialog>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <memory>

#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "editor/text_state.h"
#include "editor/tool_ids.h"
#include "platform/ui/canvas_cursors.h"
#include "platform/ui/cursor.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "templates/label_canvas.h"
#include "tests/app/window_test_support.h"
#include "tests/support/main_window_fixture.h"

namespace vellix {
namespace {

// The tool bar and the canvas of the main window (its message boxes
// answered: the border style dialog finds no pictures here).
class MainWindowToolsTest : public testing_support::MainWindowFixture {
 protected:
  // Acts as a user picking an entry. QComboBox emits activated only for a user's choice, never for
  // setCurrentIndex(), so the signal is emitted by hand; without it a handler connected to
  // activated would not run.
  void Choose(QComboBox& combo, int index) {
    combo.setCurrentIndex(index);
    emit combo.activated(index);
  }
};

TEST_F(MainWindowToolsTest, OpensInDrawingModeWithThePencil) {
  EXPECT_EQ(main->toolBar.toolList.count(), 7);
  EXPECT_EQ(main->toolBar.toolList.currentText(), "Pencil");
  EXPECT_EQ(main->toolBar.sizeList.currentText(), "4");
  EXPECT_EQ(main->state().CurrentTool, tool::kPencil);
  // isHidden() reports the widget's own hidden flag, so these checks do not depend on the window
  // being on screen.
  EXPECT_TRUE(main->toolBar.modifierList.isHidden());
  EXPECT_TRUE(main->toolBar.fillPanel.isHidden());
}

TEST_F(MainWindowToolsTest, ToolBarControlsReachTheirHandlers) {
  main->toolBar.shapesChoice.click();
  EXPECT_EQ(main->state().PaletteMode, 2);
  EXPECT_EQ(main->toolBar.toolLabel.text(), "Shape");
  EXPECT_FALSE(main->toolBar.fillPanel.isHidden());
  // The index counts within the shape tools now listed. In the list the window opens with, the
  // same index would be a different entry.
  Choose(main->toolBar.toolList, 1);
  EXPECT_EQ(main->state().CurrentTool, tool::kRectangle);
  // The index is not the size: entry 7 stands for size 8.
  Choose(main->toolBar.sizeList, 7);
  EXPECT_EQ(main->state().ToolSize, 8);

  int shown = 0;
  // Counts the modal dialogs opened while it is in scope. The two choices below must open exactly
  // one between them.
  const platform::ScopedModalScript borderUser([&](QDialog&) { ++shown; });
  Choose(main->toolBar.toolList, 5);
  Choose(main->toolBar.modifierList, 2);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(main->state().CurrentTool, tool::kRoundRectBorder);

  main->toolBar.textChoice.click();
  EXPECT_EQ(main->state().CurrentTool, tool::kStandardText);
  EXPECT_FALSE(main->toolBar.fontList.isHidden());
}

TEST_F(MainWindowToolsTest, OpeningTheSizeListCommitsAnOpenText) {
  // Set directly, so the test needs no typed entry, only the flag that the popup has to clear.
  main->state().TextPending = true;
  main->show();
  main->toolBar.sizeList.showPopup();
  // Delivers events still queued by showing the window and the popup before the flag is checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(main->state().TextPending);
  main->toolBar.sizeList.hidePopup();
}

TEST_F(MainWindowToolsTest, AShapeDragOnTheCanvasShowsItsExtentAndDraws) {
  main->toolBar.shapesChoice.click();
  Choose(main->toolBar.toolList, 1);  // Rectangle
  // Held by value, so the drawn canvas is compared with the pixels from before the drag.
  const gdi::Bitmap before = main->state().CanvasWindow.pixels();
  Mouse(QEvent::MouseButtonPress, 10, 20, Qt::LeftButton, Qt::LeftButton);
  // A Qt move event names no causing button; the held left button appears only in the last
  // argument. The extent is the difference of the corners: 110 - 10 = 100 by 70 - 20 = 50.
  Mouse(QEvent::MouseMove, 110, 70, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(main->statusBar.currentMessage(), "10,20 to 110,70 : 100 x 50");
  Mouse(QEvent::MouseButtonRelease, 110, 70, Qt::LeftButton, Qt::NoButton);
  EXPECT_NE(main->state().CanvasWindow.pixels(), before);
  EXPECT_TRUE(main->state().CanvasDirty);
}

TEST_F(MainWindowToolsTest, ScissorsMarqueeGoesWithTheNextToolChange) {
  const gdi::Bitmap label = main->state().CanvasWindow.pixels();
  Choose(main->toolBar.toolList, 6);  // Scissors
  // Dragged from the lower right to the upper left, so the selection must be put in order: 60,50
  // to 20,10 becomes left 20, top 10, right 60, bottom 50.
  Drag({60, 50}, {20, 10});
  EXPECT_TRUE(main->state().MarqueeShown);
  EXPECT_EQ(main->state().Canvas.SelectionRect, (SelectionBounds{20, 10, 60, 50}));
  Choose(main->toolBar.toolList, 0);
  EXPECT_FALSE(main->state().MarqueeShown);
  // Equal pixels show that the marquee leaves no trace on the label once it is gone.
  EXPECT_EQ(main->state().CanvasWindow.pixels(), label);
}

TEST_F(MainWindowToolsTest, TheCursorFollowsTheToolOverTheCanvasOnly) {
  Choose(main->toolBar.toolList, 6);  // Scissors
  Mouse(QEvent::MouseMove, 30, 30, Qt::NoButton, Qt::NoButton);
  // A fatal check, because the next line dereferences the pointer.
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(*QGuiApplication::overrideCursor(), platform::CanvasCursor(15));
  main->onToolBarMouseMove(5, 5);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowToolsTest, ASwatchPressOpensTheColourDialog) {
  const platform::ScopedModalScript user([](QDialog& d) {
    // The cast is unchecked, so the script fits only while the swatch press opens a QColorDialog
    // and no other dialog.
    auto& dialog = static_cast<QColorDialog&>(d);
    dialog.setCurrentColor(QColor(0, 128, 0));
    dialog.accept();
  });
  emit main->toolBar.secondarySwatch.pressed(Qt::RightButton);
  // The 128 of green sits in the middle byte, so this value cannot tell red-first from blue-first
  // byte order.
  EXPECT_EQ(main->state().SecondaryColor, 0x008000u);
  EXPECT_EQ(main->toolBar.secondarySwatch.brushColor(), 0x008000u);
}

TEST_F(MainWindowToolsTest, APressOnTheBareWindowAbandonsAFloatingImage) {
  main->state().CurrentTool = tool::kFloatingImage;
  // Gives the floating image a size, so that empty() afterwards proves it was dropped.
  main->state().FloatImage.reset(8, 4);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(700, 600), QPointF(700, 600), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // Sent to the client widget itself rather than the canvas. sendEvent() delivers at once and does
  // not take ownership, so an event on the stack is fine.
  QCoreApplication::sendEvent(&main->client, &press);
  EXPECT_EQ(main->state().CurrentTool, tool::kNone);
  EXPECT_TRUE(main->state().FloatImage.empty());
}

TEST_F(MainWindowToolsTest, FontControlsReachTheTextFont) {
  main->toolBar.textChoice.click();
  main->toolBar.boldButton.click();
  main->toolBar.underlineButton.click();
  EXPECT_TRUE(TextVariables(main->state()).BoldDown);
  EXPECT_FALSE(TextVariables(main->state()).ItalicDown);
  EXPECT_TRUE(TextVariables(main->state()).UnderlineDown);
  main->toolBar.boldButton.click();
  EXPECT_FALSE(TextVariables(main->state()).BoldDown);

  // A press on a style button commits the open entry first.
  Mouse(QEvent::MouseButtonPress, 40, 60, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, 40, 60, Qt::LeftButton, Qt::NoButton);
  // Guards the check after the italic click, which would prove nothing if the canvas press had
  // opened no entry.
  ASSERT_TRUE(main->state().TextPending);
  main->toolBar.italicButton.click();
  EXPECT_FALSE(main->state().TextPending);
  EXPECT_TRUE(TextVariables(main->state()).ItalicDown);

  // Adds a name of its own, so the result does not depend on the fonts installed on the machine.
  main->toolBar.fontList.addItem("Some Face");
  Choose(main->toolBar.fontList, main->toolBar.fontList.count() - 1);
  EXPECT_EQ(main->state().FontFace, "Some Face");
}

}  // namespace
}  // namespace vellix
