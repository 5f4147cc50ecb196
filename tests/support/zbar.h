#pragma once
// Decoding symbols from pictures with zbarimg (Debian zbar-tools), so tests
// check that what the program draws really scans.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace vellix::testing_support {

inline bool HaveZbar() { return !QStandardPaths::findExecutable("zbarimg").isEmpty(); }

// Every symbol zbarimg finds in the picture, as "TYPE:data" (CODE-128:ABC),
// in the order it reports them. UPC-A and UPC-E are reported as themselves,
// not as the EAN-13 they also are.
inline std::vector<std::string> DecodeSymbols(const std::string& picture) {
  QProcess process;
  process.start("zbarimg", {"-q", "--nodbus", "-Supca.enable", "-Supce.enable",
                            QString::fromStdString(picture)});
  std::vector<std::string> found;
  if (!process.waitForFinished(120000)) return found;
  const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
  for (const QString& line : lines)
    if (!line.isEmpty()) found.push_back(line.toStdString());
  return found;
}

}  // namespace vellix::testing_support
