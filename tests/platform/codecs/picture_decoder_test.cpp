/*
 * Checks that pictures of four formats decode to the right pixels, whichever entry point is used:
 * bytes in memory, a named file, the JPEG decoder directly, or NViewLibLoad, which reports no
 * error text. GIF and PNG fixtures are compared exactly with pictures built here, JPEG ones within
 * a tolerance. Files for the failure cases are made by cutting or patching valid fixtures, or byte
 * by byte, so that each has one known defect and the message can be checked. Further tests cover
 * scaled JPEG decoding, pixel budgets and long file names.
 */
#include "platform/codecs/jpeg_decoder.h"
#include "platform/codecs/picture_decoder.h"
#include "tests/platform/codecs/truncation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using gdi::Color;
namespace fs = std::filesystem;

constexpr Color R = gdi::Rgb(255, 0, 0), G = gdi::Rgb(0, 255, 0), B = gdi::Rgb(0, 0, 255);
constexpr Color W = gdi::kWhite, K = gdi::kBlack, Y = gdi::Rgb(255, 255, 0);

const std::string kDir = std::string(VELLIX_FIXTURES) + "/pictures/";

// A fixture that cannot be opened gives an empty vector here, so the failure appears later, in the
// decoding.
std::vector<std::uint8_t> FileBytes(const std::string& name) {
  std::ifstream in(kDir + name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Keeps just the bitmap and drops the natural size, which gives the result a form that can be
// compared and the function the two-argument form that the truncation helper is given.
std::optional<gdi::Bitmap> Decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
  auto picture = codecs::DecodePicture(bytes, error);
  if (!picture) return std::nullopt;
  return std::move(picture->bitmap);
}

// source.ppm: the left half of row y is red, green, blue, yellow or black by
// y mod 5; the right half is blue on odd rows and white (or transparent) on even.
gdi::Bitmap SourcePicture() {
  // The left half repeats every five rows and the right half every two, so all ten rows differ. An
  // interlaced file whose rows were put back in the wrong order could therefore not pass.
  const Color left[5] = {R, G, B, Y, K};
  gdi::Bitmap bitmap(8, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 8; ++x) bitmap.set(x, y, x < 4 ? left[y % 5] : (y % 2 ? B : W));
  }
  return bitmap;
}

// Colours are listed row by row from the top, and there must be width * height of them, as the
// index is not checked.
gdi::Bitmap Picture(int width, int height, const std::vector<Color>& colors) {
  gdi::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.set(x, y, colors[static_cast<std::size_t>(y) * width + x]);
  }
  return bitmap;
}

Color Grey(int v) { return gdi::Rgb(v, v, v); }

struct LosslessCase {
  const char* file;
  gdi::Bitmap expected;
};

TEST(PictureDecoder, DecodesGifAndPngOfEveryKindExactly) {
  const gdi::Bitmap source = SourcePicture();
  // The frame covers columns 2 to 9 and rows 3 to 12. The screen around it is expected to be
  // white, like transparent pixels.
  gdi::Bitmap onScreen(12, 14, W);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 8; ++x) onScreen.set(x + 2, y + 3, source.at(x, y));
  }
  // Transparency is blended over white. Red at alpha 128 leaves 255 * 127 / 255 = 127 in green and
  // blue, and grey 54 becomes (54 * 128 + 255 * 127) / 255 = 154. The 16-bit files have the same
  // expected values as their 8-bit counterparts.
  const std::vector<LosslessCase> cases = {
      {"first.gif", source},         // transparent index shown white
      {"interlaced.gif", source},    // rows come in four passes
      {"animated.gif", source},      // first frame only
      {"offset.gif", onScreen},      // frame at (2, 3) on a 12 x 14 screen
      {"rgb.png", source},
      {"rgb16.png", source},
      {"interlaced.png", source},
      {"rgba.png", source},          // transparent pixels over white
      {"palette.png", source},       // palette with transparency
      {"palette4.png", source},
      {"half.png", Picture(2, 1, {gdi::Rgb(255, 127, 127), B})},  // red at alpha 128 on white
      {"half16.png", Picture(2, 1, {gdi::Rgb(255, 127, 127), B})},
      {"greyalpha.png", Picture(2, 1, {Grey(154), Grey(18)})},    // grey 54 at alpha 128, grey 18
      {"grey8.png", Picture(4, 2, {Grey(0), Grey(64), Grey(128), Grey(255), Grey(255), Grey(128), Grey(64), Grey(0)})},
      {"grey16.png", Picture(4, 2, {Grey(0), Grey(64), Grey(128), Grey(255), Grey(255), Grey(128), Grey(64), Grey(0)})},
      {"grey1.png", Picture(5, 2, {K, W, K, W, K, W, K, W, K, W})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string error;
    // Called without a maximum side, the function gives the bitmap alone. With one, as in the
    // scaling test below, it gives a structure that also holds the natural size.
    const auto bitmap = codecs::DecodePictureFile(kDir + c.file, error);
    ASSERT_TRUE(bitmap) << error;
    EXPECT_EQ(*bitmap, c.expected);
  }
}

