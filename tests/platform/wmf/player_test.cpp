// Small metafiles written here with known content, played 1:1 (a frame of
// 0..100 onto 100 x 100 pixels) or scaled, and checked pixel by pixel.
#include <gtest/gtest.h>

#include "metafile_builder.h"

namespace {

using wmftest::Dword;
using wmftest::MetafileBuilder;
using wmftest::Words;
namespace r = wmf;

// Colours hold red in the low byte and blue in the high one, the reverse of the usual RRGGBB
// notation.
constexpr gdi::Color kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;
// Raster operation codes of 32 bits. Records store them low word first, which is why the tests
// pass them through Dword().
constexpr std::uint32_t kBlackness = 0x00000042, kPatCopy = 0x00F00021, kSrcCopy = 0x00CC0020;

// Logical units 0..100 land on pixels 0..100: the frame's first and last
// units span the destination.
MetafileBuilder OneToOne() {
  // Map mode 8 is the anisotropic one, in which the window and viewport extents set the scale of
  // both axes freely. The window matches the bounding box, so both describe the same frame.
  MetafileBuilder b;
  b.placeable(0, 0, 101, 101, 96).add(r::kSetMapMode, {8}).add(r::kSetWindowOrg, {0, 0}).add(r::kSetWindowExt, {101, 101});
  return b;
}

// Style 0 is a solid brush. The colour takes two words, and the last word, the hatch, has no
// meaning for this style.
std::vector<int> SolidBrush(gdi::Color c) { return Words({{0}, Dword(c), {0}}); }
// Records store a rectangle backwards, as bottom, right, top, left. Tests can write it in the
// usual order through this helper.
std::vector<int> Box(int l, int t, int r, int b) { return {b, r, t, l}; }

// The right and bottom edges of `area` are left out, so {12, 0, 13, 25} is the single column 12.
int CountColor(const gdi::Bitmap& bmp, gdi::Color c, const gdi::Rect& area) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += bmp.at(x, y) == c;
  return n;
}

TEST(Records, RectangleTakesInItsLastLogicalRowAndColumn) {
  auto b = OneToOne();
  b.add(r::kCreateBrushIndirect, SolidBrush(kRed)).add(r::kSelectObject, {0}).add(r::kRectangle, Box(10, 10, 20, 20));
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100);
  EXPECT_EQ(bmp.at(10, 10), gdi::kBlack);
  EXPECT_EQ(bmp.at(19, 19), gdi::kBlack);
  EXPECT_EQ(bmp.at(15, 15), kRed);
  EXPECT_EQ(bmp.at(20, 20), gdi::kWhite);
  EXPECT_EQ(bmp.at(9, 15), gdi::kWhite);
  // The shape covers pixels 10 to 19 both ways. The default black pen takes the outermost ring,
  // which leaves 11 to 18 for the brush.
  EXPECT_EQ(CountColor(bmp, kRed, bmp.bounds()), 8 * 8);
}

TEST(Records, NewObjectsTakeTheLowestFreeSlot) {
  auto b = OneToOne();
  // If new objects were appended instead, the green brush would land in slot 2, and selecting the
  // emptied slot 0 would be skipped.
  b.add(r::kCreatePenIndirect, Words({{0, 1, 0}, Dword(kRed)}))   // slot 0
      .add(r::kCreateBrushIndirect, SolidBrush(kBlue))             // slot 1
      .add(r::kDeleteObject, {0})
      .add(r::kCreateBrushIndirect, SolidBrush(kGreen))            // slot 0 again
      .add(r::kSelectObject, {0})
      .add(r::kRectangle, Box(10, 10, 30, 30));
  wmf::PlayResult result;
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100, &result);
  EXPECT_EQ(result.skipped, 0u) << result.firstProblem;
  EXPECT_EQ(bmp.at(20, 20), kGreen);
}

