#pragma once
// What a queue of the private scheduler printed: the program run against
// it, and the PostScript it wrote rendered at 300 dots per inch.
#include <stdlib.h>

#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/qt_printer.h"
#include "tests/support/private_cups.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace vellix::testing_support {

constexpr double kRenderDpi = 300;

// The program, copied into a folder of its own, run with the scheduler as
// its printing system.
inline ProgramRun RunAgainst(const PrivateCups& cups, const std::filesystem::path& programFolder,
                             const QStringList& arguments) {
  return RunWithoutDisplay(QString::fromStdString((programFolder / "vellix").string()), arguments,
                           QString::fromStdString(programFolder.string()), 60000, cups.environment());
}

// The program's printer on a queue of the scheduler, this process's printing
// system from now on (CUPS_SERVER is set first: the printer reads the list
// of printers when it is made).
inline std::unique_ptr<platform::QtPrinter> QueuePrinter(const PrivateCups& cups, const QString& queue,
                                                         const TempDir& work) {
  ::setenv("CUPS_SERVER", cups.socket().c_str(), 1);
  auto printer = std::make_unique<platform::QtPrinter>((work.path() / "unused.pdf").string());
  printer->qprinter().setOutputFileName({});
  printer->qprinter().setOutputFormat(QPrinter::NativeFormat);
  printer->qprinter().setPrinterName(queue);
  return printer;
}

// One rendered page: dark is anything clearly not paper.
struct RenderedPage {
  int width = 0, height = 0;
  std::string pixels;  // RGB
  bool dark(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    const auto c = [&](std::size_t k) { return static_cast<unsigned char>(pixels[i + k]); };
    return c(0) + c(1) + c(2) < 600;
  }
  // The runs of dark pixels along a row or a column, as [first, past-last).
  std::vector<std::pair<int, int>> runs(bool across, int at) const {
    std::vector<std::pair<int, int>> found;
    const int n = across ? width : height;
    int start = -1;
    for (int i = 0; i <= n; ++i) {
      const bool d = i < n && (across ? dark(i, at) : dark(at, i));
      if (d && start < 0) start = i;
      if (!d && start >= 0) {
        found.emplace_back(start, i);
        start = -1;
      }
    }
    return found;
  }
};

// Reads a binary PPM (P6), comments allowed in its header.
inline RenderedPage ReadPpm(const std::string& data) {
  std::size_t i = 0;
  std::vector<std::string> words;
  while (words.size() < 4 && i < data.size()) {
    if (std::isspace(static_cast<unsigned char>(data[i]))) {
      ++i;
    } else if (data[i] == '#') {
      while (i < data.size() && data[i] != '\n') ++i;
    } else {
      const std::size_t start = i;
      while (i < data.size() && !std::isspace(static_cast<unsigned char>(data[i]))) ++i;
      words.push_back(data.substr(start, i - start));
    }
  }
  RenderedPage page;
  if (words.size() < 4 || words[0] != "P6") return page;
  page.width = std::stoi(words[1]);
  page.height = std::stoi(words[2]);
  page.pixels = data.substr(i + 1);
  if (page.pixels.size() != static_cast<std::size_t>(page.width) * page.height * 3) page = {};
  return page;
}

// Every page of a PostScript file, rendered with Ghostscript at kRenderDpi.
inline std::vector<RenderedPage> RenderPostScript(const std::filesystem::path& ps, const TempDir& work) {
  const std::string pattern = (work.path() / "page-%03d.ppm").string();
  QProcess gs;
  gs.start("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=ppmraw", "-r300",
                  QString::fromStdString("-sOutputFile=" + pattern), QString::fromStdString(ps.string())});
  std::vector<RenderedPage> pages;
  if (!gs.waitForFinished(60000) || gs.exitCode() != 0) return pages;
  for (int n = 1;; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "page-%03d.ppm", n);
    const std::filesystem::path file = work.path() / name;
    if (!std::filesystem::exists(file)) break;
    pages.push_back(ReadPpm(ReadFileBytes(file)));
    std::filesystem::remove(file);
  }
  return pages;
}

}  // namespace vellix::testing_support
