/*
 * Runs the dialog that picks text and an angle for rotated text. run seeds choice_ with the
 * current angle and blocks until the dialog closes; showing it starts a timer, whose handler later
 * fills the controls and paints the first preview. Scrolling updates choice_.angle and repaints,
 * OK stores the text, and cancelling drops it but keeps the angle.
 */
#include "text/rotator_dialog.h"

#include <QPainter>
#include <QSignalBlocker>
#include <utility>

#include "editor/editor_state.h"
#include "editor/text_state.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/modal.h"
#include "platform/ui/qimage_convert.h"
#include "text/ansi_text.h"
#include "text/text_font.h"

namespace vellix {

namespace {

QString QStringFromAnsi(const std::string& text) {
  const std::u32string wide = CodePointsFromAnsi(text);
  return QString::fromUcs4(wide.data(), static_cast<qsizetype>(wide.size()));
}

QFont PixelFont(int pixels) {
  QFont font;
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

RotationPreviewPanel::RotationPreviewPanel(QWidget* parent) : QWidget(parent) {
  setFixedSize(kPreviewWidth, kPreviewHeight);
}

// The bitmap is painted elsewhere and just copied here, so whoever changes it must call update.
void RotationPreviewPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, platform::QImageFromBitmap(pixels_));
}

RotatedTextDialog::RotatedTextDialog(EditorState& state, QWidget* parent) : QDialog(parent), state_(state) {
  platform::SetDialogFrame(*this, platform::DialogButtons::None, platform::DialogPlace::ScreenCentre());
  setWindowTitle("Choose Angle And Text");
  setFixedSize(kClientWidth, kClientHeight);

  angleBar.setGeometry(344, 8, 17, 153);
  // The range stops at 359 because 360 would repeat 0.
  angleBar.setRange(0, 359);
  angleBar.setPageStep(10);
  previewPanel.move(200, 16);
  angleLabel.setGeometry(200, 124, 125, 24);
  angleLabel.setAlignment(Qt::AlignCenter);
  angleLabel.setFont(PixelFont(19));
  angleLabel.setText(QString("45") + QChar(0xB0));
  textLabel.setGeometry(16, 24, 120, 16);
  textBox.setGeometry(16, 44, 169, 24);
  textBox.setFont(PixelFont(16));
  // Enter in textBox acts as OK: the default button takes it.
  okButton.setGeometry(96, 180, 75, 25);
  okButton.setDefault(true);
  cancelButton.setGeometry(200, 180, 75, 25);
  previewTimer.setInterval(kTimerInterval);

  connect(&okButton, &QPushButton::clicked, this, &RotatedTextDialog::onOkClicked);
  connect(&cancelButton, &QPushButton::clicked, this, &RotatedTextDialog::onCancelClicked);
  connect(&angleBar, &QScrollBar::valueChanged, this, &RotatedTextDialog::onAngleScrolled);
  connect(&previewTimer, &QTimer::timeout, this, &RotatedTextDialog::onPreviewTimer);
}

RotatedTextChoice RotatedTextDialog::run() {
  choice_ = {std::nullopt, state_.RotationAngle};
  platform::ShowModal(*this);
  // Handing the choice out by exchange leaves choice_ empty, so no text lingers in the dialog.
  return std::exchange(choice_, {});
}

void RotatedTextDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  onShow();
}

// The text box takes the keys on every showing, not the button pressed last.
void RotatedTextDialog::onShow() {
  textBox.setFocus();
  previewTimer.start();
}

void RotatedTextDialog::onPreviewTimer() {
  EditorState& state = state_;
  // Ticks below 3 do nothing; counted from 0 at 200 ms each, the controls are filled after about
  // 600 ms.
  if (++TextVariables(state).RotatorTicks < 3) return;
  textBox.setText(QStringFromAnsi(state.TextBuffer));
  textBox.selectAll();
  {
    // Without the blocker setValue would call onAngleScrolled and paint the preview a second time.
    const QSignalBlocker quiet(angleBar);
    angleBar.setValue(choice_.angle);
  }
  DrawRotationPreview();
  // The filling is done once per showing; further ticks would overwrite what the user types.
  previewTimer.stop();
}

void RotatedTextDialog::onAngleScrolled(int position) {
  choice_.angle = position;
  DrawRotationPreview();
}

void RotatedTextDialog::onOkClicked() {
  // TextBuffer holds at most 255 characters: longer input is cut there.
  choice_.text = AnsiFromCodePoints(textBox.text().toStdU32String(), kTextBufferMax);
  choice_.angle = angleBar.value();
  accept();
}

void RotatedTextDialog::onCancelClicked() { reject(); }

// Cancel, Escape and the close box all end here: no text, so nothing is drawn.
void RotatedTextDialog::reject() {
  // Only the text is reset: the angle stays in choice_ for the caller.
  choice_.text.reset();
  textBox.clear();
  QDialog::reject();
}

void RotatedTextDialog::DrawRotationPreview() {
  setWindowTitle("Text Rotation");
  PaintRotationPreview(previewPanel.pixels(), choice_.angle, state_.PrimaryColor);
  previewPanel.update();
  angleLabel.setText(QStringFromAnsi(AngleCaption(choice_.angle)));
}

}  // namespace vellix
