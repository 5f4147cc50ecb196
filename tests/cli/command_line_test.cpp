// `vellix print`: the real program run as a separate process, without a
// display, in a program folder of its own (a copy of the executable beside a
// catalogue and settings file made for the test).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QThread>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "labels/label_files.h"
#include "platform/codecs/bmp.h"
#include "platform/files/atomic_file.h"
#include "platform/files/printable_text.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_printer.h"
#include "printing/print_commands.h"
#include "printing/print_dialog.h"
#include "templates/label_canvas.h"
#include "tests/support/pdf_page.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace vellix {
namespace {

using testing_support::IsDesign;
using testing_support::IsWhite;
using testing_support::Rgb;
using testing_support::RunTool;
using Page = testing_support::PdfPage;

// The first page of a PDF as pixels; an empty page when it cannot be read.
Page Render(const QString& pdf) { return testing_support::RenderPdfPage(pdf, pdf + ".page"); }


constexpr gdi::Color kDesign = 0xC04020;  // red 32, green 64, blue 192

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using testing_support::ProgramRun;


// Centre of label (column c, row r) of template 5260, in inches.
double CentreX5260(int c) { return 0.188 + c * 2.75 + 1.3125; }
// Row 0 is centred at 1.0 in and row 9 at 10.0 in. The columns above are centred at about 1.5,
// 4.25 and 7.0 in.
double CentreY5260(int r) { return 0.5 + r + 0.5; }

class CommandLine : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    appDir = std::make_unique<QTemporaryDir>();
    const std::filesystem::path dir = appDir->path().toStdString();
    testing_support::CopyProgram(VELLIX_EXECUTABLE, dir);
    // Templates an attack used: a sheet of 2147483647 rows and columns, labels
    // a million inches wide, a quarter of a million labels on one page (within
    // the catalogue's bounds), a line with a NUL and a byte that is not UTF-8.
    std::ofstream(dir / "b1.kdt", std::ios::binary | std::ios::app)
        << "HUGE,Huge sheet,2.625,1,0.125,0,0.188,0.5,2147483647,2147483647,1\r\n"
        << "X1,Wide,1e6,1,0,0,0,0,1,100000,1\r\n"
        << "PILE,Piled,0.05,0.05,0,0,0.5,0.5,500,500,1\r\n"
        << std::string("Z1,Bad\xff,1\0\xfe,1,0,0,0,0,1,1,1\r\n", 29);
  }
  static void TearDownTestSuite() { appDir.reset(); }

  // A failed ASSERT in SetUp keeps the test body from running, so a missing tool gives one clear
  // message instead of empty pages.
  void SetUp() override {
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty())
        << "pdftoppm is missing: install poppler-utils";
    // The first line is the margin mode and the second the warning switch. It is written before
    // each test because the margin test changes both.
    WriteAppFile("Vellix.ini", "1\r\n0\r\n");  // Compression, no warning
    // Removing a file that does not exist is no error here.
    std::filesystem::remove(AppPath("calibration.ini"));
    // The design, as the window saves it: the canvas of 5260 with a mark.
    gdi::Bitmap design(400, 152, kDesign);
    // The mark covers x 180 to 219, around the middle of the 400 pixel width. Samples taken 0.8 in
    // left of a label's centre therefore meet plain design colour.
    for (int x = 0; x < 40; ++x) design.set(x + 180, 70, gdi::kWhite);
    // The leading 5260 matters: without --template the program takes the template from the file
    // name.
    SaveDesign("5260KTest.BMP", design);
  }

  static std::string AppPath(const std::string& name) {
    return appDir->filePath(QString::fromStdString(name)).toStdString();
  }
  std::string TempPath(const std::string& name) const {
    return work.filePath(QString::fromStdString(name)).toStdString();
  }
  static void WriteAppFile(const std::string& name, const std::string& text) {
    std::string error;
    ASSERT_TRUE(files::WriteFileText(AppPath(name), text, error)) << error;
  }
  void SaveDesign(const std::string& name, const gdi::Bitmap& design) {
    std::string error;
    ASSERT_TRUE(codecs::WriteBmpFile(TempPath(name), design, error)) << error;
  }

  // Runs the copied program without any display.
  ProgramRun Vellix(const QStringList& arguments) const {
    return testing_support::RunWithoutDisplay(appDir->filePath("vellix"), arguments, work.path(), 60000);
  }
  ProgramRun PrintDesign(const std::string& pdf, const QStringList& more = {}) const {
    return Vellix(QStringList{"print", QString::fromStdString(TempPath("5260KTest.BMP")), "--pdf",
                              QString::fromStdString(TempPath(pdf))} +
                  more);
  }

  static std::unique_ptr<QTemporaryDir> appDir;
  QTemporaryDir work;
};