TEST(Records, RestoreDcRelativeAndAbsolute) {
  auto b = OneToOne();
  // A negative argument counts back from the newest saved state, a positive one names a level. -1
  // therefore returns to level 2 and uses it up, and 1 then returns to level 1 and leaves nothing
  // saved, so the last record must fail.
  b.add(r::kCreateBrushIndirect, SolidBrush(kRed))
      .add(r::kCreateBrushIndirect, SolidBrush(kBlue))
      .add(r::kSaveDc, {})                  // level 1: white brush
      .add(r::kSelectObject, {0})
      .add(r::kSaveDc, {})                  // level 2: red brush
      .add(r::kSelectObject, {1})
      .add(r::kSetWindowOrg, {0, -40})      // moves drawing 40 right
      .add(r::kRectangle, Box(0, 0, 10, 10))   // blue at x 40
      .add(r::kRestoreDc, {-1})
      .add(r::kRectangle, Box(0, 20, 10, 30))  // red at x 0
      .add(r::kRestoreDc, {1})
      .add(r::kRectangle, Box(0, 40, 10, 50))  // white at x 0
      .add(r::kRestoreDc, {1});                 // nothing left to restore
  wmf::PlayResult result;
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100, &result);
  EXPECT_EQ(bmp.at(45, 5), kBlue);
  // Red at x 5 shows that the restore brought back the window origin along with the brush.
  // Otherwise the box would be 40 pixels further right.
  EXPECT_EQ(bmp.at(5, 25), kRed);
  EXPECT_EQ(bmp.at(5, 45), gdi::kWhite);
  // White inside the box looks the same as the untouched page, so the outline is what shows that
  // the third rectangle was drawn.
  EXPECT_EQ(bmp.at(0, 40), gdi::kBlack);
  EXPECT_EQ(result.skipped, 1u);
  EXPECT_NE(result.firstProblem.find("RestoreDC"), std::string::npos);
}

TEST(Records, ViewportOriginAndExtentMoveAndScale) {
  auto b = OneToOne();
  // A viewport extent of 202 over a window extent of 101 doubles the scale, and the origin is
  // added after that.
  b.add(r::kSetViewportOrg, {20, 20}).add(r::kSetViewportExt, {202, 202}).add(r::kRectangle, Box(5, 5, 10, 10));
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100);
  EXPECT_EQ(bmp.at(30, 30), gdi::kBlack);   // (5, 5) * 2 + 20
  EXPECT_EQ(bmp.at(38, 38), gdi::kBlack);   // (9, 9) * 2 + 20
  EXPECT_EQ(bmp.at(34, 34), gdi::kWhite);
  // The box ends at its last unit, 9, which maps to 38. Scaling the edge 10 to 40 and stepping
  // back one pixel would wrongly paint 39 as well.
  EXPECT_EQ(bmp.at(39, 39), gdi::kWhite);
  // Doubled but not moved, the box would start at this pixel.
  EXPECT_EQ(bmp.at(10, 10), gdi::kWhite);
}

TEST(Records, PenWidthScalesWithTheMapping) {
  auto b = OneToOne();
  // The line runs across at y 50, from x 10 to 90, since positions are stored y first. Counting
  // black pixels down one column near its middle gives the pen's width, away from the line ends.
  b.add(r::kCreatePenIndirect, Words({{0, 3, 0}, Dword(gdi::kBlack)}))
      .add(r::kSelectObject, {0})
      .add(r::kMoveTo, {50, 10})
      .add(r::kLineTo, {50, 90});
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 200, 200);  // twice the frame
  // Three units at twice the scale make 6 pixels.
  EXPECT_EQ(CountColor(bmp, gdi::kBlack, {100, 0, 101, 200}), 6);
  // Three units at a quarter of the scale are less than one pixel, and a pen must not vanish.
  const gdi::Bitmap small = wmftest::Play(b.bytes(), 25, 25);   // a quarter: still one pixel
  EXPECT_EQ(CountColor(small, gdi::kBlack, {12, 0, 13, 25}), 1);
}

// A one-pixel pen dashes with a plain dash style only: PS_ALTERNATE (8) and
// styles with end-cap or join bits draw solid from CreatePenIndirect.
TEST(Records, PenStylesThatDrawSolid) {
  // Draws one line with the given pen style and returns its number of black pixels. A dashed line
  // leaves gaps, so it scores lower than a solid one.
  auto ink = [](int style) {
    auto b = OneToOne();
    b.add(r::kCreatePenIndirect, Words({{style, 1, 0}, Dword(gdi::kBlack)}))
        .add(r::kSelectObject, {0})
        .add(r::kMoveTo, {50, 10})  // y, x
        .add(r::kLineTo, {50, 90});
    const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 101, 101);
    return CountColor(bmp, gdi::kBlack, bmp.bounds());
  };
  const int solid = ink(0);
  // Guards the comparisons below: if nothing were drawn, no style could count fewer pixels and the
  // solid rows would pass for no reason.
  EXPECT_GT(solid, 70);
  // Styles 1 and 2 occur both plain and with 0x2200 added, so the extra bits alone decide between
  // dashed and solid.
  const struct {
    int style;
    bool dashed;
  } rows[] = {{1, true}, {2, true}, {8, false}, {0x2201, false}, {0x2202, false}};
  for (const auto& row : rows)
    EXPECT_EQ(ink(row.style) < solid, row.dashed) << "style " << std::hex << row.style;
}

