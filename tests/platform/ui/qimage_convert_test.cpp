/*
 * Checks the conversion between the program's bitmaps and Qt images in both directions. Towards Qt
 * it looks at channel order, row order and cutting out an area; on the way back at transparency,
 * palettes and null pictures. Expected colours are mostly stated on the far side of a conversion,
 * because a round trip alone would miss a mistake that both directions share.
 */
#include "platform/ui/qimage_convert.h"

#include <gtest/gtest.h>

#include <QColor>

#include "platform/gdi/color.h"

namespace {

// Colours written as the program writes them, $00BBGGRR.
struct Sample {
  gdi::Color color;
  QColor seen;
};
// The mixed value 0x123456 has three different bytes: the lowest, 0x56, is red, 0x34 is green and
// 0x12 is blue. Black and white would survive an exchange of channels unnoticed.
const Sample kSamples[] = {
    {0x0000FF, QColor(255, 0, 0)},    // clRed
    {0x00FF00, QColor(0, 255, 0)},    // clLime
    {0xFF0000, QColor(0, 0, 255)},    // clBlue
    {0x123456, QColor(0x56, 0x34, 0x12)},
    {0x000000, QColor(0, 0, 0)},
    {0xFFFFFF, QColor(255, 255, 255)},
};

TEST(QImageConvertTest, ColoursKeepTheirChannelsBothWays) {
  gdi::Bitmap bitmap(std::size(kSamples), 1);
  for (std::size_t i = 0; i < std::size(kSamples); ++i)
    bitmap.set(static_cast<int>(i), 0, kSamples[i].color);

  const QImage image = platform::QImageFromBitmap(bitmap);
  ASSERT_EQ(image.size(), QSize(bitmap.width(), 1));
  EXPECT_FALSE(image.hasAlphaChannel());
  for (std::size_t i = 0; i < std::size(kSamples); ++i)
    EXPECT_EQ(image.pixelColor(static_cast<int>(i), 0), kSamples[i].seen) << i;

  EXPECT_EQ(platform::BitmapFromQImage(image), bitmap);
}

TEST(QImageConvertTest, RowsStayInOrder) {
  gdi::Bitmap bitmap(2, 3, gdi::kWhite);
  // The mark is in the last row. Flipped rows would move it to row 0, which is checked to be
  // white.
  bitmap.set(1, 2, gdi::Rgb(10, 20, 30));
  const QImage image = platform::QImageFromBitmap(bitmap);
  EXPECT_EQ(image.pixelColor(1, 2), QColor(10, 20, 30));
  EXPECT_EQ(image.pixelColor(1, 0), QColor(255, 255, 255));
}

TEST(QImageConvertTest, AreaIsCutAndClippedToTheBitmap) {
  gdi::Bitmap bitmap(4, 4, gdi::kBlack);
  bitmap.set(2, 3, gdi::Rgb(200, 100, 50));
  // The area starts at (2, 2) and reaches past the 4 by 4 bitmap, so 2 by 2 pixels remain. The
  // mark at (2, 3) becomes (0, 1) in the part.
  const QImage part = platform::QImageFromBitmap(bitmap, {2, 2, 10, 10});
  ASSERT_EQ(part.size(), QSize(2, 2));
  EXPECT_EQ(part.pixelColor(0, 1), QColor(200, 100, 50));
  // An area wholly outside the bitmap gives a null image, as does an empty bitmap.
  EXPECT_TRUE(platform::QImageFromBitmap(bitmap, {5, 5, 8, 8}).isNull());
  EXPECT_TRUE(platform::QImageFromBitmap(gdi::Bitmap()).isNull());
}

TEST(QImageConvertTest, AlphaIsCompositedOnWhite) {
  // The formats store one colour differently: with straight alpha, multiplied by alpha beforehand,
  // or in another byte order. The resulting bitmap must not depend on that.
  for (QImage::Format format : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                                QImage::Format_RGBA8888}) {
    QImage image(3, 1, format);
    image.setPixelColor(0, 0, QColor(255, 0, 0, 255));
    image.setPixelColor(1, 0, QColor(255, 0, 0, 0));
    image.setPixelColor(2, 0, QColor(255, 0, 0, 128));
    const gdi::Bitmap bitmap = platform::BitmapFromQImage(image);
    EXPECT_EQ(bitmap.at(0, 0), gdi::Rgb(255, 0, 0)) << format;
    EXPECT_EQ(bitmap.at(1, 0), gdi::kWhite) << format;
    // Half red over white: full red, half green and blue.
    const gdi::Color half = bitmap.at(2, 0);
    EXPECT_EQ(gdi::RedOf(half), 255) << format;
    // Alpha 128 lets 255 - 128 = 127 of the white through in green and blue. The tolerance of 1
    // allows for rounding.
    EXPECT_NEAR(gdi::GreenOf(half), 127, 1) << format;
    EXPECT_NEAR(gdi::BlueOf(half), 127, 1) << format;
  }
}

TEST(QImageConvertTest, PalettedAndMonochromePicturesConvert) {
  QImage mono(2, 1, QImage::Format_Mono);
  // Pixel values are indexes into this table, where 0 is white and 1 is black. Taking the bits for
  // brightness would turn the picture into its negative.
  mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  mono.setPixel(0, 0, 1);
  mono.setPixel(1, 0, 0);
  const gdi::Bitmap bitmap = platform::BitmapFromQImage(mono);
  EXPECT_EQ(bitmap.at(0, 0), gdi::kBlack);
  EXPECT_EQ(bitmap.at(1, 0), gdi::kWhite);
  EXPECT_TRUE(platform::BitmapFromQImage(QImage()).empty());
}

}  // namespace