std::unique_ptr<QTemporaryDir> CommandLine::appDir;

TEST_F(CommandLine, AWholeSheetIsTheSheetTheWindowPrints) {
  // The window: a design on the 5260 canvas, saved, then printed through the
  // Print command with the dialog's OK.
  EditorState state;
  state.AppDir = appDir->path().toStdString() + "/";
  state.MarginMode = 1;
  state.ShowMarginWarning = 0;
  FitCanvas(state, 800, 600);
  {
    gdi::DeviceContext dc(state.CanvasWindow.pixels());
    dc.SelectBrush(gdi::Brush::Solid(kDesign));
    dc.Rectangle(-1, -1, state.CanvasWidth + 1, state.CanvasHeight + 1);
    dc.SelectBrush(gdi::Brush::Solid(gdi::kWhite));
    dc.Ellipse(20, 20, 90, 60);
  }
  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  SaveDesign("5260KWindow.BMP", CanvasPicture(state));

  PrintDialog printDialog{state};
  platform::QtPrinter printer(TempPath("unused.pdf"));
  printer.printToFile(TempPath("window.pdf"));
  {
    platform::ScopedModalScript ok([](QDialog& shown) { static_cast<PrintDialog&>(shown).okButton.click(); });
    platform::ScriptedMessages messages;
    ASSERT_TRUE(RunPrintCommand(state, printDialog, printer));
  }

  const ProgramRun run = Vellix({"print", QString::fromStdString(TempPath("5260KWindow.BMP")), "--pdf",
                          QString::fromStdString(TempPath("cli.pdf"))});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");

  const std::string info = RunTool("pdfinfo", {QString::fromStdString(TempPath("cli.pdf"))});
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  const Page window = Render(QString::fromStdString(TempPath("window.pdf")));
  const Page cli = Render(QString::fromStdString(TempPath("cli.pdf")));
  ASSERT_GT(cli.width, 0);
  EXPECT_EQ(cli.width, window.width);
  EXPECT_EQ(cli.height, window.height);
  EXPECT_TRUE(cli.pixels == window.pixels) << "the two sheets differ";
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 10; ++r) {
      EXPECT_TRUE(IsDesign(cli.at(CentreX5260(c) - 0.8, CentreY5260(r)))) << c << "," << r;
    }
  }
}

TEST_F(CommandLine, VerboseSaysWhereThePdfWent) {
  // The path is printed only because of --verbose; the plain run in the test above leaves the
  // output empty.
  const ProgramRun run = PrintDesign("out.pdf", {"--verbose", "--copies", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, TempPath("out.pdf") + "\n");
  const std::string info = RunTool("pdfinfo", {QString::fromStdString(TempPath("out.pdf"))});
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
}

TEST_F(CommandLine, OneLabelRowOrColumnPrintsOnlyThose) {
  // The option takes the row first and counts from 1, so 2,3 is r == 1 and c == 2 below. The next
  // line also covers the form with an equals sign.
  ASSERT_EQ(PrintDesign("label.pdf", {"--label", "2,3"}).status, 0);
  ASSERT_EQ(PrintDesign("row.pdf", {"--row=10"}).status, 0);
  ASSERT_EQ(PrintDesign("column.pdf", {"--column", "1"}).status, 0);
  const Page label = Render(QString::fromStdString(TempPath("label.pdf")));
  const Page row = Render(QString::fromStdString(TempPath("row.pdf")));
  const Page column = Render(QString::fromStdString(TempPath("column.pdf")));
  ASSERT_GT(label.width, 0);
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 10; ++r) {
      const double x = CentreX5260(c) - 0.8, y = CentreY5260(r);
      // Comparing with a condition checks both sides: the chosen label carries the design and the
      // other 29 do not.
      EXPECT_EQ(IsDesign(label.at(x, y)), c == 2 && r == 1) << c << "," << r;
      EXPECT_EQ(IsDesign(row.at(x, y)), r == 9) << c << "," << r;
      EXPECT_EQ(IsDesign(column.at(x, y)), c == 0) << c << "," << r;
    }
  }
}

