/*
 * Checks the canvas cursor pictures from three sides: which ids exist, what the pixels and
 * hotspots are, and what QCursor comes out of a lookup. The picture tests read CanvasCursorPicture
 * directly, while the lookup test calls RegisterCanvasCursors before it asks CanvasCursor for
 * anything. IsInk sets what counts as black for the pixel tests, and InkBounds builds on it to
 * measure the eraser outlines.
 */
#include "platform/ui/canvas_cursors.h"

#include <gtest/gtest.h>

#include <QBitmap>
#include <QRect>
#include <vector>


namespace platform {
namespace {

// qRgb sets alpha to 255, so a fully transparent pixel is not ink even when its colour channels
// are zero.
bool IsInk(const QImage& image, QPoint p) { return image.pixel(p) == qRgb(0, 0, 0); }

// The smallest box holding every black pixel.
QRect InkBounds(const QImage& image) {
  // Starts null, and uniting with a null QRect gives the other one, so the first black pixel sets
  // the box. A picture without ink leaves it null.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (IsInk(image, {x, y})) box = box.united(QRect(x, y, 1, 1));
  return box;
}

TEST(CanvasCursors, AreRegisteredUnderTheirThirtyIdsInOrder) {
  const std::vector<int> expected = {1,  2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                     17, 18, 19, 20, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34};
  EXPECT_EQ(CanvasCursorIds(), expected);
  // These are the gaps in the list and the values just past both ends; each must give a null
  // image.
  for (int unregistered : {0, 4, 21, 22, 33, 35})
    EXPECT_TRUE(CanvasCursorPicture(unregistered).image.isNull()) << unregistered;
}

TEST(CanvasCursors, AreMonochromeThirtyTwoSquare) {
  for (int id : CanvasCursorIds()) {
    const QImage image = CanvasCursorPicture(id).image;
    // An ASSERT, because the loops below read a fixed 32 by 32 and would run outside a smaller
    // image.
    ASSERT_EQ(image.size(), QSize(32, 32)) << id;
    int ink = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const QRgb p = image.pixel(x, y);
        const bool clear = qAlpha(p) == 0;
        EXPECT_TRUE(clear || p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << id << " " << x << "," << y;
        ink += IsInk(image, {x, y});
      }
    EXPECT_GT(ink, 8) << id;
  }
}

TEST(CanvasCursors, HotspotsSitWhereTheToolActs) {
  const struct {
    int id;
    QPoint hotspot;
    bool onInk;  // the hotspot is a black pixel of the picture
  } cases[] = {
      {1, {15, 15}, true},    // cross-hair centre
      {2, {0, 31}, true},     // pencil tip
      {9, {16, 16}, true},    // I-beam
      {11, {8, 22}, true},    // bucket's cross
      {15, {15, 16}, true},   // scissors' pivot
      {16, {16, 0}, true},    // spray nozzle
      {20, {16, 16}, false},  // open hand
      {24, {15, 15}, false},  // eraser squares
      {31, {15, 15}, false},
      {32, {16, 16}, false},  // whole-cursor square
      {34, {5, 25}, true},    // dropper's cross
      {3, {15, 15}, true},    // the cross-hairs no tool asks for
      {19, {15, 15}, true},
      {23, {15, 15}, true},
  };
  for (const auto& c : cases) {
    const CursorPicture picture = CanvasCursorPicture(c.id);
    EXPECT_EQ(picture.hotspot, c.hotspot) << c.id;
    // A false onInk leaves the pixel under the hotspot unchecked; it does not demand a clear one.
    if (c.onInk) {
      EXPECT_TRUE(IsInk(picture.image, c.hotspot)) << c.id;
    }
  }
}

TEST(CanvasCursors, EraserSquaresGrowAroundTheHotspot) {
  const struct {
    int id;
    QRect square;
  } cases[] = {
      {24, QRect(13, 13, 5, 5)},   {25, QRect(12, 12, 7, 7)},   {26, QRect(11, 11, 9, 9)},
      {27, QRect(10, 10, 11, 11)}, {28, QRect(8, 8, 15, 15)},   {29, QRect(6, 6, 19, 19)},
      {30, QRect(4, 4, 23, 23)},   {31, QRect(2, 2, 28, 28)},   {32, QRect(0, 0, 32, 32)},
  };
  for (const auto& c : cases) {
    const QImage image = CanvasCursorPicture(c.id).image;
    // QRect takes position and size, so id 24 inks 13 to 17 both ways, around its hotspot (15,
    // 15). Id 32 fills 0 to 31, where center() rounds down to 15 although the hotspot is 16.
    EXPECT_EQ(InkBounds(image), c.square) << c.id;
    // Hollow: the middle is not inked.
    EXPECT_FALSE(IsInk(image, c.square.center())) << c.id;
  }
}

TEST(CanvasCursors, LookUpGivesTheRegisteredCursorOrTheArrow) {
  RegisterCanvasCursors();
  EXPECT_EQ(CanvasCursor(0).shape(), Qt::ArrowCursor);
  EXPECT_EQ(CanvasCursor(4).shape(), Qt::ArrowCursor);
  const QCursor pencil = CanvasCursor(2);
  EXPECT_EQ(pencil.shape(), Qt::BitmapCursor);
  EXPECT_EQ(pencil.hotSpot(), QPoint(0, 31));
  // Black where the picture is black, see-through where it is clear.
  const QImage bitmap = pencil.bitmap().toImage();
  // A set QBitmap bit reads back as black, and a set mask bit makes the cursor pixel opaque. The
  // pencil tip is therefore black in both, and the white mask pixel at (0, 0) lets the screen show
  // through.
  const QImage mask = pencil.mask().toImage();
  EXPECT_EQ(bitmap.pixel(0, 31), qRgb(0, 0, 0));
  EXPECT_EQ(mask.pixel(0, 31), qRgb(0, 0, 0));
  EXPECT_EQ(mask.pixel(0, 0), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace platform