// Every pixel within `tolerance` of the expected colour in each channel.
void ExpectNear(const gdi::Bitmap& actual, const gdi::Bitmap& expected, int tolerance) {
  // The sizes are settled first because the loops read both bitmaps at the same positions. A
  // failed ASSERT leaves only this function, so the caller goes on to its next case.
  ASSERT_EQ(actual.width(), expected.width());
  ASSERT_EQ(actual.height(), expected.height());
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      const Color a = actual.at(x, y), e = expected.at(x, y);
      EXPECT_LE(std::abs(gdi::RedOf(a) - gdi::RedOf(e)), tolerance) << x << "," << y;
      EXPECT_LE(std::abs(gdi::GreenOf(a) - gdi::GreenOf(e)), tolerance) << x << "," << y;
      EXPECT_LE(std::abs(gdi::BlueOf(a) - gdi::BlueOf(e)), tolerance) << x << "," << y;
    }
  }
}

// With a width of 16 the colours meet at x = 8, the border between two 8 x 8 JPEG blocks. No
// brightness block then holds both colours, which keeps the compression error small enough for the
// tolerance.
gdi::Bitmap Blocks(int width, int height) {
  gdi::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.set(x, y, x < width / 2 ? R : B);
  }
  return bitmap;
}

// Inserts an APP1 EXIF segment saying "rotate 90 degrees" after the start marker.
std::vector<std::uint8_t> WithExifOrientation(std::vector<std::uint8_t> jpeg) {
  const std::vector<std::uint8_t> app1 = {
      0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0,  // marker, length 34, "Exif"
      'I', 'I', 42, 0, 8, 0, 0, 0,                       // little-endian TIFF, IFD at 8
      1, 0,                                              // one entry
      0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0,          // Orientation, SHORT, 1, value 6
      0, 0, 0, 0};                                       // no next IFD
  // The start marker is two bytes long, so the segment goes in at offset 2. The length 34 counts
  // its own two bytes but not the marker's, which makes 36 bytes in all. A decoder that obeyed the
  // orientation would return 8 x 16 and fail the size check.
  jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
  return jpeg;
}

// Removes the APP14 Adobe segment that says the CMYK values are stored inverted.
std::vector<std::uint8_t> WithoutAdobeMarker(std::vector<std::uint8_t> jpeg) {
  // Steps from segment to segment: a 0xFF byte, the marker's type, then a big-endian length that
  // includes its own two bytes, hence the step of 2 + length. The segment must come before the
  // compressed pixels, since after those begin the steps no longer land on markers. If it is not
  // found the bytes come back unchanged.
  for (std::size_t i = 2; i + 4 < jpeg.size();) {
    const std::size_t length = (jpeg[i + 2] << 8) | jpeg[i + 3];
    if (jpeg[i + 1] == 0xEE) {
      jpeg.erase(jpeg.begin() + i, jpeg.begin() + i + 2 + length);
      break;
    }
    i += 2 + length;
  }
  return jpeg;
}