TEST_F(CommandLine, HelpAndVersion) {
  const ProgramRun help = Vellix({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("vellix print DESIGN [options]"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("--calibration X,Y,SX,SY"), std::string::npos);
  const ProgramRun version = Vellix({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "vellix 0.1.0\n");
}

// Each bad input: its status and its one-line message, and no PDF.
TEST_F(CommandLine, BadInputGivesItsStatusAndOneLine) {
  std::ofstream(TempPath("5260KJunk.bmp")) << "not a picture";
  SaveDesign("9999KOther.BMP", gdi::Bitmap(400, 152, kDesign));
  const std::string design = TempPath("5260KTest.BMP");
  struct Case {
    QStringList args;
    int status;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"print"}, 2, "give the design file to print"},
      {{"print", "--bogus"}, 2, "unknown option '--bogus'"},
      {{"print", "--column", "x"}, 2, "--column: 'x' is not a number"},
      {{"print", "--copies", "0"}, 2, "--copies: at least 1"},
      {{"print", "--copies", "100"}, 2, "--copies: at most 99"},
      {{"print", "--copies"}, 2, "--copies: '--pdf' is not a number"},  // takes --pdf for its value
      {{"print", "--label", "99999999999999,1"}, 2, "--label: 99999999999999 is too large"},
      {{"print", "--row", "-3"}, 2, "--row: at least 1"},
      {{"print", "--label", "2"}, 2, "--label: give ROW,COLUMN"},
      {{"print", "--row", "2", "--copies", "3"}, 2, "--copies goes with a whole sheet only"},
      {{"print", "--row", "2", "--column", "1"}, 2, "give only one of"},
      {{"print", "--margins", "sideways"}, 2, "--margins: 'sideways' is not one of"},
      {{"print", "--calibration", "11,0,100,100"}, 2, "--calibration: give X,Y,SX,SY"},
      {{"print", "--calibration", "0,0,100"}, 2, "--calibration: give X,Y,SX,SY"},
      {{"print", "--column", "4"}, 1, "vellix: --column: 4 is not on the sheet; template 5260 has 3 columns and 10 rows\n"},
      {{"print", "--row", "11"}, 1, "vellix: --row: 11 is not on the sheet; template 5260"},
      {{"print", "--label", "1,4"}, 1, "vellix: --label: column 4 is not on the sheet"},
      {{"print", "--label", "11,1"}, 1, "vellix: --label: row 11 is not on the sheet"},
      {{"print", "--template", "0000"}, 1, "vellix: --template: 0000 is not in the catalogue"},
  };
  for (const Case& c : cases) {
    QStringList args = c.args;
    if (args.size() > 1) args.insert(1, QString::fromStdString(design));
    args << "--pdf" << QString::fromStdString(TempPath("bad.pdf"));
    const ProgramRun run = Vellix(args);
    EXPECT_EQ(run.status, c.status) << args.join(' ').toStdString() << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_EQ(run.out, "");
  }
  const std::vector<Case> files = {
      {{"print", QString::fromStdString(TempPath("missing.bmp")), "--template", "5260"}, 1,
       "vellix: " + TempPath("missing.bmp") + ": no such file\n"},
      // Said before its name is looked up in the catalogue.
      {{"print", QString::fromStdString(TempPath("5260KMissing.BMP"))}, 1,
       "vellix: " + TempPath("5260KMissing.BMP") + ": no such file\n"},
      {{"print", QString::fromStdString(TempPath("9999KMissing.BMP"))}, 1, ": no such file\n"},
      {{"print", QString::fromStdString(work.path().toStdString())}, 1, "is a folder, not a design"},
      {{"print", "/dev/zero", "--template", "5260"}, 1, "vellix: /dev/zero: is not a regular file\n"},
      {{"print", QString::fromStdString(TempPath("5260KJunk.bmp"))}, 1, "vellix: "},
      {{"print", QString::fromStdString(TempPath("9999KOther.BMP"))}, 1,
       "vellix: 9999KOther.BMP: the file name names no template of the catalogue (9999); choose one "
       "with --template NUMBER"},
  };
  for (const Case& c : files) {
    const ProgramRun run = Vellix(c.args + QStringList{"--pdf", QString::fromStdString(TempPath("bad.pdf"))});
    EXPECT_EQ(run.status, c.status) << c.args.join(' ').toStdString() << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(TempPath("bad.pdf"))));

  const ProgramRun chosen = Vellix({"print", QString::fromStdString(TempPath("9999KOther.BMP")),
                             "--template", "5161", "--pdf", QString::fromStdString(TempPath("ok.pdf"))});
  EXPECT_EQ(chosen.status, 0) << chosen.err;
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(TempPath("ok.pdf"))));
}

