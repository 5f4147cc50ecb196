/*
 * Runs the copy, cut and paste commands and the edit menu check against one shared editor state,
 * and compares the canvas with the picture the fixture painted. A test marks an area with the
 * scissors or puts a picture on the clipboard, runs a command, then reads the clipboard, the
 * canvas and the snapshot. A paste only makes a floating image, so tests that look for it on the
 * canvas place it first. Message boxes go to a handler that records their text and answers Ok.
 */
#include "editing/clipboard_edits.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <string>
#include <vector>

#include "canvas/float_image.h"
#include "canvas/marquee.h"
#include "editing/area_edits.h"
#include "editing/edit_menu.h"
#include "editing/shade_rules.h"
#include "edit_fixture.h"
#include "editor/canvas_snapshot.h"
#include "platform/ui/message_box.h"

namespace vellix::testing_support {
namespace {

class ClipboardEditTest : public EditFixture {
 protected:
  ClipboardEditTest() {
    // The handler captures this, so the destructor has to put the previous one back before the
    // object is gone.
    previousHandler = platform::SetMessageHandler([this](const platform::MessageRequest& r) {
      messages.push_back(r.text);
      return platform::MessageResult::Ok;
    });
  }
  ~ClipboardEditTest() override {
    platform::SetMessageHandler(previousHandler);
    // One test switches to the desktop clipboard; this keeps that choice from reaching whatever
    // test runs next.
    platform::UseMemoryClipboard();
  }

  std::optional<gdi::Bitmap> Clipboard() { return platform::TheClipboard().image(); }

  // A 6 x 4 picture with a white top-left pixel: a white frame around a red
  // middle, one blue pixel in it.
  static gdi::Bitmap WhiteCorneredPicture() {
    gdi::Bitmap b(6, 4, gdi::kWhite);
    for (int y = 1; y < 3; ++y)
      for (int x = 1; x < 5; ++x) b.set(x, y, gdi::Rgb(255, 0, 0));
    b.set(3, 2, gdi::Rgb(0, 0, 255));
    return b;
  }

  // Places the floating image with its top-left at (x, y), as the press and
  // release of tool 51 do.
  void PlaceFloatAt(int x, int y) {
    // MoveFloat works with the middle of the image: the 6 x 4 picture goes to (50, 40) by way of
    // (53, 42).
    const int cx = x + state.FloatWidth / 2, cy = y + state.FloatHeight / 2;
    // This save is the undo step, so an undo after placing brings back the canvas without the
    // float.
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
    MoveFloat(state, cx, cy, cx, cy);
  }

