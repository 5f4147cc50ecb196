// Merges printed to real PDF files: their text read back with pdftotext,
// their pages rendered at 300 dpi with pdftoppm and every symbol decoded
// with zbarimg. Then the design is saved, reopened through the browser and
// printed again.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QPageSize>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "fields/fields_file.h"
#include "labels/label_commands.h"
#include "labels/thumbs_dialog.h"
#include "merge/merge_commands.h"
#include "merge_fixture.h"
#include "platform/barcode/barcode.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_printer.h"
#include "printing/sheet_printing.h"
#include "tests/support/pdf_page.h"
#include "tests/support/zbar.h"
#include "text/text_input_dialog.h"

namespace vellix {
namespace {

using testing_support::RunTool;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::erase(line, '\f');  // pdftotext's page break
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

class MergePdf : public testing_support::MergeTest {
 protected:
  void SetUp() override {
    MergeTest::SetUp();
    for (const char* tool : {"pdftoppm", "pdftotext", "pdfinfo", "pdffonts", "zbarimg"})
      ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
          << tool << " is missing: install poppler-utils and zbar-tools";
    printer.qprinter().setPageSize(QPageSize(QPageSize::Letter));
  }

  QString pdf(const std::string& name) const { return QString::fromStdString((dir.path() / name).string()); }

  int Pages(const QString& file) const {
    for (const std::string& line : Lines(RunTool("pdfinfo", {file})))
      if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
    return 0;
  }
  // What zbarimg decodes on each page rendered at 300 dpi.
  std::vector<std::vector<std::string>> Decoded(const QString& file, int pages) const {
    const QString prefix = file + ".page";
    RunTool("pdftoppm", {"-r", "300", "-gray", file, prefix});
    std::vector<std::vector<std::string>> found;
    for (int page = 1; page <= pages; ++page)
      found.push_back(testing_support::DecodeSymbols(
          (prefix + QString("-%1.pgm").arg(page)).toStdString()));
    return found;
  }
  void PrintMergeTo(const QString& file) {
    printer.printToFile(file.toStdString());
    ASSERT_TRUE(RunMergePrint(state(), printer)) << messages.last().text;
  }

  // Save As with the name typed; the window link Open uses after it.
  MainWindowLink SaveDesignAs(const std::string& name) {
    TextInputDialog textInput{state()};
    MainWindowLink window;
    window.clientSize = [] { return CanvasSize{1000, 700}; };
    platform::ScopedModalScript type([&name](QDialog& d) {
      auto& dialog = dynamic_cast<TextInputDialog&>(d);
      dialog.textBox.setText(QString::fromStdString(name));
      dialog.okButton.click();
    });
    SaveAsCommand(state(), textInput, window);
    return window;
  }

