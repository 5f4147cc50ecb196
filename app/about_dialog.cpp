/*
 * Builds a small fixed-size about box and opens the maker's web address in the desktop's browser.
 * The constructor styles and places the child widgets, then sends the mouse events of four of them
 * through one event filter, while the dialog's own moves arrive in mouseMoveEvent. Both paths end
 * in setLinkColor, so the link turns red when the pointer moves over it and blue again on the next
 * move the dialog or another watched widget sees. A left-button release inside the link opens the
 * address, and OK closes the dialog.
 */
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
  // At most one closing slash goes. The result is for display only: OpenMakerWebSite passes on
  // kMakerWebAddress untrimmed.
  if (shown.endsWith('/')) shown.chop(1);
  return shown;
}

void SetTextColor(QWidget& widget, const QColor& color) {
  // A changed copy is set back, so the widget keeps its other palette colours; WindowText is the
  // role a QLabel draws its text in.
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

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  platform::SetDialogFrame(*this, platform::DialogButtons::None, platform::DialogPlace::ScreenCentre());
  setWindowTitle("About");
  setFixedSize(kClientWidth, kClientHeight);
  // Without tracking, Qt reports moves only while a button is held, and the link would stay red
  // after the pointer left it.
  setMouseTracking(true);

  QFont title("Courier New");
  title.setPixelSize(64);
  title.setBold(true);
  productLabel.setFont(title);
  productLabel.setText("Vellix");
  productLabel.setAlignment(Qt::AlignCenter);
  productLabel.setGeometry(0, 0, kClientWidth, 73);
  SetTextColor(productLabel, kHoverColor);

  QFont link = SansSerif(19);
  link.setUnderline(true);
  webLink.setFont(link);
  webLink.setText(ShownAddress(kMakerWebAddress));
  webLink.setCursor(Qt::UpArrowCursor);
  // The size must be fitted after font and text are set and before the move, which centres by the
  // width: a link 200 pixels wide starts at (366 - 200) / 2 = 83.
  webLink.adjustSize();
  webLink.move((kClientWidth - webLink.width()) / 2, 100);
  SetTextColor(webLink, kLinkColor);

  noticeLabel.setFont(SansSerif(11));
  noticeLabel.setText("Vellix, the label designer. Made by Corvanta.");
  noticeLabel.setAlignment(Qt::AlignCenter);
  noticeLabel.setGeometry(0, 202, kClientWidth, 16);

  versionLabel.setFont(SansSerif(11));
  versionLabel.setText("Version " VELLIX_VERSION);
  versionLabel.setAlignment(Qt::AlignCenter);
  versionLabel.setGeometry(0, 72, kClientWidth, 16);

  okButton.setText("OK");
  okButton.setDefault(true);
  okButton.setGeometry(140, 168, 75, 25);

  for (QWidget* w : {static_cast<QWidget*>(&productLabel), static_cast<QWidget*>(&webLink),
                     static_cast<QWidget*>(&noticeLabel), static_cast<QWidget*>(&okButton)}) {
    // Tracking is a setting of each widget and is not inherited from the dialog.
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  connect(&okButton, &QPushButton::clicked, this, platform::GuardedSlot([this](bool) { onOkClicked(); }));
}

void AboutDialog::setLinkColor(const QColor& color) { SetTextColor(webLink, color); }

void AboutDialog::onWebLinkMouseMove() { setLinkColor(kHoverColor); }
void AboutDialog::onMouseMove() { setLinkColor(kLinkColor); }
void AboutDialog::onProductMouseMove() { setLinkColor(kLinkColor); }
void AboutDialog::onNoticeMouseMove() { setLinkColor(kLinkColor); }
void AboutDialog::onOkMouseMove() { setLinkColor(kLinkColor); }

void AboutDialog::onWebLinkClicked() { OpenMakerWebSite(); }

void AboutDialog::onOkClicked() { close(); }

void AboutDialog::mouseMoveEvent(QMouseEvent* event) {
  platform::Guarded([this] { onMouseMove(); });
  QDialog::mouseMoveEvent(event);
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    platform::Guarded([&] {
      if (watched == &productLabel) onProductMouseMove();
      else if (watched == &webLink) onWebLinkMouseMove();
      else if (watched == &noticeLabel) onNoticeMouseMove();
      else if (watched == &okButton) onOkMouseMove();
    });
  } else if (event->type() == QEvent::MouseButtonRelease && watched == &webLink) {
    const auto* release = static_cast<QMouseEvent*>(event);
    // The widget that was pressed also gets the release when the pointer has since left it, so a
    // press dragged off the link opens nothing.
    if (release->button() == Qt::LeftButton && webLink.rect().contains(release->position().toPoint()))
      platform::Guarded([this] { onWebLinkClicked(); });
  }
  // The event is passed on after the colour change, so OK still handles its own moves and
  // releases.
  return QDialog::eventFilter(watched, event);
}

}  // namespace vellix