  platform::MessageHandler previousHandler;
  std::vector<std::string> messages;
};

TEST_F(ClipboardEditTest, CopyPutsTheAreaWithoutItsRightAndBottomEdgesOnTheClipboard) {
  MarkArea(20, 10, 30, 15);
  CopyCommand(state);
  ASSERT_TRUE(Clipboard());
  // The area from (20, 10) to (30, 15) gives columns 20 to 29 and rows 10 to 14, which is 10 x 5
  // pixels.
  EXPECT_EQ(*Clipboard(), Part(original, 20, 10, 10, 5));
  EXPECT_FALSE(state.MarqueeShown);
  EXPECT_EQ(pixels(), original);  // the marquee is gone, nothing else changed
}

TEST_F(ClipboardEditTest, CutLeavesAWhiteRectangleOfTheCopiedSize) {
  MarkArea(20, 10, 30, 15);
  CutCommand(state);
  EXPECT_EQ(*Clipboard(), Part(original, 20, 10, 10, 5));
  const Difference d = Compare(pixels(), original);
  // Right and bottom of the box are exclusive, so the last changed pixel is (29, 14). The count of
  // 50 is the full 10 x 5, as no pixel of the original is white there.
  EXPECT_EQ(d.box, (gdi::Rect{20, 10, 30, 15}));
  EXPECT_EQ(d.count, 50);
  EXPECT_EQ(Part(pixels(), 20, 10, 10, 5), gdi::Bitmap(10, 5, gdi::kWhite));
  UndoCommand(state);
  EXPECT_EQ(pixels(), original);
}

TEST_F(ClipboardEditTest, CopyAndCutKeepLightenStepsMadeInsideTheMarquee) {
  // The undo that ends each pass must bring the original back, or the second command would start
  // from an already lightened canvas.
  for (void (*run)(EditorState&) : {CopyCommand, CutCommand}) {
    MarkArea(20, 10, 30, 15);
    LightenAreaCommand(state);
    run(state);
    // Pixel (4, 2) of the copy is (24, 12) on the canvas, since the area starts at (20, 10).
    EXPECT_EQ(Clipboard()->at(4, 2), ApplyShadeRule(ShadeRule::LightenArea, original.at(24, 12)));
    // Lightening includes the right and bottom edges that copy and cut leave out, so this corner
    // stays lightened even after a cut.
    EXPECT_EQ(pixels().at(30, 15), ApplyShadeRule(ShadeRule::LightenArea, original.at(30, 15)));
    EXPECT_EQ(pixels().at(31, 15), original.at(31, 15));  // no frame left behind
    UndoCommand(state);
    EXPECT_EQ(pixels(), original);
  }
}

TEST_F(ClipboardEditTest, AnEmptyAreaLeavesTheClipboardAsItWas) {
  // A picture is put there first so that clearing the clipboard would show as well as overwriting
  // it.
  platform::TheClipboard().setImage(WhiteCorneredPicture());
  CopyCommand(state);  // nothing was ever marked: SelectionRect is (0, 0, 0, 0)
  CutCommand(state);
  EXPECT_EQ(*Clipboard(), WhiteCorneredPicture());
  EXPECT_EQ(pixels(), original);
}

TEST_F(ClipboardEditTest, PasteWithNothingOnTheClipboardDoesNothing) {
  MarkArea(20, 10, 30, 15);
  // Taken with the marquee drawn, so the comparison below also proves that the frame is still on
  // the canvas.
  const gdi::Bitmap marked = pixels();
  PasteCommand(state);
  PasteTransparentCommand(state);
  EXPECT_EQ(state.CurrentTool, tool::kScissors);
  EXPECT_TRUE(state.MarqueeShown);
  EXPECT_EQ(pixels(), marked);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ClipboardEditTest, PasteMakesAnOpaqueFloatingImageThatCoversTheCanvas) {
  platform::TheClipboard().setImage(WhiteCorneredPicture());
  MarkArea(20, 10, 30, 15);
  LightenAreaCommand(state);
  PasteCommand(state);
  EXPECT_EQ(state.CurrentTool, tool::kFloatingImage);
  EXPECT_EQ(state.ToolBeforeFloat, tool::kScissors);
  EXPECT_FALSE(state.MarqueeShown);
  EXPECT_EQ(state.FloatWidth, 6);
  EXPECT_EQ(state.FloatHeight, 4);
  // The lightened area went into the snapshot without the marquee.
  const gdi::Color lightened = ApplyShadeRule(ShadeRule::LightenArea, original.at(20, 10));
  EXPECT_EQ(state.Snapshot.picture().at(20, 10), lightened);
  EXPECT_EQ(state.Snapshot.picture().at(19, 10), original.at(19, 10));

  PlaceFloatAt(50, 40);
  // The white frame has to land as well; a transparent paste would leave the canvas showing there.
  EXPECT_EQ(Part(pixels(), 50, 40, 6, 4), WhiteCorneredPicture());
}

TEST_F(ClipboardEditTest, PasteTransparentLetsTheCanvasShowThroughTheTopLeftColour) {
  const gdi::Bitmap picture = WhiteCorneredPicture();
  platform::TheClipboard().setImage(picture);
  PasteTransparentCommand(state);
  PlaceFloatAt(50, 40);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      // White is the top-left colour, so the 16 frame pixels keep the canvas, while the seven red
      // ones and the blue one are drawn.
      const gdi::Color want = picture.at(x, y) == gdi::kWhite ? original.at(50 + x, 40 + y)
                                                              : picture.at(x, y);
      EXPECT_EQ(pixels().at(50 + x, 40 + y), want) << x << "," << y;
    }
  UndoCommand(state);  // the snapshot from before the press
  EXPECT_EQ(pixels(), original);
}

TEST_F(ClipboardEditTest, TheEditMenuEnablesByMarqueeAndClipboard) {
  EditMenuItems none;
  EXPECT_EQ(EditMenuOpening(state), none);

  platform::TheClipboard().setImage(WhiteCorneredPicture());
  EditMenuItems pastes = none;
  // Both paste items depend on the clipboard alone; no area is marked yet.
  pastes.paste = pastes.pasteTransparent = true;
  EXPECT_EQ(EditMenuOpening(state), pastes);

  MarkArea(20, 10, 30, 15);
  EditMenuItems all = pastes;
  all.copy = all.cut = all.flip = all.mirror = all.special = true;
  EXPECT_EQ(EditMenuOpening(state), all);
}

// The desktop's clipboard under the offscreen platform: a copy reaches Qt's
// clipboard as an image, and a picture with an alpha channel put there by
// another program pastes composited on white.
TEST_F(ClipboardEditTest, PicturesGoThroughTheDesktopClipboard) {
  platform::UseDesktopClipboard();
  MarkArea(20, 10, 30, 15);
  CopyCommand(state);
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_EQ(copied.size(), QSize(10, 5));
  const gdi::Color c = original.at(24, 12);
  EXPECT_EQ(copied.pixelColor(4, 2), QColor(gdi::RedOf(c), gdi::GreenOf(c), gdi::BlueOf(c)));

  QImage halfRed(3, 2, QImage::Format_ARGB32);
  // Alpha 128 over white leaves red at 255 and gives green 255 - 128 = 127; the check allows one
  // step for rounding.
  halfRed.fill(QColor(255, 0, 0, 128));
  QGuiApplication::clipboard()->setImage(halfRed);
  EXPECT_TRUE(EditMenuOpening(state).paste);
  PasteCommand(state);
  ASSERT_EQ(state.FloatWidth, 3);
  const gdi::Color blended = state.FloatImage.at(0, 0);
  EXPECT_EQ(gdi::RedOf(blended), 255);
  EXPECT_NEAR(gdi::GreenOf(blended), 127, 1);
  // Picture and mask lie side by side, so with a width of 3 the mask starts at x = 3.
  EXPECT_EQ(state.FloatImage.at(3, 0), blended);  // the mask half: opaque
}

}  // namespace
}  // namespace vellix::testing_support
