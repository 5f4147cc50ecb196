// `vellix print`: the real program run as a separate process, without a
// display, in a program folder of its own (a copy of the executable beside a
// catalogue and settings file made for the test).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "labels/label_files.h"
#include "platform/codecs/bmp.h"
#include "platform/files/atomic_file.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_printer.h"
#include "printing/print_commands.h"
#include "printing/print_dialog.h"
#include "templates/label_canvas.h"
#include "tests/support/pdf_page.h"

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

struct ProgramRun {
  int status = -1;
  std::string out, err;
};


// Centre of label (column c, row r) of template 5260, in inches.
double CentreX5260(int c) { return 0.188 + c * 2.75 + 1.3125; }
double CentreY5260(int r) { return 0.5 + r + 0.5; }

class CommandLine : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    appDir = std::make_unique<QTemporaryDir>();
    const std::filesystem::path dir = appDir->path().toStdString();
    const std::filesystem::path built = VELLIX_EXECUTABLE;
    std::filesystem::copy_file(built, dir / "vellix");
    std::filesystem::copy_file(built.parent_path() / "b1.kdt", dir / "b1.kdt");
  }
  static void TearDownTestSuite() { appDir.reset(); }

  void SetUp() override {
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty())
        << "pdftoppm is missing: install poppler-utils";
    WriteAppFile("Vellix.ini", "1\r\n0\r\n");  // Compression, no warning
    std::filesystem::remove(AppPath("calibration.ini"));
    // The design, as the window saves it: the canvas of 5260 with a mark.
    gdi::Bitmap design(400, 152, kDesign);
    for (int x = 0; x < 40; ++x) design.set(x + 180, 70, gdi::kWhite);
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
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(work.path());
    process.start(appDir->filePath("vellix"), arguments);
    ProgramRun run;
    if (!process.waitForFinished(60000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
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
  ResetEditor();
  EditorState& state = Editor();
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
  SaveCanvas(state);
  SaveDesign("5260KWindow.BMP", CanvasPicture(state));

  Tprnform prnform;
  platform::QtPrinter printer(TempPath("unused.pdf"));
  printer.printToFile(TempPath("window.pdf"));
  {
    platform::ScopedModalScript ok([](QDialog& shown) { static_cast<Tprnform&>(shown).BitBtn1.click(); });
    platform::ScriptedMessages messages;
    ASSERT_TRUE(RunPrintCommand(state, prnform, printer));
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
  const ProgramRun run = PrintDesign("out.pdf", {"--verbose", "--copies", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, TempPath("out.pdf") + "\n");
  const std::string info = RunTool("pdfinfo", {QString::fromStdString(TempPath("out.pdf"))});
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
}

TEST_F(CommandLine, OneLabelRowOrColumnPrintsOnlyThose) {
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
      {{"print", "--column", "x"}, 2, "--column: Enter a number."},
      {{"print", "--copies", "0"}, 2, "--copies: Enter at least 1 copy."},
      {{"print", "--copies"}, 2, "--copies: Enter a number."},  // takes --pdf for its value
      {{"print", "--label", "2"}, 2, "--label: give ROW,COLUMN"},
      {{"print", "--row", "2", "--copies", "3"}, 2, "--copies goes with a whole sheet only"},
      {{"print", "--row", "2", "--column", "1"}, 2, "give only one of"},
      {{"print", "--margins", "sideways"}, 2, "--margins: 'sideways' is not one of"},
      {{"print", "--calibration", "11,0,100,100"}, 2, "--calibration: give X,Y,SX,SY"},
      {{"print", "--calibration", "0,0,100"}, 2, "--calibration: give X,Y,SX,SY"},
      {{"print", "--column", "4"}, 1, "Illegal column. Template 5260 has 3 columns and 10 rows."},
      {{"print", "--row", "11"}, 1, "Illegal row."},
      {{"print", "--label", "1,4"}, 1, "Illegal column."},
      {{"print", "--template", "0000"}, 1, "template 0000 is not in the catalogue"},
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
       "Cannot open file"},
      {{"print", QString::fromStdString(TempPath("5260KJunk.bmp"))}, 1, "vellix: "},
      {{"print", QString::fromStdString(TempPath("9999KOther.BMP"))}, 1,
       "the file name 9999KOther.BMP names no template of the catalogue (9999); choose one with "
       "--template NUMBER"},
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

}  // namespace
}  // namespace vellix
