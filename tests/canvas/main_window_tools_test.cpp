/*
 * Drives the real main window through its tool bar, canvas, swatches and font controls, and checks
 * that each action reaches the editor state. Widgets are clicked or their signals emitted, mouse
 * events go through the fixture's helpers, and modal dialogs are answered by scripts installed
 * beforehand, since a dialog would otherwise wait for a user. The tests read the result from
 * Editor() and from the widgets, so they cover the wiring between the two more than the drawing
 * itself.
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
#include "editor/cursors.h"
#include "editor/text_state.h"
#include "editor/tool_ids.h"
#include "platform/ui/cursor.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "templates/label_canvas.h"
#include "tests/support/main_window_fixture.h"

namespace vellix {
namespace {

// The tool bar and the canvas of the main window (its message boxes
// answered: the border style dialog finds no pictures here).
class MainWindowToolsTest : public testing_support::MainWindowFixture {
 protected:
  void Choose(QComboBox& combo, int index) {
    combo.setCurrentIndex(index);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // sent by hand after the index is set.
    emit combo.activated(index);
  }
};

TEST_F(MainWindowToolsTest, OpensInDrawingModeWithThePencil) {
  EXPECT_EQ(main->toolcombo.count(), 7);
  EXPECT_EQ(main->toolcombo.currentText(), "Pencil");
  EXPECT_EQ(main->sizecombo.currentText(), "4");
  EXPECT_EQ(Editor().CurrentTool, tool::kPencil);
  EXPECT_TRUE(main->modcombo.isHidden());
  EXPECT_TRUE(main->fpanel.isHidden());
}

TEST_F(MainWindowToolsTest, ToolBarControlsReachTheirHandlers) {
  main->shaperb.click();
  EXPECT_EQ(Editor().PaletteMode, 2);
  EXPECT_EQ(main->Label3.text(), "Shape");
  EXPECT_FALSE(main->fpanel.isHidden());
  Choose(main->toolcombo, 1);
  EXPECT_EQ(Editor().CurrentTool, tool::kRectangle);
  Choose(main->sizecombo, 7);
  // The list counts from 0 and the sizes from 1, so index 7 is size 8.
  EXPECT_EQ(Editor().ToolSize, 8);

  int shown = 0;
  // Counts the dialogs that open while it is in scope. It has to exist before the choices below,
  // which must open exactly one between them.
  const platform::ScopedModalScript borderUser([&](QDialog&) { ++shown; });
  Choose(main->toolcombo, 5);
  Choose(main->modcombo, 2);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Editor().CurrentTool, tool::kRoundRectBorder);

  main->textrb.click();
  EXPECT_EQ(Editor().CurrentTool, tool::kStandardText);
  EXPECT_FALSE(main->flistbox.isHidden());
}

TEST_F(MainWindowToolsTest, OpeningTheSizeListCommitsAnOpenText) {
  // Set directly, with no entry opened on the canvas: the flag alone has to trigger the commit.
  Editor().TextPending = true;
  main->show();
  main->sizecombo.showPopup();
  // Lets events queued by the popup run before the flag is read.
  QCoreApplication::processEvents();
  EXPECT_FALSE(Editor().TextPending);
  main->sizecombo.hidePopup();
}

TEST_F(MainWindowToolsTest, AShapeDragOnTheCanvasShowsItsExtentAndDraws) {
  main->shaperb.click();
  Choose(main->toolcombo, 1);  // Rectangle
  const gdi::Bitmap before = Editor().CanvasWindow.pixels();
  Mouse(QEvent::MouseButtonPress, 10, 20, Qt::LeftButton, Qt::LeftButton);
  // The pointer ends at x 110, beyond the start by 100 and 50, which is the size the status bar
  // must show.
  Mouse(QEvent::MouseMove, 110, 70, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(main->sb.currentMessage(), "10,20 to 110,70 : 100 x 50");
  Mouse(QEvent::MouseButtonRelease, 110, 70, Qt::LeftButton, Qt::NoButton);
  EXPECT_NE(Editor().CanvasWindow.pixels(), before);
  EXPECT_TRUE(Editor().CanvasDirty);
}

TEST_F(MainWindowToolsTest, ScissorsMarqueeGoesWithTheNextToolChange) {
  const gdi::Bitmap label = Editor().CanvasWindow.pixels();
  Choose(main->toolcombo, 6);  // Scissors
  // Dragged from the lower right to the upper left, so the selection below also shows that its
  // corners are put in order.
  Drag({60, 50}, {20, 10});
  EXPECT_TRUE(Editor().MarqueeShown);
  EXPECT_EQ(Editor().Canvas.SelectionRect, (SelectionBounds{20, 10, 60, 50}));
  Choose(main->toolcombo, 0);
  EXPECT_FALSE(Editor().MarqueeShown);
  // The marquee must leave no pixels behind when it is taken away.
  EXPECT_EQ(Editor().CanvasWindow.pixels(), label);
}

TEST_F(MainWindowToolsTest, TheCursorFollowsTheToolOverTheCanvasOnly) {
  Choose(main->toolcombo, 6);  // Scissors
  Mouse(QEvent::MouseMove, 30, 30, Qt::NoButton, Qt::NoButton);
  // Must be an ASSERT, as the next check dereferences the pointer.
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(*QGuiApplication::overrideCursor(), CanvasCursor(15));
  // Calls the panel's handler directly, as for a pointer that has left the canvas; the override
  // cursor must then be gone, or it would stay over the whole program.
  main->Panel1MouseMove(5, 5);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowToolsTest, ASwatchPressOpensTheColourDialog) {
  const platform::ScopedModalScript user([](QDialog& d) {
    // The cast is unchecked, so this script fits only a press that opens the colour dialog and no
    // other.
    auto& dialog = static_cast<QColorDialog&>(d);
    dialog.setCurrentColor(QColor(0, 128, 0));
    dialog.accept();
  });
  emit main->Shape2.pressed(Qt::RightButton);
  // Green is the middle byte: 128 is 0x80, which gives 0x008000. The right button changes the
  // secondary colour.
  EXPECT_EQ(Editor().SecondaryColor, 0x008000u);
  EXPECT_EQ(main->Shape2.brushColor(), 0x008000u);
}

TEST_F(MainWindowToolsTest, APressOnTheBareWindowAbandonsAFloatingImage) {
  Editor().CurrentTool = tool::kFloatingImage;
  // Gives the image a size, so that finding it empty afterwards proves it was freed.
  Editor().FloatImage.reset(8, 4);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(700, 600), QPointF(700, 600), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers to the client widget at once, without looking up what lies under the point,
  // and does not take ownership, so the event can live on the stack.
  QCoreApplication::sendEvent(&main->client, &press);
  EXPECT_EQ(Editor().CurrentTool, tool::kNone);
  EXPECT_TRUE(Editor().FloatImage.empty());
}

TEST_F(MainWindowToolsTest, FontControlsReachTheTextFont) {
  main->textrb.click();
  main->sbbold.click();
  main->sbunderline.click();
  EXPECT_TRUE(TextVariables(Editor()).BoldDown);
  EXPECT_FALSE(TextVariables(Editor()).ItalicDown);
  EXPECT_TRUE(TextVariables(Editor()).UnderlineDown);
  // A second click releases the button, so the flag must follow it back and not just be set.
  main->sbbold.click();
  EXPECT_FALSE(TextVariables(Editor()).BoldDown);

  // A press on a style button commits the open entry first.
  Mouse(QEvent::MouseButtonPress, 40, 60, Qt::LeftButton, Qt::LeftButton);
  // Press and release at one point open a text entry; the check below makes sure of it, or the
  // commit would prove nothing.
  Mouse(QEvent::MouseButtonRelease, 40, 60, Qt::LeftButton, Qt::NoButton);
  ASSERT_TRUE(Editor().TextPending);
  main->sbitalic.click();
  EXPECT_FALSE(Editor().TextPending);
  EXPECT_TRUE(TextVariables(Editor()).ItalicDown);

  // Adds its own face, so the test does not depend on the fonts installed.
  main->flistbox.addItem("Some Face");
  Choose(main->flistbox, main->flistbox.count() - 1);
  EXPECT_EQ(Editor().FontFace, "Some Face");
}

}  // namespace
}  // namespace vellix
