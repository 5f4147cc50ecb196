/*
 * Lets the user choose a border by clicking on a picture of the choices. Drawing goes into the
 * bitmap face_, which paintEvent copies to the window; a click changes settings_ and redraws the
 * parts of face_ that show it. Showing the dialog runs onActivate, which loads the two pictures
 * that painting needs, and OK lets them go again. The editor state is only read, so the caller of
 * run() has to apply the settings it returns.
 */
#include "shapes/border_dialog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <tuple>

#include "editor/editor_state.h"
#include "platform/codecs/bmp.h"
#include "platform/gdi/dc.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "platform/ui/qimage_convert.h"

namespace vellix {

namespace {

// Marker stops of the line styles, by style (1 solid, 2 dashed, 3 dotted).
constexpr std::array<int, 3> kStyleStops{160, 103, 130};
// Marker stops of the line counts 1..9.
constexpr std::array<int, 9> kCountStops{209, 214, 221, 229, 236, 245, 253, 263, 273};
// The last X of each line count's click range, for counts 1..9 from X 206.
constexpr std::array<int, 9> kCountRangeEnds{212, 218, 224, 232, 240, 249, 257, 268, 278};

// The strip a marker slides along, in client pixels. It is blacked out before the marker is
// redrawn, so it must cover the marker at each of its stops.
struct Track {
  int x, y, width, height;
};
constexpr Track kOuterStyleTrack{90, 84, 87, 10};
constexpr Track kInnerStyleTrack{90, 138, 87, 10};
constexpr Track kOuterCountTrack{203, 84, 80, 10};
constexpr Track kInnerCountTrack{203, 138, 80, 10};

// Both ends belong to the range.
bool Within(int v, int low, int high) { return v >= low && v <= high; }

// The line style a click at X of a style track area picks.
int StyleAt(int x) {
  // The styles stand in the picture as dashed, dotted, solid from left to right, not in number
  // order. With the caller's limits, X 90 to 118 is dashed, 119 to 139 dotted and 140 to 176
  // solid.
  if (x <= 118) return 2;  // dashed
  if (x <= 139) return 3;  // dotted
  return 1;                // solid
}

int CountAt(int x) {
  // The first range end not below x decides: 230 passes 212, 218 and 224 and stops at 232, which
  // is count 4.
  for (std::size_t i = 0; i < kCountRangeEnds.size(); ++i)
    if (x <= kCountRangeEnds[i]) return static_cast<int>(i) + 1;
  return 9;
}

gdi::Bitmap LoadPicture(const std::string& path) {
  std::string error;
  std::optional<gdi::Bitmap> picture = codecs::ReadBmpFile(path, error);
  // The reader's own message becomes the error text.
  if (!picture) throw platform::Error(error);
  return std::move(*picture);
}

}  // namespace

BorderStyleDialog::BorderStyleDialog(const EditorState& state, QWidget* parent)
    : QDialog(parent), state_(state), face_(kClientWidth, kClientHeight, gdi::kBlack) {
  platform::SetDialogFrame(*this, platform::DialogButtons::Close, platform::DialogPlace::At(80, 100));
  setWindowTitle("Border Style");
  setFixedSize(kClientWidth, kClientHeight);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  okButton = new QPushButton("OK", this);
  okButton->setGeometry(302, 170, 75, 25);
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, [this] { platform::Guarded([this] { onOkClicked(); }); });
}

BorderSettings BorderStyleDialog::run() {
  platform::ShowModal(*this);
  // The way the dialog was closed is not looked at: closing it by its frame keeps the clicks just
  // as OK does.
  return settings_;
}

void BorderStyleDialog::onActivate() {
  // Taken afresh at each showing, so clicks from an earlier showing are lost unless the caller
  // stored them in the editor state.
  settings_ = BorderSettingsOf(state_);
  const std::string& dir = state_.AppDir;
  // The names are joined without a separator, so AppDir must end with one.
  BorderBackdrop = LoadPicture(dir + "a30.kdt");
  BorderSprites = LoadPicture(dir + "a32.kdt");
  setFixedSize(kClientWidth, kClientHeight);
  // Its frame puts it at (80, 100) on every showing.
  onPaint();
}

void BorderStyleDialog::onPaint() {
  // The backdrop covers the top 155 of 200 rows; this fill keeps the strip around the OK button
  // black.
  face_.fill(gdi::kBlack);
  gdi::DeviceContext dc(face_);
  dc.BitBlt(0, 0, 400, 155, BorderBackdrop, 0, 0, gdi::Rop3::SrcCopy);
  PaintState();
}

