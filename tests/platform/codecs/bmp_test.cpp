/*
 * Checks the BMP reader and writer against pictures whose pixels are written out by hand. Most
 * reader tests describe a file as a BmpFields value, adjust a copy of it through With, turn it
 * into bytes with BuildBmp and compare the decoded bitmap, or the exact error text, with what is
 * expected. Pixel rows are given in file order, so with a positive height the bottom row comes
 * first while the expected picture starts at the top. Other tests read fixture files from kDir,
 * and the writer tests read their own output back through the decoder.
 */
#include "platform/codecs/bmp.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/platform/codecs/bmp_builder.h"
#include "tests/platform/codecs/truncation.h"

namespace {

using codecs::testing::BmpFields;
using codecs::testing::BuildBmp;
using codecs::testing::Picture;
using codecs::testing::Rows;
using gdi::Color;

// Every channel is 0 or 255, the two ends of the range, so these colours come through 5-bit and
// 6-bit channels without rounding and the tests can ask for exact equality.
constexpr Color R = gdi::Rgb(255, 0, 0), G = gdi::Rgb(0, 255, 0), B = gdi::Rgb(0, 0, 255);
constexpr Color W = gdi::kWhite, K = gdi::kBlack, Y = gdi::Rgb(255, 255, 0);

const std::string kDir = std::string(VELLIX_FIXTURES) + "/bmp/";

// The stream is opened as binary so that no byte is translated. A file that cannot be opened gives
// an empty vector, not an error of its own.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// DecodeBmp also takes limits and a reduction factor. This two-argument form can be handed on as a
// plain function, which a function with default arguments cannot, since a function pointer loses
// its defaults.
std::optional<gdi::Bitmap> Decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
  return codecs::DecodeBmp(bytes, error);
}

// A 3 x 2 picture, top row red green blue, bottom row white black yellow.
const gdi::Bitmap kSixColours = Picture(3, 2, {R, G, B, W, K, Y});
// The order fixes the indices in the 4-bit and 8-bit pixel rows below: the bottom row white,
// black, yellow is 4, 0, 5 and the top row red, green, blue is 1, 2, 3. Reordering the table means
// rewriting those rows.
const std::vector<Color> kSixPalette = {K, R, G, B, W, Y};

// Describes a 3 x 2 bottom-up file to go with kSixColours. Only depths up to 8 bits get a colour
// table, since deeper pixels carry their colour themselves. The size is fixed here, so tests of
// another size overwrite width and height afterwards.
BmpFields Fields(std::uint16_t bpp, std::vector<std::uint8_t> pixels) {
  BmpFields s;
  s.width = 3;
  s.height = 2;
  s.bitsPerPixel = bpp;
  s.pixels = std::move(pixels);
  if (bpp <= 8) s.palette = kSixPalette;
  return s;
}

// Takes the fields by value and changes the copy, so one base such as `good` can serve many cases
// without one case leaking into the next.
BmpFields With(BmpFields s, auto change) {
  change(s);
  return s;
}

struct FormCase {
  const char* label;
  BmpFields fields;
  gdi::Bitmap expected;
};

