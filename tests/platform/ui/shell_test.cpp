/*
 * Checks how an address turns into a URL and where opening it leads. ShellOpen is tried first with
 * a handler installed through SetShellHandler, then on its real path, which ends in Qt's desktop
 * services and a slot that collects the URLs. Both kinds of handler outlive the call that installs
 * them, so the tests put them back before their locals go away.
 */
#include "platform/ui/shell.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <string>
#include <vector>

namespace {

TEST(ShellTest, AddressesBecomeWebOrFileUrls) {
  const struct {
    const char* given;
    QString url;
  } cases[] = {
      {"https://www.corvanta.example/labels", "https://www.corvanta.example/labels"},
      {"http://corvanta.example", "http://corvanta.example"},
      {"www.corvanta.example", "http://www.corvanta.example"},
      {"mailto:help@corvanta.example", "mailto:help@corvanta.example"},
      {"/opt/vellix/help/vellix.htm", "file:///opt/vellix/help/vellix.htm"},
      {"/opt/my labels/a b.htm", "file:///opt/my%20labels/a%20b.htm"},
      {"/tmp/odd:name.htm", "file:///tmp/odd:name.htm"},
  };
  // Comparing the fully encoded form makes escapes visible, so a space has to appear as %20.
  for (const auto& c : cases)
    EXPECT_EQ(platform::ShellUrl(c.given).toString(QUrl::FullyEncoded), c.url) << c.given;

  // A relative name is taken from the working directory.
  EXPECT_EQ(platform::ShellUrl("help/vellix.htm").toLocalFile(),
            QDir::current().absoluteFilePath("help/vellix.htm"));
}

TEST(ShellTest, InstalledHandlerStandsInAndIsRestored) {
  std::vector<std::string> opened;
  platform::ShellHandler previous = platform::SetShellHandler([&](const std::string& s) {
    opened.push_back(s);
    return s != "refused";
  });
  EXPECT_TRUE(platform::ShellOpen("/opt/vellix/help/vellix.htm"));
  EXPECT_FALSE(platform::ShellOpen("refused"));
  EXPECT_EQ(opened, (std::vector<std::string>{"/opt/vellix/help/vellix.htm", "refused"}));
  // The lambda holds a reference to the local vector, so it must be removed here. The call returns
  // the handler it replaces, and a true result shows that the lambda was still installed.
  EXPECT_TRUE(platform::SetShellHandler(std::move(previous)));
}

// Catches what the real ShellOpen hands to the desktop.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> urls;

 public slots:
  void open(const QUrl& url) { urls.push_back(url); }
};

TEST(ShellTest, RealOpenPassesTheUrlToTheDesktopAndRefusesMissingFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString guide = dir.filePath("vellix.htm");
  QFile file(guide);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  UrlCatcher catcher;
  // Qt calls the slot by its name, which is why the class needs Q_OBJECT and a slots section. No
  // browser starts while these are set.
  for (const char* scheme : {"file", "https"}) QDesktopServices::setUrlHandler(scheme, &catcher, "open");

  EXPECT_TRUE(platform::ShellOpen(guide.toStdString()));
  EXPECT_TRUE(platform::ShellOpen("https://corvanta.example"));
  EXPECT_FALSE(platform::ShellOpen(dir.filePath("missing.htm").toStdString()));
  EXPECT_FALSE(platform::ShellOpen(""));

  // Unregistering comes before the ASSERT below, which could leave the test early with Qt still
  // pointing at a destroyed catcher.
  for (const char* scheme : {"file", "https"}) QDesktopServices::unsetUrlHandler(scheme);
  ASSERT_EQ(catcher.urls.size(), 2u);
  EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(guide));
  EXPECT_EQ(catcher.urls[1], QUrl("https://corvanta.example"));
}

}  // namespace

#include "shell_test.moc"