// The offset pushes the first column 5.2 mm off the paper's left edge, past
// what a PDF page lets pass; the margin handling then decides, from the
// settings file or --margins.
TEST_F(CommandLine, MarginHandlingFromTheSettingsFileOrTheOption) {
  WriteAppFile("Vellix.ini", "3\r\n1\r\n");  // No Print, warning on
  const QStringList pushed = {"--calibration", "-10,0,100,100"};
  const ProgramRun noPrint = PrintDesign("noprint.pdf", pushed);
  ASSERT_EQ(noPrint.status, 0) << noPrint.err;
  EXPECT_EQ(noPrint.err.rfind("vellix: warning: The label sheet measurements will cause", 0), 0u)
      << noPrint.err;
  const ProgramRun compressed = PrintDesign("compressed.pdf", pushed + QStringList{"--margins", "compression"});
  ASSERT_EQ(compressed.status, 0) << compressed.err;

  const Page none = Render(QString::fromStdString(TempPath("noprint.pdf")));
  const Page squeezed = Render(QString::fromStdString(TempPath("compressed.pdf")));
  ASSERT_GT(none.width, 0);
  ASSERT_GT(squeezed.width, 0);
  for (int r = 0; r < 10; ++r) {
    EXPECT_TRUE(IsWhite(none.at(CentreX5260(0), CentreY5260(r)))) << r;
    EXPECT_TRUE(IsDesign(none.at(CentreX5260(1) - 0.8, CentreY5260(r)))) << r;
    EXPECT_TRUE(IsDesign(squeezed.at(CentreX5260(0) - 0.8, CentreY5260(r)))) << r;
  }

  // The calibration stored for PDF files does the same as the option.
  WriteAppFile("calibration.ini", "Office=1,1,100,100\r\nPDF=-10,0,100,100\r\n");
  const ProgramRun stored = PrintDesign("stored.pdf");
  ASSERT_EQ(stored.status, 0) << stored.err;
  EXPECT_TRUE(Render(QString::fromStdString(TempPath("stored.pdf"))).pixels == none.pixels);
}