TEST(BmpReader, DecodesEveryUncompressedForm) {
  // 24-bit pixels are stored blue, green, red, so yellow is 0, 255, 255. Three pixels take nine
  // bytes and the row is padded to twelve; the case with missing padding below removes exactly
  // those last three bytes.
  const auto rgb24 = Rows({{255, 255, 255, 0, 0, 0, 0, 255, 255}, {0, 0, 255, 0, 255, 0, 255, 0, 0}});
  // Each pixel is two bytes, low byte first: 0xE0, 0xFF is 0xFFE0, full red and green with no
  // blue, which is yellow. Likewise 0xF800, 0x07E0 and 0x001F are red, green and blue.
  const auto rgb565 = Rows({{0xFF, 0xFF, 0, 0, 0xE0, 0xFF}, {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00}});
  // Packed pixels start at the high bits. In the 1-bit case 0x20 is 001 followed by unused bits,
  // giving black, black, white for the bottom row, and 0xA0 is 101, giving white, black, white
  // above it. In the 4-bit case 0x40, 0x50 holds the indices 4, 0, 5 and one unused half byte.
  const std::vector<FormCase> cases = {
      {"1 bit", With(Fields(1, Rows({{0x20}, {0xA0}})), [](BmpFields& s) { s.palette = {K, W}; }),
       Picture(3, 2, {W, K, W, K, K, W})},
      {"4 bit", Fields(4, Rows({{0x40, 0x50}, {0x12, 0x30}})), kSixColours},
      {"8 bit", Fields(8, Rows({{4, 0, 5}, {1, 2, 3}})), kSixColours},
      {"16 bit, 5-5-5", Fields(16, Rows({{0xFF, 0x7F, 0, 0, 0xE0, 0x7F}, {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00}})),
       kSixColours},
      {"16 bit, 5-6-5 bit fields", With(Fields(16, rgb565), [](BmpFields& s) {
         // Compression 3 means that the channel layout comes from the masks. Without it 16-bit
         // pixels are read as 5-5-5, as in the case before, and these values would give other
         // colours.
         s.compression = 3;
         s.masks = {0xF800, 0x07E0, 0x001F};
       }),
       kSixColours},
      {"24 bit", Fields(24, rgb24), kSixColours},
      {"32 bit",
       Fields(32, Rows({{255, 255, 255, 0, 0, 0, 0, 0, 0, 255, 255, 0}, {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0}})),
       kSixColours},
      {"32 bit, bit fields with red in the low byte",
       With(Fields(32,
                 Rows({{255, 255, 255, 9, 0, 0, 0, 9, 255, 255, 0, 9}, {255, 0, 0, 9, 0, 255, 0, 9, 0, 0, 255, 9}})),
            [](BmpFields& s) {
              // The masks reverse the usual byte order, so a reader that ignored them would swap
              // red and blue. The fourth byte of each pixel is 9 and lies outside all three masks,
              // so it must not affect the colour.
              s.compression = 3;
              s.masks = {0x0000FF, 0x00FF00, 0xFF0000};
            }),
       kSixColours},
      {"12-byte OS/2 header, 8 bit",
       With(Fields(8, Rows({{4, 0, 5}, {1, 2, 3}})), [](BmpFields& s) { s.headerSize = 12; }), kSixColours},
      {"12-byte OS/2 header, 24 bit", With(Fields(24, rgb24), [](BmpFields& s) { s.headerSize = 12; }), kSixColours},
      {"108-byte header, 5-6-5 bit fields", With(Fields(16, rgb565), [](BmpFields& s) {
         s.headerSize = 108;
         s.compression = 3;
         s.masks = {0xF800, 0x07E0, 0x001F, 0};
       }),
       kSixColours},
      {"124-byte header, 24 bit", With(Fields(24, rgb24), [](BmpFields& s) { s.headerSize = 124; }), kSixColours},
      {"top-down", With(Fields(8, Rows({{1, 2, 3}, {4, 0, 5}})), [](BmpFields& s) { s.height = -2; }), kSixColours},
      {"last row's padding missing",
       With(Fields(24, rgb24), [](BmpFields& s) { s.pixels.resize(s.pixels.size() - 3); }), kSixColours},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    const auto bitmap = Decode(BuildBmp(c.fields), error);
    ASSERT_TRUE(bitmap) << error;
    EXPECT_EQ(*bitmap, c.expected);
  }
}

