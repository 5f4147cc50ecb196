// An office printer through the real scheduler: a generic PostScript queue
// whose default paper is A4 and whose driver cannot print the outer 12 pt
// of the page. What the queue writes is rendered at 300 dpi and every
// label is looked for where the sheet and the margin mode put it.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "platform/codecs/bmp.h"
#include "platform/gdi/bitmap.h"
#include "platform/ui/message_script.h"
#include "platform/ui/qt_printer.h"
#include "printing/alignment_sheet.h"
#include "tests/cups/queue_output.h"
#include "tests/support/private_cups.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

using vellix::testing_support::CopyProgram;
using vellix::testing_support::PrivateCups;
using vellix::testing_support::ProgramRun;
using vellix::testing_support::RenderedPage;
using vellix::testing_support::TempDir;

constexpr gdi::Color kDesign = 0xC04020;
constexpr double kDpi = vellix::testing_support::kRenderDpi;

// The printable part of a Letter page on the generic driver, in inches.
constexpr double kBorder = 12.0 / 72;
constexpr double kLetterWidth = 8.5, kLetterHeight = 11;

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// A sheet of the catalogue, as the test knows it.
struct Sheet {
  const char* number;
  double width, height, hspace, left, top;
  int rows, columns;
  Box label(int c, int r) const {
    const double x = left + c * (width + hspace), y = top + r * height;
    return {x, y, x + width, y + height};
  }
};
// 5161: two columns that reach 0.01 in into the border on the left and on
// the right; 5260: every label well inside the printable part.
constexpr Sheet k5161{"5161", 4, 1, 0.188, 0.156, 0.5, 10, 2};
constexpr Sheet k5260{"5260", 2.625, 1, 0.125, 0.188, 0.5, 10, 3};

enum class Mode { Compression, Clipped, NoPrint };
const char* OptionOf(Mode m) {
  switch (m) {
    case Mode::Compression: return "compression";
    case Mode::Clipped: return "clipped";
    case Mode::NoPrint: break;
  }
  return "noprint";
}

// Where the label prints, as the margin modes say: whole where it lies
// strictly inside the printable part, else squeezed into it, at its true
// place (cut by the paper), or not at all.
std::optional<Box> Printed(const Box& l, Mode mode) {
  const Box area{kBorder, kBorder, kLetterWidth - kBorder, kLetterHeight - kBorder};
  const bool inside = l.left > area.left && l.top > area.top && l.right < area.right && l.bottom < area.bottom;
  if (inside || mode == Mode::Clipped) return l;
  if (mode == Mode::NoPrint) return std::nullopt;
  return Box{std::max(l.left, area.left), std::max(l.top, area.top), std::min(l.right, area.right),
             std::min(l.bottom, area.bottom)};
}

class OfficeQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!cups.problem().empty()) GTEST_SKIP() << "no private CUPS scheduler: " << cups.problem();
    if (QStandardPaths::findExecutable("gs").isEmpty())
      GTEST_SKIP() << "Ghostscript is not installed (Debian: ghostscript)";
    if (!cups.AddQueue("office", "drv:///sample.drv/generic.ppd",
                       {"media-default=iso_a4_210x297mm", "PageSize=A4"}))
      GTEST_SKIP() << "the generic PostScript driver is not installed (cups)";
    CopyProgram(VELLIX_EXECUTABLE, program.path());
  }

  // The design: the label's proportions, one colour all over.
  std::string Design(const Sheet& sheet) {
    designWidth = static_cast<int>(designHeight * sheet.width / sheet.height);
    const std::string path = (program.path() / (std::string(sheet.number) + "KTest.BMP")).string();
    std::string error;
    EXPECT_TRUE(codecs::WriteBmpFile(path, gdi::Bitmap(designWidth, designHeight, kDesign), error)) << error;
    return path;
  }

  // Prints through the queue and renders what it wrote.
  std::vector<RenderedPage> Print(const QStringList& arguments) {
    std::filesystem::remove(cups.output("office"));
    const ProgramRun run = vellix::testing_support::RunAgainst(cups, program.path(), arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(cups.WaitIdle());
    return vellix::testing_support::RenderPostScript(cups.output("office"), work);
  }

  // The design's box within the printed label box: the label image's last
  // two columns and rows are white.
  Box DesignIn(const Box& b) const {
    return {b.left, b.top, b.left + (b.right - b.left) * (designWidth - 2) / designWidth,
            b.top + (b.bottom - b.top) * (designHeight - 2) / designHeight};
  }

  // The design found on the page at its box, within one device pixel on
  // each edge (a box reaching off the paper ends at the paper's edge).
  void ExpectFrame(const RenderedPage& page, const Box& printed, const std::string& what) const {
    const Box d = DesignIn(printed);
    const auto at = [](double inches) { return static_cast<int>(std::lround(inches * kDpi)); };
    const auto expectRun = [&](bool across, int line, double from, double to) {
      const int first = std::max(at(from), 0);
      const int past = std::min(at(to), across ? page.width : page.height);
      bool found = false;
      for (const auto& [start, end] : page.runs(across, line))
        if (std::abs(start - first) <= 1 && std::abs(end - past) <= 1) found = true;
      EXPECT_TRUE(found) << what << ": no design from " << first << " to " << past
                         << (across ? " across row " : " down column ") << line;
    };
    expectRun(true, at((d.top + d.bottom) / 2), d.left, d.right);
    expectRun(false, at((d.left + d.right) / 2), d.top, d.bottom);
  }

  static bool Marked(const QStringList& selection, int c, int r) {
    if (selection.isEmpty()) return true;
    if (selection[0] == "--column") return c + 1 == selection[1].toInt();
    if (selection[0] == "--row") return r + 1 == selection[1].toInt();
    return QString("%1,%2").arg(r + 1).arg(c + 1) == selection[1];
  }

  PrivateCups cups;
  TempDir program{"vellix-cups-program-"};
  TempDir work{"vellix-cups-render-"};
  int designWidth = 0;
  int designHeight = 202;
};