TEST(Records, HatchBackgroundFollowsTheBackgroundMode) {
  // The page is painted black first, so gaps the brush leaves alone can be told from both the red
  // background and the blue lines. The null pen keeps an outline out of the counts.
  const auto hatched = [](int mode) {
    auto b = OneToOne();
    b.add(r::kPatBlt, Words({Dword(kBlackness), {101, 101, 0, 0}}))
        .add(r::kSetBkMode, {mode})
        .add(r::kSetBkColor, Dword(kRed))
        .add(r::kCreateBrushIndirect, Words({{2}, Dword(kBlue), {0}}))   // horizontal hatch
        .add(r::kSelectObject, {0})
        .add(r::kCreatePenIndirect, Words({{5, 0, 0}, Dword(0)}))      // null pen
        .add(r::kSelectObject, {1})
        .add(r::kRectangle, Box(0, 0, 100, 100));
    return wmftest::Play(b.bytes(), 100, 100);
  };
  // Background mode 2 is opaque and 1 is transparent.
  const gdi::Bitmap opaque = hatched(2), transparent = hatched(1);
  int lines = 0;
  for (int y = 0; y < 16; ++y) lines += opaque.at(50, y) == kBlue;
  // The hatch repeats every 8 rows, so 16 rows hold two lines.
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(CountColor(opaque, kRed, {0, 0, 16, 16}) + CountColor(opaque, kBlue, {0, 0, 16, 16}), 256);
  EXPECT_EQ(CountColor(transparent, kRed, transparent.bounds()), 0);
  // Two lines of 16 pixels are blue, and the other 224 pixels keep the black painted before.
  EXPECT_EQ(CountColor(transparent, gdi::kBlack, {0, 0, 16, 16}), 256 - 32);
}

TEST(Records, SetPixelAndPatBlt) {
  auto b = OneToOne();
  b.add(r::kCreateBrushIndirect, SolidBrush(kGreen))
      .add(r::kSelectObject, {0})
      .add(r::kPatBlt, Words({Dword(kPatCopy), {10, 20, 30, 40}}))  // h, w, y, x
      .add(r::kSetPixel, Words({Dword(kRed), {5, 7}}));               // colour, y, x
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100);
  EXPECT_EQ(bmp.at(7, 5), kRed);
  // The block covers x 40 to 59 and y 30 to 39. Unlike a rectangle it has no outline, so its full
  // area is green.
  EXPECT_EQ(CountColor(bmp, kGreen, bmp.bounds()), 20 * 10);
  EXPECT_EQ(bmp.at(40, 30), kGreen);
  EXPECT_EQ(bmp.at(59, 39), kGreen);
}

TEST(Records, PolyPolygonFillModes) {
  // The record holds the number of polygons, the point count of each, then the points with x
  // first. A square from 10 to 90 surrounds one from 30 to 70, both listed in the same turning
  // direction.
  const auto play = [](int mode) {
    auto b = OneToOne();
    b.add(r::kCreateBrushIndirect, SolidBrush(kBlue))
        .add(r::kSelectObject, {0})
        .add(r::kSetPolyFillMode, {mode})
        .add(r::kPolyPolygon, {2, 4, 4, 10, 10, 90, 10, 90, 90, 10, 90, 30, 30, 70, 30, 70, 70, 30, 70});
    return wmftest::Play(b.bytes(), 100, 100);
  };
  const gdi::Bitmap alternate = play(1), winding = play(2);
  EXPECT_EQ(alternate.at(20, 20), kBlue);
  // A ray from the centre crosses two edges. An even number is outside in alternate mode, while in
  // winding mode the two turns add up to 2, which is inside.
  EXPECT_EQ(alternate.at(50, 50), gdi::kWhite);  // the hole
  EXPECT_EQ(alternate.at(30, 50), gdi::kBlack);  // the inner outline
  EXPECT_EQ(winding.at(50, 50), kBlue);          // same turning: no hole
}