// An index beyond the colour table is not an error: it decodes to black. The table's length can
// come from the declared count or from where the pixels start, and both are tried. A file with no
// table at all is refused, as the malformed cases show.
TEST(BmpReader, ShortColourTableIsUsedAsFarAsItGoesAndGivesBlackBeyond) {
  std::string error;
  // Two colours declared: index 3 lies past the table.
  auto declared = With(Fields(8, Rows({{3, 1, 0}, {1, 0, 1}})), [](BmpFields& s) {
    s.palette = {B, W};
    s.colorsUsed = 2;
  });
  // The bottom row holds indices 3, 1, 0. With blue and white as the whole table these become
  // black, white, blue.
  auto bitmap = Decode(BuildBmp(declared), error);
  ASSERT_TRUE(bitmap) << error;
  EXPECT_EQ(*bitmap, Picture(3, 2, {W, B, W, K, W, B}));

  // No count declared, but the pixels start after three entries.
  auto cut = With(Fields(4, Rows({{0x54, 0x30}, {0x12, 0x30}})), [](BmpFields& s) { s.palette = {K, R, G}; });
  // The bottom row 0x54, 0x30 holds indices 5, 4, 3, all past the three entries, so it is black
  // throughout. In the top row 1, 2, 3 only the last index is past the table.
  bitmap = Decode(BuildBmp(cut), error);
  ASSERT_TRUE(bitmap) << error;
  EXPECT_EQ(*bitmap, Picture(3, 2, {R, G, K, K, K, K}));
}

struct ChannelCase {
  std::uint16_t bpp;
  std::vector<std::uint32_t> masks;
  std::uint32_t pixel;
  Color expected;
};