void BorderStyleDialog::onMouseDown(int x, int y) {
  BorderSettings& s = settings_;
  // These tests are separate ifs, not a chain, because the regions overlap: the line picture, X 80
  // to 291 and Y 4 to 102, holds the outer style and count areas. A click at (130, 70) sets the
  // outer style to 3 and then the kind to 1. The inner areas lie below the picture and leave the
  // kind alone.
  if (Within(x, 90, 176) && Within(y, 65, 87)) {
    s.outerLineStyle = StyleAt(x);
    PaintMarker(Marker::OuterStyle);
  }
  if (Within(x, 206, 278) && Within(y, 55, 83)) {
    s.outerLineCount = CountAt(x);
    PaintMarker(Marker::OuterCount);
  }
  if (Within(x, 80, 291) && Within(y, 4, 102)) {
    s.kind = 1;
    PaintState();
  }
  if (Within(x, 296, 343) && Within(y, 4, 102)) {
    s.kind = 3;
    PaintState();
  }
  if (Within(x, 348, 395) && Within(y, 4, 102)) {
    s.kind = 2;
    PaintState();
  }
  // Works for bevel kinds only; for line frames PaintState blacks this spot out.
  if (Within(x, 306, 345) && Within(y, 114, 145) && s.kind != 1) {
    s.bevelLinesOff = !s.bevelLinesOff;
    PaintState();
  }
  if (Within(x, 90, 176) && Within(y, 120, 141)) {
    s.innerLineStyle = StyleAt(x);
    PaintMarker(Marker::InnerStyle);
  }
  if (Within(x, 206, 278) && Within(y, 114, 137)) {
    s.innerLineCount = CountAt(x);
    PaintMarker(Marker::InnerCount);
  }
}

void BorderStyleDialog::onOkClicked() {
  // After this the dialog must not repaint its state until onActivate has loaded the pictures
  // again.
  BorderBackdrop = gdi::Bitmap();
  BorderSprites = gdi::Bitmap();
  accept();
}

void BorderStyleDialog::PaintState() {
  const BorderSettings& s = settings_;
  const bool lines = s.kind == 1;
  // Each kind has two pictures in BorderSprites, and the source X picks the one for chosen or not
  // chosen.
  CopySprite(80, 4, 212, 99, lines ? 1 : 215, 103);
  CopySprite(296, 4, 48, 99, s.kind == 3 ? 89 : 143, 3);
  CopySprite(348, 4, 48, 99, s.kind == 2 ? 196 : 248, 3);
  if (lines)
    BlackOut(306, 114, 78, 31);
  else
    CopySprite(306, 114, 78, 31, 0, s.bevelLinesOff ? 31 : 0);
  // Markers come last because the outer tracks lie inside the line picture copied above, which
  // wipes them.
  for (const Marker m : {Marker::OuterStyle, Marker::InnerStyle, Marker::OuterCount,
                         Marker::InnerCount})
    PaintMarker(m);
}

void BorderStyleDialog::PaintMarker(Marker marker) {
  const BorderSettings& s = settings_;
  // The span points into arrays at namespace scope, so it stays valid after the lambda returns.
  const auto [track, value, stops] = [&]() -> std::tuple<Track, int, std::span<const int>> {
    switch (marker) {
      case Marker::OuterStyle: return {kOuterStyleTrack, s.outerLineStyle, kStyleStops};
      case Marker::InnerStyle: return {kInnerStyleTrack, s.innerLineStyle, kStyleStops};
      case Marker::OuterCount: return {kOuterCountTrack, s.outerLineCount, kCountStops};
      case Marker::InnerCount: return {kInnerCountTrack, s.innerLineCount, kCountStops};
    }
    return {kOuterStyleTrack, 0, {}};
  }();
  BlackOut(track.x, track.y, track.width, track.height);
  // A value without a stop leaves the track blank. The 11 pixel marker is centred on its stop:
  // style 2 stops at 103 and covers X 98 to 108.
  if (value >= 1 && value <= static_cast<int>(stops.size()))
    CopySprite(stops[value - 1] - 5, track.y, 11, 9, 33, 83);
}

void BorderStyleDialog::CopySprite(int dx, int dy, int w, int h, int sx, int sy) {
  gdi::DeviceContext dc(face_);
  dc.BitBlt(dx, dy, w, h, BorderSprites, sx, sy, gdi::Rop3::SrcCopy);
  // Only face_ has changed so far; this asks Qt for the paintEvent that brings the change to the
  // window.
  update(dx, dy, w, h);
}

void BorderStyleDialog::BlackOut(int x, int y, int w, int h) {
  gdi::DeviceContext dc(face_);
  dc.PatBlt(x, y, w, h, gdi::Rop3::Blackness);
  update(x, y, w, h);
}

void BorderStyleDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] { onActivate(); });
}

void BorderStyleDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, platform::QImageFromBitmap(face_));
}

void BorderStyleDialog::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  platform::Guarded([this, p] { onMouseDown(p.x(), p.y()); });
}

}  // namespace vellix
