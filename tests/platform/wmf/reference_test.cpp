// The player against renderings of the reference metafiles, which were
// recorded and drawn through a real GDI: each stretched into rectangles of
// three sizes. Where scaling makes an exact match unreasonable the count of
// differing pixels is pinned, so that any regression fails.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "metafile_builder.h"
#include "platform/codecs/bmp.h"
#include "platform/files/atomic_file.h"

namespace {

const std::string kDir = std::string(VELLIX_FIXTURES) + "/wmf/";

std::vector<std::uint8_t> Fixture(const std::string& name) {
  std::string error;
  auto bytes = files::ReadFileBytes(kDir + name, 1 << 20, error);
  EXPECT_TRUE(bytes) << error;
  return bytes ? *bytes : std::vector<std::uint8_t>{};
}

gdi::Bitmap Reference(const std::string& name, int w, int h) {
  std::string error;
  auto bmp = codecs::ReadBmpFile(kDir + name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".bmp", error);
  EXPECT_TRUE(bmp) << error;
  return bmp ? *bmp : gdi::Bitmap();
}

int CountDiff(const gdi::Bitmap& a, const gdi::Bitmap& b, const gdi::Rect& skip = {}) {
  if (a.width() != b.width() || a.height() != b.height()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (!skip.contains(x, y) && gdi::PixelOf(a.at(x, y)) != gdi::PixelOf(b.at(x, y))) ++n;
  return n;
}

struct RenderingCase {
  const char* name;
  int width, height;
  int pinnedDiff;  // differing pixels allowed (0: exact)
};

// What ctest and the failure messages show for a case: its name and size.
void PrintTo(const RenderingCase& c, std::ostream* out) { *out << c.name << ' ' << c.width << 'x' << c.height; }

// The remaining differences: the reference renderer's screen had slightly
// different pixel sizes across and down (its scale is 0.1 % and 0.02 % off
// the frame), which moves some edges of the 192-pixel renderings by one
// pixel; and its arcs are flattened curves with flat ends, ours are
// ellipse points with round pen ends.
const RenderingCase kRenderings[] = {
    {"shapes", 192, 192, 252},   {"shapes", 100, 60, 0},     {"shapes", 450, 450, 8},
    {"lines", 240, 240, 0},      {"lines", 450, 225, 0},     {"lines", 90, 180, 0},
    {"hatch", 96, 96, 0},        {"hatch", 300, 150, 0},     {"hatch", 450, 450, 0},
    {"arcs", 192, 192, 372},     {"arcs", 450, 300, 277},    {"arcs", 64, 64, 85},
    {"polypoly", 192, 192, 154}, {"polypoly", 120, 120, 0},  {"polypoly", 450, 450, 0},
    {"savedc", 192, 192, 0},     {"savedc", 300, 300, 0},    {"savedc", 50, 100, 0},
    {"house", 384, 384, 228},    {"house", 180, 90, 0},      {"house", 450, 450, 0},
};

class ReferenceRendering : public testing::TestWithParam<RenderingCase> {};

TEST_P(ReferenceRendering, MatchesTheReference) {
  const RenderingCase& c = GetParam();
  wmf::PlayResult result;
  const gdi::Bitmap ours = wmftest::Play(Fixture(std::string(c.name) + ".wmf"), c.width, c.height, &result);
  EXPECT_EQ(result.skipped, 0u) << result.firstProblem;
  const int diff = CountDiff(ours, Reference(c.name, c.width, c.height));
  EXPECT_GE(diff, 0) << "size differs";
  EXPECT_LE(diff, c.pinnedDiff);
}

INSTANTIATE_TEST_SUITE_P(Wmf, ReferenceRendering, testing::ValuesIn(kRenderings),
                         [](const testing::TestParamInfo<RenderingCase>& i) {
                           return std::string(i.param.name) + "_" + std::to_string(i.param.width) + "x" +
                                  std::to_string(i.param.height);
                         });

// The reference "bitmap" metafile was recorded with a StretchDIBits record
// that holds the bitmap's header but not its pixels, and its renderings show
// whatever memory followed. Such a record is refused with a message and
// draws nothing; everything around the picture's rectangle matches.
TEST(ReferenceBitmap, TruncatedBitmapIsSkippedAndTheRestMatches) {
  const struct { int size; gdi::Rect picture; } cases[] = {
      {192, {19, 19, 173, 173}}, {64, {6, 6, 58, 58}}, {450, {45, 45, 405, 405}}};
  for (const auto& c : cases) {
    wmf::PlayResult result;
    const gdi::Bitmap ours = wmftest::Play(Fixture("bitmap.wmf"), c.size, c.size, &result);
    EXPECT_EQ(result.skipped, 1u);
    EXPECT_NE(result.firstProblem.find("truncated"), std::string::npos) << result.firstProblem;
    EXPECT_EQ(CountDiff(ours, Reference("bitmap", c.size, c.size), c.picture), 0) << c.size;
    EXPECT_EQ(CountDiff(ours, gdi::Bitmap(c.size, c.size)), 0) << "nothing drawn";
  }
}

// The same drawing with the pixels present: an 8 x 8 picture stretched over
// (100, 100)-(900, 900) lands in the rectangle and on the block edges the
// reference renderings show.
TEST(ReferenceBitmap, WholeBitmapLandsOnTheReferenceBlocks) {
  std::vector<gdi::Color> pixels(64);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) pixels[(7 - y) * 8 + x] = gdi::Rgb((x + y) & 1 ? 255 : 0, y * 32, x * 32);
  const auto dib = wmftest::Dib24(8, 8, pixels);
  std::vector<std::uint8_t> record;
  for (int w : wmftest::Words({wmftest::Dword(0x00CC0020), {0, 8, 8, 0, 0, 800, 800, 100, 100}})) {
    record.push_back(static_cast<std::uint8_t>(w));
    record.push_back(static_cast<std::uint8_t>(w >> 8));
  }
  record.insert(record.end(), dib.begin(), dib.end());
  const auto bytes = wmftest::MetafileBuilder()
                         .placeable(0, 0, 1000, 1000, 500)
                         .add(wmf::kSetMapMode, {8})
                         .add(wmf::kSetWindowOrg, {0, 0})
                         .add(wmf::kSetWindowExt, {1000, 1000})
                         .addBytes(wmf::kStretchDib, record)
                         .bytes();
  const struct { int size; std::vector<int> edges; } cases[] = {
      {192, {19, 38, 58, 77, 96, 115, 135, 154, 173}},
      {64, {6, 13, 19, 26, 32, 39, 45, 52, 58}},
      {450, {45, 90, 135, 180, 225, 270, 315, 360, 405}}};
  for (const auto& c : cases) {
    wmf::PlayResult result;
    const gdi::Bitmap ours = wmftest::Play(bytes, c.size, c.size, &result);
    EXPECT_EQ(result.skipped, 0u) << result.firstProblem;
    int wrong = 0;
    for (int y = 0; y < c.size; ++y)
      for (int x = 0; x < c.size; ++x) {
        int bx = -1, by = -1;
        for (int k = 0; k < 8; ++k) {
          if (x >= c.edges[k] && x < c.edges[k + 1]) bx = k;
          if (y >= c.edges[k] && y < c.edges[k + 1]) by = k;
        }
        const gdi::Color want = bx < 0 || by < 0 ? gdi::kWhite : pixels[by * 8 + bx];
        if (ours.at(x, y) != want) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << c.size;
  }
}

// Natural sizes from the placeable headers at 96 pixels per inch.
TEST(NaturalSize, FromThePlaceableHeader) {
  const struct { const char* name; int side; } cases[] = {
      {"shapes", 192}, {"lines", 240}, {"hatch", 96},   {"arcs", 192},
      {"polypoly", 192}, {"savedc", 192}, {"bitmap", 192}, {"house", 384}};
  for (const auto& c : cases) {
    std::string error;
    const auto mf = wmf::LoadMetafileFile(kDir + c.name + ".wmf", error);
    ASSERT_TRUE(mf) << error;
    EXPECT_EQ(mf->naturalSize(), (gdi::Size{c.side, c.side})) << c.name;
  }
  std::string error;
  const auto house = wmf::LoadMetafileFile(kDir + "house.wmf", error);
  ASSERT_TRUE(house);
  EXPECT_EQ(house->naturalSize(192), (gdi::Size{768, 768}));
}

}  // namespace

namespace {

// charsets.wmf (made by make_charsets.py beside it) draws one word in each
// of six non-Latin character sets. Each line must be the word in its own
// script, as the raster layer draws it from the font's character set, and
// not the bytes read as Windows-1252.
TEST(CharacterSets, MetafileTextIsReadInItsFontsCodePage) {
  const struct {
    int charSet;
    std::string bytes;
  } lines[] = {{204, "\xCF\xF0\xE8\xE2\xE5\xF2"}, {177, "\xF9\xEC\xE5\xED"},
               {178, "\xD3\xE1\xC7\xE3"},         {222, "\xCA\xC7\xD1\xCA\xB4\xD5"},
               {128, "\x93\xFA\x96\x7B\x8C\xEA"}, {134, "\xD6\xD0\xCE\xC4\xD7\xD6"}};
  wmf::PlayResult result;
  // The frame is inclusive: 400 x 360 units span 399 x 359 pixels one to one.
  const gdi::Bitmap played = wmftest::Play(Fixture("charsets.wmf"), 399, 359, &result);
  EXPECT_EQ(result.skipped, 0u) << result.firstProblem;
  // The same lines drawn straight, in their character sets and as Latin.
  auto draw = [&](bool inCharSet) {
    gdi::Bitmap bmp(399, 359);
    gdi::DeviceContext dc(bmp);
    dc.SetBkMode(gdi::BkMode::Transparent);
    for (int i = 0; i < 6; ++i) {
      gdi::LogFont font;
      font.height = -40;
      font.charSet = inCharSet ? lines[i].charSet : 0;
      dc.SelectFont(font);
      dc.TextOut(20, 10 + 58 * i, lines[i].bytes);
    }
    return bmp;
  };
  const gdi::Bitmap expected = draw(true), mojibake = draw(false);
  EXPECT_EQ(CountDiff(played, expected), 0);
  EXPECT_GT(CountDiff(played, mojibake), 1000);
}

}  // namespace

namespace {

// Right-to-left text against a real GDI. Each NAME.wmf below was recorded
// through a real GDI metafile device context and NAME_400x220.bmp is that
// metafile played by the same GDI one to one into a white 24-bit bitmap.
// Four lines each, in DejaVu Sans at 32 pixels, drawn with ExtTextOut in
// the font's code page:
//   rtl_text:  Latin "Label 12"; Hebrew "shalom olam"; Arabic "salam
//              alaykum"; Latin, Hebrew and digits mixed ("ab shalom 12",
//              shown as "ab 12 shalom" with the Hebrew reversed);
//   rtl_align: the Hebrew line aligned right, the Arabic line centred,
//              Arabic with "(1)" on its baseline and Hebrew with ": 25"
//              aligned right, both on an opaque background in blue;
//   rtl_reading: "ab shalom 12" and "ab salam 12" with right-to-left
//              reading asked by SetTextAlign, then by ExtTextOut alone,
//              and "ab olam (x)" so asked and aligned right: each is laid
//              out as a right-to-left paragraph ("12 shalom ab").
//
// The reference rasteriser anti-aliases with a few grey levels and lighter
// edges than ours, so glyph edge pixels differ in grey (the Latin line
// differs as much as the others) and an exact match is not reasonable.
// What proves the layout is the ink, the pixels at least half dark: each
// line's ink and its painted pixels have the reference's boxes to a pixel,
// and every ink pixel of either picture has ink of the other within one
// pixel. Letters in stored order or Arabic in isolated forms put hundreds
// of ink pixels out of reach. The count of differing pixels is pinned.
constexpr int kRtlWidth = 400, kRtlHeight = 220;

// One picture as a mask of its pixels darker than half (ink) or not white
// (painted).
struct Mask {
  std::vector<bool> set;
  int width;