// A channel of any width is stretched so that its largest value becomes 255, rounding to the
// nearest. Four bits holding 8 give 8 * 255 / 15 = 136, and ten bits holding 512 give 512 * 255 /
// 1023 = 127.6, so 128. An empty mask gives 0, and bits outside the masks, such as the 0x44 in the
// last case, are ignored.
TEST(BmpReader, ScalesBitFieldChannelsToTheFullRange) {
  const std::vector<ChannelCase> cases = {
      {16, {0x0F00, 0x00F0, 0x000F}, 0x0F80, gdi::Rgb(255, 136, 0)},                  // 4 bits a channel
      {32, {0x3FF00000, 0x000FFC00, 0x000003FF}, 0x20000000 | 1023, gdi::Rgb(128, 0, 255)},  // 10 bits
      {16, {0x8000, 0x4000, 0}, 0xC000, gdi::Rgb(255, 255, 0)},                       // 1 bit, no blue
      {32, {0xFF000000, 0x00FF0000, 0x0000FF00}, 0x11223344, gdi::Rgb(0x11, 0x22, 0x33)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    BmpFields s;
    s.width = 1;
    s.height = 1;
    s.bitsPerPixel = c.bpp;
    s.compression = 3;
    s.masks = c.masks;
    std::vector<std::uint8_t> pixel;
    // Writes only as many bytes as the depth needs, two or four, and Rows then completes the row.
    codecs::testing::Put(pixel, c.pixel, c.bpp / 8);
    s.pixels = Rows({pixel});
    std::string error;
    const auto bitmap = Decode(BuildBmp(s), error);
    ASSERT_TRUE(bitmap) << error;
    EXPECT_EQ(bitmap->at(0, 0), c.expected);
  }
}

// Compression 1 is the 8-bit run-length form and 2 the 4-bit one, so the depth follows from it.
// The first colour is blue rather than black, which lets a test tell pixels that were never
// written, which take index 0, from pixels that were merely cleared to black.
BmpFields Rle(int width, int height, std::uint32_t compression, std::vector<std::uint8_t> data) {
  BmpFields s;
  s.width = width;
  s.height = height;
  s.bitsPerPixel = compression == 1 ? 8 : 4;
  s.compression = compression;
  s.palette = {B, R, G, W, K};
  s.pixels = std::move(data);
  return s;
}

// The data moves a cursor about the picture. After the run of three it stands at column 3, and the
// delta of (0, 1) lifts it one row without changing the column, so the single white pixel lands at
// the right end of the middle row. End of line then returns it to column 0 of the top row.
TEST(BmpReader, ExpandsRle8RunsDeltasAndEscapesLeavingUnwrittenPixelsTheFirstColour) {
  const std::vector<std::uint8_t> data = {
      0x03, 0x01,              // bottom row: three of index 1
      0x00, 0x02, 0x00, 0x01,  // delta: up one row
      0x01, 0x03,              // one of index 3 at (3, middle)
      0x00, 0x00,              // end of line
      0x00, 0x03, 2, 3, 2, 0,  // absolute run of three, padded
      0x00, 0x01,              // end of bitmap
  };
  const auto expected = Picture(4, 3, {G, W, G, B, B, B, B, W, R, R, R, B});
  std::string error;
  auto bitmap = Decode(BuildBmp(Rle(4, 3, 1, data)), error);
  ASSERT_TRUE(bitmap) << error;
  EXPECT_EQ(*bitmap, expected);

  // Stored top-down, the same data gives the picture upside down.
  bitmap = Decode(BuildBmp(Rle(4, -3, 1, data)), error);
  ASSERT_TRUE(bitmap) << error;
  EXPECT_EQ(*bitmap, Picture(4, 3, {R, R, R, B, B, B, B, W, G, W, G, B}));
}

TEST(BmpReader, ExpandsRle4AlternatingAndOddRuns) {
  const std::vector<std::uint8_t> data = {
      0x05, 0x12,                          // bottom row: 1 2 1 2 1
      0x00, 0x00,                          // end of line
      0x00, 0x05, 0x34, 0x32, 0x10, 0x00,  // absolute run of five: 3 4 3 2 1, padded
      0x00, 0x01,                          // end of bitmap
  };
  std::string error;
  // A run repeats its two half bytes in turn, and an odd length stops after the first of the pair.
  // The absolute run of five takes three bytes, whose last half byte is unused, and a fourth byte
  // pads it to an even count. The sixth column is never written and stays blue.
  const auto bitmap = Decode(BuildBmp(Rle(6, 2, 2, data)), error);
  ASSERT_TRUE(bitmap) << error;
  EXPECT_EQ(*bitmap, Picture(6, 2, {W, K, W, G, R, B, R, G, R, G, R, B}));
}

// Encoders run on into the row padding; what lies past the row end is dropped.
TEST(BmpReader, RlePixelsPastTheRowEndAreDropped) {
  // Index 4 is black and occurs only in the run that must vanish, so black in the result would
  // mean that pixels had wrapped into another row. The absolute run must still consume all its
  // bytes although its third pixel is dropped, or the end marker would be misread.
  const std::vector<std::uint8_t> rle8 = {
      0x03, 0x01,                    // three of index 1 on a row of two
      0x00, 0x02, 0x05, 0x00,        // delta far past the row end
      0x02, 0x04,                    // dropped
      0x00, 0x00,                    // end of line
      0x00, 0x03, 0x02, 0x02, 0x02, 0x00,  // absolute run of three
      0x00, 0x01,
  };
  std::string error;
  auto bitmap = Decode(BuildBmp(Rle(2, 2, 1, rle8)), error);
  ASSERT_TRUE(bitmap) << error;
  EXPECT_EQ(*bitmap, Picture(2, 2, {G, G, R, R}));

  // A run of 255 on a row of three: only the first three of the alternating 1, 2, 1 are kept.
  bitmap = Decode(BuildBmp(Rle(3, 1, 2, {0xFF, 0x12, 0x00, 0x01})), error);
  ASSERT_TRUE(bitmap) << error;
  EXPECT_EQ(*bitmap, Picture(3, 1, {R, G, R}));
}

TEST(BmpReader, RleWithoutEndOfBitmapIsWholeOnceTheLastRowIsFilled) {
  std::string error;
  // The end marker may be missing only because the second of two rows is already full. The same
  // data stopped after its end of line is refused as truncated in the malformed cases.
  const auto bitmap = Decode(BuildBmp(Rle(2, 2, 1, {0x02, 0x01, 0x00, 0x00, 0x02, 0x02})), error);
  ASSERT_TRUE(bitmap) << error;
  EXPECT_EQ(*bitmap, Picture(2, 2, {G, G, R, R}));
}

// The pictures of source.ppm and mono.pbm, as written by another encoder.
TEST(BmpReader, ReadsFilesOfAnotherEncoder) {
  // There are just eight colours, so even the 4-bit files can hold the picture exactly. Each row
  // is shifted by two against the one above, so rows in the wrong order would show up.
  const Color colours[8] = {K, R, G, B, Y, gdi::Rgb(0, 255, 255), gdi::Rgb(255, 0, 255), W};
  gdi::Bitmap source(9, 5), mono(9, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 9; ++x) {
      source.set(x, y, colours[(x + 2 * y) % 8]);
      mono.set(x, y, (x + y) % 3 == 0 ? K : W);
    }
  }
  for (const char* name : {"rgb24", "core24", "core4", "pal4", "rle8", "rgb565", "rgb555", "argb32", "mono1"}) {
    SCOPED_TRACE(name);
    std::string error;
    const auto bitmap = codecs::ReadBmpFile(kDir + name + ".bmp", error);
    ASSERT_TRUE(bitmap) << error;
    EXPECT_EQ(*bitmap, std::string(name) == "mono1" ? mono : source);
  }
}

