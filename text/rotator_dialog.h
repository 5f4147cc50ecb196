#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "platform/gdi/bitmap.h"
#include "text/rotation_preview.h"

namespace vellix {

// The preview panel: shows the bitmap DrawRotationPreview paints.
class RotationPreviewPanel : public QWidget {
 public:
  explicit RotationPreviewPanel(QWidget* parent);
  gdi::Bitmap& pixels() { return pixels_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  gdi::Bitmap pixels_{kPreviewWidth, kPreviewHeight};
};

// The rotated-text dialog: the angle and the text of rotated text. Results
// go to TextBuffer and RotationAngle of the editor state.
class Trotator : public QDialog {
  Q_OBJECT

 public:
  explicit Trotator(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 377;
  static constexpr int kClientHeight = 222;
  static constexpr int kTimerInterval = 200;  // ms

  QScrollBar ScrollBar1{Qt::Vertical, this};
  RotationPreviewPanel Panel1{this};
  QLabel Label1{this};
  QLabel Label2{"Enter Text:", this};
  QLineEdit Edit1{this};
  QPushButton BitBtn1{"OK", this};
  QPushButton BitBtn2{"Cancel", this};
  QTimer Timer1{this};

  void FormShow();
  void Timer1Timer();
  void ScrollBar1Scroll(int position);
  void BitBtn1Click();
  void BitBtn2Click();
  // Paints the preview for RotationAngle and shows the angle in Label1.
  void DrawRotationPreview();

 protected:
  void showEvent(QShowEvent* event) override;
  // Escape and the close box: as Cancel.
  void reject() override;
};

}  // namespace vellix
