#include "platform/ui/canvas_cursors.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <cstdlib>
#include <initializer_list>
#include <map>

namespace platform {
namespace {

const QRgb kInk = qRgb(0, 0, 0);
const QRgb kPaper = qRgb(255, 255, 255);

// A 32 x 32 picture drawn pixel by pixel: black ink, white paper, the rest
// clear. Lines include both end points.
class Art {
 public:
  Art() : image_(kCursorSize, kCursorSize, QImage::Format_ARGB32) { image_.fill(Qt::transparent); }

  void dot(int x, int y, QRgb c = kInk) {
    if (x >= 0 && y >= 0 && x < kCursorSize && y < kCursorSize) image_.setPixel(x, y, c);
  }

  void line(int x0, int y0, int x1, int y1, QRgb c = kInk) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    for (int err = dx + dy;;) {
      dot(x0, y0, c);
      if (x0 == x1 && y0 == y1) return;
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
    }
  }

  // The outline of the box from (l, t) to (r, b), both corners included.
  void frame(int l, int t, int r, int b) {
    line(l, t, r, t);
    line(r, t, r, b);
    line(r, b, l, b);
    line(l, b, l, t);
  }

  void fill(int l, int t, int r, int b, QRgb c = kPaper) {
    for (int y = t; y <= b; ++y) line(l, y, r, y, c);
  }

  // A black-outlined figure filled with `fill`, the box (l, t)..(r, b) included.
  void ellipse(int l, int t, int r, int b, QRgb fill = kPaper) {
    paint(fill, [&](QPainter& p) { p.drawEllipse(QRect(QPoint(l, t), QPoint(r, b))); });
  }
  void roundBox(int l, int t, int r, int b, int radius, QRgb fill = kPaper) {
    paint(fill, [&](QPainter& p) {
      p.drawRoundedRect(QRect(QPoint(l, t), QPoint(r, b)), radius, radius);
    });
  }
  void polygon(std::initializer_list<QPoint> points, QRgb fill = kPaper) {
    paint(fill, [&](QPainter& p) { p.drawPolygon(QPolygon(QList<QPoint>(points))); });
  }

  // Finishes the picture: a white rim around the ink keeps the cursor
  // visible on black.
  CursorPicture done(QPoint hotspot) {
    QImage rimmed = image_;
    for (int y = 0; y < kCursorSize; ++y)
      for (int x = 0; x < kCursorSize; ++x)
        if (qAlpha(image_.pixel(x, y)) == 0 && touchesInk(x, y)) rimmed.setPixel(x, y, kPaper);
    return {rimmed, hotspot};
  }

 private:
  template <class F>
  void paint(QRgb fill, F&& draw) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(kInk), 0));
    p.setBrush(QColor(fill));
    draw(p);
  }

  bool touchesInk(int x, int y) const {
    for (int j = y - 1; j <= y + 1; ++j)
      for (int i = x - 1; i <= x + 1; ++i)
        if (i >= 0 && j >= 0 && i < kCursorSize && j < kCursorSize && image_.pixel(i, j) == kInk)
          return true;
    return false;
  }

  QImage image_;
};

// --- the pictures the canvas tools show ---

void DrawCrossHair(Art& a) {
  a.line(5, 15, 25, 15);
  a.line(15, 5, 15, 25);
}

CursorPicture CrossHair() {
  Art a;
  DrawCrossHair(a);
  return a.done({15, 15});
}

// A pencil lying on the diagonal, its point at the bottom-left corner.
CursorPicture Pencil() {
  Art a;
  a.polygon({{3, 22}, {23, 2}, {29, 8}, {9, 28}});       // body
  a.polygon({{23, 2}, {26, 0}, {31, 5}, {29, 8}});       // eraser end
  a.polygon({{0, 31}, {3, 22}, {9, 28}});                // sharpened wood
  a.polygon({{0, 31}, {1, 27}, {4, 30}}, kInk);          // lead
  a.line(6, 25, 26, 5);
  a.dot(0, 31);
  return a.done({0, 31});
}

CursorPicture IBeam() {
  Art a;
  a.line(13, 5, 15, 5);
  a.line(17, 5, 19, 5);
  a.line(16, 6, 16, 26);
  a.line(13, 27, 15, 27);
  a.line(17, 27, 19, 27);
  a.line(14, 16, 18, 16);
  return a.done({16, 16});
}