// Whatever a template claims, the command ends: printed, or refused in one
// line with status 1, never aborted.
TEST_F(CommandLine, HugeAndBrokenTemplatesEndInOneLine) {
  struct Case {
    const char* number;
    std::string refusal;  // empty: printed (or refused in one line by the catalogue)
  };
  const std::vector<Case> cases = {
      {"HUGE", ""},
      {"X1", ""},
      {"PILE", "labels on one page; at most 100000 can be printed."},
      {"Z1", "'1\\0\\xFE' is not a valid floating point value"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = PrintDesign(std::string(c.number) + ".pdf", {"--template", c.number});
    ASSERT_TRUE(run.status == 0 || run.status == 1) << c.number << " ended with " << run.status;
    // Lines of printable text, warnings first; a refusal is the one last line.
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; at < run.err.size(); at = end + 1) {
      end = run.err.find('\n', at);
      ASSERT_NE(end, std::string::npos) << "an unfinished line: " << run.err;
      lines.push_back(run.err.substr(at, end - at));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(files::PrintableText(lines[i]), lines[i]) << "raw bytes on standard error";
      const bool last = i + 1 == lines.size();
      EXPECT_TRUE(lines[i].starts_with(last && run.status == 1 ? "vellix: " : "vellix: warning: "))
          << c.number << ": " << lines[i];
    }
    const std::string pdf = TempPath(std::string(c.number) + ".pdf");
    if (run.status == 1) {
      ASSERT_FALSE(lines.empty()) << c.number;
      EXPECT_FALSE(lines.back().starts_with("vellix: warning: ")) << c.number;
      EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pdf))) << c.number;
      if (!c.refusal.empty()) {
        EXPECT_NE(lines.back().find(c.refusal), std::string::npos) << lines.back();
      }
    } else {
      EXPECT_TRUE(c.refusal.empty()) << c.number << " printed";
      const std::string info = RunTool("pdfinfo", {QString::fromStdString(pdf)});
      EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << c.number << ": " << info;
    }
  }
  // The huge sheet prints what falls on the paper.
  const Page huge = Render(QString::fromStdString(TempPath("HUGE.pdf")));
  if (huge.width > 0) {
    EXPECT_TRUE(IsDesign(huge.at(CentreX5260(0) - 0.8, CentreY5260(0))));
    EXPECT_TRUE(IsDesign(huge.at(CentreX5260(1) - 0.8, CentreY5260(5))));
  }
}

// What --pdf may name: the design being printed, a catalogue, a missing
// folder or a FIFO are refused and left as they were; a link is written
// through, a device written in place, and a name of any bytes kept.
TEST_F(CommandLine, WhatThePdfMayReplace) {
  const std::string design = TempPath("5260KTest.BMP");
  const std::string designBytes = ReadBytes(design);
  const std::string catalogue = AppPath("b1.kdt");
  const std::string catalogueBytes = ReadBytes(catalogue);
  ASSERT_EQ(::mkfifo(TempPath("fifo.pdf").c_str(), 0600), 0);
  struct Case {
    std::string pdf;
    std::string message;
  };
  const std::vector<Case> refused = {
      {design, "vellix: --pdf: " + design + " is the design being printed\n"},
      {catalogue, "vellix: --pdf: Cannot create file \"" + catalogue +
                      "\". The file there is not a PDF file, so it is not replaced.\n"},
      {TempPath("no/such/dir/x.pdf"), "vellix: --pdf: Cannot create file \"" + TempPath("no/such/dir/x.pdf") +
                                          "\". No such folder \"" + TempPath("no/such/dir") + "\".\n"},
      {TempPath("fifo.pdf"), "vellix: --pdf: Cannot create file \"" + TempPath("fifo.pdf") +
                                 "\". It is not a regular file.\n"},
  };
  for (const Case& c : refused) {
    const ProgramRun run = Vellix({"print", QString::fromStdString(design), "--pdf", QString::fromStdString(c.pdf)});
    EXPECT_EQ(run.status, 1) << c.pdf;
    EXPECT_EQ(run.err, c.message);
  }
  EXPECT_EQ(ReadBytes(design), designBytes);
  EXPECT_EQ(ReadBytes(catalogue), catalogueBytes);
  EXPECT_FALSE(std::filesystem::exists(TempPath("no")));
  EXPECT_TRUE(std::filesystem::is_fifo(TempPath("fifo.pdf")));

  std::filesystem::create_directory(TempPath("elsewhere"));
  std::filesystem::create_symlink("elsewhere/real.pdf", TempPath("link.pdf"));
  const std::string odd = TempPath("\xff\xfe.pdf");
  const std::string longest = TempPath(std::string(251, 'n') + ".pdf");
  for (const std::string& pdf : {TempPath("link.pdf"), std::string("/dev/null"), odd, longest, longest}) {
    // QProcess passes arguments as text; the shell passes bytes, so run it.
    const std::string command = "'" + appDir->filePath("vellix").toStdString() + "' print '" + design +
                                "' --pdf '" + pdf + "' --verbose";
    QProcess shell;
    shell.start("/bin/sh", {"-c", QString::fromLocal8Bit(QByteArray::fromStdString(command))});
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    const std::string shown = shell.readAllStandardOutput().toStdString();
    EXPECT_EQ(shown, files::PrintableText(pdf) + "\n");
  }
  EXPECT_TRUE(std::filesystem::is_symlink(TempPath("link.pdf")));
  EXPECT_TRUE(ReadBytes(TempPath("elsewhere/real.pdf")).starts_with("%PDF-"));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_TRUE(ReadBytes(longest).starts_with("%PDF-"));
  EXPECT_TRUE(ReadBytes(odd).starts_with("%PDF-")) << "the name's bytes were changed";
  std::filesystem::remove(odd);  // QTemporaryDir cannot name it
}

