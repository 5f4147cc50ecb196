// The Qt printer writing real PDF files: the pages are rendered with
// pdftoppm (poppler-utils) and their pixels checked.
#include "platform/ui/qt_printer.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "editor/editor_state.h"
#include "platform/ui/error.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "printing/sheet_printing.h"
#include "tests/support/label_boxes.h"
#include "tests/support/pdf_page.h"

namespace vellix {
namespace {

using testing_support::IsDesign;
using testing_support::IsWhite;
using testing_support::Rgb;
using testing_support::RunTool;
using Page = testing_support::PdfPage;

Page Render(const QString& pdf, const QString& prefix) {
  return testing_support::RenderPdfPage(pdf, prefix);
}

constexpr gdi::Color kDesign = 0xC04020;  // red 32, green 64, blue 192


class PdfPrinting : public ::testing::Test {
 protected:
  PdfPrinting() : printer(dir.filePath("unused.pdf").toStdString()) {
    printer.qprinter().setPageSize(QPageSize(QPageSize::Letter));
    state.CanvasWidth = 400;
    state.CanvasHeight = 152;
    state.Snapshot = CanvasSnapshot(gdi::Bitmap(400, 152, kDesign));
    state.MarginMode = 1;
  }
  void SetUp() override {
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty())
        << "pdftoppm is missing: install poppler-utils";
  }
  qint64 PrintTo(const QString& name, const PrintChoice& choice) {
    printer.printToFile(dir.filePath(name).toStdString());
    EXPECT_TRUE(PrintSheet(state, choice, printer));
    return QFileInfo(dir.filePath(name)).size();
  }

  QTemporaryDir dir;
  platform::QtPrinter printer;
  EditorState state;
  platform::ScriptedMessages messages;
};

TEST_F(PdfPrinting, AWholeSheetOf5260IsOneLetterPageWithThirtyLabels) {
  PrintTo("sheet.pdf", WholeSheet{1});
  const std::string info = RunTool("pdfinfo", {dir.filePath("sheet.pdf")});
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       612 x 792 pts (letter)"), std::string::npos) << info;

  const Page page = Render(dir.filePath("sheet.pdf"), dir.filePath("sheet"));
  ASSERT_EQ(page.width, 612);
  ASSERT_EQ(page.height, 792);
  // 5260: 2.625 x 1 inch labels, 0.125 apart, from (0.188, 0.5).
  for (int c = 0; c < 3; ++c) {
    const double left = 0.188 + c * (2.625 + 0.125);
    for (int r = 0; r < 10; ++r) {
      const double top = 0.5 + r;
      EXPECT_TRUE(IsDesign(page.at(left + 1.3125, top + 0.5))) << c << "," << r;
      EXPECT_TRUE(IsDesign(page.at(left + 0.1, top + 0.3))) << c << "," << r;
      EXPECT_TRUE(IsWhite(page.at(left + 0.01, top + 0.01))) << c << "," << r << ": rounded corner";
      if (c < 2) {
        EXPECT_TRUE(IsWhite(page.at(left + 2.6875, top + 0.5))) << c << "," << r << ": gap";
      }
    }
  }
  EXPECT_TRUE(IsWhite(page.at(0.09, 5)));
  EXPECT_TRUE(IsWhite(page.at(4, 0.4)));
  EXPECT_TRUE(IsWhite(page.at(4, 10.6)));
  int design = 0;
  for (std::size_t i = 0; i < page.pixels.size(); i += 3) {
    design += IsDesign({page.pixels[i], page.pixels[i + 1], page.pixels[i + 2]});
  }
  const double labels = 30 * (2.625 * 72) * 72;
  EXPECT_GT(design, 0.9 * labels);
  EXPECT_LT(design, 1.01 * labels);
}

TEST_F(PdfPrinting, TheLabelPictureIsStoredOnce) {
  // A design that does not compress to nothing.
  for (int y = 0; y < 152; ++y) {
    for (int x = 0; x < 400; ++x)
      state.Snapshot.picture().set(x, y, gdi::Rgb(x * 7 % 256, y * 13 % 256, (x ^ y) & 255));
  }
  const qint64 one = PrintTo("one.pdf", OneLabel{1, 1});
  const qint64 sheet = PrintTo("sheet.pdf", WholeSheet{1});
  const qint64 tenSheets = PrintTo("ten.pdf", WholeSheet{10});
  RecordProperty("one_label_bytes", static_cast<int>(one));
  RecordProperty("sheet_bytes", static_cast<int>(sheet));
  RecordProperty("ten_sheets_bytes", static_cast<int>(tenSheets));
  EXPECT_GT(one, 20000) << "the picture itself";
  EXPECT_LT(sheet, one + 2000) << "30 labels, one picture";
  EXPECT_LT(tenSheets, one + 20000) << "10 pages, one picture";
}

TEST_F(PdfPrinting, LandscapeTurnsThePage) {
  // 9.5 by 8.5 inches with the margins mirrored: Letter, turned.
  state.CurrentTemplate = {"L", "wide", 3, 4, 0, 0, 0.25f, 0.25f, 2, 3, kShapeSquared};
  PrintTo("wide.pdf", WholeSheet{1});
  EXPECT_EQ(printer.orientation(), platform::Orientation::Landscape);
  const platform::PrinterCaps caps = printer.capabilities();
  EXPECT_GT(caps.physicalWidth, caps.physicalHeight);
  EXPECT_EQ(caps.physicalWidth, 13200);  // 11 inches at 1200 dpi
  const std::string info = RunTool("pdfinfo", {dir.filePath("wide.pdf")});
  EXPECT_NE(info.find("Page size:       792 x 612 pts"), std::string::npos) << info;
  const Page page = Render(dir.filePath("wide.pdf"), dir.filePath("wide"));
  ASSERT_EQ(page.width, 792);
  EXPECT_TRUE(IsDesign(page.at(0.25 + 7.5, 0.25 + 3)));
}

TEST_F(PdfPrinting, WithoutAPrinterJobsGoToTheDefaultFileInAFolderMadeForIt) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  const QString target = dir.filePath("app/print/Vellix.pdf");
  platform::QtPrinter fallback(target.toStdString());
  EXPECT_TRUE(fallback.printsToFile());
  EXPECT_EQ(fallback.destination(), target.toStdString());
  ASSERT_TRUE(PrintSheet(state, OneLabel{1, 1}, fallback));
  EXPECT_TRUE(QFileInfo(target).size() > 0);
  EXPECT_EQ(QDir(dir.filePath("app/print")).entryList(QDir::Files | QDir::Hidden),
            QStringList{"Vellix.pdf"})
      << "nothing half-written is left beside it";
  EXPECT_EQ(platform::PrintedToText(fallback), "Printed to " + target.toStdString());
}