// A bucket tipped to the left, paint running out of it, and the cross that
// marks where the fill starts.
CursorPicture PaintBucket() {
  Art a;
  a.polygon({{12, 16}, {20, 8}, {29, 17}, {21, 25}});    // bucket
  a.line(17, 11, 22, 5);                                 // handle
  a.line(22, 5, 27, 10);
  a.line(27, 10, 25, 13);
  a.polygon({{12, 16}, {16, 20}, {13, 21}, {11, 19}}, kInk);  // paint
  a.line(8, 18, 8, 26);
  a.line(4, 22, 12, 22);
  return a.done({8, 22});
}

// Open scissors: blades up, finger rings down, crossing at the pivot.
CursorPicture Scissors() {
  Art a;
  a.ellipse(15, 21, 24, 30);
  a.ellipse(6, 21, 15, 30);
  a.line(8, 1, 18, 22);
  a.line(7, 1, 14, 15);
  a.line(22, 1, 12, 22);
  a.line(23, 1, 16, 15);
  a.dot(15, 16);
  return a.done({15, 16});
}

// A spray can, its nozzle at the top edge.
CursorPicture SprayCan() {
  Art a;
  a.roundBox(10, 10, 22, 31, 3);
  a.polygon({{13, 5}, {19, 5}, {21, 10}, {11, 10}});  // cap
  a.fill(15, 2, 17, 4);
  a.frame(15, 1, 17, 4);
  a.line(10, 16, 22, 16);
  a.line(10, 25, 22, 25);
  a.dot(16, 0);
  for (const QPoint p : {QPoint(12, 0), QPoint(10, 2), QPoint(20, 0), QPoint(22, 2)}) a.dot(p.x(), p.y());
  return a.done({16, 0});
}

// An open hand: palm, four fingers and the thumb.
CursorPicture OpenHand() {
  Art a;
  a.roundBox(8, 15, 25, 31, 6);
  a.polygon({{9, 23}, {2, 15}, {4, 12}, {12, 18}});  // thumb
  const int tops[] = {4, 1, 2, 6};
  for (int f = 0; f < 4; ++f) a.roundBox(9 + 4 * f, tops[f], 13 + 4 * f, 20, 2);
  a.fill(10, 16, 24, 20);  // fingers run into the palm
  a.line(11, 18, 11, 22);  // the thumb's fold
  return a.done({16, 16});
}

// An eye-dropper on the diagonal, its tip by the cross that marks the pick.
CursorPicture EyeDropper() {
  Art a;
  a.polygon({{9, 20}, {19, 10}, {22, 13}, {12, 23}});  // glass tube
  a.ellipse(21, 2, 29, 10, kInk);                      // rubber bulb
  a.line(18, 9, 23, 14);                               // collar
  a.line(8, 21, 11, 24);                               // tip
  a.line(5, 21, 5, 29);
  a.line(1, 25, 9, 25);
  return a.done({5, 25});
}

// A hollow square `side` pixels across around (15, 15): the eraser's size.
CursorPicture EraserSquare(int side) {
  Art a;
  const int l = 15 - (side - 1) / 2;
  a.frame(l, l, l + side - 1, l + side - 1);
  return a.done({15, 15});
}

CursorPicture FullSquare() {
  Art a;
  a.frame(0, 0, kCursorSize - 1, kCursorSize - 1);
  return a.done({16, 16});
}

// The cursors no canvas tool asks for: a cross-hair with a small sign of a
// drawing figure in its lower right quarter.
template <class Sign>
CursorPicture SignedCross(Sign sign) {
  Art a;
  DrawCrossHair(a);
  sign(a);
  return a.done({15, 15});
}

using PictureMaker = CursorPicture (*)();

struct Registration {
  int resource;  // the picture's number among the program's cursors
  int id;        // the id it is registered under
  PictureMaker make;
};