// Joins word parameters and raw bytes for addBytes(). Words go low byte first, and negative ones
// keep their 16-bit pattern: -30 becomes E2 FF.
std::vector<std::uint8_t> RecordBytes(const std::vector<int>& words, const std::vector<std::uint8_t>& tail) {
  std::vector<std::uint8_t> out;
  for (int w : words) {
    out.push_back(static_cast<std::uint8_t>(w));
    out.push_back(static_cast<std::uint8_t>(w >> 8));
  }
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

const std::vector<gdi::Color> kQuad = {kRed, kGreen, kBlue, gdi::kBlack};  // top row first

TEST(Records, StretchDibitsStretchesBottomUpAndTopDownBitmaps) {
  // Dib24 stores the same picture in either row order, so both rounds must give the same result.
  for (bool topDown : {false, true}) {
    auto b = OneToOne();
    // After the raster operation come the colour usage, source height, width, y and x, then
    // destination height, width, y and x. Each of the four source pixels grows to 10 x 10.
    b.addBytes(r::kStretchDib,
               RecordBytes(Words({Dword(kSrcCopy), {0, 2, 2, 0, 0, 20, 20, 10, 10}}), wmftest::Dib24(2, 2, kQuad, topDown)));
    wmf::PlayResult result;
    const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100, &result);
    EXPECT_EQ(result.skipped, 0u) << result.firstProblem;
    EXPECT_EQ(bmp.at(10, 10), kRed) << topDown;
    EXPECT_EQ(bmp.at(29, 10), kGreen);
    EXPECT_EQ(bmp.at(10, 29), kBlue);
    EXPECT_EQ(bmp.at(29, 29), gdi::kBlack);
    EXPECT_EQ(bmp.at(30, 30), gdi::kWhite);
    EXPECT_EQ(CountColor(bmp, kRed, bmp.bounds()), 100);
  }
}

TEST(Records, StretchDibitsSourceRowsCountFromTheBottom) {
  auto b = OneToOne();
  // The bottom row of the bitmap (blue, black) only.
  b.addBytes(r::kStretchDib,
             RecordBytes(Words({Dword(kSrcCopy), {0, 1, 2, 0, 0, 10, 20, 0, 0}}), wmftest::Dib24(2, 2, kQuad)));
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100);
  EXPECT_EQ(bmp.at(5, 5), kBlue);
  EXPECT_EQ(bmp.at(15, 5), gdi::kBlack);
}

TEST(Records, DibBitBltAndDibStretchBlt) {
  auto b = OneToOne();
  // Source rows count from the top in these two records, unlike in kStretchDib: y 0 and x 1 select
  // the green pixel of the upper row.
  b.addBytes(r::kDibBitBlt, RecordBytes(Words({Dword(kSrcCopy), {0, 0, 2, 2, 50, 50}}), wmftest::Dib24(2, 2, kQuad)))
      .addBytes(r::kDibStretchBlt,
                RecordBytes(Words({Dword(kSrcCopy), {1, 1, 0, 1, 10, 10, 0, 0}}), wmftest::Dib24(2, 2, kQuad)));
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100);
  EXPECT_EQ(bmp.at(50, 50), kRed);
  EXPECT_EQ(bmp.at(51, 51), gdi::kBlack);
  EXPECT_EQ(CountColor(bmp, kGreen, {0, 0, 10, 10}), 100);  // source pixel (1, 0)
  // Without a bitmap the record is a pattern operation.
  auto p = OneToOne();
  // This form has one word more than the one with a bitmap, a filler between the source position
  // and the 5 x 5 destination size.
  p.add(r::kDibStretchBlt, Words({Dword(kBlackness), {0, 0, 0, 0, 0, 5, 5, 0, 0}}));
  EXPECT_EQ(CountColor(wmftest::Play(p.bytes(), 100, 100), gdi::kBlack, {0, 0, 100, 100}), 25);
}

TEST(Records, DibPatternBrushTilesFromTheDeviceOrigin) {
  std::vector<gdi::Color> tile(64, kBlue);
  // One red pixel in the corner of the 8 x 8 tile marks where every repeat begins.
  tile[0] = kRed;
  auto b = OneToOne();
  b.addBytes(r::kDibCreatePatternBrush, RecordBytes({5, 0}, wmftest::Dib24(8, 8, tile)))
      .add(r::kSelectObject, {0})
      .add(r::kPatBlt, Words({Dword(kPatCopy), {100, 100, 0, 0}}));
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100);
  EXPECT_EQ(bmp.at(0, 0), kRed);
  EXPECT_EQ(bmp.at(8, 16), kRed);
  EXPECT_EQ(bmp.at(9, 16), kBlue);
  // Repeats start at 0, 8, and so on up to 96, which makes 13 along each axis, the last of them
  // cut off by the edge.
  EXPECT_EQ(CountColor(bmp, kRed, bmp.bounds()), 13 * 13);
}