// A file's bytes; nothing for what is not a regular file.
std::string Bytes(const std::string& path) {
  if (!std::filesystem::is_regular_file(path)) return {};
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every name a PDF job may be given: what becomes of the file there, and
// the reason the user reads when it cannot be written. Nothing but the
// target ever changes, and nothing is left beside it.
TEST_F(PdfPrinting, WhatThePdfFileMayReplace) {
  const std::string d = dir.path().toStdString();
  const auto put = [](const std::string& path, const std::string& bytes) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  };
  put(d + "/blocker", "x");
  put(d + "/5260KTest.BMP", "BM design");
  put(d + "/b1.kdt", "5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3\r\n");
  put(d + "/old.pdf", "%PDF-1.4 old");
  put(d + "/empty.pdf", "");
  put(d + "/real.pdf", "%PDF-1.4 through the link");
  QDir(dir.path()).mkdir("folder.pdf");
  ASSERT_EQ(::mkfifo((d + "/fifo.pdf").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("real.pdf", (d + "/link.pdf").c_str()), 0);

  struct Case {
    std::string name;  // in the folder
    std::string error;  // after 'Cannot create file "NAME". '; empty: printed
  };
  const std::vector<Case> cases = {
      {"new.pdf", ""},
      {"old.pdf", ""},
      {"empty.pdf", ""},
      {"link.pdf", ""},
      {"5260KTest.BMP", "The file there is not a PDF file, so it is not replaced."},
      {"b1.kdt", "The file there is not a PDF file, so it is not replaced."},
      {"folder.pdf", "Is a directory"},
      {"fifo.pdf", "It is not a regular file."},
      {"no/such/dir/x.pdf", "No such folder \"" + d + "/no/such/dir\"."},
      {"blocker/out.pdf", "\"" + d + "/blocker\" is not a folder."},
  };
  for (const Case& c : cases) {
    const std::string target = d + "/" + c.name;
    const std::string before = Bytes(target);
    printer.printToFile(target);
    messages.clear();
    try {
      ASSERT_TRUE(PrintSheet(state, OneLabel{1, 1}, printer)) << c.name;
      EXPECT_TRUE(c.error.empty()) << c.name << " was replaced";
      EXPECT_TRUE(Bytes(target).starts_with("%PDF-")) << c.name;
      EXPECT_TRUE(Bytes(target).ends_with("%%EOF\n")) << c.name;
    } catch (const platform::Error& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + target + "\". " + c.error);
      EXPECT_EQ(Bytes(target), before) << c.name << " was touched";
    }
    EXPECT_FALSE(printer.printing());
    EXPECT_EQ(printer.destination(), target) << "the next job goes where this one was meant to";
  }
  EXPECT_TRUE(QFileInfo(QString::fromStdString(d + "/link.pdf")).isSymLink());
  EXPECT_TRUE(Bytes(d + "/real.pdf").ends_with("%%EOF\n")) << "written through the link";
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(d + "/no")));
  QStringList expected = {"5260KTest.BMP", "b1.kdt",  "blocker",  "empty.pdf", "fifo.pdf",
                          "folder.pdf",    "link.pdf", "new.pdf", "old.pdf",   "real.pdf"};
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                       QDir::Name),
            expected)
      << "nothing half-written is left";
}