// A design of other proportions than its label's is printed stretched, and
// the command says so.
TEST_F(CommandLine, AStretchedDesignIsWarnedAbout) {
  SaveDesign("5260KSquare.BMP", gdi::Bitmap(300, 300, kDesign));
  const ProgramRun run = Vellix({"print", QString::fromStdString(TempPath("5260KSquare.BMP")), "--pdf",
                                 QString::fromStdString(TempPath("square.pdf"))});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "vellix: warning: 5260KSquare.BMP is 300 x 300 pixels, not in the proportions of "
                     "label 5260 (2.625 x 1 in); it is stretched to fit\n");
  EXPECT_EQ(PrintDesign("fits.pdf").err, "") << "400 x 152 is 5260's shape";
}

// Standard output in a pipe (as QProcess reads it) is written in place, as
// a device is; a named FIFO is still refused, since it may have no reader.
TEST_F(CommandLine, APdfGoesDownAPipeToStandardOutput) {
  const ProgramRun piped =
      Vellix({"print", QString::fromStdString(TempPath("5260KTest.BMP")), "--pdf", "/dev/stdout"});
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_TRUE(piped.out.starts_with("%PDF-")) << piped.out.substr(0, 20);
  EXPECT_TRUE(piped.out.find("%%EOF") != std::string::npos);
  ASSERT_EQ(::mkfifo(TempPath("fifo").c_str(), 0600), 0);
  const ProgramRun fifo = PrintDesign("fifo");
  EXPECT_EQ(fifo.status, 1);
  EXPECT_NE(fifo.err.find("It is not a regular file."), std::string::npos) << fifo.err;
}

// A design above the pixels a design is read with comes reduced; the
// warning names the file's own size, and its fields (boxes for that size)
// move with the pixels.
TEST_F(CommandLine, AReducedDesignIsNamedByItsOwnSizeAndKeepsItsFields) {
  // An RLE8 file declaring 8192 x 4096 pixels, of a few bytes.
  std::string rle = std::string("BM") + std::string(52, '\0');
  const auto put = [&rle](std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) rle[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  put(10, 54 + 8, 4);
  put(14, 40, 4);
  put(18, 8192, 4);
  put(22, 4096, 4);
  put(26, 1, 2);
  put(28, 8, 2);
  put(30, 1, 4);  // RLE8
  put(46, 2, 4);  // two colours
  rle += std::string("\xff\xff\xff\0\0\0\xff\0", 8);
  rle += std::string("\0\x01", 2);  // end of bitmap
  testing_support::WriteFileBytes(TempPath("5260KHuge.BMP"), rle);
  testing_support::WriteFileBytes(TempPath("5260KHuge.fields"),
                                  "# Vellix fields 1\n[text]\nbox = 100 100 8000 4000\ntext = Huge\n");
  const ProgramRun run = Vellix({"print", QString::fromStdString(TempPath("5260KHuge.BMP")), "--pdf",
                                 QString::fromStdString(TempPath("huge.pdf"))});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "vellix: warning: 5260KHuge.BMP is 8192 x 4096 pixels, not in the proportions of "
                     "label 5260 (2.625 x 1 in); it is stretched to fit\n");
  EXPECT_NE(RunTool("pdftotext", {QString::fromStdString(TempPath("huge.pdf")), "-"}).find("Huge"),
            std::string::npos);
}

