/*
 * Exercises the clipboard behind platform::TheClipboard() in two forms, one held in memory and one
 * that goes through Qt. Which form is in force is global state, so a test picks one first or
 * relies on the desktop form that TearDown puts back. The desktop tests also go around the
 * interface to QGuiApplication::clipboard(), playing another program that reads or supplies a
 * picture.
 */
#include "platform/ui/clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/gdi/color.h"

namespace {

// The sides differ and the marked pixels have unequal channels, so swapped axes, flipped rows or
// exchanged red and blue would spoil the comparison.
gdi::Bitmap Sample() {
  gdi::Bitmap b(3, 2, gdi::kWhite);
  b.set(0, 0, gdi::Rgb(255, 0, 0));
  b.set(1, 0, gdi::Rgb(0, 128, 0));
  b.set(2, 1, gdi::Rgb(1, 2, 250));
  return b;
}

// Every test ends with the program's clipboard back in force.
class ClipboardTest : public testing::Test {
 protected:
  void TearDown() override { platform::UseDesktopClipboard(); }
};

TEST_F(ClipboardTest, MemoryClipboardRoundTripsABitmapAndStartsEmpty) {
  platform::UseMemoryClipboard();
  platform::Clipboard& clipboard = platform::TheClipboard();
  EXPECT_FALSE(clipboard.hasImage());
  EXPECT_FALSE(clipboard.image().has_value());

  clipboard.setImage(Sample());
  EXPECT_TRUE(clipboard.hasImage());
  EXPECT_EQ(clipboard.image(), Sample());

  // Setting an empty bitmap counts as emptying the clipboard.
  clipboard.setImage(gdi::Bitmap());
  EXPECT_FALSE(clipboard.hasImage());

  clipboard.setImage(Sample());
  // Choosing the memory form again while it holds a picture must start it empty.
  platform::UseMemoryClipboard();
  EXPECT_FALSE(platform::TheClipboard().hasImage());
}

TEST_F(ClipboardTest, DesktopClipboardRoundTripsABitmapThroughQt) {
  platform::UseDesktopClipboard();
  platform::Clipboard& clipboard = platform::TheClipboard();
  clipboard.setImage(Sample());
  EXPECT_TRUE(clipboard.hasImage());
  EXPECT_EQ(clipboard.image(), Sample());

  // Other programs see the same colours.
  const QImage seen = QGuiApplication::clipboard()->image();
  ASSERT_EQ(seen.size(), QSize(3, 2));
  EXPECT_EQ(seen.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(seen.pixelColor(2, 1), QColor(1, 2, 250));

  clipboard.setImage(gdi::Bitmap());
  EXPECT_FALSE(clipboard.hasImage());
}

TEST_F(ClipboardTest, DesktopClipboardTakesTranslucentPicturesOfOtherProgramsOnWhite) {
  QImage picture(2, 1, QImage::Format_ARGB32);
  // Blue with alpha 0 is fully transparent, so the hidden blue must give way to white.
  picture.setPixel(0, 0, qRgba(0, 0, 255, 0));
  picture.setPixel(1, 0, qRgba(0, 0, 255, 255));
  QGuiApplication::clipboard()->setImage(picture);

  const std::optional<gdi::Bitmap> image = platform::TheClipboard().image();
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->at(0, 0), gdi::kWhite);
  EXPECT_EQ(image->at(1, 0), gdi::Rgb(0, 0, 255));
}

TEST_F(ClipboardTest, DesktopClipboardRefusesAnOversizedPicture) {
  // The width has to cause the refusal, since one row of 16385 four-byte pixels takes just about
  // 64 KB.
  QImage huge(16385, 1, QImage::Format_RGB32);
  huge.fill(Qt::red);
  QGuiApplication::clipboard()->setImage(huge);
  EXPECT_FALSE(platform::TheClipboard().image().has_value());
  // The picture went in through Qt, so it is removed there too and does not linger for later
  // tests.
  QGuiApplication::clipboard()->clear();
}

}  // namespace