TEST_F(OfficeQueue, AsksForTheSheetsPaperAndPutsTheLabelsOnIt) {
  const std::string design = Design(k5260);
  const std::vector<RenderedPage> pages = Print({"print", QString::fromStdString(design), "--printer", "office"});
  // The page log names the media the job asked for: Letter, not the queue's A4.
  EXPECT_NE(cups.pageLog().find("Vellix Letter"), std::string::npos) << cups.pageLog();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].width, 2550);
  EXPECT_EQ(pages[0].height, 3300);
  for (int c = 0; c < k5260.columns; ++c)
    for (int r = 0; r < k5260.rows; ++r)
      ExpectFrame(pages[0], k5260.label(c, r), "5260 label " + std::to_string(c) + "," + std::to_string(r));
}

TEST_F(OfficeQueue, APaperChosenForTheRunIsTheOneAskedFor) {
  const std::string design = Design(k5260);
  const std::vector<RenderedPage> pages =
      Print({"print", QString::fromStdString(design), "--printer", "office", "--paper", "a4"});
  EXPECT_NE(cups.pageLog().find("Vellix A4"), std::string::npos) << cups.pageLog();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].width, 2479);  // 595 pt
}

// The queue's calibration, stored under its name, moves every label.
TEST_F(OfficeQueue, TheQueuesOwnCalibrationApplies) {
  const std::string design = Design(k5260);
  vellix::testing_support::WriteFileBytes(program.path() / "calibration.ini",
                                          "PDF=-5,-5,100,100\noffice=1.5,2,100,100\n");
  const std::vector<RenderedPage> pages = Print({"print", QString::fromStdString(design), "--printer", "office"});
  ASSERT_EQ(pages.size(), 1u);
  Box moved = k5260.label(0, 0);
  for (double* x : {&moved.left, &moved.right}) *x += 1.5 / 25.4;
  for (double* y : {&moved.top, &moved.bottom}) *y += 2 / 25.4;
  ExpectFrame(pages[0], moved, "first label, calibrated");
}

// The alignment sheet on the queue: its frame lies on the edge of what the
// driver prints, 12 pt in from every edge of the sheet's Letter paper.
TEST_F(OfficeQueue, TheAlignmentSheetFramesWhatThePrinterCanPrint) {
  const auto queue = vellix::testing_support::QueuePrinter(cups, "office", work);
  platform::QtPrinter& printer = *queue;
  vellix::EditorState state;
  state.CurrentTemplate = vellix::BuiltInTemplate();
  platform::ScriptedMessages messages;
  ASSERT_TRUE(vellix::PrintAlignmentSheet(state, printer, {}, "office"));
  ASSERT_TRUE(cups.WaitIdle());
  const std::vector<RenderedPage> pages = vellix::testing_support::RenderPostScript(cups.output("office"), work);
  ASSERT_EQ(pages.size(), 1u);
  const RenderedPage& page = pages[0];
  ASSERT_EQ(page.width, 2550);
  const int border = static_cast<int>(kBorder * kDpi);  // 50 pixels
  const auto across = page.runs(true, page.height / 2);
  const auto down = page.runs(false, page.width / 2);
  ASSERT_FALSE(across.empty());
  ASSERT_FALSE(down.empty());
  EXPECT_NEAR(across.front().first, border, 1);
  EXPECT_NEAR(across.back().second, page.width - border, 1);
  EXPECT_NEAR(down.front().first, border, 1);
  EXPECT_NEAR(down.back().second, page.height - border, 1);
}

class QueueMarginModes : public OfficeQueue, public ::testing::WithParamInterface<Mode> {};

// Whole sheet, a column, a row and one label of 5161, whose labels all
// reach into the unprintable border.
TEST_P(QueueMarginModes, EveryLabelWhereTheModePutsIt) {
  const Mode mode = GetParam();
  const std::string design = Design(k5161);
  const std::vector<QStringList> selections = {{}, {"--column", "2"}, {"--row", "3"}, {"--label", "4,1"}};
  for (const QStringList& selection : selections) {
    const std::string what = std::string(OptionOf(mode)) + " " + selection.join(' ').toStdString();
    const std::vector<RenderedPage> pages =
        Print(QStringList{"print", QString::fromStdString(design), "--printer", "office", "--margins",
                          OptionOf(mode)} +
              selection);
    ASSERT_EQ(pages.size(), 1u) << what;
    for (int c = 0; c < k5161.columns; ++c) {
      for (int r = 0; r < k5161.rows; ++r) {
        const Box label = k5161.label(c, r);
        const std::optional<Box> printed = Printed(label, mode);
        const std::string where = what + " label " + std::to_string(c) + "," + std::to_string(r);
        if (printed && Marked(selection, c, r)) {
          ExpectFrame(pages[0], *printed, where);
        } else {
          EXPECT_FALSE(pages[0].dark(static_cast<int>((label.left + label.right) / 2 * kDpi),
                                     static_cast<int>((label.top + label.bottom) / 2 * kDpi)))
              << where << " is printed";
        }
      }
    }
  }
  EXPECT_NE(cups.pageLog().find("Vellix Letter"), std::string::npos) << cups.pageLog();
}

INSTANTIATE_TEST_SUITE_P(Modes, QueueMarginModes, ::testing::Values(Mode::Compression, Mode::Clipped, Mode::NoPrint),
                         [](const auto& info) { return std::string(OptionOf(info.param)); });

}  // namespace
