// Blits at the edges of their bitmaps, overlapping blits within one bitmap,
// pattern operations and mirroring stretches.
#include <gtest/gtest.h>

#include "platform/gdi/dc.h"

namespace {

using gdi::Bitmap;
using gdi::Color;
using gdi::DeviceContext;
using gdi::Rop3;

// Every pixel distinct: (x, y) holds x + 256 y.
Bitmap Numbered(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.set(x, y, static_cast<Color>(x + 256 * y));
  return b;
}

TEST(BitBlt, SourcePartlyOutsideCopiesOnlyTheOverlap) {
  const Bitmap src = Numbered(10, 8);
  Bitmap dst(20, 20, gdi::kWhite);
  DeviceContext dc(dst);
  dc.BitBlt(4, 3, 10, 10, src, -2, 5, Rop3::SrcCopy);  // source rows 5..7, columns 0..7
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool copied = x >= 6 && x < 14 && y >= 3 && y < 6;
      const Color want = copied ? src.at(x - 6, y - 3 + 5) : gdi::kWhite;
      ASSERT_EQ(dst.at(x, y), want) << x << "," << y;
    }
  EXPECT_EQ(dc.damage(), (gdi::Rect{6, 3, 14, 6}));
}

TEST(BitBlt, OverlappingMovesWithinOneBitmapReadTheOriginalPixels) {
  const Bitmap original = Numbered(16, 12);
  struct Move {
    int dx, dy, sx, sy;
  };
  for (const Move m : {Move{3, 2, 0, 0}, Move{0, 0, 3, 2}, Move{2, 0, 0, 0}, Move{0, 3, 0, 0},
                       Move{-1, 1, 0, 0}}) {
    for (Rop3 op : {Rop3::SrcCopy, Rop3::SrcInvert}) {
      Bitmap b = original;
      Bitmap expected = original;
      DeviceContext self(b), other(expected);
      self.BitBlt(m.dx, m.dy, 12, 9, b, m.sx, m.sy, op);
      other.BitBlt(m.dx, m.dy, 12, 9, original, m.sx, m.sy, op);
      EXPECT_EQ(b, expected) << m.dx << "," << m.dy << " from " << m.sx << "," << m.sy;
    }
  }
}

TEST(BitBlt, ClipRegionAndNegativeExtents) {
  const Bitmap src = Numbered(8, 8);
  Bitmap dst(8, 8, gdi::kWhite);
  DeviceContext dc(dst);
  const gdi::Region clip = gdi::Region::FromRect(0, 0, 4, 8);
  dc.SelectClipRgn(&clip);
  dc.BitBlt(8, 8, -8, -8, src, 8, 8, Rop3::SrcCopy);  // same as (0, 0, 8, 8) from (0, 0)
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(dst.at(x, y), x < 4 ? src.at(x, y) : gdi::kWhite);
}

TEST(PatBlt, InvertingTwiceRestoresAndPatternOperationsUseTheBrush) {
  const Bitmap original = Numbered(12, 10);
  Bitmap b = original;
  DeviceContext dc(b);
  dc.PatBlt(2, 2, 5, 5, Rop3::DstInvert);
  EXPECT_EQ(b.at(3, 3), ~original.at(3, 3) & 0xFFFFFF);
  dc.PatBlt(7, 7, -5, -5, Rop3::DstInvert);  // the same rectangle, given from its far corner
  EXPECT_EQ(b, original);
  dc.SelectBrush(gdi::Brush::Solid(0x00FF00));
  dc.PatBlt(0, 0, 12, 10, Rop3::PatInvert);
  EXPECT_EQ(b.at(5, 6), original.at(5, 6) ^ 0x00FF00);
  dc.PatBlt(0, 0, 12, 10, static_cast<Rop3>(0x000A0329));  // PSna: D and not P
  EXPECT_EQ(b.at(5, 6), (original.at(5, 6) ^ 0x00FF00) & 0xFF00FF);
}

