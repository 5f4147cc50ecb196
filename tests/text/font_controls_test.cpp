/*
 * Checks that the style buttons and the face list act on the next text and leave text already
 * typed as it was. The tests type through HandleTypedKey, work a control, then compare the font
 * from SizedTextFont or the canvas pixels. Both controls must first settle what is on the canvas:
 * pending text is committed, and a marquee is taken off.
 */
#include <gtest/gtest.h>

#include <string>

#include "canvas/marquee.h"
#include "editor/canvas_snapshot.h"
#include "editor/canvas_surface.h"
#include "templates/label_canvas.h"
#include "tests/text/text_fixture.h"
#include "text/font_controls.h"
#include "text/text_entry.h"
#include "text/text_font.h"

namespace vellix {
namespace {

using text_test::SamePixels;

class FontControls : public text_test::TextFixture {
 protected:
  void Type(const std::string& keys) {
    // The cast keeps characters above 127 from turning into negative key codes where char is
    // signed.
    for (char c : keys) HandleTypedKey(state(), static_cast<unsigned char>(c));
  }
  // Ink of "Hi" typed at (20, 100) and committed, on a fresh canvas.
  gdi::Bitmap TypedHi() {
    state().Snapshot.clear(state().CanvasWindow);
    state().Snapshot.save(state().CanvasWindow, state().Merge.Fields);
    StartTextEntry(state(), 20, 100);
    Type("Hi");
    CommitText(state());
    // Cleared here so that the next entry starts with no text pending, whatever state the commit
    // left.
    state().TextPending = false;
    return canvas();
  }
};

TEST_F(FontControls, EachStyleButtonReachesTheNextTextFont) {
  StyleButtonToggled(state(), TextStyle::Bold, true);
  EXPECT_EQ(SizedTextFont(state()).weight, 700);
  StyleButtonToggled(state(), TextStyle::Italic, true);
  EXPECT_TRUE(SizedTextFont(state()).italic);
  StyleButtonToggled(state(), TextStyle::Underline, true);
  EXPECT_TRUE(SizedTextFont(state()).underline);
  // All three styles are on by now, so the plain font below shows that each one can be switched
  // off again.
  StyleButtonToggled(state(), TextStyle::Bold, false);
  StyleButtonToggled(state(), TextStyle::Italic, false);
  StyleButtonToggled(state(), TextStyle::Underline, false);
  const gdi::LogFont plain = SizedTextFont(state());
  EXPECT_EQ(plain.weight, 400);
  EXPECT_FALSE(plain.italic);
  EXPECT_FALSE(plain.underline);
}

TEST_F(FontControls, BoldTextDrawsWiderThanPlain) {
  const gdi::Rect plain = testing_support::InkBounds(TypedHi());
  StyleButtonToggled(state(), TextStyle::Bold, true);
  const gdi::Rect bold = testing_support::InkBounds(TypedHi());
  EXPECT_GT(bold.right - bold.left, plain.right - plain.left);
}

TEST_F(FontControls, PressingAStyleButtonCommitsTheTypedTextInTheOldStyle) {
  const gdi::Bitmap plainHi = TypedHi();
  state().Snapshot.clear(state().CanvasWindow);
  state().Snapshot.save(state().CanvasWindow, state().Merge.Fields);
  StartTextEntry(state(), 20, 100);
  Type("Hi");
  // The press must come before the toggle: it commits "Hi" while the old style still holds. Were
  // the text committed after the toggle, it would be drawn bold and differ from plainHi.
  StyleButtonPressed(state());
  StyleButtonToggled(state(), TextStyle::Bold, true);
  EXPECT_FALSE(state().TextPending);
  EXPECT_TRUE(SamePixels(canvas(), plainHi));
}

TEST_F(FontControls, ChoosingAFaceCommitsTextAndRemovesTheMarquee) {
  StartTextEntry(state(), 20, 100);
  Type("Hi");
  ChooseFontFace(state(), "Courier New");
  EXPECT_FALSE(state().TextPending);
  EXPECT_EQ(state().FontFace, "Courier New");
  EXPECT_EQ(SizedTextFont(state()).faceName, "Courier New");

  const gdi::Bitmap before = canvas();
  state().Snapshot.save(state().CanvasWindow, state().Merge.Fields);
  state().Canvas.SelectionRect = {10, 10, 60, 60};
  DrawMarquee(state());
  // Without a visible marquee the last comparison would pass even if nothing had been removed, so
  // the test stops here.
  ASSERT_FALSE(SamePixels(canvas(), before));
  ChooseFontFace(state(), "Arial");
  EXPECT_FALSE(state().MarqueeShown);
  EXPECT_TRUE(SamePixels(canvas(), before));
}

}  // namespace
}  // namespace vellix