struct MalformedCase {
  const char* label;
  std::vector<std::uint8_t> bytes;
  std::string error;
};

using codec_testing::Cut;

TEST(BmpReader, RefusesMalformedFilesWithAClearMessage) {
  const BmpFields good = Fields(24, Rows({{255, 255, 255, 0, 0, 0, 0, 255, 255}, {0, 0, 255, 0, 255, 0, 255, 0, 0}}));
  const auto goodBytes = BuildBmp(good);
  // Starts from the valid file each time and changes one aspect, so that the message can only come
  // from that change.
  auto changed = [&](auto change) { return BuildBmp(With(good, change)); };
  const std::string truncated = "The BMP file is truncated.";
  const std::string badOffset = "The BMP file's pixel data offset is invalid.";
  const std::string rleOverrun = "The BMP file's compressed pixel data runs past the end of the picture.";
  const std::string rleTruncated = "The BMP file's compressed pixel data is truncated.";

  // Messages are compared whole, as they carry the offending values. Cutting 6 bytes from the end
  // removes three bytes of padding and one real pixel, which makes it an error. 16384 x 8193
  // exceeds the 134217728 pixels of 128 megapixels by a single row. The most negative height has
  // no positive counterpart in 32 bits, so its size must be worked out in a wider type to be
  // reported as 2147483648.
  const std::vector<MalformedCase> cases = {
      {"empty file", {}, "The file is not a BMP file."},
      {"another format", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, "The file is not a BMP file."},
      {"file header only", Cut(goodBytes, 14), truncated},
      {"truncated info header", Cut(goodBytes, 30), truncated},
      {"truncated pixels", Cut(goodBytes, goodBytes.size() - 6), truncated},
      {"unknown header size", changed([](BmpFields& s) { s.headerSize = 64; }),
       "The BMP file has an unknown header size (64 bytes)."},
      {"too wide", changed([](BmpFields& s) { s.width = 65536; }),
       "The picture is too large (65536 x 2 pixels; at most 65535 pixels a side and 128 megapixels in all)."},
      {"too many pixels", changed([](BmpFields& s) { s.width = 16384, s.height = 8193; }),
       "The picture is too large (16384 x 8193 pixels; at most 65535 pixels a side and 128 megapixels in all)."},
      {"most negative height", changed([](BmpFields& s) { s.height = INT_MIN; }),
       "The picture is too large (3 x 2147483648 pixels; at most 65535 pixels a side and 128 megapixels in all)."},
      {"zero width", changed([](BmpFields& s) { s.width = 0; }), "The picture has an invalid size (0 x 2 pixels)."},
      {"negative width", changed([](BmpFields& s) { s.width = -3; }),
       "The picture has an invalid size (-3 x 2 pixels)."},
      {"zero height", changed([](BmpFields& s) { s.height = 0; }), "The picture has an invalid size (3 x 0 pixels)."},
      {"zero planes", changed([](BmpFields& s) { s.planes = 0; }),
       "The BMP file has 0 colour planes; only 1 is possible."},
      {"2 bits per pixel", changed([](BmpFields& s) { s.bitsPerPixel = 2; }),
       "The BMP file has an unsupported colour depth (2 bits per pixel)."},
      {"RLE8 at 24 bits", changed([](BmpFields& s) { s.compression = 1; }),
       "The BMP file uses a compression this program cannot read (1 at 24 bits per pixel)."},
      {"embedded JPEG", changed([](BmpFields& s) { s.compression = 4; }),
       "The BMP file uses a compression this program cannot read (4 at 24 bits per pixel)."},
      {"offset past the end", changed([](BmpFields& s) { s.pixelsAt = 1000; }), badOffset},
      {"offset inside the header", changed([](BmpFields& s) { s.pixelsAt = 20; }), badOffset},
      {"bit fields without their masks", changed([](BmpFields& s) {
         // The file header and the 40-byte info header end at 54, where the three masks belong.
         // Pixels said to start there leave no room for them, so the offset is what gets refused.
         s.bitsPerPixel = 16;
         s.compression = 3;
         s.pixelsAt = 54;
       }),
       badOffset},
      {"no colour table", BuildBmp(With(Fields(8, Rows({{4, 0, 5}, {1, 2, 3}})), [](BmpFields& s) { s.palette = {}; })),
       "The BMP file has no colour table."},
      {"RLE run after the last row", BuildBmp(Rle(2, 2, 1, {2, 1, 0, 0, 2, 1, 0, 0, 2, 1})), rleOverrun},
      {"RLE absolute run after a delta past the last row",
       BuildBmp(Rle(2, 2, 1, {0x00, 0x02, 0x00, 0x05, 0x00, 0x03, 1, 1, 1, 0})), rleOverrun},
      {"RLE absolute run cut short", BuildBmp(Rle(8, 2, 1, {0x00, 0x05, 1, 2})), rleTruncated},
      {"RLE delta cut short", BuildBmp(Rle(8, 2, 1, {0x00, 0x02, 0x01})), rleTruncated},
      {"RLE ending before the last row", BuildBmp(Rle(2, 2, 1, {0x02, 0x01, 0x00, 0x00})), rleTruncated},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    EXPECT_FALSE(Decode(c.bytes, error));
    EXPECT_EQ(error, c.error);
  }
}