  Mask(const gdi::Bitmap& b, bool ink) : set(static_cast<std::size_t>(b.width()) * b.height()), width(b.width()) {
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) {
        const gdi::Color c = gdi::PixelOf(b.at(x, y));
        set[static_cast<std::size_t>(y) * width + x] =
            ink ? gdi::RedOf(c) + gdi::GreenOf(c) + gdi::BlueOf(c) < 3 * 128 : c != gdi::kWhite;
      }
  }
  bool at(int x, int y) const { return set[static_cast<std::size_t>(y) * width + x]; }
  bool near(int x, int y, const gdi::Rect& band) const {
    for (int yy = std::max(band.top, y - 1); yy <= std::min(band.bottom - 1, y + 1); ++yy)
      for (int xx = std::max(band.left, x - 1); xx <= std::min(band.right - 1, x + 1); ++xx)
        if (at(xx, yy)) return true;
    return false;
  }
  gdi::Rect box(const gdi::Rect& band) const {
    gdi::Rect r{band.right, band.bottom, band.left, band.top};
    for (int y = band.top; y < band.bottom; ++y)
      for (int x = band.left; x < band.right; ++x)
        if (at(x, y)) r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
    return r;
  }
};

// Pixels of `a` in the band with none of `b` within one pixel.
int OutOfReach(const Mask& a, const Mask& b, const gdi::Rect& band) {
  int n = 0;
  for (int y = band.top; y < band.bottom; ++y)
    for (int x = band.left; x < band.right; ++x)
      if (a.at(x, y) && !b.near(x, y, band)) ++n;
  return n;
}

void ExpectBoxesWithinAPixel(const gdi::Rect& a, const gdi::Rect& b, const char* what) {
  EXPECT_GT(b.width(), 100) << what;
  for (const auto& [mine, ref] : {std::pair{a.left, b.left}, {a.top, b.top}, {a.right, b.right}, {a.bottom, b.bottom}})
    EXPECT_LE(std::abs(mine - ref), 1) << what << " box";
}

struct RightToLeftCase {
  const char* name;
  int pinnedDiff;
};

void PrintTo(const RightToLeftCase& c, std::ostream* out) { *out << c.name; }

class RightToLeftText : public testing::TestWithParam<RightToLeftCase> {};

TEST_P(RightToLeftText, RunsAreOrderedJoinedAndPlacedAsTheReference) {
  const RightToLeftCase& c = GetParam();
  std::string error;
  const auto mf = wmf::ParseMetafile(Fixture(std::string(c.name) + ".wmf"), error);
  ASSERT_TRUE(mf) << error;
  gdi::Bitmap played(kRtlWidth, kRtlHeight);
  gdi::DeviceContext dc(played);
  // The frame is inclusive: one unit per pixel spans one pixel less.
  const wmf::PlayResult result = wmf::PlayMetafile(*mf, dc, {0, 0, kRtlWidth - 1, kRtlHeight - 1});
  EXPECT_EQ(result.skipped, 0u) << result.firstProblem;
  const gdi::Bitmap reference = Reference(c.name, kRtlWidth, kRtlHeight);
  ASSERT_EQ(reference.width(), kRtlWidth);

  const Mask ours(played, true), theirs(reference, true);
  const Mask oursPainted(played, false), theirsPainted(reference, false);
  const char* const lines[] = {"first line", "second line", "third line", "fourth line"};
  for (int i = 0; i < 4; ++i) {
    const gdi::Rect band{0, 2 + 52 * i, kRtlWidth, 54 + 52 * i};
    ExpectBoxesWithinAPixel(ours.box(band), theirs.box(band), lines[i]);
    ExpectBoxesWithinAPixel(oursPainted.box(band), theirsPainted.box(band), lines[i]);
    EXPECT_EQ(OutOfReach(ours, theirs, band), 0) << lines[i];
    EXPECT_EQ(OutOfReach(theirs, ours, band), 0) << lines[i];
  }
  EXPECT_LE(CountDiff(played, reference), c.pinnedDiff);
}

INSTANTIATE_TEST_SUITE_P(Wmf, RightToLeftText,
                         testing::Values(RightToLeftCase{"rtl_text", 2470}, RightToLeftCase{"rtl_align", 2179},
                                         RightToLeftCase{"rtl_reading", 2723}),
                         [](const testing::TestParamInfo<RightToLeftCase>& i) { return std::string(i.param.name); });

}  // namespace