TEST(BitBlt, OperationsWithPatternAndSourceCombineAllThree) {
  Bitmap src(4, 1, 0x0F0F0F), dst(4, 1, 0x3C3C3C);
  DeviceContext dc(dst);
  dc.SelectBrush(gdi::Brush::Solid(0x00FF00));
  dc.BitBlt(0, 0, 4, 1, src, 0, 0, Rop3::MergeCopy);  // P and S
  EXPECT_EQ(dst.at(0, 0), 0x000F00u);
  dc.BitBlt(0, 0, 4, 1, src, 0, 0, static_cast<Rop3>(0x00B8074A));  // PSDPxax
  // Where S is set the destination stays, elsewhere the pattern shows.
  EXPECT_EQ(dst.at(1, 0), (0x000F00u & 0x0F0F0Fu) | (0x00FF00u & ~0x0F0F0Fu));
}

TEST(StretchBlt, NegativeExtentsMirrorAndFlip) {
  const Bitmap src = Numbered(6, 4);
  Bitmap mirrored(6, 4), flipped(6, 4), both(6, 4), twice(6, 4);
  DeviceContext m(mirrored), f(flipped), b(both), t(twice);
  m.StretchBlt(6, 0, -6, 4, src, 0, 0, 6, 4, Rop3::SrcCopy);
  f.StretchBlt(0, 0, 6, 4, src, 0, 4, 6, -4, Rop3::SrcCopy);
  b.StretchBlt(6, 4, -6, -4, src, 0, 0, 6, 4, Rop3::SrcCopy);
  t.StretchBlt(6, 4, -6, -4, src, 6, 4, -6, -4, Rop3::SrcCopy);  // mirrored twice: a copy
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      ASSERT_EQ(mirrored.at(x, y), src.at(5 - x, y));
      ASSERT_EQ(flipped.at(x, y), src.at(x, 3 - y));
      ASSERT_EQ(both.at(x, y), src.at(5 - x, 3 - y));
      ASSERT_EQ(twice.at(x, y), src.at(x, y));
    }
}

TEST(StretchBlt, MirroringInPlaceUsesTheOriginalPixels) {
  const Bitmap original = Numbered(9, 3);
  Bitmap b = original;
  DeviceContext dc(b);
  dc.StretchBlt(9, 0, -9, 3, b, 0, 0, 9, 3, Rop3::SrcCopy);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 9; ++x) ASSERT_EQ(b.at(x, y), original.at(8 - x, y));
}

TEST(StretchBlt, ShrinkModesKeepDarkOrLightOrOnePixel) {
  Bitmap src(4, 1);
  src.set(0, 0, 0x101010);
  src.set(1, 0, 0xF0F0F0);
  src.set(2, 0, 0x0000FF);
  src.set(3, 0, 0x00FF00);
  struct Row {
    gdi::StretchMode mode;
    Color left, right;
  };
  for (const Row r : {Row{gdi::StretchMode::BlackOnWhite, 0x101010, 0x000000},
                      Row{gdi::StretchMode::WhiteOnBlack, 0xF0F0F0, 0x00FFFF},
                      Row{gdi::StretchMode::ColorOnColor, 0xF0F0F0, 0x00FF00}}) {
    Bitmap dst(2, 1);
    DeviceContext dc(dst);
    dc.SetStretchBltMode(r.mode);
    dc.StretchBlt(0, 0, 2, 1, src, 0, 0, 4, 1, Rop3::SrcCopy);
    EXPECT_EQ(dst.at(0, 0), r.left);
    EXPECT_EQ(dst.at(1, 0), r.right);
  }
}

TEST(StretchBlt, SourceOutsideItsBitmapLeavesTheDestination) {
  const Bitmap src = Numbered(4, 4);
  Bitmap dst(8, 8, gdi::kWhite);
  DeviceContext dc(dst);
  dc.StretchBlt(0, 0, 8, 8, src, 2, 2, 4, 4, Rop3::SrcCopy);  // only the top-left 2x2 exists
  EXPECT_EQ(dst.at(0, 0), src.at(2, 2));
  EXPECT_EQ(dst.at(3, 3), src.at(3, 3));
  EXPECT_EQ(dst.at(4, 4), gdi::kWhite);
  EXPECT_EQ(dst.at(7, 0), gdi::kWhite);
}

}  // namespace