// Every cut of a valid file either still gives the whole picture (only the
// last row's padding or trailing escapes are gone) or fails with a message.
TEST(BmpReader, EveryTruncationFailsCleanly) {
  std::vector<std::vector<std::uint8_t>> files = {
      BuildBmp(Rle(4, 3, 1, {3, 1, 0, 2, 0, 1, 1, 3, 0, 0, 0, 3, 2, 3, 2, 0, 0, 1})),
      BuildBmp(Rle(6, 2, 2, {0x05, 0x12, 0x00, 0x00, 0x00, 0x05, 0x34, 0x32, 0x10, 0x00, 0x00, 0x01}))};
  for (const char* name : {"rgb24", "core4", "rle8", "rgb565", "argb32", "mono1"}) {
    files.push_back(FileBytes(kDir + name + ".bmp"));
  }
  // The two built files cover run-length escapes cut in the middle, and the fixtures add the plain
  // and bit-field forms.
  for (const auto& file : files) {
    codec_testing::ExpectEveryCutWholeOrRefused(file, Decode);
  }
}

// Red depends on x alone and green on y alone, so every pixel is different and swapped rows,
// columns or channels would be noticed. A row of five pixels is 15 bytes padded to 16, which gives
// 54 + 48 bytes in all. The top-left pixel's red byte is at 54 + 2 * 16 + 2, the third byte of the
// third stored row.
TEST(BmpWriter, WritesA24BitBottomUpFileThatReadsBack) {
  gdi::Bitmap picture(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) picture.set(x, y, gdi::Rgb(10 + x * 50, y * 100, 255 - x * 7 - y));
  }
  const auto bytes = codecs::EncodeBmp24(picture);
  ASSERT_EQ(bytes.size(), 54u + 16 * 3);
  EXPECT_EQ(bytes[28], 24);  // bits per pixel
  EXPECT_EQ(bytes[22], 3);   // positive height: bottom-up
  EXPECT_EQ(bytes[54 + 2 * 16 + 2], gdi::RedOf(picture.at(0, 0))) << "the top row is stored last";
  std::string error;
  const auto back = codecs::DecodeBmp(bytes, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, picture);
}

