/*
 * Checks text typed straight onto the canvas, from the first click to commit and undo, along with
 * the font, code-page and key rules it rests on. The canvas tests open an entry with
 * StartTextEntry, feed keys one byte at a time through HandleTypedKey and compare pixels with a
 * picture taken beforehand. Snapshot links these steps: it is filled when the entry starts, so a
 * later restore gives back the canvas without text or caret. The table tests at the end need no
 * canvas.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <string>

#include "editor/canvas_snapshot.h"
#include "editor/canvas_surface.h"
#include "platform/gdi/font_engine.h"
#include "templates/label_canvas.h"
#include "tests/text/text_fixture.h"
#include "text/ansi_text.h"
#include "text/key_preview.h"
#include "text/text_entry.h"
#include "text/text_font.h"

namespace vellix {
namespace {

using text_test::SamePixels;

class TextEntry : public text_test::TextFixture {
 protected:
  // A mark on the canvas before the entry, so restoring is visible.
  void SetUp() override {
    // The base class gives the canvas its 300 x 200 size, so it has to run before the mark is
    // drawn.
    TextFixture::SetUp();
    CanvasDC dc(state().CanvasWindow);
    dc->FillRect({200, 20, 240, 60}, gdi::Brush::Solid(0x00FF00));
  }
  void Type(const std::string& keys) {
    // Going through unsigned char, a byte above 127 reaches the handler as 128 to 255 even where
    // char is signed.
    for (char c : keys) HandleTypedKey(state(), static_cast<unsigned char>(c));
  }
  // The commit rule as the commands run it (text/pending_text.h).
  bool CommitIfPending() {
    if (!state().TextPending) return false;
    CommitText(state());
    return true;
  }
  // The canvas as it was plus the caret line at CaretX.
  gdi::Bitmap WithCaret(gdi::Bitmap picture) {
    // With CaretTop 76 and CaretHeight 18 this blackens rows 76 to 93. The picture is a by-value
    // copy, so the caller's bitmap stays usable for later comparisons.
    for (int y = text().CaretTop; y < text().CaretTop + text().CaretHeight; ++y)
      picture.set(text().CaretX, y, gdi::kBlack);
    return picture;
  }
};

TEST_F(TextEntry, StartSnapshotsAndPlacesTheCaretAboveTheClick) {
  const gdi::Bitmap before = canvas();
  StartTextEntry(state(), 50, 100);
  EXPECT_TRUE(state().TextPending);
  // The baseline lies 10 pixels above the click, 100 - 10 = 90. The caret starts 14 above it, at
  // 76, and is 14 + 4 = 18 rows high, so it reaches a little below the baseline.
  EXPECT_EQ(text().TextY, 90);
  EXPECT_EQ(text().CaretTop, 90 - 14);
  EXPECT_EQ(text().CaretHeight, 14 + 14 / 3);
  EXPECT_TRUE(SamePixels(canvas(), WithCaret(before)));
  // The snapshot holds the canvas from before the entry, without the caret.
  state().Snapshot.restore(state().CanvasWindow);
  EXPECT_TRUE(SamePixels(canvas(), before));
}

TEST_F(TextEntry, BackspaceOnAnEmptyEntryRedrawsOnlyTheCaret) {
  const gdi::Bitmap before = canvas();
  StartTextEntry(state(), 50, 100);
  Type("\b");
  EXPECT_EQ(state().TextBuffer, "");
  EXPECT_EQ(text().CaretX, 50);
  EXPECT_TRUE(SamePixels(canvas(), WithCaret(before)));
}

TEST_F(TextEntry, TypingDrawsTheTextAndMovesTheCaretToItsEnd) {
  StartTextEntry(state(), 50, 100);
  // The x is typed and taken back, so the caret must return to the end of "Hi" as well as the
  // buffer losing a character.
  Type("Hix\b");
  EXPECT_EQ(state().TextBuffer, "Hi");
  EXPECT_TRUE(state().CanvasDirty);
  EXPECT_EQ(text().CaretX, 50 + gdi::TextWidth(SizedTextFont(state()), "Hi"));
  // Text in PrimaryColor from TextX, standing on the baseline 10 pixels
  // above the click ("Hi" has nothing below it).
  bool onBaseline = false, below = false;
  // The scan stops short of CaretX because the caret is black down to row 93 and would count as
  // ink below the baseline.
  for (int x = 50; x < text().CaretX; ++x) {
    onBaseline |= canvas().at(x, 89) == state().PrimaryColor;
    below |= canvas().at(x, 90) != gdi::kWhite;
  }
  EXPECT_TRUE(onBaseline);
  EXPECT_FALSE(below);
  EXPECT_EQ(canvas().at(text().CaretX, text().CaretTop), gdi::kBlack);
}

TEST_F(TextEntry, The255thCharacterAndEnterAreIgnoredWhenFull) {
  StartTextEntry(state(), 50, 100);
  Type(std::string(254, 'i'));
  ASSERT_EQ(state().TextBuffer.size(), 254u);
  const gdi::Bitmap full = canvas();
  // At 254 characters the x is refused and Enter does not commit; the picture, caret included,
  // must stay as it was.
  Type("x\r");
  EXPECT_EQ(state().TextBuffer.size(), 254u);
  EXPECT_TRUE(state().TextPending);
  EXPECT_TRUE(SamePixels(canvas(), full));
  // Backspace still works, and Enter then commits.
  Type("\b\r");
  // The commit leaves TextBuffer filled: its 253 characters can still be read after TextPending
  // has gone false.
  EXPECT_EQ(state().TextBuffer.size(), 253u);
  EXPECT_FALSE(state().TextPending);
}

TEST_F(TextEntry, EnterOnAnEmptyEntryLeavesTheCanvasAsBefore) {
  const gdi::Bitmap before = canvas();
  StartTextEntry(state(), 50, 100);
  Type("\r");
  EXPECT_FALSE(state().TextPending);
  EXPECT_TRUE(SamePixels(canvas(), before));
}

TEST_F(TextEntry, CommitDrawsWithoutCaretAndUndoRestoresTheCanvasFromBeforeTheEntry) {
  const gdi::Bitmap before = canvas();
  StartTextEntry(state(), 50, 100);
  Type("Hello");
  const int caretX = text().CaretX;
  EXPECT_TRUE(CommitIfPending());
  EXPECT_FALSE(state().TextPending);
  EXPECT_FALSE(SamePixels(canvas(), before));
  // The column just past the text is where the caret stood, so white here proves the commit redrew
  // without it.
  EXPECT_EQ(canvas().at(caretX, text().CaretTop), gdi::kWhite);  // no caret
  // Undo puts back the snapshot the entry took.
  state().Snapshot.restore(state().CanvasWindow);
  EXPECT_TRUE(SamePixels(canvas(), before));
}

TEST_F(TextEntry, CommitRuleDoesNothingWithoutAnEntryAndKeysThenDoNothing) {
  const gdi::Bitmap before = canvas();
  EXPECT_FALSE(CommitIfPending());
  Type("abc");
  EXPECT_EQ(state().TextBuffer, "");
  EXPECT_TRUE(SamePixels(canvas(), before));
}

TEST_F(TextEntry, CommitKeepsTheStyleTheTextWasTypedIn) {
  StartTextEntry(state(), 50, 100);
  Type("Style");
  CommitIfPending();  // a style button's press commits first
  const gdi::Bitmap committed = canvas();
  text().BoldDown = true;  // then the button toggles
  // The same text typed plainly gives the same pixels.
  state().Snapshot.restore(state().CanvasWindow);
  // The restore has cleared the first text and bold is up again, so both runs start from the same
  // canvas and style. The second one commits through Enter, which must draw exactly what
  // CommitText drew.
  text().BoldDown = false;
  StartTextEntry(state(), 50, 100);
  Type("Style\r");
  EXPECT_TRUE(SamePixels(canvas(), committed));
}

TEST(TextFontRule, BuildsTheLogicalFontFromTheControls) {
  EditorState state;
  TextState& text = TextVariables(state);
  text = {};
  state.FontFace = "Liberation Serif";
  text.TextSize = 14;
  text.BoldDown = true;
  text.UnderlineDown = true;
  // Angles in a logical font are in tenths of a degree, so 450 is 45 degrees.
  const gdi::LogFont f = SizedTextFont(state, 450);
  // A negative height asks for the character height, a positive one for the whole cell; 18.67
  // rounds to 19.
  EXPECT_EQ(f.height, -19);  // 14 * (96 / 72) = 18.67
  EXPECT_EQ(f.width, 0);
  EXPECT_EQ(f.escapement, 450);
  EXPECT_EQ(f.orientation, 450);
  EXPECT_EQ(f.weight, 700);
  EXPECT_FALSE(f.italic);
  EXPECT_TRUE(f.underline);
  EXPECT_FALSE(f.strikeOut);
  EXPECT_EQ(f.faceName, "Liberation Serif");
  text.BoldDown = false;
  text.ItalicDown = true;
  const gdi::LogFont cell = TextFont(state, 30);
  EXPECT_EQ(cell.height, 30);
  EXPECT_EQ(cell.weight, 400);
  EXPECT_TRUE(cell.italic);
  text = {};
}

TEST(TextFontRule, PointSizesBecomePixelHeights) {
  // Heights are points * 96 / 72 rounded to nearest: 10 gives 13.33 and so 13, 77 gives 102.67 and
  // so 103.
  const struct { int points, pixels; } cases[] = {
      {2, 3}, {3, 4}, {8, 11}, {10, 13}, {14, 19}, {66, 88}, {77, 103}, {150, 200}, {151, 201}};
  for (const auto& c : cases) EXPECT_EQ(PointsToPixels(c.points), c.pixels) << c.points;
}

TEST(AnsiText, TypedCharactersAreStoredInWindows1252) {
  // An out of -1 means the code page has no byte for the character. U+0081 keeps its own value,
  // while U+0080 has none because byte 0x80 is the euro sign.
  const struct { char32_t in; int out; } cases[] = {
      {U'A', 0x41},     {U'\t', 0x09},    {U'\u00E9', 0xE9}, {U'\u00FF', 0xFF},
      {U'\u20AC', 0x80}, {U'\u2122', 0x99}, {U'\u0178', 0x9F}, {U'\u0081', 0x81},
      {U'\u0080', -1},   {U'\u4E2D', -1},   {U'\U0001F600', -1}, {U'\u0100', -1}};
  for (const auto& c : cases) {
    const auto got = AnsiCharOf(c.in);
    if (c.out < 0) EXPECT_FALSE(got) << std::hex << unsigned(c.in);
    else EXPECT_EQ(got.value_or(0), c.out) << std::hex << unsigned(c.in);
  }
  // The second character is dropped without a substitute, and the euro sign takes one byte.
  EXPECT_EQ(AnsiFromCodePoints(U"a\u4E2Db\u20AC", 10), "ab\x80");
  EXPECT_EQ(AnsiFromCodePoints(std::u32string(300, U'x'), 255).size(), 255u);
  EXPECT_EQ(CodePointsFromAnsi("\x80\xE9"), U"\u20AC\u00E9");
}

TEST(KeyPreview, KeysBecomeSingleByteCodes) {
  // Named keys are decided by the key code, the others by the event's text, which is why
  // Key_unknown can still yield a byte and Shift yields none.
  const struct { int key; QString text; std::string bytes; } cases[] = {
      {Qt::Key_Backspace, "\b", "\b"},
      {Qt::Key_Return, "\r", "\r"},
      {Qt::Key_Enter, "\r", "\r"},
      {Qt::Key_A, "a", "a"},
      {Qt::Key_unknown, QString(QChar(0x20AC)), "\x80"},
      {Qt::Key_unknown, QString(QChar(0x4E2D)), ""},
      {Qt::Key_Shift, "", ""},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
    EXPECT_EQ(TypedBytesOf(event), c.bytes) << c.key;
  }
}

}  // namespace
}  // namespace vellix