// The registrations, in their order.
const Registration kRegistrations[] = {
    {1, 1, CrossHair},
    {2, 2, Pencil},
    {3, 3, [] { return SignedCross([](Art& a) { a.frame(19, 20, 29, 27); }); }},
    {5, 5, [] { return SignedCross([](Art& a) { a.ellipse(19, 19, 29, 28); }); }},
    {6, 6, [] { return SignedCross([](Art& a) { a.roundBox(19, 19, 29, 28, 3); }); }},
    {7, 7, [] { return SignedCross([](Art& a) { a.polygon({{24, 19}, {29, 24}, {24, 29}, {19, 24}}); }); }},
    {8, 8, [] {
       return SignedCross([](Art& a) {
         a.polygon({{21, 19}, {27, 19}, {29, 21}, {29, 27}, {27, 29}, {21, 29}, {19, 27}, {19, 21}});
       });
     }},
    {9, 9, IBeam},
    {10, 10, [] { return SignedCross([](Art& a) { a.line(19, 29, 29, 19); }); }},
    {11, 11, PaintBucket},
    {12, 12, [] {
       return SignedCross([](Art& a) {
         a.line(19, 29, 24, 19);
         a.line(24, 19, 29, 29);
         a.line(21, 25, 27, 25);
       });
     }},
    {13, 13, [] { return SignedCross([](Art& a) { a.ellipse(19, 19, 29, 29, kInk); }); }},
    {14, 14, [] {
       return SignedCross([](Art& a) {
         a.frame(19, 19, 29, 29);
         a.frame(21, 21, 27, 27);
       });
     }},
    {15, 15, Scissors},
    {16, 16, SprayCan},
    {17, 17, [] {
       return SignedCross([](Art& a) {
         a.line(19, 28, 28, 19);
         a.line(20, 29, 29, 20);
       });
     }},
    {18, 18, [] {
       return SignedCross([](Art& a) {
         for (const QPoint p : {QPoint(20, 21), QPoint(24, 19), QPoint(28, 22), QPoint(22, 25),
                                QPoint(26, 26), QPoint(20, 29), QPoint(29, 28), QPoint(24, 29)})
           a.dot(p.x(), p.y());
       });
     }},
    {21, 19, [] { return SignedCross([](Art& a) { a.fill(20, 20, 28, 28, kInk); }); }},
    {22, 20, OpenHand},
    {25, 23, [] {
       return SignedCross([](Art& a) {
         a.ellipse(19, 19, 29, 29);
         a.ellipse(22, 22, 26, 26);
       });
     }},
    {26, 24, [] { return EraserSquare(5); }},
    {27, 25, [] { return EraserSquare(7); }},
    {28, 26, [] { return EraserSquare(9); }},
    {29, 27, [] { return EraserSquare(11); }},
    {30, 28, [] { return EraserSquare(15); }},
    {31, 29, [] { return EraserSquare(19); }},
    {32, 30, [] { return EraserSquare(23); }},
    {33, 31, [] { return EraserSquare(28); }},
    {20, 32, FullSquare},
    {34, 34, EyeDropper},
};

// The application's cursor list, as the screen object keeps it.
std::map<int, QCursor>& RegisteredCursors() {
  static std::map<int, QCursor> cursors;
  return cursors;
}

// Black where the picture has ink (the bitmap) and opaque where it has ink
// or paper (the mask), as a monochrome cursor is made.
QBitmap Plane(const QImage& picture, bool inkOnly) {
  QImage plane(kCursorSize, kCursorSize, QImage::Format_MonoLSB);
  plane.setColor(0, qRgb(255, 255, 255));
  plane.setColor(1, qRgb(0, 0, 0));
  for (int y = 0; y < kCursorSize; ++y)
    for (int x = 0; x < kCursorSize; ++x) {
      const QRgb p = picture.pixel(x, y);
      const bool set = qAlpha(p) != 0 && (!inkOnly || qRed(p) == 0);
      plane.setPixel(x, y, set ? 1 : 0);
    }
  return QBitmap::fromImage(plane);
}

// Cursors hold pixmaps, which must go before the application object.
void ForgetCursors() { RegisteredCursors().clear(); }

}  // namespace

const std::vector<int>& CanvasCursorIds() {
  static const std::vector<int> ids = [] {
    std::vector<int> v;
    for (const Registration& r : kRegistrations) v.push_back(r.id);
    return v;
  }();
  return ids;
}

CursorPicture CanvasCursorPicture(int id) {
  for (const Registration& r : kRegistrations)
    if (r.id == id) return r.make();
  return {};
}

void RegisterCanvasCursors() {
  std::map<int, QCursor>& cursors = RegisteredCursors();
  if (!cursors.empty()) return;
  qAddPostRoutine(ForgetCursors);
  for (const Registration& r : kRegistrations) {
    const CursorPicture picture = r.make();
    cursors.emplace(r.id, QCursor(Plane(picture.image, true), Plane(picture.image, false),
                                  picture.hotspot.x(), picture.hotspot.y()));
  }
}

QCursor CanvasCursor(int id) {
  const std::map<int, QCursor>& cursors = RegisteredCursors();
  const auto found = cursors.find(id);
  return found == cursors.end() ? QCursor(Qt::ArrowCursor) : found->second;
}

}  // namespace platform
