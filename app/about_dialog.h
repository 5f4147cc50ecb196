#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace vellix {

// The maker's web site, opened by "&Visit Corvanta" and by the about box's
// link.
inline constexpr const char* kMakerWebAddress = "https://www.corvanta.example/";

// Opens the maker's web site in the desktop's browser; says so when nothing
// could open it.
void OpenMakerWebSite();

// The about box: the product name, the maker's web address as a link, an OK
// button and the program's notice.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 366;
  static constexpr int kClientHeight = 222;

  QLabel productLabel{this};       // "Vellix"
  QLabel webLink{this};       // the web address link
  QLabel noticeLabel{this};       // the notice
  QLabel versionLabel{this};  // "Version 0.1.0", as --version says
  QPushButton okButton{this};  // "OK"

  void onMouseMove();
  void onProductMouseMove();
  void onWebLinkMouseMove();
  void onNoticeMouseMove();
  void onOkMouseMove();
  void onWebLinkClicked();
  void onOkClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void setLinkColor(const QColor& color);
};

}  // namespace vellix
