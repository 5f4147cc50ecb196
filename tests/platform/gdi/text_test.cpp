#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "text_fixture.h"

namespace {

using gdi::Bitmap;
using gdi::DeviceContext;
using gdi::LogFont;
using gdi::Rect;
using text_test::Differences;
using text_test::Ink;
using text_test::InkBounds;
using text_test::TextTest;

constexpr gdi::Color kYellow = gdi::Rgb(255, 255, 0);

// Draws `text` once on a fresh white picture, transparent, black.
Bitmap Draw(const LogFont& font, unsigned align, int x, int y, std::string_view text,
            int w = 240, int h = 120) {
  Bitmap bmp(w, h, gdi::kWhite);
  DeviceContext dc(bmp);
  dc.SelectFont(font);
  dc.SetTextAlign(align);
  dc.SetBkMode(gdi::BkMode::Transparent);
  dc.TextOut(x, y, text);
  return bmp;
}

TEST_F(TextTest, VerticalAlignmentMovesTheTextByAscentOrCell) {
  const LogFont font = Font(-24);
  const gdi::TextMetrics m = gdi::GetTextMetrics(font);
  const Bitmap top = Draw(font, gdi::kTaTop, 10, 20, "Hgq");
  ASSERT_GT(Ink(top), 0);
  // The cell starts at the reference point: the ink lies inside it.
  const Rect ink = InkBounds(top);
  EXPECT_GE(ink.top, 20);
  EXPECT_LE(ink.bottom, 20 + m.height);
  EXPECT_GT(ink.bottom, 20 + m.ascent);  // the descenders
  EXPECT_EQ(Draw(font, gdi::kTaBaseline, 10, 20 + m.ascent, "Hgq"), top);
  EXPECT_EQ(Draw(font, gdi::kTaBottom, 10, 20 + m.height, "Hgq"), top);
}

TEST_F(TextTest, HorizontalAlignmentPlacesTheExtent) {
  const LogFont font = Font(-24);
  Bitmap probe(1, 1);
  DeviceContext dc(probe);
  dc.SelectFont(font);
  const int cx = dc.GetTextExtent("Hamburg").cx;
  const Bitmap left = Draw(font, gdi::kTaLeft, 100 - cx / 2, 30, "Hamburg");
  EXPECT_EQ(Draw(font, gdi::kTaCenter, 100, 30, "Hamburg"), left);
  EXPECT_EQ(Draw(font, gdi::kTaRight, 100 - cx / 2 + cx, 30, "Hamburg"), left);
  const Rect ink = InkBounds(left);
  EXPECT_NEAR(ink.left, 100 - cx / 2, 3);
  EXPECT_NEAR(ink.right, 100 - cx / 2 + cx, 3);
}

TEST_F(TextTest, UpdateCpContinuesWhereTheLastTextEnded) {
  const LogFont font = Font(-20);
  const Bitmap whole = Draw(font, gdi::kTaBaseline, 10, 40, "Tower");
  Bitmap pieces(240, 120, gdi::kWhite);
  DeviceContext dc(pieces);
  dc.SelectFont(font);
  dc.SetBkMode(gdi::BkMode::Transparent);
  dc.SetTextAlign(gdi::kTaBaseline | gdi::kTaUpdateCp);
  dc.MoveTo(10, 40);
  dc.TextOut(500, 500, "To");  // the position given is ignored
  dc.TextOut(0, 0, "wer");
  EXPECT_EQ(pieces, whole);
  EXPECT_EQ(dc.currentPosition(), (gdi::Point{10 + gdi::TextWidth(font, "Tower"), 40}));
}

// Escapement 900: what ran rightwards from the reference point now runs
// upwards from it, pixel for pixel the same picture turned a quarter.
TEST_F(TextTest, EscapementTurnsTheTextCounterClockwise) {
  LogFont font = Font(-22);
  const Bitmap flat = Draw(font, gdi::kTaBaseline, 20, 60, "Hig", 120, 120);
  font.escapement = font.orientation = 900;
  const Bitmap up = Draw(font, gdi::kTaBaseline, 60, 100, "Hig", 120, 120);
  // Text pixel (20 + i, 60 + j) lands on (60 + j, 100 - 1 - i).
  int off = 0;
  for (int j = -40; j < 40; ++j)
    for (int i = -20; i < 80; ++i) {
      const int a = gdi::GreenOf(flat.at(20 + i, 60 + j));
      const int b = gdi::GreenOf(up.at(60 + j, 99 - i));
      off += std::abs(a - b) > 8;
    }
  EXPECT_EQ(off, 0);
  EXPECT_GT(Ink(up), Ink(flat) * 9 / 10);

  // The first character is the lowest one.
  const Rect all = InkBounds(up);
  const Rect first = InkBounds(Draw(font, gdi::kTaBaseline, 60, 100, "H", 120, 120));
  EXPECT_EQ(first.bottom, all.bottom);
  EXPECT_GT(first.top, all.top + 5);
}

TEST_F(TextTest, OddEscapementsTurnAboutTheReferencePoint) {
  LogFont font = Font(-20);
  Bitmap probe(1, 1);
  DeviceContext dc(probe);
  dc.SelectFont(font);
  const int cx = dc.GetTextExtent("MMMM").cx;
  struct Row {
    int escapement;
    double dx, dy;  // direction of the baseline on the device
  };
  for (const Row& r : {Row{450, 0.7071, -0.7071}, Row{1800, -1, 0}, Row{2700, 0, 1},
                       Row{-900, 0, 1}, Row{3150, 0.7071, 0.7071}}) {
    SCOPED_TRACE(r.escapement);
    font.escapement = r.escapement;
    // Centre and baseline: the ink centres on the reference point.
    const Bitmap b = Draw(font, gdi::kTaCenter | gdi::kTaBaseline, 120, 60, "MMMM");
    const Rect ink = InkBounds(b);
    ASSERT_FALSE(ink.empty());
    // The middle of the glyphs lies half the cap height off the baseline,
    // on the upper side of the text.
    const double up = 0.35 * 20;
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 120 + up * r.dy, 3);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 60 - up * r.dx, 3);
    if (r.dx == 0) {
      EXPECT_NEAR(ink.height(), cx, 4);
    } else if (r.dy == 0) {
      EXPECT_NEAR(ink.width(), cx, 4);
    }
  }
}

