// A label printer through the real scheduler: a Dymo LabelWriter 450 queue
// (Debian's printer-driver-dymo) writing to a file. Its page log tells the
// media every job asked for and how many pages it printed.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>

#include "platform/codecs/bmp.h"
#include "platform/gdi/bitmap.h"
#include "platform/ui/qt_printer.h"
#include "tests/cups/queue_output.h"
#include "tests/support/pdf_page.h"
#include "tests/support/private_cups.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

using vellix::testing_support::PrivateCups;
using vellix::testing_support::ProgramRun;
using vellix::testing_support::TempDir;

constexpr double kPtPerMm = 72.0 / 25.4;

class DymoQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!cups.problem().empty()) GTEST_SKIP() << "no private CUPS scheduler: " << cups.problem();
    if (!cups.AddQueue("dymo", "dymo:0/cups/model/lw450.ppd"))
      GTEST_SKIP() << "the Dymo driver is not installed (printer-driver-dymo)";
  }
  // Whether the page log has a finished job of that many pages on that media.
  bool Logged(int pages, const std::string& media) const {
    return cups.pageLog().find(" total " + std::to_string(pages) + " Vellix " + media + "\n") !=
           std::string::npos;
  }

  PrivateCups cups;
  TempDir work{"vellix-dymo-"};
};

// The Qt printer on the queue: a one-label page of the Hanging File Insert
// takes the driver's media named for it, though the driver lists that stock
// a little wider than the label; the job names it, one page per label.
TEST_F(DymoQueue, AOneLabelPageTakesTheProductsMedia) {
  const auto queue = vellix::testing_support::QueuePrinter(cups, "dymo", work);
  platform::QtPrinter& printer = *queue;
  ASSERT_FALSE(printer.printsToPdf());
  printer.requestPaper({{"14 x 51 mm", 14, 51}, true, "30376"});
  EXPECT_EQ(printer.qprinter().pageLayout().pageSize().key().toStdString(), "w80h144");
  EXPECT_EQ(printer.paper().name, "30376 Hanging File Insert");
  printer.setTitle("Vellix");
  printer.BeginDoc();
  for (int page = 0; page < 3; ++page) {
    if (page > 0) printer.NewPage();
    printer.FillRect(0, 0, 100, 100, 0);
  }
  printer.EndDoc();
  ASSERT_TRUE(cups.WaitIdle());
  EXPECT_TRUE(Logged(3, "w80h144")) << cups.pageLog();

  // Media the driver lists wider than high: the page keeps the label's shape.
  printer.setOrientation(platform::Orientation::Portrait);
  printer.requestPaper({{"22.6 x 54.3 mm", 22.6, 54.3}, true, "11351"});
  EXPECT_EQ(printer.qprinter().pageLayout().pageSize().key().toStdString(), "w154h64");
  const QRectF page = printer.qprinter().pageLayout().fullRect(QPageLayout::Point);
  EXPECT_NEAR(page.width(), 64, 1);
  EXPECT_NEAR(page.height(), 154, 1);

  // A sheet no media holds: the queue's own default, not a paper it lacks.
  printer.requestPaper({{"Letter", 215.9, 279.4}, false, {}});
  EXPECT_EQ(printer.qprinter().pageLayout().pageSize().key().toStdString(), "w167h288");
}

// The command line: a Dymo product, three copies, three pages of its media.
TEST_F(DymoQueue, ThreeCopiesOfAProductAreThreePagesOfItsMedia) {
  vellix::testing_support::CopyProgram(VELLIX_EXECUTABLE, work.path());
  const std::string design = (work.path() / "DYMO-30376KTest.BMP").string();
  std::string error;
  ASSERT_TRUE(codecs::WriteBmpFile(design, gdi::Bitmap(56, 202, 0xC04020), error)) << error;
  const QStringList print{"print", QString::fromStdString(design), "--copies", "3"};

  // The product prints one label a page, on a page of the label's size.
  const ProgramRun pdf = vellix::testing_support::RunAgainst(
      cups, work.path(), print + QStringList{"--pdf", QString::fromStdString((work.path() / "x.pdf").string())});
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  const std::string info = vellix::testing_support::RunTool(
      "pdfinfo", {"-f", "1", "-l", "3", QString::fromStdString((work.path() / "x.pdf").string())});
  const QRegularExpression firstPage(R"(Page +1 size: +([0-9.]+) x ([0-9.]+) pts)");
  const QRegularExpressionMatch size = firstPage.match(QString::fromStdString(info));
  ASSERT_TRUE(size.hasMatch()) << info;
  EXPECT_NEAR(size.captured(1).toDouble(), 14 * kPtPerMm, 0.5) << info;
  EXPECT_NEAR(size.captured(2).toDouble(), 51 * kPtPerMm, 0.5) << info;
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;

  const ProgramRun run =
      vellix::testing_support::RunAgainst(cups, work.path(), print + QStringList{"--printer", "dymo"});
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(cups.WaitIdle());
  EXPECT_TRUE(Logged(3, "w80h144")) << cups.pageLog();
}

}  // namespace