// Holds bytes rather than a file name because some cases are edited in memory before decoding.
struct JpegCase {
  const char* label;
  std::vector<std::uint8_t> bytes;
  gdi::Bitmap expected;
};

TEST(PictureDecoder, DecodesJpegOfEveryKind) {
  const std::vector<JpegCase> cases = {
      {"baseline", FileBytes("baseline.jpg"), Blocks(16, 8)},
      {"progressive", FileBytes("progressive.jpg"), Blocks(16, 8)},
      {"Adobe CMYK", FileBytes("cmyk.jpg"), Blocks(16, 8)},
      // The same CMYK values read as not inverted: every pixel has full black ink.
      {"CMYK without the Adobe marker", WithoutAdobeMarker(FileBytes("cmyk.jpg")), gdi::Bitmap(16, 8, K)},
      {"EXIF orientation ignored", WithExifOrientation(FileBytes("baseline.jpg")), Blocks(16, 8)},
      {"greyscale", FileBytes("grey.jpg"),
       Picture(4, 2, {Grey(0), Grey(64), Grey(128), Grey(255), Grey(255), Grey(128), Grey(64), Grey(0)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    const auto bitmap = Decode(c.bytes, error);
    ASSERT_TRUE(bitmap) << error;
    // JPEG is lossy and decoders round differently, so a difference of up to 8 in a channel is
    // accepted.
    ExpectNear(*bitmap, c.expected, 8);
  }
}

TEST(PictureDecoder, ScaledJpegDecodeKeepsTheLongerSideAtLeastTheMaximumAndReportsTheNaturalSize) {
  // A JPEG is scaled in eighths, and the smallest one whose longer side reaches the maximum is
  // taken. For 16 x 8 and a maximum of 5, two eighths give 4, too small, so three eighths give 6 x
  // 3. A maximum of 0 means no scaling, 1 gets the smallest eighth, 2 x 1, and 100 does not
  // enlarge the picture.
  const struct {
    int maxSide, width, height;
  } cases[] = {{0, 16, 8}, {4, 4, 2}, {5, 6, 3}, {2, 2, 1}, {1, 2, 1}, {15, 16, 8}, {100, 16, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxSide);
    std::string error;
    const auto picture = codecs::DecodePictureFile(kDir + "baseline.jpg", error, c.maxSide);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->naturalWidth, 16);
    EXPECT_EQ(picture->naturalHeight, 8);
    EXPECT_EQ(picture->bitmap.width(), c.width);
    EXPECT_EQ(picture->bitmap.height(), c.height);
    EXPECT_GT(gdi::RedOf(picture->bitmap.at(0, 0)), 240) << "still red on the left";
    EXPECT_LT(gdi::BlueOf(picture->bitmap.at(0, 0)), 16);
  }
  std::string error;
  const auto png = codecs::DecodePictureFile(kDir + "rgb.png", error, 2);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(png->bitmap.width(), 8) << "other formats come at their natural size";
  EXPECT_EQ(png->naturalWidth, 8);
}

TEST(PictureDecoder, ChoosesTheDecoderByContentNotByName) {
  const fs::path dir = fs::temp_directory_path() / ("vellix-pictures-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Both copies carry the extension of another format, so a decoder chosen by name would be handed
  // data it cannot read.
  fs::copy_file(kDir + "rgb.png", dir / "really-a-png.jpg", fs::copy_options::overwrite_existing);
  fs::copy_file(std::string(VELLIX_FIXTURES) + "/bmp/rgb24.bmp", dir / "PICTURE.GIF",
                fs::copy_options::overwrite_existing);
  std::string error;
  const auto png = codecs::DecodePictureFile((dir / "really-a-png.jpg").string(), error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(*png, SourcePicture());
  const auto bmp = codecs::DecodePictureFile((dir / "PICTURE.GIF").string(), error);
  ASSERT_TRUE(bmp) << error;
  EXPECT_EQ(bmp->width(), 9);
  fs::remove_all(dir);
}

// The bitwise form of the CRC-32 that PNG uses, slow but without a table. Subtracting the low bit
// from zero gives all ones or all zeros, so the polynomial is applied only when the bit shifted
// out is 1.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

// rgb.png with its IHDR width changed and the chunk's checksum mended.
std::vector<std::uint8_t> PngOfWidth(std::uint32_t width) {
  // The width is stored at offset 16, high byte first, so 70000 becomes 0, 1, 0x11, 0x70. The
  // checksum covers the chunk's four type bytes and 13 data bytes from offset 12, and is stored
  // right after them at 29. If it were left alone the file would be refused for its checksum and
  // the size limit would not be tested.
  auto png = FileBytes("rgb.png");
  for (int i = 0; i < 4; ++i) png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
  const std::uint32_t crc = Crc32(png.data() + 12, 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  return png;
}

// baseline.jpg with its frame size changed.
std::vector<std::uint8_t> JpegOfSize(int width, int height) {
  auto jpeg = FileBytes("baseline.jpg");
  // Looks for the baseline frame marker 0xFF 0xC0. After it come two bytes of length and one of
  // precision, then the height before the width, each in 16 bits with the high byte first. A file
  // without that marker comes back unchanged.
  for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8), jpeg[i + 6] = static_cast<std::uint8_t>(height);
      jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8), jpeg[i + 8] = static_cast<std::uint8_t>(width);
      break;
    }
  }
  return jpeg;
}

using codec_testing::Cut;

// Exclusive or with a value other than zero is certain to change the byte. `at` must lie within
// the vector.
std::vector<std::uint8_t> Flipped(std::vector<std::uint8_t> bytes, std::size_t at) {
  bytes[at] ^= 0x55;
  return bytes;
}

// A 1 x 1 GIF of index 0, with a two-colour global table or none.
std::vector<std::uint8_t> TinyGif(bool colourTable) {
  // The flag 0x80 announces the global colour table, so the flag and the six table bytes must
  // change together. The picture data 0x44, 0x01 is read from the low bits in codes of three bits:
  // 4 clears the table, 0 is the pixel, 5 ends the data. Index 0 is therefore red when the table
  // is there.
  std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0,
                                   static_cast<std::uint8_t>(colourTable ? 0x80 : 0), 0, 0};
  if (colourTable) gif.insert(gif.end(), {255, 0, 0, 0, 0, 255});
  gif.insert(gif.end(), {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, 0x3B});
  return gif;
}