  platform::QtPrinter printer{(dir.path() / "unused.pdf").string()};
};

// A merge that fails once its job has begun (no label reaches a 10 mm
// paper) prints nothing: the PDF already there keeps every byte.
TEST_F(MergePdf, AMergeThatFailsLeavesThePdfThereAsItWas) {
  chooseList(3);
  state().MarginMode = 3;  // No Print
  const std::string old = "%PDF-1.4\n% an earlier job\n%%EOF\n";
  dir.write("kept.pdf", old);
  printer.printToFile((dir.path() / "kept.pdf").string());
  printer.setChosenPaper(platform::PaperSize{"10 x 10 mm", 10, 10});
  try {
    RunMergePrint(state(), printer);
    ADD_FAILURE() << "the merge printed";
  } catch (const platform::Error& e) {
    EXPECT_NE(std::string(e.what()).find("No label of this sheet"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(printer.printing());
  EXPECT_EQ(dir.read("kept.pdf"), old);
}

TEST_F(MergePdf, FortyFiveAddressesFromRowTwoPrintTwoPagesThatReadAndScan) {
  chooseList(45);
  MergeVariables(state()).PrintChoice = {2, 1, 1, false};
  const QString first = pdf("first.pdf");
  PrintMergeTo(first);
  ASSERT_EQ(Pages(first), 2);

  std::vector<std::string> expected;
  std::vector<std::string> skus;
  for (int i = 1; i <= 45; ++i) {
    for (const std::string& line :
         {testing_support::NameOf(i), testing_support::StreetOf(i), testing_support::CityOf(i),
          testing_support::SkuOf(i)})
      expected.push_back(line);
    skus.push_back("CODE-128:" + testing_support::SkuOf(i));
  }
  const std::string text = RunTool("pdftotext", {"-raw", "-enc", "UTF-8", first, "-"});
  EXPECT_EQ(Lines(text), expected);
  int fonts = 0;
  for (const std::string& line : Lines(RunTool("pdffonts", {first}))) {
    if (line.find("TrueType") == std::string::npos) continue;
    ++fonts;
    EXPECT_NE(line.find(" yes "), std::string::npos) << "a font is not embedded: " << line;
  }
  EXPECT_GE(fonts, 2);  // the bold address and the barcodes' text

  const auto pages = Decoded(first, 2);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].size(), 27u);
  EXPECT_EQ(pages[1].size(), 18u);
  std::vector<std::string> all = pages[0];
  all.insert(all.end(), pages[1].begin(), pages[1].end());
  std::sort(all.begin(), all.end());
  std::sort(skus.begin(), skus.end());
  EXPECT_EQ(all, skus);

  // Saved, reopened through the browser and printed again: the same design,
  // the same fields, the same sheets.
  const std::vector<MergeField> fields = MergeVariables(state()).Fields;
  const gdi::Bitmap design = state().Snapshot.picture();
  DesignBrowserDialog designBrowser{state()};
  const MainWindowLink window = SaveDesignAs("Addresses");
  const std::string saved = dir.appDir() + "user/5160KAddresses.fields";
  const FieldsResult onDisk = ReadFieldsFile(saved, state().CanvasWidth, state().CanvasHeight);
  ASSERT_EQ(onDisk.index(), 0u) << std::get<FieldsFileError>(onDisk).message();
  EXPECT_EQ(std::get<0>(onDisk), fields);

  ClearFields(state());
  DrawBlankLabel(state());
  {
    platform::ScopedModalScript pick(
        [](QDialog& d) { dynamic_cast<DesignBrowserDialog&>(d).onThumb1Clicked(); });
    OpenCommand(state(), designBrowser, window);
  }
  EXPECT_EQ(state().CurrentLabelFile, dir.appDir() + "user/5160KAddresses.BMP");
  EXPECT_EQ(MergeVariables(state()).Fields, fields);
  EXPECT_EQ(state().Snapshot.picture(), design);

  const QString again = pdf("again.pdf");
  PrintMergeTo(again);
  EXPECT_EQ(Pages(again), 2);
  EXPECT_EQ(RunTool("pdftotext", {"-raw", "-enc", "UTF-8", again, "-"}), text);
  const auto pagesAgain = Decoded(again, 2);
  EXPECT_EQ(pagesAgain, pages);
}

// The list and the merge choices are saved with the design and chosen
// again when it opens; a list that has gone is said once and the design
// opens without it, never with the list chosen before.
TEST_F(MergePdf, TheListAndTheChoicesOpenWithTheDesign) {
  chooseList(5);
  MergeVariables(state()).PrintChoice = {2, 3, 2, true, {{1, 3}}};
  DesignBrowserDialog designBrowser{state()};
  const MainWindowLink window = SaveDesignAs("Kept");
  const std::string list = (dir.path() / "addresses.csv").string();
  const std::string fields = testing_support::ReadFileBytes(dir.appDir() + "user/5160KKept.fields");
  EXPECT_NE(fields.find("\n[merge]\nlist = " + list + "\nrecords = 1-3\nstart = 2,3\ncopies = 2\norder = columns\n"),
            std::string::npos)
      << fields;
  const auto open = [&] {
    platform::ScopedModalScript pick([](QDialog& d) { dynamic_cast<DesignBrowserDialog&>(d).onThumb1Clicked(); });
    OpenCommand(state(), designBrowser, window);
  };
  MergeVariables(state()).Data.reset();
  MergeVariables(state()).PrintChoice = {};
  const std::size_t said = messages.shown().size();  // "Label ... saved."
  open();
  const MergeState& merge = MergeVariables(state());
  ASSERT_TRUE(merge.Data);
  EXPECT_EQ(merge.Data->path, list);
  EXPECT_EQ(merge.Data->records.size(), 5u);
  EXPECT_EQ(merge.PrintChoice.StartColumn, 3);
  EXPECT_EQ(merge.PrintChoice.Copies, 2);
  EXPECT_TRUE(merge.PrintChoice.ByColumns);
  EXPECT_EQ(merge.PrintChoice.Records, (std::vector<RecordRange>{{1, 3}}));
  EXPECT_EQ(messages.shown().size(), said) << messages.last().text;

  std::filesystem::remove(list);
  open();
  EXPECT_FALSE(merge.Data);
  ASSERT_EQ(messages.shown().size(), said + 1);
  EXPECT_NE(messages.last().text.find("The design's data list " + list + " cannot be read"), std::string::npos)
      << messages.last().text;
}

// Every symbology zbar reads, printed as a field on one label and decoded
// from the page at 300 dpi.
TEST_F(MergePdf, EverySymbolZbarReadsScansFromThePrintedPage) {
  for (const auto& c : testing_support::kZbarReadable) {
    SCOPED_TRACE(std::string(barcode::InfoOf(c.symbology).name));
    MergeField field = testing_support::SkuField();
    field.box = {100, 20, 900, 360};
    field.symbology = c.symbology;
    field.text = std::string(barcode::InfoOf(c.symbology).sample);
    MergeVariables(state()).Fields = {field};
    const QString file = pdf(std::string(barcode::InfoOf(c.symbology).name) + ".pdf");
    printer.printToFile(file.toStdString());
    ASSERT_TRUE(PrintSheet(state(), OneLabel{2, 2}, printer));
    EXPECT_EQ(Decoded(file, 1), (std::vector<std::vector<std::string>>{{c.scanned}}));
  }
}

}  // namespace
}  // namespace vellix
