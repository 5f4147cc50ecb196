#include "app/about_dialog.h"

#include <QEvent>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPalette>
#include <string>

#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "platform/ui/shell.h"

namespace vellix {
namespace {

const QColor kLinkColor(0, 0, 255);   // clBlue
const QColor kHoverColor(255, 0, 0);  // clRed

QFont SansSerif(int pixels) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(pixels);
  return font;
}

// The label's text without the scheme and the closing slash.
QString ShownAddress(const QString& address) {
  QString shown = address;
  shown.remove(QStringLiteral("https://"));
  if (shown.endsWith('/')) shown.chop(1);
  return shown;
}

void SetTextColor(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, color);
  widget.setPalette(palette);
}

}  // namespace

void OpenMakerWebSite() {
  if (!platform::ShellOpen(kMakerWebAddress))
    platform::MessageBox(platform::MessageKind::Warning,
                         std::string("No program could open the web address ") + kMakerWebAddress +
                             ".");
}

Taboutme::Taboutme(QWidget* parent) : QDialog(parent) {
  platform::SetDialogFrame(*this, platform::DialogButtons::None, platform::DialogPlace::ScreenCentre());
  setWindowTitle("About");
  setFixedSize(kClientWidth, kClientHeight);
  setMouseTracking(true);

  QFont title("Courier New");
  title.setPixelSize(64);
  title.setBold(true);
  Label1.setFont(title);
  Label1.setText("Vellix");
  Label1.setAlignment(Qt::AlignCenter);
  Label1.setGeometry(0, 0, kClientWidth, 73);
  SetTextColor(Label1, kHoverColor);

  QFont link = SansSerif(19);
  link.setUnderline(true);
  Label2.setFont(link);
  Label2.setText(ShownAddress(kMakerWebAddress));
  Label2.setCursor(Qt::UpArrowCursor);
  Label2.adjustSize();
  Label2.move((kClientWidth - Label2.width()) / 2, 100);
  SetTextColor(Label2, kLinkColor);

  Label3.setFont(SansSerif(11));
  Label3.setText("Vellix, the label designer. Made by Corvanta.");
  Label3.setAlignment(Qt::AlignCenter);
  Label3.setGeometry(0, 202, kClientWidth, 16);

  versionLabel.setFont(SansSerif(11));
  versionLabel.setText("Version " VELLIX_VERSION);
  versionLabel.setAlignment(Qt::AlignCenter);
  versionLabel.setGeometry(0, 72, kClientWidth, 16);

  BitBtn1.setText("OK");
  BitBtn1.setDefault(true);
  BitBtn1.setGeometry(140, 168, 75, 25);

  for (QWidget* w : {static_cast<QWidget*>(&Label1), static_cast<QWidget*>(&Label2),
                     static_cast<QWidget*>(&Label3), static_cast<QWidget*>(&BitBtn1)}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  connect(&BitBtn1, &QPushButton::clicked, this, platform::GuardedSlot([this](bool) { BitBtn1Click(); }));
}

void Taboutme::setLinkColor(const QColor& color) { SetTextColor(Label2, color); }

void Taboutme::Label2MouseMove() { setLinkColor(kHoverColor); }
void Taboutme::FormMouseMove() { setLinkColor(kLinkColor); }
void Taboutme::Label1MouseMove() { setLinkColor(kLinkColor); }
void Taboutme::Label3MouseMove() { setLinkColor(kLinkColor); }
void Taboutme::BitBtn1MouseMove() { setLinkColor(kLinkColor); }

void Taboutme::Label2Click() { OpenMakerWebSite(); }

void Taboutme::BitBtn1Click() { close(); }

void Taboutme::mouseMoveEvent(QMouseEvent* event) {
  platform::Guarded([this] { FormMouseMove(); });
  QDialog::mouseMoveEvent(event);
}

bool Taboutme::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    platform::Guarded([&] {
      if (watched == &Label1) Label1MouseMove();
      else if (watched == &Label2) Label2MouseMove();
      else if (watched == &Label3) Label3MouseMove();
      else if (watched == &BitBtn1) BitBtn1MouseMove();
    });
  } else if (event->type() == QEvent::MouseButtonRelease && watched == &Label2) {
    const auto* release = static_cast<QMouseEvent*>(event);
    if (release->button() == Qt::LeftButton && Label2.rect().contains(release->position().toPoint()))
      platform::Guarded([this] { Label2Click(); });
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vellix