TEST_F(TextTest, BoldIsWiderAndDarker) {
  for (const char* face : {text_test::kSans, text_test::kRegularOnly}) {
    SCOPED_TRACE(face);
    LogFont font = Font(-28, face);
    const Bitmap regular = Draw(font, 0, 5, 5, "Bold text");
    font.weight = 700;
    const Bitmap bold = Draw(font, 0, 5, 5, "Bold text");
    EXPECT_GT(InkBounds(bold).width(), InkBounds(regular).width());
    EXPECT_GT(Ink(bold), Ink(regular) * 5 / 4);
  }
}

TEST_F(TextTest, SyntheticItalicLeansToTheRight) {
  LogFont font = Font(-40, text_test::kRegularOnly);
  const Rect upright = InkBounds(Draw(font, gdi::kTaBaseline, 20, 60, "l"));
  font.italic = true;
  const Bitmap italic = Draw(font, gdi::kTaBaseline, 20, 60, "l");
  const Rect slanted = InkBounds(italic);
  // The stem's top row starts further right than its bottom row.
  const auto firstInk = [&](int y) {
    for (int x = 0; x < italic.width(); ++x)
      if (italic.at(x, y) != gdi::kWhite) return x;
    return -1;
  };
  EXPECT_GT(firstInk(slanted.top + 1), firstInk(slanted.bottom - 2) + 4);
  EXPECT_GT(slanted.width(), upright.width() + 4);
}

TEST_F(TextTest, UnderlineAndStrikeOutRunTheWholeWidth) {
  LogFont font = Font(-30);
  const gdi::TextMetrics m = gdi::GetTextMetrics(font);
  const int width = gdi::TextWidth(font, "iii");
  const auto fullRow = [&](const Bitmap& b, int y) {
    for (int x = 11; x < 10 + width - 1; ++x)
      if (gdi::GreenOf(b.at(x, y)) > 128) return false;
    return true;
  };
  const Bitmap plain = Draw(font, gdi::kTaBaseline, 10, 50, "iii");
  const int underRow = 50 + m.underlineTop;
  const int strikeRow = 50 - m.strikeOutTop;
  EXPECT_EQ(InkBounds(plain).bottom, 50);  // nothing below the baseline
  EXPECT_FALSE(fullRow(plain, strikeRow));

  font.underline = true;
  const Bitmap underlined = Draw(font, gdi::kTaBaseline, 10, 50, "iii");
  EXPECT_TRUE(fullRow(underlined, underRow));
  EXPECT_EQ(InkBounds(underlined).bottom, underRow + m.underlineThickness);
  EXPECT_EQ(InkBounds(underlined).left, 10);
  EXPECT_EQ(InkBounds(underlined).right, 10 + width);

  font.underline = false;
  font.strikeOut = true;
  const Bitmap struck = Draw(font, gdi::kTaBaseline, 10, 50, "iii");
  EXPECT_TRUE(fullRow(struck, strikeRow));
  EXPECT_EQ(InkBounds(struck).bottom, 50);
}