// A device is written in place and stays a device; a name that is not
// UTF-8 is kept byte for byte and shown escaped; the longest name a folder
// takes works, new and replaced.
TEST_F(PdfPrinting, DevicesAndNamesOfAnyBytes) {
  printer.printToFile("/dev/null");
  ASSERT_TRUE(PrintSheet(state, OneLabel{1, 1}, printer));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

  const std::string odd = dir.path().toStdString() + "/\xff\xfe.pdf";
  printer.printToFile(odd);
  ASSERT_TRUE(PrintSheet(state, OneLabel{1, 1}, printer));
  EXPECT_TRUE(Bytes(odd).starts_with("%PDF-"));
  EXPECT_EQ(printer.destination(), odd);
  EXPECT_EQ(platform::PrintedToText(printer), "Printed to " + dir.path().toStdString() + "/\\xFF\\xFE.pdf");

  const std::string longest = dir.path().toStdString() + "/" + std::string(251, 'n') + ".pdf";
  printer.printToFile(longest);
  ASSERT_TRUE(PrintSheet(state, OneLabel{1, 1}, printer));
  ASSERT_TRUE(PrintSheet(state, WholeSheet{1}, printer));
  EXPECT_TRUE(Bytes(longest).starts_with("%PDF-"));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{std::string(251, 'n') + ".pdf", "\xff\xfe.pdf"}));
  std::filesystem::remove(odd);  // QTemporaryDir cannot name it
}

TEST_F(PdfPrinting, TheSetUpDialogKeepsTheFileUnlessTheUserChangesIt) {
  const std::string target = dir.filePath("chosen.pdf").toStdString();
  printer.printToFile(target);
  {
    platform::ScopedModalScript accept([](QDialog& shown) { shown.accept(); });
    EXPECT_TRUE(platform::RunPrinterSetupDialog(printer, nullptr));
  }
  EXPECT_TRUE(printer.printsToFile());
  EXPECT_EQ(printer.destination(), target);
  {
    platform::ScopedModalScript cancel([](QDialog& shown) { shown.reject(); });
    EXPECT_FALSE(platform::RunPrinterSetupDialog(printer, nullptr));
  }
  ASSERT_TRUE(PrintSheet(state, OneLabel{1, 1}, printer));
  EXPECT_GT(QFileInfo(QString::fromStdString(target)).size(), 0);
}

}  // namespace
}  // namespace vellix

