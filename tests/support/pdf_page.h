#pragma once
// The first page of a printed PDF as pixels, rendered with pdftoppm
// (poppler-utils), by default at 72 pixels per inch, one pixel per point.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

namespace vellix::testing_support {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// The test designs are drawn in $C04020 (red 32, green 64, blue 192); printed
// and rendered, their colour may shift by a few steps.
inline bool IsDesign(Rgb c) {
  return std::abs(c.r - 32) <= 6 && std::abs(c.g - 64) <= 6 && std::abs(c.b - 192) <= 6;
}
inline bool IsWhite(Rgb c) { return c.r >= 250 && c.g >= 250 && c.b >= 250; }

struct PdfPage {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;  // RGB
  double dpi = 72;                    // pixels per inch
  Rgb at(double xInches, double yInches) const {
    const int x = static_cast<int>(xInches * dpi), y = static_cast<int>(yInches * dpi);
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
};

// What a command printed on standard output; empty when it failed.
inline std::string RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return process.readAllStandardOutput().toStdString();
}

// The first page of `pdf`, rendered to `prefix` + ".ppm" at `dpi` pixels per
// inch; an empty page when it cannot be read.
inline PdfPage RenderPdfPage(const QString& pdf, const QString& prefix, double dpi = 72) {
  RunTool("pdftoppm", {"-r", QString::number(dpi), "-singlefile", pdf, prefix});
  QFile file(prefix + ".ppm");
  PdfPage page;
  page.dpi = dpi;
  if (!file.open(QIODevice::ReadOnly)) return page;
  const QByteArray data = file.readAll();
  // "P6\n<width> <height>\n255\n" then the pixels.
  const QList<QByteArray> header = data.left(64).split('\n');
  if (header.size() < 4 || header[0] != "P6") return page;
  const QList<QByteArray> size = header[1].split(' ');
  page.width = size[0].toInt();
  page.height = size[1].toInt();
  const qsizetype start = header[0].size() + header[1].size() + header[2].size() + 3;
  page.pixels.assign(data.begin() + start, data.end());
  if (page.pixels.size() != static_cast<std::size_t>(page.width) * page.height * 3) page = {};
  return page;
}

}  // namespace vellix::testing_support