TEST_F(TextTest, TransparentModeLeavesTheBackground) {
  Bitmap bmp(120, 60, kYellow);
  DeviceContext dc(bmp);
  dc.SelectFont(Font(-24));
  dc.SetBkMode(gdi::BkMode::Transparent);
  dc.SetBkColor(gdi::Rgb(0, 0, 255));
  dc.TextOut(10, 10, "nun");
  // Above the x-height, inside the cell, nothing changed.
  for (int x = 10; x < 10 + dc.GetTextExtent("nun").cx; ++x) EXPECT_EQ(bmp.at(x, 12), kYellow);
  EXPECT_GT(Ink(bmp), Ink(Bitmap(120, 60, kYellow)));
}

TEST_F(TextTest, OpaqueModePaintsTheCellBox) {
  for (int escapement : {0, 900}) {
    SCOPED_TRACE(escapement);
    LogFont font = Font(-24);
    font.escapement = escapement;
    Bitmap bmp(120, 120, kYellow);
    DeviceContext dc(bmp);
    dc.SelectFont(font);
    dc.SetBkColor(gdi::Rgb(0, 0, 255));
    dc.SetTextColor(gdi::kWhite);
    dc.TextOut(30, 100, "nun");
    const gdi::Size extent = dc.GetTextExtent("nun");
    // Top-left alignment: the box runs along the baseline direction from
    // the reference point and across it downwards.
    const Rect box = escapement == 0 ? Rect{30, 100, 30 + extent.cx, 100 + extent.cy}
                                     : Rect{30, 100 - extent.cx, 30 + extent.cy, 100};
    EXPECT_EQ(InkBounds(bmp, kYellow), box.intersected(bmp.bounds()));
    const Rect corner = box.intersected(bmp.bounds());
    EXPECT_EQ(bmp.at(corner.left, corner.top), gdi::Rgb(0, 0, 255));
    EXPECT_EQ(bmp.at(corner.right - 1, corner.bottom - 1), gdi::Rgb(0, 0, 255));
  }
}

TEST_F(TextTest, GlyphEdgesBlendTheTextColourOverTheDestination) {
  Bitmap bmp(120, 60, gdi::Rgb(0, 0, 255));
  DeviceContext dc(bmp);
  dc.SelectFont(Font(-24));
  dc.SetBkMode(gdi::BkMode::Transparent);
  dc.SetTextColor(gdi::Rgb(255, 0, 0));
  dc.TextOut(10, 10, "Ovo");
  int partial = 0, full = 0;
  for (gdi::Color c : bmp.pixels()) {
    // Every pixel lies between the destination blue and the text red.
    EXPECT_EQ(gdi::GreenOf(c), 0);
    EXPECT_NEAR(gdi::RedOf(c) + gdi::BlueOf(c), 255, 1);
    partial += gdi::RedOf(c) > 20 && gdi::RedOf(c) < 235;
    full += c == gdi::Rgb(255, 0, 0);
  }
  EXPECT_GT(partial, 20);
  EXPECT_GT(full, 20);
}

TEST_F(TextTest, XorTextDrawnTwiceLeavesNoTrace) {
  Bitmap bmp(160, 60, kYellow);
  for (int x = 0; x < 160; x += 3) bmp.set(x, 20, gdi::kBlack);
  const Bitmap before = bmp;
  DeviceContext dc(bmp);
  LogFont font = Font(-30);
  font.underline = true;
  font.escapement = 100;
  dc.SelectFont(font);
  dc.SetBkMode(gdi::BkMode::Transparent);
  dc.SetROP2(gdi::Rop2::XorPen);
  dc.SetTextColor(gdi::Rgb(0, 0, 255));
  dc.TextOut(10, 10, "WAVE");
  ASSERT_GT(Differences(bmp, before), 50);
  // Pixels are either untouched or wholly inverted: no blending under XOR.
  for (std::size_t i = 0; i < bmp.pixels().size(); ++i) {
    const gdi::Color c = bmp.pixels()[i];
    EXPECT_TRUE(c == before.pixels()[i] || c == (before.pixels()[i] ^ gdi::Rgb(0, 0, 255)));
  }
  dc.TextOut(10, 10, "WAVE");
  EXPECT_EQ(bmp, before);
}