TEST(Records, ClipRectangles) {
  auto b = OneToOne();
  b.add(r::kIntersectClipRect, Box(0, 0, 50, 100))
      .add(r::kExcludeClipRect, Box(10, 10, 20, 20))
      .add(r::kPatBlt, Words({Dword(kBlackness), {100, 100, 0, 0}}));
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100);
  // Clip rectangles leave out their right and bottom edges: 50 x 100 pixels remain, less the 10 x
  // 10 hole.
  EXPECT_EQ(CountColor(bmp, gdi::kBlack, bmp.bounds()), 50 * 100 - 100);
  EXPECT_EQ(bmp.at(15, 15), gdi::kWhite);
  EXPECT_EQ(bmp.at(60, 15), gdi::kWhite);
}

TEST(Records, RegionsFillAndClip) {
  // One scan: rows 10..20, columns 10..30 and 40..50.
  const std::vector<int> region = {0, 6, 0, 0, 0, 1, 6, 10, 10, 50, 20, 4, 10, 20, 10, 30, 40, 50, 4};
  auto b = OneToOne();
  // The region takes slot 0 and the brush slot 1. Regions share the object table with pens and
  // brushes, so kFillRegion names both by slot.
  b.add(r::kCreateRegion, region)
      .add(r::kCreateBrushIndirect, SolidBrush(kRed))
      .add(r::kFillRegion, {0, 1})
      .add(r::kSelectClipRegion, {0})
      .add(r::kPatBlt, Words({Dword(kBlackness), {100, 100, 0, 0}}));
  wmf::PlayResult result;
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100, &result);
  EXPECT_EQ(result.skipped, 0u) << result.firstProblem;
  // Ten rows of 20 + 10 columns. The black goes through the region as a clip and so covers the
  // same pixels as the red fill.
  EXPECT_EQ(CountColor(bmp, gdi::kBlack, bmp.bounds()), 10 * 30);
  EXPECT_EQ(bmp.at(35, 15), gdi::kWhite);
}

TEST(Records, TextOutDrawsInTheTextColour) {
  // Five words for height, width, escapement, orientation and weight, then eight single-byte
  // fields packed into four words. A negative height gives the size of the characters without the
  // extra space above them.
  std::vector<int> font = {-30, 0, 0, 0, 400, 0, 0, 0, 0};
  const char* face = "Arial";
  // Six bytes take in the zero that ends the name.
  std::vector<std::uint8_t> faceBytes(face, face + 6);
  auto b = OneToOne();
  b.addBytes(r::kCreateFontIndirect, RecordBytes(font, faceBytes))
      .add(r::kSelectObject, {0})
      .add(r::kSetTextColor, Dword(kRed))
      .add(r::kSetBkMode, {1})
      .add(r::kTextOut, {1, 'H', 20, 10});  // count, "H", y, x
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100);
  // The limits are loose because the exact shape of the letter depends on the font in use.
  EXPECT_GT(CountColor(bmp, kRed, {10, 20, 40, 55}), 20);
  // The text position is the top of the line, so the rows above y 20 stay clear, with two rows
  // allowed for smoothing or rounding.
  EXPECT_EQ(CountColor(bmp, kRed, {0, 0, 100, 18}), 0);
}

TEST(Records, ExtTextOutOpaqueAndClipped) {
  auto b = OneToOne();
  // The rectangle is stored left, top, right, bottom here, not reversed as in Box(). Both letters
  // share one word, the first in its low byte.
  b.add(r::kSetBkColor, Dword(kGreen))
      .add(r::kSetTextColor, Dword(kRed))
      // y, x, count, options (opaque | clipped), rectangle, "HH"
      .add(r::kExtTextOut, {0, 0, 2, 6, 0, 0, 10, 10, 'H' | ('H' << 8)});
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100);
  EXPECT_GT(CountColor(bmp, kGreen, {0, 0, 10, 10}), 0);
  // The opaque option fills the whole rectangle, so each of its pixels is either background or
  // letter.
  EXPECT_EQ(CountColor(bmp, gdi::kWhite, {0, 0, 10, 10}), 0);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (x >= 10 || y >= 10) {
        // A fatal check stops at the first stray pixel instead of reporting up to 9900 of them.
        ASSERT_EQ(bmp.at(x, y), gdi::kWhite) << x << "," << y;
      }
}

