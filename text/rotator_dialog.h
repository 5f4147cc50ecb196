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

// The rotated-text dialog: the angle and the text of rotated text. Results
// go to TextBuffer and RotationAngle of the editor state.
class RotatedTextDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows and changes.
  EditorState& state_;


 public:
  explicit RotatedTextDialog(EditorState& state, QWidget* parent = nullptr);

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
  // Paints the preview for RotationAngle and shows the angle in angleLabel.
  void DrawRotationPreview();

 protected:
  void showEvent(QShowEvent* event) override;
  // Escape and the close box: as Cancel.
  void reject() override;
};

}  // namespace vellix