TEST_F(TextTest, ClipRegionAndBitmapEdgesCutTheText) {
  const LogFont font = Font(-40);
  // On a big picture, then on a small one that sees only part of it.
  const Bitmap big = Draw(font, 0, 30, 20, "Clip me", 300, 100);
  Bitmap small(60, 30, gdi::kWhite);
  DeviceContext dc(small);
  dc.SelectFont(font);
  dc.SetBkMode(gdi::BkMode::Transparent);
  const gdi::Region clip = gdi::Region::FromRect(0, 0, 40, 30);
  dc.SelectClipRgn(&clip);
  dc.TextOut(30 - 50, 20 - 40, "Clip me");
  int off = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) {
      const gdi::Color expected = x < 40 ? big.at(x + 50, y + 40) : gdi::kWhite;
      off += small.at(x, y) != expected;
    }
  EXPECT_EQ(off, 0);
  EXPECT_GT(Ink(small), 0);
  EXPECT_TRUE(dc.damage().right <= 40);

  // Far outside the picture nothing happens (and nothing breaks).
  const Bitmap before = small;
  dc.TextOut(-100000, 5, "far away");
  dc.TextOut(5, 1 << 30, "far away");
  EXPECT_EQ(small, before);
}

TEST_F(TextTest, EmptyTextDrawsNothingEvenOpaque) {
  Bitmap bmp(40, 40, kYellow);
  DeviceContext dc(bmp);
  dc.SelectFont(Font(-20));
  dc.SetBkColor(gdi::kBlack);
  dc.TextOut(5, 5, "");
  EXPECT_EQ(bmp, Bitmap(40, 40, kYellow));
  EXPECT_TRUE(dc.damage().empty());
}

TEST_F(TextTest, UnknownFaceDrawsInTheDesktopSans) {
  const Bitmap unknown = Draw(Font(-20, "No Such Face 1234"), 0, 5, 5, "Fallback");
  EXPECT_GT(Ink(unknown), 0);
  EXPECT_EQ(unknown, Draw(Font(-20, "sans-serif"), 0, 5, 5, "Fallback"));
}

TEST_F(TextTest, HighBytesDrawWindows1252Characters) {
  const LogFont font = Font(-30);
  // e acute: the advance of e, with an accent above its x-height.
  EXPECT_EQ(gdi::TextWidth(font, "\xe9"), gdi::TextWidth(font, "e"));
  const Rect e = InkBounds(Draw(font, gdi::kTaBaseline, 10, 50, "e"));
  const Rect acute = InkBounds(Draw(font, gdi::kTaBaseline, 10, 50, "\xe9"));
  EXPECT_LT(acute.top, e.top - 3);
  // 0x80 is the euro sign, not a missing glyph like the undefined 0x81.
  EXPECT_NE(Draw(font, 0, 10, 10, "\x80"), Draw(font, 0, 10, 10, "\x81"));
}

// The font cache is shared by the whole process; contexts on other threads
// may use it at the same time.
TEST_F(TextTest, ContextsOnSeveralThreadsDrawAlike) {
  LogFont font = Font(-18);
  font.escapement = 300;
  const Bitmap expected = Draw(font, 0, 10, 60, "Threads", 120, 80);
  std::vector<Bitmap> results(4);
  std::vector<std::thread> threads;
  for (Bitmap& result : results)
    threads.emplace_back([&result, font] {
      for (int size = 10; size < 40; ++size) {
        LogFont other = font;
        other.height = -size;
        result = Draw(other, 0, 10, 60, "Threads", 120, 80);
      }
      result = Draw(font, 0, 10, 60, "Threads", 120, 80);
    });
  for (std::thread& t : threads) t.join();
  for (const Bitmap& result : results) EXPECT_EQ(result, expected);
}

}  // namespace
