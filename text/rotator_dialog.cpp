#include "text/rotator_dialog.h"

#include <QPainter>
#include <QSignalBlocker>

#include "editor/editor_state.h"
#include "editor/text_state.h"
#include "platform/ui/dialog_frame.h"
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

void RotationPreviewPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, platform::QImageFromBitmap(pixels_));
}

Trotator::Trotator(QWidget* parent) : QDialog(parent) {
  platform::SetDialogFrame(*this, platform::DialogButtons::None, platform::DialogPlace::ScreenCentre());
  setWindowTitle("Choose Angle And Text");
  setFixedSize(kClientWidth, kClientHeight);

  ScrollBar1.setGeometry(344, 8, 17, 153);
  ScrollBar1.setRange(0, 359);
  ScrollBar1.setPageStep(10);
  Panel1.move(200, 16);
  Label1.setGeometry(200, 124, 125, 24);
  Label1.setAlignment(Qt::AlignCenter);
  Label1.setFont(PixelFont(19));
  Label1.setText(QString("45") + QChar(0xB0));
  Label2.setGeometry(16, 24, 120, 16);
  Edit1.setGeometry(16, 44, 169, 24);
  Edit1.setFont(PixelFont(16));
  // Enter in Edit1 acts as OK: the default button takes it.
  BitBtn1.setGeometry(96, 180, 75, 25);
  BitBtn1.setDefault(true);
  BitBtn2.setGeometry(200, 180, 75, 25);
  Timer1.setInterval(kTimerInterval);

  connect(&BitBtn1, &QPushButton::clicked, this, &Trotator::BitBtn1Click);
  connect(&BitBtn2, &QPushButton::clicked, this, &Trotator::BitBtn2Click);
  connect(&ScrollBar1, &QScrollBar::valueChanged, this, &Trotator::ScrollBar1Scroll);
  connect(&Timer1, &QTimer::timeout, this, &Trotator::Timer1Timer);
}

void Trotator::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// The text box takes the keys on every showing, not the button pressed last.
void Trotator::FormShow() {
  Edit1.setFocus();
  Timer1.start();
}

void Trotator::Timer1Timer() {
  EditorState& state = Editor();
  if (++TextVariables(state).RotatorTicks < 3) return;
  Edit1.setText(QStringFromAnsi(state.TextBuffer));
  Edit1.selectAll();
  {
    const QSignalBlocker quiet(ScrollBar1);
    ScrollBar1.setValue(state.RotationAngle);
  }
  DrawRotationPreview();
  Timer1.stop();
}

void Trotator::ScrollBar1Scroll(int position) {
  Editor().RotationAngle = position;
  DrawRotationPreview();
}

void Trotator::BitBtn1Click() {
  EditorState& state = Editor();
  // TextBuffer holds at most 255 characters: longer input is cut there.
  state.TextBuffer = AnsiFromCodePoints(Edit1.text().toStdU32String(), kTextBufferMax);
  state.RotationAngle = ScrollBar1.value();
  accept();
}

void Trotator::BitBtn2Click() { reject(); }

// Cancel, Escape and the close box all end here: no text, so nothing is drawn.
void Trotator::reject() {
  Editor().TextBuffer.clear();
  Edit1.clear();
  QDialog::reject();
}

void Trotator::DrawRotationPreview() {
  const EditorState& state = Editor();
  setWindowTitle("Text Rotation");
  PaintRotationPreview(Panel1.pixels(), state.RotationAngle, state.PrimaryColor);
  Panel1.update();
  Label1.setText(QStringFromAnsi(AngleCaption(state.RotationAngle)));
}

}  // namespace vellix
