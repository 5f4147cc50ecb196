#include "platform/ui/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QString>
#include <QUrl>
#include <utility>

namespace platform {
namespace {

ShellHandler& InstalledHandler() {
  static ShellHandler handler;
  return handler;
}

bool IsWebAddress(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  // A scheme of one letter would be a drive ("C:"), not a web address.
  return url.isValid() && url.scheme().size() > 1;
}

}  // namespace

QUrl ShellUrl(const std::string& fileOrUrl) {
  const QString text = QString::fromStdString(fileOrUrl);
  if (text.startsWith("www.", Qt::CaseInsensitive)) return QUrl("http://" + text);
  if (IsWebAddress(text)) return QUrl(text);
  return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

bool ShellOpen(const std::string& fileOrUrl) {
  const ShellHandler handler = InstalledHandler();
  if (handler) return handler(fileOrUrl);
  if (fileOrUrl.empty()) return false;
  const QUrl url = ShellUrl(fileOrUrl);
  // The desktop's opener starts in the background and cannot tell us that a
  // file is missing, so look first.
  if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return false;
  return QDesktopServices::openUrl(url);
}

ShellHandler SetShellHandler(ShellHandler handler) {
  return std::exchange(InstalledHandler(), std::move(handler));
}

}  // namespace platform
