#pragma once
#include <QDialog>

#include "platform/gdi/bitmap.h"
#include "shapes/border_settings.h"

class QPushButton;

namespace vellix {

struct EditorState;

// The border style dialog: a picture-driven choice of the decorative
// frame's lines or bevel. It starts from the editor state's border settings
// and every click changes them at once; there is no cancel.
class BorderStyleDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows (its program folder and settings).
  const EditorState& state_;

 public:
  explicit BorderStyleDialog(const EditorState& state, QWidget* parent = nullptr);

  // Shows the dialog modally: the settings it was closed with.
  BorderSettings run();

  static constexpr int kClientWidth = 400;
  static constexpr int kClientHeight = 200;

  QPushButton* okButton = nullptr;  // "OK"

  // Loads the two pictures from AppDir, takes the editor state's settings
  // and places the window.
  void onActivate();
  // Paints the backdrop and the state of every control.
  void onPaint();
  // A click at (x, y) of the client area: every region hit changes its setting.
  void onMouseDown(int x, int y);
  // Releases the pictures and closes the dialog.
  void onOkClicked();

  // The dialog's painted client area (what the window shows).
  const gdi::Bitmap& face() const { return face_; }
  // The settings as the clicks have left them.
  const BorderSettings& settings() const { return settings_; }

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
  BorderSettings settings_;
};

}  // namespace vellix