// The 54 bytes of headers of a 24-bit BMP file, without its pixels.
std::vector<std::uint8_t> BmpHeaderOfSize(std::uint32_t width, std::uint32_t height) {
  // Numbers go in with the low byte first. The pixel offset 54 is at 10, the info header's size 40
  // at 14, then width and height, one plane at 26 and 24 bits at 28. The remaining fields stay
  // zero, which for the compression means none.
  std::vector<std::uint8_t> bmp(54, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  bmp[0] = 'B', bmp[1] = 'M';
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  bmp[26] = 1, bmp[28] = 24;
  return bmp;
}

struct BadCase {
  const char* label;
  std::vector<std::uint8_t> bytes;
  std::string error;  // the message, or its start when it ends with "..."
};

TEST(PictureDecoder, RefusesBadFilesWithAClearMessage) {
  const auto jpeg = FileBytes("baseline.jpg");
  const auto gif = FileBytes("first.gif");
  const auto png = FileBytes("rgb.png");
  const std::string tooLarge = "The picture is too large (70000 x 8 pixels; at most 65535 pixels a side and "
                               "128 megapixels in all).";
  // Where two faults meet, the message shows which is found first: the oversized BMP has no pixels
  // at all, yet its size is what is reported. Removing the last 12 bytes of the PNG takes away
  // just its closing chunk, and that alone makes it truncated. Byte 30 lies in the header chunk's
  // checksum. The JPEG declared 20000 wide is within the limits and fails because its data runs
  // out.
  const std::vector<BadCase> cases = {
      {"empty file", {}, "The file is not a picture this program can read (JPEG, GIF, PNG or BMP)."},
      {"text", {'h', 'e', 'l', 'l', 'o'}, "The file is not a picture this program can read (JPEG, GIF, PNG or BMP)."},
      {"JPEG cut in its pixels", Cut(jpeg, jpeg.size() / 2), "The JPEG file is truncated."},
      {"JPEG cut in its header", Cut(jpeg, 40), "The JPEG file is truncated."},
      {"JPEG of zero width", JpegOfSize(0, 8), "The JPEG file cannot be decoded: ..."},
      {"JPEG whose data ends before its pixels", JpegOfSize(20000, 8), "The JPEG file is truncated."},
      {"GIF cut in its pixels", Cut(gif, gif.size() - 8), "The GIF file is truncated."},
      {"GIF cut in its header", Cut(gif, 9), "The GIF file is truncated."},
      {"GIF without a picture", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B},
       "The GIF file holds no picture."},
      {"GIF without a colour table", TinyGif(false), "The GIF file has no colour table."},
      {"PNG cut in its pixels", Cut(png, png.size() - 20), "The PNG file is truncated."},
      {"PNG without its end", Cut(png, png.size() - 12), "The PNG file is truncated."},
      {"PNG with a damaged checksum", Flipped(png, 30), "The PNG file cannot be decoded: ..."},
      {"PNG too large", PngOfWidth(70000), "The picture is too large (70000 x 10 pixels; at most 65535 pixels a side "
                                           "and 128 megapixels in all)."},
      {"BMP too large", BmpHeaderOfSize(70000, 8), tooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    EXPECT_FALSE(Decode(c.bytes, error));
    // Wording that comes from a decoding library may vary, so only the part before the dots is
    // compared. The length check then makes sure that some reason follows it.
    if (c.error.ends_with("...")) {
      EXPECT_EQ(error.rfind(c.error.substr(0, c.error.size() - 3), 0), 0u) << error;
      EXPECT_GT(error.size(), c.error.size()) << "the library's reason is missing";
    } else {
      EXPECT_EQ(error, c.error);
    }
  }
  std::string error;
  // Differs from the refused GIF only in having its table, so decoding it proves that the refusal
  // was due to the missing table and not to a slip in the other bytes.
  const auto tiny = Decode(TinyGif(true), error);
  ASSERT_TRUE(tiny) << error << " (the hand-made GIF above must be valid but for its table)";
  EXPECT_EQ(tiny->at(0, 0), R);
}

// Memory is bounded, not sides: a long banner within the pixel budget is
// read whole, and a JPEG above the budget comes at the largest eighth that
// fits it, with its natural size reported.
TEST(PictureDecoder, LimitsBoundPixelsNotSides) {
  std::string error;
  const auto banner = codecs::DecodePictureFile(kDir + "banner-20000x100.png", error);
  ASSERT_TRUE(banner) << error;
  EXPECT_EQ(banner->width(), 20000);
  EXPECT_EQ(banner->height(), 100);
  EXPECT_EQ(banner->at(0, 0), R);
  EXPECT_EQ(banner->at(19999, 99), B);
  EXPECT_EQ(banner->at(10000, 50), gdi::Rgb(0, 0xC0, 0));

  // baseline.jpg is 16 x 8: a budget of 127 pixels takes 7/8 (14 x 7), one
  // of 40 takes 4/8 (8 x 4; 5/8 would be 10 x 5 = 50), one of 2 an eighth.
  const struct {
    std::int64_t budget;
    int width, height;
  } scales[] = {{128, 16, 8}, {127, 14, 7}, {40, 8, 4}, {2, 2, 1}};
  for (const auto& s : scales) {
    SCOPED_TRACE(s.budget);
    // The maximum side is 0, so the budget alone decides the scale. 128 is exactly the picture's
    // pixel count and leaves it whole.
    const auto jpeg = codecs::DecodeJpeg(FileBytes("baseline.jpg"), error, 0, codecs::PictureLimits{65535, s.budget});
    ASSERT_TRUE(jpeg) << error;
    EXPECT_EQ(jpeg->bitmap.width(), s.width);
    EXPECT_EQ(jpeg->bitmap.height(), s.height);
    EXPECT_EQ(jpeg->naturalWidth, 16);
    EXPECT_EQ(jpeg->naturalHeight, 8);
  }
  // The smallest eighth is 2 x 1, two pixels, so a budget of one cannot be met and the file is
  // refused. The message gives the natural size, not the scaled one.
  EXPECT_FALSE(codecs::DecodeJpeg(FileBytes("baseline.jpg"), error, 0, codecs::PictureLimits{65535, 1}));
  EXPECT_EQ(error, "The picture is too large (16 x 8 pixels; at most 65535 pixels a side and 1 pixels in all).");
}

// Every cut of a valid file either still gives the whole picture (a GIF needs
// nothing after its first frame) or fails with a message.
TEST(PictureDecoder, EveryTruncationFailsCleanly) {
  // Progressive and interlaced files matter most here, because a late cut can still leave a
  // picture of full size with some of its detail missing. That must not pass for the whole
  // picture.
  for (const char* name : {"baseline.jpg", "progressive.jpg", "cmyk.jpg", "interlaced.gif", "animated.gif",
                           "interlaced.png", "palette.png", "half16.png"}) {
    SCOPED_TRACE(name);
    const auto file = FileBytes(name);
    codec_testing::ExpectEveryCutWholeOrRefused(file, Decode);
  }
}

// A file that cannot be opened and one that opens but cannot be decoded get different openings to
// their messages. Both name the path, followed by the system's reason or the decoder's.
TEST(PictureDecoder, FileFormsNameTheFile) {
  std::string error;
  const std::string missing = kDir + "none.jpg";
  EXPECT_FALSE(codecs::DecodePictureFile(missing, error));
  EXPECT_EQ(error, "Cannot open file \"" + missing + "\". No such file or directory");
  const std::string notPicture = kDir + "make_fixtures.sh";
  EXPECT_FALSE(codecs::DecodePictureFile(notPicture, error));
  EXPECT_EQ(error, "Cannot read picture \"" + notPicture +
                       "\". The file is not a picture this program can read (JPEG, GIF, PNG or BMP).");
}

TEST(NViewLibLoad, GivesThePictureOrAnEmptyBitmap) {
  // Pixels with transparency arrive already blended over white, just as from the other entry
  // points. The result is a plain bitmap with no error text, so an empty one is the only sign of
  // failure.
  EXPECT_EQ(codecs::NViewLibLoad(kDir + "rgba.png", 0), SourcePicture());
  EXPECT_TRUE(codecs::NViewLibLoad(kDir + "none.jpg", 0).empty());
  EXPECT_TRUE(codecs::NViewLibLoad(kDir + "make_fixtures.sh", 0).empty());
  EXPECT_TRUE(codecs::NViewLibLoad("", 0).empty());
}

// The name passes through a 256-byte buffer: characters past the 255th are lost.
TEST(NViewLibLoad, UsesAtMost255CharactersOfTheName) {
  const fs::path dir = fs::temp_directory_path() / ("vellix-nview-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string prefix = dir.string() + "/";
  // Fills the path up to exactly 255 characters, the most that fits beside the terminating zero.
  // The folder's path must be shorter than that, or the subtraction would wrap round.
  const std::string exact = prefix + std::string(255 - prefix.size(), 'a');
  fs::copy_file(kDir + "rgb.png", exact, fs::copy_options::overwrite_existing);
  const std::string longer = exact + "b";
  fs::copy_file(kDir + "rgb.png", longer, fs::copy_options::overwrite_existing);

  EXPECT_EQ(codecs::NViewLibLoad(exact + ".ignored", 0), SourcePicture()) << "read as the 255-character name";
  // The shortened name has to be gone before the next check. The 256-character file still exists,
  // so an empty result shows that its full name was never tried.
  fs::remove(exact);
  EXPECT_TRUE(codecs::NViewLibLoad(longer, 0).empty()) << "a 256-character name loses its last character";
  fs::remove_all(dir);
}

}  // namespace
