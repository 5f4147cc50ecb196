// One label per record through the recording printer: where each record's
// label goes, on which page, with which text and bars.
#include <gtest/gtest.h>

#include <cmath>

#include "merge/merge_commands.h"
#include "merge/merge_print_options.h"
#include "merge/merge_printing.h"
#include "merge_fixture.h"
#include "platform/ui/error.h"
#include "printing/sheet_printing.h"

namespace vellix {
namespace {

using platform::MessageResult;
using platform::RecordingPrinter;
using testing_support::CityOf;
using testing_support::NameOf;
using testing_support::SkuOf;
using testing_support::StreetOf;

// Letter at 600 dpi that prints to the paper's edges, and one with a
// quarter-inch border all round.
const platform::PrinterCaps kBorderless{216, 279, 5100, 6600, 0, 0};
// The millimetre sizes lose the border on both sides: 8.5 - 2 x 0.25 = 8 inches is 203 mm, and 11
// - 0.5 = 10.5 inches is 267 mm. The 5100 x 6600 dots still cover the whole sheet, and 150 dots at
// 600 dpi are the quarter inch.
const platform::PrinterCaps kBordered{203, 267, 5100, 6600, 150, 150};

// Turns what the recording printer kept back into labels and records. LabelAt takes a placement
// from dots to a template position, TextsOfLabel collects the texts that fall on it, and Record
// gives the four texts to expect there.
class MergePrinting : public testing_support::MergeTest {
 protected:
  // Chooses the list `csv`, as the Merge dialog does; returns an EAN-13
  // field that prints its column Code.
  MergeField chooseCodes(const std::string& csv) {
    const std::string path = (dir.path() / "codes.csv").string();
    testing_support::WriteFileBytes(path, csv);
    DataListResult list = ReadDataList(path);
    // An ASSERT would not compile in a function that returns a value, so this only notes the
    // failure. The test on the next line then keeps std::get from throwing on an error result, and
    // callers assert that Data is set before they use it.
    EXPECT_EQ(list.index(), 0u);
    if (list.index() == 0) MergeVariables(state()).Data = std::get<DataList>(std::move(list));
    // Starting from the SKU field keeps its barcode kind and its box. The field is only returned:
    // the caller has to put it into Fields.
    MergeField ean = testing_support::SkuField();
    ean.symbology = barcode::Symbology::Ean13;
    ean.text = "${Code}";
    return ean;
  }
  // The label (column, row) of 5160 where `p` was placed on the borderless printer.
  std::pair<int, int> LabelAt(const RecordingPrinter::Placement& p) const {
    const PrintableArea a = MeasurePrintableArea(kBorderless);
    const LabelTemplate& t = state_.CurrentTemplate;
    // Dots become inches first, then the margin comes off and the rest is divided by the distance
    // from one label to the next. On 5160 a left edge at 5.688 inches gives (5.688 - 0.188) / 2.75
    // = column 2. Rounding absorbs the error of whole dots. The template must still be the one
    // that was printed.
    const float x = static_cast<float>(p.x) / a.dpiX, y = static_cast<float>(p.y) / a.dpiY;
    return {static_cast<int>(std::lround((x - t.LeftMargin) / (t.Width + t.HSpace))),
            static_cast<int>(std::lround((y - t.TopMargin) / (t.Height + t.VSpace)))};
  }
  // The texts printed on placement `i` (they come in placement order, four a label).
  std::vector<std::string> TextsOfLabel(const RecordingPrinter& printer, std::size_t i) const {
    std::vector<std::string> texts;
    const auto& p = printer.placements()[i];
    // The page has to match because the same position comes back on the next sheet. The far edges
    // are left out, since 5160's rows touch: a text exactly on the shared edge counts for the
    // lower label, not for both.
    for (const auto& t : printer.texts())
      if (t.page == p.page && t.x >= p.x && t.x < p.x + p.w && t.y >= p.y && t.y < p.y + p.h)
        texts.push_back(t.text);
    return texts;
  }
  // Counts from 1 like the list's own helpers, so the loops below pass their index plus one.
  std::vector<std::string> Record(int i) const { return {NameOf(i), StreetOf(i), CityOf(i), SkuOf(i)}; }
};

TEST(MergeOrder, RecordsFillTheSheetInReadingOrderFromTheStart) {
  const LabelTemplate t{"T", "", 1, 1, 0, 0, 0, 0, 2, 3, 1};  // 3 columns, 2 rows
  using Order = std::vector<std::pair<int, int>>;
  // Each pair is (column, row), both from 0.
  EXPECT_EQ(LabelOrder(t, false), (Order{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(LabelOrder(t, true), (Order{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));

  // Starting at row 1, column 2, three records take the last two labels of the first row and then
  // the first of the second row.
  const SelectionGrid rows = FirstPageOfMerge(t, {1, 2, 1, false}, 3);
  EXPECT_FALSE(rows.marked(0, 0));
  EXPECT_TRUE(rows.marked(1, 0) && rows.marked(2, 0) && rows.marked(0, 1));
  // Counting the marks shows that no label besides the ones named is marked.
  const auto markedCount = [&](const SelectionGrid& grid) {
    int n = 0;
    for (int c = 0; c < t.Columns; ++c)
      for (int r = 0; r < t.Rows; ++r) n += grid.marked(c, r);
    return n;
  };
  EXPECT_EQ(markedCount(rows), 3);
  // From row 2 of 2 only three labels are left, so 99 records mark just those three: the grid
  // covers the first page and not the pages after it.
  EXPECT_EQ(markedCount(FirstPageOfMerge(t, {2, 1, 1, false}, 99)), 3);
  const SelectionGrid columns = FirstPageOfMerge(t, {1, 2, 1, true}, 4);  // from row 1, column 2
  // Going down the columns from there, the four labels left are both rows of columns 2 and 3, and
  // the whole first column is passed over.
  EXPECT_EQ(markedCount(columns), 4);
  EXPECT_TRUE(columns.marked(1, 0) && columns.marked(1, 1) && columns.marked(2, 0) && columns.marked(2, 1));

  // A choice reads start row, start column, copies, by columns. The second case begins at the last
  // label and wants 5 copies, more than the sheet has left, and is still accepted because copies
  // may run on to further sheets.
  const struct {
    MergePrintChoice choice;
    std::string problem;
  } cases[] = {{{1, 1, 1, false}, ""}, {{2, 3, 5, true}, ""}, {{3, 1, 1, false}, "Illegal row."},
               {{0, 1, 1, false}, "Illegal row."}, {{1, 4, 1, false}, "Illegal column."},
               {{1, 1, 0, false}, "Enter at least 1 copy."}};
  for (const auto& c : cases) EXPECT_EQ(MergeChoiceProblem(c.choice, t), c.problem);
}

TEST_F(MergePrinting, FortyFiveRecordsFromRowTwoFillTwoPages) {
  chooseList(45);
  MergeVariables(state()).PrintChoice = {2, 1, 1, false};
  RecordingPrinter printer(kBorderless);
  ASSERT_TRUE(RunMergePrint(state(), printer));
  EXPECT_TRUE(messages.shown().empty()) << messages.last().text;
  EXPECT_EQ(printer.jobs(), 1);
  EXPECT_EQ(printer.pages(), 2);
  // The count is asserted, not just expected, because the checks below index placements directly.
  ASSERT_EQ(printer.placements().size(), 45u);
  EXPECT_EQ(LabelAt(printer.placements()[0]), (std::pair{0, 1}));
  EXPECT_EQ(LabelAt(printer.placements()[1]), (std::pair{1, 1}));
  // Rows 2 to 10 hold 9 x 3 = 27 labels, so index 26 is the last label of page 1. The start row
  // applies to the first page only: index 27 is the top left label of page 2, and 18 records land
  // there.
  EXPECT_EQ(LabelAt(printer.placements()[26]), (std::pair{2, 9}));
  EXPECT_EQ(printer.placements()[26].page, 1);
  EXPECT_EQ(LabelAt(printer.placements()[27]), (std::pair{0, 0}));
  EXPECT_EQ(printer.placements()[27].page, 2);
  for (std::size_t i = 0; i < 45; ++i) EXPECT_EQ(TextsOfLabel(printer, i), Record(static_cast<int>(i) + 1));

  // The address in its font: 10 points at 600 dots per inch, bold.
  const auto& name = printer.texts()[0];
  EXPECT_EQ(name.font.face, "Liberation Sans");
  EXPECT_NEAR(name.font.pixelSize, 10.0 * 600 / 72, 1.0);
  EXPECT_TRUE(name.font.bold);
  // Every label has its bars, inside it.
  std::vector<int> barsOnLabel(45, 0);
  // A rectangle counts for a label only if it lies wholly inside it on the same page, so bars that
  // stick out would lower that label's count.
  for (const auto& r : printer.rects()) {
    for (std::size_t i = 0; i < 45; ++i) {
      const auto& p = printer.placements()[i];
      if (r.page != p.page || r.x < p.x || r.y < p.y || r.x + r.w > p.x + p.w || r.y + r.h > p.y + p.h)
        continue;
      ++barsOnLabel[i];
      EXPECT_EQ(r.color, 0u);
    }
  }
  // Code 128 has three bars to a character and four in its stop, which puts a value of eight
  // characters such as SKU-1001 well above 20.
  for (const int bars : barsOnLabel) EXPECT_GT(bars, 20);
}

TEST_F(MergePrinting, CopiesOfEachRecordGoColumnByColumn) {
  chooseList(3);
  MergeVariables(state()).PrintChoice = {1, 2, 2, true};
  RecordingPrinter printer(kBorderless);
  ASSERT_TRUE(RunMergePrint(state(), printer));
  ASSERT_EQ(printer.placements().size(), 6u);
  for (int i = 0; i < 6; ++i) {
    // Start column 2 is index 1, and six labels fit in its ten rows. With two copies each, i / 2 +
    // 1 gives records 1, 1, 2, 2, 3, 3.
    EXPECT_EQ(LabelAt(printer.placements()[i]), (std::pair{1, i}));
    EXPECT_EQ(TextsOfLabel(printer, i), Record(i / 2 + 1));
  }
  EXPECT_EQ(printer.pages(), 1);
}

TEST_F(MergePrinting, ALabelTheMarginLeavesOutTakesNoRecord) {
  // With No Print the first column, in the printer's border, prints
  // nothing; its records go to the next labels.
  chooseList(5);
  state().MarginMode = 3;
  RecordingPrinter printer(kBordered);
  ASSERT_TRUE(RunMergePrint(state(), printer));
  ASSERT_EQ(printer.placements().size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TextsOfLabel(printer, i), Record(i + 1));

  // A sheet none of whose labels prints is refused, and the job ends.
  state().CurrentTemplate.LeftMargin = -3;
  state().CurrentTemplate.Width = 2;
  state().CurrentTemplate.Columns = 1;
  RecordingPrinter nowhere(kBordered);
  EXPECT_THROW(RunMergePrint(state(), nowhere), platform::Error);
  EXPECT_FALSE(nowhere.printing());
  EXPECT_TRUE(nowhere.placements().empty());
}

TEST_F(MergePrinting, WithClippedMarginsALabelBeyondThePaperTakesNoRecord) {
  // A 100 x 150 mm page at 600 dpi, all printable: of 5160's 3 x 10 labels
  // two columns and six rows reach it, so 20 records fill two pages.
  const platform::PrinterCaps small{100, 150, 2362, 3543, 0, 0, 100, 150, true};
  chooseList(20);
  state().MarginMode = 2;
  RecordingPrinter printer(small);
  ASSERT_TRUE(RunMergePrint(state(), printer));
  ASSERT_EQ(printer.placements().size(), 20u);
  for (const RecordingPrinter::Placement& p : printer.placements())
    EXPECT_TRUE(p.x < small.physicalWidth && p.y < small.physicalHeight) << p.x << "," << p.y;
  // Two columns of six rows make 12 labels a page, so index 11 closes page 1 and index 12 opens
  // page 2 with the remaining eight.
  EXPECT_EQ(printer.placements()[11].page, 1);
  EXPECT_EQ(printer.placements()[12].page, 2);
}

TEST_F(MergePrinting, UnknownColumnsAreListedAndPrintOnlyAfterYes) {
  chooseList(2);
  MergeField phone = testing_support::AddressField();
  phone.text = "Tel. ${Phone} ${Fax}";
  MergeVariables(state()).Fields.push_back(phone);
  // The answer is queued before the print that will ask for it.
  messages.answer(MessageResult::No);
  RecordingPrinter printer(kBorderless);
  EXPECT_FALSE(RunMergePrint(state(), printer));
  EXPECT_EQ(printer.jobs(), 0);
  // Both missing columns are named in a single question.
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_NE(messages.last().text.find("${Phone}, ${Fax}"), std::string::npos) << messages.last().text;

  messages.answer(MessageResult::Yes);
  EXPECT_TRUE(RunMergePrint(state(), printer));
  EXPECT_EQ(printer.placements().size(), 2u);
  bool emptied = false;
  // Each unknown column prints as empty text and the characters around it stay, so the space after
  // "Tel." and the one between the two columns remain.
  for (const auto& t : printer.texts()) emptied = emptied || t.text == "Tel.  ";
  EXPECT_TRUE(emptied);
}

TEST_F(MergePrinting, RecordsWhoseBarcodeIsRefusedAreNamedByLine) {
  const MergeField ean = chooseCodes("Code\n590123412345\n\"12\nAB\"\n5901234123457\n");
  MergeState& merge = MergeVariables(state());
  ASSERT_TRUE(merge.Data);
  merge.Fields = {ean};

  const std::vector<RefusedRecord> refused = CheckRecords(state()).refused;
  ASSERT_EQ(refused.size(), 1u);
  // The record index counts from 0 without the heading, while the line is the file's own, counted
  // from 1, and is where the record begins.
  EXPECT_EQ(refused[0].record, 1u);
  EXPECT_EQ(refused[0].line, 3);
  messages.answer(MessageResult::Yes);
  RecordingPrinter printer(kBorderless);
  ASSERT_TRUE(RunMergePrint(state(), printer));
  EXPECT_NE(messages.last().text.find("line 3: "), std::string::npos) << messages.last().text;
  EXPECT_NE(messages.last().text.find("Print the other 2 records?"), std::string::npos);
  EXPECT_EQ(printer.placements().size(), 2u);

  merge.Data->records = {{"12AB"}};
  // Lines runs parallel to records, one entry each, so both are replaced together.
  merge.Data->lines = {2};
  RecordingPrinter none(kBorderless);
  EXPECT_FALSE(RunMergePrint(state(), none));
  EXPECT_EQ(none.jobs(), 0);
  EXPECT_NE(messages.last().text.find("No record can be printed"), std::string::npos);
}

TEST_F(MergePrinting, TheCheckKeepsTheSymbolsItTookAndTheyPrintAsSymbolsEncodedAgain) {
  const MergeField ean = chooseCodes("Code,Name\n590123412345,A\n12AB,B\n5901234123457,C\n");
  MergeState& merge = MergeVariables(state());
  ASSERT_TRUE(merge.Data);
  MergeField name = testing_support::AddressField();
  name.text = "${Name}";
  merge.Fields = {name, ean};

  const CheckedRecords checked = CheckRecords(state());
  ASSERT_EQ(checked.refused.size(), 1u);
  EXPECT_EQ(checked.refused[0].record, 1u);
  // Symbols are indexed by record and then by field, in the order of Fields: name is 0 and the
  // barcode is 1. A refused record keeps its place with an empty row, so the later indexes do not
  // shift.
  ASSERT_EQ(checked.symbols.size(), 3u);
  EXPECT_TRUE(checked.symbols[1].empty());  // refused: nothing kept
  for (const std::size_t r : {0u, 2u}) {
    ASSERT_EQ(checked.symbols[r].size(), 2u);
    EXPECT_FALSE(checked.symbols[r][0]);  // a text field has no symbol
    ASSERT_TRUE(checked.symbols[r][1]);
    // The symbol keeps the value as the list gives it: the first record stays at twelve digits
    // here.
    EXPECT_EQ(checked.symbols[r][1]->data, merge.Data->records[r][0]);
  }
  // Leaves records 0 and 2. The table of symbols is still handed over whole, with its row for the
  // refused record.
  const std::vector<std::size_t> records = RecordsToPrint(3, checked.refused);
  RecordingPrinter kept(kBorderless), encodedAgain(kBorderless);
  PrintMerge(state(), records, {}, kept, {}, nullptr, &checked.symbols);
  PrintMerge(state(), records, {}, encodedAgain, {}, nullptr);
  EXPECT_EQ(kept.calls(), encodedAgain.calls());
  ASSERT_EQ(kept.rects().size(), encodedAgain.rects().size());
  // An EAN-13 symbol has 30 bars, so two labels give about 60. The bound makes sure the loop below
  // compares real bars and not two empty lists.
  EXPECT_GT(kept.rects().size(), 40u);
  for (std::size_t i = 0; i < kept.rects().size(); ++i) {
    EXPECT_EQ(kept.rects()[i].x, encodedAgain.rects()[i].x);
    EXPECT_EQ(kept.rects()[i].y, encodedAgain.rects()[i].y);
    EXPECT_EQ(kept.rects()[i].w, encodedAgain.rects()[i].w);
    EXPECT_EQ(kept.rects()[i].h, encodedAgain.rects()[i].h);
  }
}

TEST_F(MergePrinting, ASheetPrintDrawsTheFieldsAsTheCanvasShowsThem) {
  RecordingPrinter printer(kBorderless);
  ASSERT_TRUE(PrintSheet(state(), OneLabel{1, 1}, printer));
  std::vector<std::string> texts;
  for (const auto& t : printer.texts()) texts.push_back(t.text);
  // With no list chosen the column names print as they were typed, one text for each line of the
  // address and one under the barcode.
  EXPECT_EQ(texts, (std::vector<std::string>{"${Name}", "${Street}", "${City}", "${SKU}"}));

  chooseList(5);
  MergeVariables(state()).PreviewRecord = 3;
  RecordingPrinter shown(kBorderless);
  // PreviewRecord counts from 0, so 3 shows the fourth record. A sheet print does not go through
  // the list: all 30 labels are filled although the list has only five records.
  ASSERT_TRUE(PrintSheet(state(), WholeSheet{1}, shown));
  EXPECT_EQ(shown.placements().size(), 30u);
  EXPECT_EQ(shown.texts().size(), 30u * 4);
  EXPECT_EQ(shown.texts()[0].text, NameOf(4));
}

// A line with too few values is left out of the list; the window asks
// before printing the others, and No prints nothing.
TEST_F(MergePrinting, MalformedLinesAreNamedAndTheOthersPrintAfterYes) {
  const std::string path = (dir.path() / "short.csv").string();
  // Semicolons separate the values here, and the third line has two values for four columns.
  testing_support::WriteFileBytes(path, "Name;Street;City;SKU\nAnn;1 Oak;Leeds;S1\nBo;York\nCy;2 Elm;Hull;S2\n");
  DataListResult list = ReadDataList(path);
  ASSERT_EQ(list.index(), 0u) << std::get<DataListError>(list).message();
  MergeVariables(state()).Data = std::get<DataList>(std::move(list));
  messages.answer(MessageResult::No);
  RecordingPrinter refused(kBorderless);
  EXPECT_FALSE(RunMergePrint(state(), refused));
  EXPECT_EQ(refused.jobs(), 0);
  ASSERT_EQ(messages.shown().size(), 1u);
  // The whole message is compared, so any change to its wording has to be made here too.
  EXPECT_EQ(messages.last().text, "This line of the list is malformed and is left out:\n"
                                  "line 3: 2 values, but the first line names 4 columns\n"
                                  "Print the other 2 records?");
  messages.answer(MessageResult::Yes);
  RecordingPrinter printer(kBorderless);
  ASSERT_TRUE(RunMergePrint(state(), printer));
  EXPECT_EQ(printer.placements().size(), 2u);
}

}  // namespace
}  // namespace vellix

namespace vellix {
namespace {

// A label printer's product gets one page per record; a sheet of several
// layouts gets its records layout after layout.
TEST_F(MergePrinting, RecordsFillEveryLayoutAndALabelPrinterPrintsAPageEach) {
  chooseList(4);
  LabelTemplate roll{"ROLL", "roll", 2, 1, 0, 0, 0, 0, 1, 1, kShapeSquared};
  // The paper is the label itself: 50.8 x 25.4 mm is 2 x 1 inches.
  roll.Paper = SheetPaper{"Other", 50.8, 25.4};
  // Checks that the template really counts as a label printer's product, as the page counts below
  // depend on it.
  ASSERT_TRUE(IsLabelPrinterSheet(roll));
  state().CurrentTemplate = roll;
  MergeVariables(state()).PrintChoice = {1, 1, 1, false};
  RecordingPrinter printer(kBorderless);
  ASSERT_TRUE(RunMergePrint(state(), printer));
  EXPECT_EQ(printer.pages(), 4);
  ASSERT_EQ(printer.placements().size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(printer.placements()[i].page, i + 1);
  EXPECT_EQ(printer.paper().name, "50.8 x 25.4 mm");
  EXPECT_EQ(printer.orientation(), platform::Orientation::Landscape) << "wider than high, as the product says";

  LabelTemplate grids{"GRIDS", "two grids", 2, 1, 0, 0, 0.5f, 0.5f, 1, 1, kShapeSquared};
  // The second layout has one row of two labels half an inch apart, so their left edges are at 0.5
  // and 0.5 + 2 + 0.5 = 3 inches.
  grids.MoreLayouts = {{0.5f, 0, 0.5f, 3, 1, 2}};  // two more labels, 3 in down
  state().CurrentTemplate = grids;
  RecordingPrinter sheet(kBorderless);
  ASSERT_TRUE(RunMergePrint(state(), sheet));
  const PrintableArea a = MeasurePrintableArea(kBorderless);
  ASSERT_EQ(sheet.placements().size(), 4u);
  // One sheet holds 1 + 2 = 3 labels. The fourth record therefore starts page 2, back at the first
  // layout's position.
  const float tops[] = {0.5f, 3, 3, 0.5f};
  const float lefts[] = {0.5f, 0.5f, 3, 0.5f};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(sheet.placements()[i].x / a.dpiX, lefts[i], 0.01) << i;
    EXPECT_NEAR(sheet.placements()[i].y / a.dpiY, tops[i], 0.01) << i;
    EXPECT_EQ(sheet.placements()[i].page, i < 3 ? 1 : 2) << i;
    EXPECT_EQ(TextsOfLabel(sheet, i), Record(static_cast<int>(i) + 1));
  }
}

}  // namespace
}  // namespace vellix