// A settings file saved as UTF-16 is named as such, and values with NULs
// reach the terminal escaped, in one line.
TEST_F(CommandLine, SettingsInUtf16OrWithNulsAreNamed) {
  WriteAppFile("Vellix.ini", std::string("\xff\xfe" "2\0\r\0\n\0" "1\0\r\0\n\0", 14));
  ProgramRun run = PrintDesign("u.pdf");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "vellix: Cannot read file \"" + AppPath("Vellix.ini") +
                         "\". It looks like UTF-16 text; save it as UTF-8; choose the margin handling "
                         "with --margins\n");
  WriteAppFile("Vellix.ini", std::string("2\0\xff\r\n1\r\n", 8));
  run = PrintDesign("u.pdf");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "vellix: " + AppPath("Vellix.ini") +
                         ": '2\\0\\xFF' is not a valid integer value; choose the margin handling with "
                         "--margins\n");
}

// Two jobs to one PDF at once: each writes a file of its own, both end well,
// and the file is always whole: the job that put its file in place last.
TEST_F(CommandLine, TwoPrintsToOnePdfAtOnceBothSucceed) {
  gdi::Bitmap noisy(1000, 380);
  std::mt19937 random(7);
  for (int y = 0; y < noisy.height(); ++y)
    for (int x = 0; x < noisy.width(); ++x) noisy.set(x, y, random() & 0xFFFFFF);
  SaveDesign("5260KNoisy.BMP", noisy);
  const QString pdf = QString::fromStdString(TempPath("same.pdf"));

  QProcess slow;
  slow.setWorkingDirectory(work.path());
  slow.start(appDir->filePath("vellix"), {"print", QString::fromStdString(TempPath("5260KNoisy.BMP")),
                                          "--copies", "99", "--pdf", pdf});
  ASSERT_TRUE(slow.waitForStarted());
  // Wait until the slow job has its new file open beside the target.
  const std::string fds = "/proc/" + std::to_string(slow.processId()) + "/fd";
  bool writing = false;
  for (int i = 0; i < 60000 && !writing; ++i) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(fds, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
      std::error_code linkError;
      if (std::filesystem::read_symlink(it->path(), linkError).string().starts_with(work.path().toStdString() + "/"))
        writing = true;
    }
    if (!writing) QThread::usleep(500);
  }
  ASSERT_TRUE(writing) << "the slow job never began its file";
  const ProgramRun fast = PrintDesign("same.pdf");
  EXPECT_EQ(fast.status, 0) << fast.err;
  EXPECT_EQ(fast.err, "");
  EXPECT_NE(slow.state(), QProcess::NotRunning) << "the jobs did not overlap";
  // Whichever job puts its file in place last, the PDF is whole: one page or
  // all 99.
  const auto whole = [&] {
    const std::string info = RunTool("pdfinfo", {pdf});
    return info.find("Pages:           1\n") != std::string::npos ||
           info.find("Pages:           99\n") != std::string::npos;
  };
  EXPECT_TRUE(whole());

  ASSERT_TRUE(slow.waitForFinished(120000));
  EXPECT_EQ(slow.exitCode(), 0) << slow.readAllStandardError().toStdString();
  EXPECT_EQ(slow.readAllStandardError().toStdString(), "");
  EXPECT_TRUE(whole());
  EXPECT_EQ(QDir(work.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"5260KNoisy.BMP", "5260KTest.BMP", "same.pdf"}))
      << "nothing half-written is left";
}

}  // namespace
}  // namespace vellix