TEST(Records, PlainMetafileTakesItsFrameFromTheWindow) {
  MetafileBuilder b;
  // There is neither a bounding box nor a map mode record. The window origin of 100 puts unit 110
  // on pixel 10.
  b.add(r::kSetWindowOrg, {100, 100}).add(r::kSetWindowExt, {101, 101}).add(r::kRectangle, Box(110, 110, 120, 120));
  std::string error;
  const auto mf = wmf::ParseMetafile(b.bytes(), error);
  ASSERT_TRUE(mf) << error;
  EXPECT_FALSE(mf->placeable);
  EXPECT_EQ(mf->naturalSize(), (gdi::Size{101, 101}));
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100);
  EXPECT_EQ(bmp.at(10, 10), gdi::kBlack);
  EXPECT_EQ(bmp.at(19, 19), gdi::kBlack);
  EXPECT_EQ(bmp.at(20, 20), gdi::kWhite);
}

TEST(Records, CallerStateAndClipSurvivePlayback) {
  auto b = OneToOne();
  // Changes the pen, the drawing mode and the clip without restoring them, so the player has to
  // undo all three. The black fill comes before the metafile's own clip, which leaves the caller's
  // clip as its one limit.
  b.add(r::kCreatePenIndirect, Words({{0, 9, 0}, Dword(kGreen)}))
      .add(r::kSelectObject, {0})
      .add(r::kSetRop2, {7})
      .add(r::kPatBlt, Words({Dword(kBlackness), {100, 100, 0, 0}}))
      .add(r::kIntersectClipRect, Box(0, 0, 20, 20));
  gdi::Bitmap bmp(100, 100);
  // wmftest::Play makes its own device context, so the state to be checked needs one set up here.
  gdi::DeviceContext dc(bmp);
  dc.SelectPen(gdi::Pen::Solid(5, kRed));
  const gdi::Region left = gdi::Region::FromRect(0, 0, 50, 100);
  dc.SelectClipRgn(&left);
  std::string error;
  const auto mf = wmf::ParseMetafile(b.bytes(), error);
  ASSERT_TRUE(mf) << error;
  wmf::PlayMetafile(*mf, dc, {0, 0, 100, 100});
  // The metafile asks for the full width, but the caller's clip keeps the black to the left 50
  // columns.
  EXPECT_EQ(CountColor(bmp, gdi::kBlack, bmp.bounds()), 50 * 100);
  EXPECT_EQ(dc.pen(), gdi::Pen::Solid(5, kRed));
  EXPECT_EQ(dc.rop2(), gdi::Rop2::CopyPen);
  ASSERT_TRUE(dc.clipRegion());
  EXPECT_EQ(*dc.clipRegion(), left);
}

TEST(Records, DestinationOffsetAndMirroring) {
  auto b = OneToOne();
  b.add(r::kCreateBrushIndirect, SolidBrush(kRed)).add(r::kSelectObject, {0}).add(r::kRectangle, Box(0, 0, 10, 10));
  std::string error;
  // The parsed metafile is const and played twice below, so the first playback cannot change what
  // the second one draws.
  const auto mf = wmf::ParseMetafile(b.bytes(), error);
  ASSERT_TRUE(mf) << error;
  gdi::Bitmap bmp(200, 100);
  gdi::DeviceContext dc(bmp);
  wmf::PlayMetafile(*mf, dc, {100, 0, 200, 100});
  EXPECT_EQ(bmp.at(105, 5), kRed);
  EXPECT_EQ(CountColor(bmp, kRed, {0, 0, 100, 100}), 0);
  gdi::Bitmap flipped(100, 100);
  gdi::DeviceContext fdc(flipped);
  // With left greater than right, unit 0 falls on the right edge, and the box at units 0 to 10
  // shows up near x 95.
  wmf::PlayMetafile(*mf, fdc, {100, 0, 0, 100});  // right to left
  EXPECT_EQ(flipped.at(95, 5), kRed);
  EXPECT_EQ(flipped.at(5, 5), gdi::kWhite);
}

TEST(Records, UnknownRecordsAreSkippedAndDrawingGoesOn) {
  auto b = OneToOne();
  b.add(0x0999, {1, 2, 3}).add(r::kEscape, {15, 0}).add(r::kRectangle, Box(10, 10, 20, 20));
  wmf::PlayResult result;
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 100, 100, &result);
  // The unknown function is the one skip. The escape record draws nothing, but it is not reported
  // as a problem.
  EXPECT_EQ(result.skipped, 1u);
  EXPECT_EQ(bmp.at(10, 10), gdi::kBlack);
}

}  // namespace
