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
  void Choose(QComboBox& combo, int index) {
    combo.setCurrentIndex(index);
    emit combo.activated(index);
  }
};

TEST_F(MainWindowToolsTest, OpensInDrawingModeWithThePencil) {
  EXPECT_EQ(main->toolList.count(), 7);
  EXPECT_EQ(main->toolList.currentText(), "Pencil");
  EXPECT_EQ(main->sizeList.currentText(), "4");
  EXPECT_EQ(Editor().CurrentTool, tool::kPencil);
  EXPECT_TRUE(main->modifierList.isHidden());
  EXPECT_TRUE(main->fillPanel.isHidden());
}

TEST_F(MainWindowToolsTest, ToolBarControlsReachTheirHandlers) {
  main->shapesChoice.click();
  EXPECT_EQ(Editor().PaletteMode, 2);
  EXPECT_EQ(main->toolLabel.text(), "Shape");
  EXPECT_FALSE(main->fillPanel.isHidden());
  Choose(main->toolList, 1);
  EXPECT_EQ(Editor().CurrentTool, tool::kRectangle);
  Choose(main->sizeList, 7);
  EXPECT_EQ(Editor().ToolSize, 8);

  int shown = 0;
  const platform::ScopedModalScript borderUser([&](QDialog&) { ++shown; });
  Choose(main->toolList, 5);
  Choose(main->modifierList, 2);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Editor().CurrentTool, tool::kRoundRectBorder);

  main->textChoice.click();
  EXPECT_EQ(Editor().CurrentTool, tool::kStandardText);
  EXPECT_FALSE(main->fontList.isHidden());
}

TEST_F(MainWindowToolsTest, OpeningTheSizeListCommitsAnOpenText) {
  Editor().TextPending = true;
  main->show();
  main->sizeList.showPopup();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Editor().TextPending);
  main->sizeList.hidePopup();
}

TEST_F(MainWindowToolsTest, AShapeDragOnTheCanvasShowsItsExtentAndDraws) {
  main->shapesChoice.click();
  Choose(main->toolList, 1);  // Rectangle
  const gdi::Bitmap before = Editor().CanvasWindow.pixels();
  Mouse(QEvent::MouseButtonPress, 10, 20, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, 110, 70, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(main->statusBar.currentMessage(), "10,20 to 110,70 : 100 x 50");
  Mouse(QEvent::MouseButtonRelease, 110, 70, Qt::LeftButton, Qt::NoButton);
  EXPECT_NE(Editor().CanvasWindow.pixels(), before);
  EXPECT_TRUE(Editor().CanvasDirty);
}

TEST_F(MainWindowToolsTest, ScissorsMarqueeGoesWithTheNextToolChange) {
  const gdi::Bitmap label = Editor().CanvasWindow.pixels();
  Choose(main->toolList, 6);  // Scissors
  Drag({60, 50}, {20, 10});
  EXPECT_TRUE(Editor().MarqueeShown);
  EXPECT_EQ(Editor().Canvas.SelectionRect, (SelectionBounds{20, 10, 60, 50}));
  Choose(main->toolList, 0);
  EXPECT_FALSE(Editor().MarqueeShown);
  EXPECT_EQ(Editor().CanvasWindow.pixels(), label);
}

TEST_F(MainWindowToolsTest, TheCursorFollowsTheToolOverTheCanvasOnly) {
  Choose(main->toolList, 6);  // Scissors
  Mouse(QEvent::MouseMove, 30, 30, Qt::NoButton, Qt::NoButton);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(*QGuiApplication::overrideCursor(), platform::CanvasCursor(15));
  main->onToolBarMouseMove(5, 5);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowToolsTest, ASwatchPressOpensTheColourDialog) {
  const platform::ScopedModalScript user([](QDialog& d) {
    auto& dialog = static_cast<QColorDialog&>(d);
    dialog.setCurrentColor(QColor(0, 128, 0));
    dialog.accept();
  });
  emit main->secondarySwatch.pressed(Qt::RightButton);
  EXPECT_EQ(Editor().SecondaryColor, 0x008000u);
  EXPECT_EQ(main->secondarySwatch.brushColor(), 0x008000u);
}

TEST_F(MainWindowToolsTest, APressOnTheBareWindowAbandonsAFloatingImage) {
  Editor().CurrentTool = tool::kFloatingImage;
  Editor().FloatImage.reset(8, 4);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(700, 600), QPointF(700, 600), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&main->client, &press);
  EXPECT_EQ(Editor().CurrentTool, tool::kNone);
  EXPECT_TRUE(Editor().FloatImage.empty());
}

TEST_F(MainWindowToolsTest, FontControlsReachTheTextFont) {
  main->textChoice.click();
  main->boldButton.click();
  main->underlineButton.click();
  EXPECT_TRUE(TextVariables(Editor()).BoldDown);
  EXPECT_FALSE(TextVariables(Editor()).ItalicDown);
  EXPECT_TRUE(TextVariables(Editor()).UnderlineDown);
  main->boldButton.click();
  EXPECT_FALSE(TextVariables(Editor()).BoldDown);

  // A press on a style button commits the open entry first.
  Mouse(QEvent::MouseButtonPress, 40, 60, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, 40, 60, Qt::LeftButton, Qt::NoButton);
  ASSERT_TRUE(Editor().TextPending);
  main->italicButton.click();
  EXPECT_FALSE(Editor().TextPending);
  EXPECT_TRUE(TextVariables(Editor()).ItalicDown);

  main->fontList.addItem("Some Face");
  Choose(main->fontList, main->fontList.count() - 1);
  EXPECT_EQ(Editor().FontFace, "Some Face");
}

}  // namespace
}  // namespace vellix
