#pragma once
#include <QDialog>

#include "platform/gdi/bitmap.h"

class QPushButton;

namespace vellix {

// The border style dialog: a picture-driven choice of the decorative
// frame's lines or bevel. Every click changes the border settings of the
// editor state at once; there is no cancel.
class Tbordrwin : public QDialog {
  Q_OBJECT

 public:
  explicit Tbordrwin(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 400;
  static constexpr int kClientHeight = 200;

  QPushButton* BitBtn1 = nullptr;  // "OK"

  // Loads the two pictures from AppDir and places the window.
  void FormActivate();
  // Paints the backdrop and the state of every control.
  void FormPaint();
  // A click at (x, y) of the client area: every region hit changes its setting.
  void FormMouseDown(int x, int y);
  // Releases the pictures and closes the dialog.
  void BitBtn1Click();

  // The dialog's painted client area (what the window shows).
  const gdi::Bitmap& face() const { return face_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  enum class Marker { OuterStyle, InnerStyle, OuterCount, InnerCount };

  void PaintState();
  void PaintMarker(Marker marker);
  void CopySprite(int dx, int dy, int w, int h, int sx, int sy);
  void BlackOut(int x, int y, int w, int h);

  gdi::Bitmap BorderBackdrop;  // a30.kdt, 400 x 155
  gdi::Bitmap BorderSprites;   // a32.kdt, the state pictures
  gdi::Bitmap face_;
};

}  // namespace vellix