namespace vellix {
namespace {

// The paper the sheet is made for, whatever paper the printer had (A4, as
// in a C locale), and the whole page printable: every label at full size
// where the template puts it, in each margin mode.
TEST_F(PdfPrinting, EachSheetGetsItsPaperAndEveryLabelItsPlace) {
  printer.qprinter().setPageSize(QPageSize(QPageSize::A4));
  std::vector<unsigned char> first;
  for (int mode : {1, 2, 3}) {
    state.MarginMode = mode;
    const QString name = QString("5260-%1.pdf").arg(mode);
    PrintTo(name, WholeSheet{1});
    const std::string info = RunTool("pdfinfo", {dir.filePath(name)});
    EXPECT_NE(info.find("Page size:       612 x 792 pts (letter)"), std::string::npos) << info;
    const Page page = Render(dir.filePath(name), dir.filePath(name + ".page"));
    ASSERT_EQ(page.width, 612);
    if (first.empty()) first = page.pixels;
    EXPECT_TRUE(page.pixels == first) << "margin mode " << mode;
  }
  const Page letter = Render(dir.filePath("5260-3.pdf"), dir.filePath("letter"));
  testing_support::ExpectLabelBoxes(letter, testing_support::GridBoxes(3, 10, 2.625, 1, 0.188, 0.5, 2.75, 1), "5260");

  state.CurrentTemplate = {"L7160", "A4 Address 21 per sheet", 2.5f, 1.5f, 0.1f, 0, 0.284f, 0.596f, 7, 3,
                           kShapeRounded};
  PrintTo("l7160.pdf", WholeSheet{1});
  const std::string info = RunTool("pdfinfo", {dir.filePath("l7160.pdf")});
  EXPECT_NE(info.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info;
  const Page a4 = Render(dir.filePath("l7160.pdf"), dir.filePath("a4"));
  ASSERT_EQ(a4.height, 842);
  testing_support::ExpectLabelBoxes(a4, testing_support::GridBoxes(3, 7, 2.5, 1.5, 0.284, 0.596, 2.6, 1.5), "L7160");
  EXPECT_TRUE(messages.shown().empty());
}

// A paper chosen in the set-up dialog (or with --paper) holds for the rest
// of the run; one that cannot hold the sheet is said first.
TEST_F(PdfPrinting, AChosenPaperHoldsAndATooSmallOneIsSaid) {
  printer.setChosenPaper(platform::PaperSize{"A4", 210, 297});
  state.MarginMode = 2;
  PrintTo("chosen.pdf", WholeSheet{1});
  const std::string info = RunTool("pdfinfo", {dir.filePath("chosen.pdf")});
  EXPECT_NE(info.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info;
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.last().text.rfind("The paper A4 (8.27 x 11.69 in) cannot hold the label sheet 5260", 0), 0u);
}

}  // namespace
}  // namespace vellix

namespace vellix {
namespace {

// A paper chosen in the printer set-up dialog holds for the rest of the
// run; accepting it as it was leaves each sheet its own paper.
TEST_F(PdfPrinting, TheSetUpDialogsPaperHoldsForTheRun) {
  {
    const platform::ScopedModalScript unchanged([](QDialog& d) { d.done(QDialog::Accepted); });
    EXPECT_TRUE(platform::RunPrinterSetupDialog(printer, nullptr));
  }
  EXPECT_FALSE(printer.chosenPaper());
  {
    const platform::ScopedModalScript legal([&](QDialog& d) {
      printer.qprinter().setPageSize(QPageSize(QPageSize::Legal));
      d.done(QDialog::Accepted);
    });
    EXPECT_TRUE(platform::RunPrinterSetupDialog(printer, nullptr));
  }
  ASSERT_TRUE(printer.chosenPaper());
  PrintTo("legal.pdf", WholeSheet{1});
  const std::string info = RunTool("pdfinfo", {dir.filePath("legal.pdf")});
  EXPECT_NE(info.find("Page size:       612 x 1008 pts"), std::string::npos) << info;
  EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
}  // namespace vellix

namespace vellix {
namespace {

struct WordBox {
  double xMin = 0, xMax = 0, yMin = 0;
};

// Every word of the first page in reading order, as pdftotext -bbox gives it.
std::vector<WordBox> WordBoxes(const QString& pdf) {
  const std::string html = RunTool("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
  std::vector<WordBox> words;
  for (std::size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
    const auto value = [&](const char* name) {
      const std::size_t v = html.find(name, at) + std::strlen(name) + 2;
      return std::stod(html.substr(v, html.find('"', v) - v));
    };
    words.push_back({value("xMin"), value("xMax"), value("yMin")});
  }
  return words;
}

// One job draws one word in two sizes and three alignments, then the size
// it began with again: each line is laid out once, and each use of it still
// stands where its own box and alignment put it. Bars filled together fill
// each bar and nothing between them.
TEST_F(PdfPrinting, LinesLaidOutOnceStandWhereEachBoxPutsThemAndBarsFillTogether) {
  const QString pdf = dir.filePath("text.pdf");
  printer.printToFile(pdf.toStdString());
  printer.BeginDoc();
  const int inch = printer.qprinter().resolution();
  platform::PrintFont small{"Liberation Sans", inch / 6.0};
  platform::PrintFont large = small;
  large.pixelSize *= 2;
  using platform::TextAlign;
  const struct {
    const platform::PrintFont& font;
    TextAlign align;
  } lines[] = {{small, TextAlign::Left}, {small, TextAlign::Center}, {small, TextAlign::Right},
               {large, TextAlign::Left}, {small, TextAlign::Left}};
  for (int i = 0; i < 5; ++i)
    printer.DrawText("Label", lines[i].font, inch, inch * (i + 1), 2 * inch, inch / 2, lines[i].align);
  const platform::DeviceRect bars[] = {{inch * 4, inch, inch / 4, inch}, {inch * 5, inch, inch / 4, inch}};
  printer.FillRects(bars, 0x000000);
  printer.EndDoc();

  const std::vector<WordBox> words = WordBoxes(pdf);
  ASSERT_EQ(words.size(), 5u);
  constexpr double kSlack = 2;  // points: the letters' side bearings
  EXPECT_NEAR(words[0].xMin, 72, kSlack);
  EXPECT_NEAR((words[1].xMin + words[1].xMax) / 2, 144, kSlack);
  EXPECT_NEAR(words[2].xMax, 216, kSlack);
  EXPECT_NEAR(words[3].xMax - words[3].xMin, 2 * (words[0].xMax - words[0].xMin), kSlack);
  EXPECT_NEAR(words[4].xMax - words[4].xMin, words[0].xMax - words[0].xMin, 0.01);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(words[i].yMin, 72.0 * (i + 1), 4) << i;

  const Page page = Render(pdf, dir.filePath("text"));
  ASSERT_GT(page.width, 0);
  for (const double x : {4.12, 5.12}) EXPECT_LT(page.at(x, 1.5).r, 10) << x;
  for (const double x : {3.9, 4.6, 5.4}) EXPECT_TRUE(IsWhite(page.at(x, 1.5))) << x;
}

// A line of plain ASCII is drawn as its glyphs side by side, without being
// laid out; a line break in the text (read as a space) sends the same
// words through the laid-out path. Both stand in the same place, in every
// alignment, in a bold face and in a font that joins letters (DejaVu's
// "ffi"), whose plain lines are laid out.
TEST_F(PdfPrinting, PlainLinesStandWhereLaidOutLinesStand) {
  const QString pdf = dir.filePath("plain.pdf");
  printer.printToFile(pdf.toStdString());
  printer.BeginDoc();
  const int inch = printer.qprinter().resolution();
  platform::PrintFont regular{"Liberation Sans", inch / 6.0};
  platform::PrintFont bold = regular;
  bold.bold = true;
  platform::PrintFont joining{"DejaVu Sans", inch / 6.0};
  using platform::TextAlign;
  const struct {
    const platform::PrintFont& font;
    TextAlign align;
    const char* plain;
    const char* broken;
  } lines[] = {
      {regular, TextAlign::Left, "Person 12345", "Person\n12345"},
      {regular, TextAlign::Center, "Lane, 2", "Lane,\n2"},
      {bold, TextAlign::Right, "Town 41", "Town\n41"},
      {joining, TextAlign::Left, "office 7", "office\n7"},
  };
  for (int i = 0; i < 4; ++i) {
    printer.DrawText(lines[i].plain, lines[i].font, inch, inch * (2 * i + 1), 3 * inch, inch / 2, lines[i].align);
    printer.DrawText(lines[i].broken, lines[i].font, inch, inch * (2 * i + 2), 3 * inch, inch / 2, lines[i].align);
  }
  printer.EndDoc();

  const std::vector<WordBox> words = WordBoxes(pdf);
  ASSERT_EQ(words.size(), 16u);
  for (std::size_t line = 0; line < 4; ++line) {
    for (std::size_t word = 0; word < 2; ++word) {
      const WordBox& plain = words[line * 4 + word];
      const WordBox& laidOut = words[line * 4 + 2 + word];
      EXPECT_NEAR(plain.xMin, laidOut.xMin, 0.01) << lines[line].plain;
      EXPECT_NEAR(plain.xMax, laidOut.xMax, 0.01) << lines[line].plain;
      EXPECT_NEAR(laidOut.yMin - plain.yMin, 72, 0.01) << lines[line].plain;
    }
  }
}

}  // namespace
}  // namespace vellix