TEST(BmpWriter, FileRoundTripAndItsFailures) {
  // The process number keeps test runs at the same time out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vellix-bmp-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "5260Kname.BMP").string();
  std::string error;
  ASSERT_TRUE(codecs::WriteBmpFile(path, kSixColours, error)) << error;
  const auto back = codecs::ReadBmpFile(path, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, kSixColours);

  // An empty picture must be refused before the existing file is touched, which the read after it
  // confirms. The steps depend on the good write above having left a file at this path.
  EXPECT_FALSE(codecs::WriteBmpFile(path, gdi::Bitmap(), error));
  EXPECT_EQ(error, "Cannot create file \"" + path + "\". The picture is empty.");
  EXPECT_EQ(*codecs::ReadBmpFile(path, error), kSixColours) << "a failed write keeps the old file";

  const std::string missing = (dir / "none" / "x.bmp").string();
  EXPECT_FALSE(codecs::WriteBmpFile(missing, kSixColours, error));
  EXPECT_EQ(error, "Cannot create file \"" + missing + "\". No such folder \"" + (dir / "none").string() + "\".");
  EXPECT_FALSE(codecs::ReadBmpFile(missing, error));
  EXPECT_EQ(error, "Cannot open file \"" + missing + "\". No such file or directory");

  // The temporary stream is destroyed at the end of the statement, so the text is flushed and the
  // file closed before it is read.
  std::ofstream(dir / "text.bmp") << "hello";
  EXPECT_FALSE(codecs::ReadBmpFile((dir / "text.bmp").string(), error));
  EXPECT_EQ(error, "Cannot read picture \"" + (dir / "text.bmp").string() + "\". The file is not a BMP file.");
  std::filesystem::remove_all(dir);
}

