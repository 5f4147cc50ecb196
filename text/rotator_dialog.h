#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "platform/gdi/bitmap.h"
#include "text/rotated_text_choice.h"
#include "text/rotation_preview.h"

namespace vellix {

struct EditorState;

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

// The rotated-text dialog: the angle and the text of rotated text. It
// offers TextBuffer and RotationAngle, and run() returns what was chosen.
class RotatedTextDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows (and whose RotatorTicks it counts).
  EditorState& state_;

 public:
  explicit RotatedTextDialog(EditorState& state, QWidget* parent = nullptr);

  // Shows the dialog modally, starting from RotationAngle.
  RotatedTextChoice run();

  static constexpr int kClientWidth = 377;
  static constexpr int kClientHeight = 222;
  static constexpr int kTimerInterval = 200;  // ms

  QScrollBar angleBar{Qt::Vertical, this};
  RotationPreviewPanel previewPanel{this};
  QLabel angleLabel{this};
  QLabel textLabel{"Enter Text:", this};
  QLineEdit textBox{this};
  QPushButton okButton{"OK", this};
  QPushButton cancelButton{"Cancel", this};
  QTimer previewTimer{this};

  void onShow();
  void onPreviewTimer();
  void onAngleScrolled(int position);
  void onOkClicked();
  void onCancelClicked();
  // Paints the preview for the chosen angle and shows it in angleLabel.
  void DrawRotationPreview();

 protected:
  void showEvent(QShowEvent* event) override;
  // Escape and the close box: as Cancel.
  void reject() override;

 private:
  RotatedTextChoice choice_;
};

}  // namespace vellix
