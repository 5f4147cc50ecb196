#pragma once
// `vellix print DESIGN --merge FILE` run as the real program, without a
// display, in a program folder of its own: a 5160 design (1000 x 381
// pixels) with a two-line text field and a Code 128 field, and a list of 45
// records for it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codecs/bmp.h"
#include "tests/support/pdf_page.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace vellix::testing_support {

inline const std::string kFields =
    "# Vellix fields 1\n"
    "[text]\nbox = 30 15 970 240\ntext = ${Name}\\n${City}\nsize = 10\n"
    "[barcode]\nbox = 30 250 970 372\nsymbology = code128\ndata = ${SKU}\n";

inline std::string Csv(int records) {
  std::string csv = "Name,City,SKU\n";
  for (int i = 1; i <= records; ++i)
    csv += "Name " + std::to_string(i) + ",\"Leeds, LS" + std::to_string(i) + "\",S" + std::to_string(i) + "\n";
  return csv;
}

class MergeCommandLine : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    appDir = std::make_unique<QTemporaryDir>();
    const std::filesystem::path dir = appDir->path().toStdString();
    testing_support::CopyProgram(VELLIX_EXECUTABLE, dir);
    WriteFileBytes(dir / "Vellix.ini", "1\r\n0\r\n");
  }
  static void TearDownTestSuite() { appDir.reset(); }

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(codecs::WriteBmpFile(path("5160KAddress.BMP"), gdi::Bitmap(1000, 381, gdi::kWhite), error));
    write("5160KAddress.fields", kFields);
    write("list.csv", Csv(45));
  }

  std::string path(const std::string& name) const { return (work.path() / name).string(); }
  void write(const std::string& name, const std::string& text) const { WriteFileBytes(path(name), text); }

  ProgramRun Vellix(const QStringList& arguments) const {
    return testing_support::RunWithoutDisplay(appDir->filePath("vellix"), arguments,
                                              QString::fromStdString(work.path().string()), 120000);
  }
  // Merges the design with `more` options into out.pdf.
  ProgramRun Merge(const QStringList& more) const {
    return Vellix(QStringList{"print", "5160KAddress.BMP", "--pdf", "out.pdf"} + more);
  }
  bool Printed() const { return std::filesystem::exists(path("out.pdf")); }

  // The text of out.pdf, one line of pdftotext -raw each, page breaks left out.
  std::vector<std::string> PrintedLines() const {
    std::vector<std::string> lines;
    std::istringstream text(RunTool("pdftotext", {"-raw", QString::fromStdString(path("out.pdf")), "-"}));
    for (std::string line; std::getline(text, line);) {
      std::erase(line, '\f');
      if (!line.empty()) lines.push_back(line);
    }
    return lines;
  }

  static inline std::unique_ptr<QTemporaryDir> appDir;
  testing_support::TempDir work{"vellix-cli-merge-"};
};

}  // namespace vellix::testing_support