// Read reduced: each k x k block is the average of its pixels (the blocks at
// the right and bottom edges are smaller), whichever way the rows are stored
// and whether they are run-length encoded or not.
TEST(BmpReader, ReducedWhileDecodedToBlockAverages) {
  // 5 x 3: red and blue columns on white, one grey row at the bottom.
  const Color grey = gdi::Rgb(100, 100, 100);
  const std::vector<Color> pixels = {R, B, W, R, B,  //
                                     R, B, W, R, B,  //
                                     grey, grey, grey, grey, grey};
  std::vector<std::uint8_t> rows;
  for (int y = 2; y >= 0; --y) {  // bottom-up, 15 bytes and one of padding
    for (int x = 0; x < 5; ++x) {
      const Color c = pixels[static_cast<std::size_t>(y * 5 + x)];
      rows.insert(rows.end(), {static_cast<std::uint8_t>(gdi::BlueOf(c)), static_cast<std::uint8_t>(gdi::GreenOf(c)),
                               static_cast<std::uint8_t>(gdi::RedOf(c))});
    }
    rows.push_back(0);
  }
  BmpFields bottomUp = Fields(24, rows);
  bottomUp.width = 5, bottomUp.height = 3;
  BmpFields topDown = bottomUp;
  topDown.height = -3;
  topDown.pixels.clear();
  // Each stored row is 16 bytes with its padding. Copying whole rows from last to first gives the
  // top-down order without encoding the pixels again.
  for (int r = 2; r >= 0; --r) topDown.pixels.insert(topDown.pixels.end(), rows.begin() + r * 16, rows.begin() + r * 16 + 16);
  // The callback is given the picture's declared size and returns the side of the blocks to
  // average. A constant 2 turns 5 x 3 into 3 x 2, as partial blocks count.
  const auto byTwo = [](std::int64_t, std::int64_t) { return 2; };
  // (R + B + R + B) / 4 on the left, (W + R + W + R) / 4 beside it, (B + B) / 2
  // at the right edge; the bottom row averages grey with itself.
  const Color purple = gdi::Rgb(128, 0, 128), pink = gdi::Rgb(255, 128, 128);
  // Halves round up: two reds and two blues give 510 / 4 = 127.5 in red and blue, stored as 128.
  // Edge blocks are divided by the pixels they really hold, otherwise the blue and grey ones would
  // come out darker.
  const std::vector<Color> expected = {purple, pink, B, grey, grey, grey};
  for (const BmpFields& f : {bottomUp, topDown}) {
    SCOPED_TRACE(f.height);
    std::string error;
    const auto reduced = codecs::DecodeBmp(BuildBmp(f), error, codecs::PictureLimits{}, byTwo);
    ASSERT_TRUE(reduced) << error;
    EXPECT_EQ(*reduced, Picture(3, 2, expected));
  }
}

// The 120-byte RLE8 file that declares 16384 x 8192 pixels: shown as a
// thumbnail it is decoded at about the thumbnail's size, never whole.
TEST(BmpReader, ALargeRunLengthFileDecodesAtTheSizeItIsShown) {
  BmpFields huge;
  // The product is exactly 128 megapixels, the most that is accepted, so the size limit does not
  // refuse the file.
  huge.width = 16384, huge.height = 8192;
  huge.bitsPerPixel = 8;
  huge.compression = 1;
  huge.palette = {W, R};
  // The bottom row: 255 red pixels; then a jump far up; then end of bitmap.
  huge.pixels = {255, 1, 0, 0, 0, 2, 0, 200, 0, 1};
  const std::vector<std::uint8_t> file = BuildBmp(huge);
  EXPECT_LE(file.size(), 120u);
  std::string error;
  const auto thumbnail = [](std::int64_t w, std::int64_t h) { return codecs::FactorToShow(w, h, 200, 100); };
  const auto shown = codecs::DecodeBmp(file, error, codecs::PictureLimits{}, thumbnail);
  ASSERT_TRUE(shown) << error;
  // 16384 / 200 and 8192 / 100 are both 81.92. The factor is rounded down to 81, so the result is
  // never smaller than the 200 x 100 asked for.
  EXPECT_EQ(shown->width(), 203);   // 16384 / 81, rounded up
  EXPECT_EQ(shown->height(), 102);  // 8192 / 81, rounded up
  EXPECT_EQ(shown->at(0, 0), W);
  // The last block holds the picture's 11 bottom rows, one of them red: 81
  // red pixels of 891 in the first column of blocks.
  EXPECT_EQ(shown->at(0, 101), gdi::Rgb(255, 232, 232));
  // Block 3 covers columns 243 to 323 and still holds some of the 255 red pixels. Block 4 starts
  // at column 324 and is the first one without any.
  EXPECT_EQ(shown->at(4, 101), W);
  // With factor 2 the picture would have 8192 x 4096 pixels, twice the budget of 16777216, while
  // factor 3 gives 5462 x 2731 and fits. A picture exactly at its budget, or smaller than the area
  // it is shown in, keeps factor 1.
  EXPECT_EQ(codecs::FactorWithin(16384, 8192, std::int64_t{16} << 20), 3);
  EXPECT_EQ(codecs::FactorWithin(100, 100, 10000), 1);
  EXPECT_EQ(codecs::FactorToShow(100, 50, 200, 100), 1);
}

}  // namespace
