// `vellix print DESIGN --merge FILE`: the real program, run without a
// display in a program folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/command_line.h"
#include "cli_merge_fixture.h"

namespace vellix {
namespace {

using testing_support::MergeCommandLine;
using testing_support::ProgramRun;
using testing_support::RunTool;
using testing_support::WriteFileBytes;

// Merges lists into the 5160 label sheet by running the real program, and checks the parsing of
// the print command's options by calling ParsePrintCommand directly. A test writes its fields and
// list files into the fixture's folder, calls Merge, then reads the exit status, both output
// streams and the PDF. Files stay as last written, so a later run in the same test sees what an
// earlier step left. Status 0 means printed, 1 a merge that was refused, 2 a command line that was
// misused.
TEST_F(MergeCommandLine, PrintsEveryRecordInOrderFromTheStartPosition) {
  const ProgramRun run = Merge({"--merge", "list.csv", "--start", "2,1", "--verbose"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("45 records on 2 pages"), std::string::npos) << run.out;
  // With -raw, pdftotext gives text in the order it was drawn rather than by its place on the
  // page, so this checks the order in which records are printed.
  std::istringstream text(RunTool("pdftotext", {"-raw", QString::fromStdString(path("out.pdf")), "-"}));
  int next = 1;
  for (std::string line; std::getline(text, line);) {
    // pdftotext ends a page with a form feed, which would otherwise cling to the first line of the
    // next page and spoil the comparison.
    std::erase(line, '\f');
    // The count moves only when the awaited name turns up, so it reaches 46 only if Name 1 to Name
    // 45 all appear in that order; other lines are passed over.
    if (line == "Name " + std::to_string(next)) ++next;
  }
  EXPECT_EQ(next, 46);

  // Copies of each record, column by column: 90 labels, 3 pages.
  const ProgramRun copies = Merge({"--merge=list.csv", "--copies=2", "--order=columns", "--verbose"});
  ASSERT_EQ(copies.status, 0) << copies.err;
  // The summary counts records, not labels: it stays at 45 with two copies of each, and only the
  // page count grows.
  EXPECT_NE(copies.out.find("45 records on 3 pages"), std::string::npos) << copies.out;
}

TEST_F(MergeCommandLine, ARecordWhoseBarcodeIsRefusedStopsTheRunUnlessSkipped) {
  write("5160KAddress.fields", "# Vellix fields 1\n[barcode]\nbox = 30 250 970 372\nsymbology = ean13\ndata = ${Code}\n");
  write("codes.csv", "Code\n590123412345\n\n12AB\n5901234123457\n");
  const ProgramRun stopped = Merge({"--merge", "codes.csv"});
  EXPECT_EQ(stopped.status, 1);
  EXPECT_NE(stopped.err.find("codes.csv: line 4: Error"), std::string::npos) << stopped.err;
  EXPECT_NE(stopped.err.find("--skip-bad"), std::string::npos) << stopped.err;
  EXPECT_FALSE(Printed());

  const ProgramRun skipped = Merge({"--merge", "codes.csv", "--skip-bad", "--verbose"});
  EXPECT_EQ(skipped.status, 0) << skipped.err;
  EXPECT_NE(skipped.err.find("skipped codes.csv: line 4:"), std::string::npos) << skipped.err;
  // Three records less 12AB leave two; the blank line is neither counted nor reported as skipped.
  EXPECT_NE(skipped.out.find("2 records on 1 page"), std::string::npos) << skipped.out;
  EXPECT_TRUE(Printed());
}

TEST_F(MergeCommandLine, WhatCannotBeMergedIsSaidAndNothingIsPrinted) {
  write("bad.csv", "Name,City,SKU\nA,B,C\n\"D,E,F\n");
  write("lacking.csv", "Name,SKU\nA,1\n");
  write("empty.csv", "Name,City,SKU\n");
  const struct {
    QStringList options;
    std::string message;
  } cases[] = {
      {{"--merge", "bad.csv"}, "bad.csv: line 3: a quoted value is not closed"},
      {{"--merge", "lacking.csv"}, "columns that lacking.csv does not have: ${City}"},
      {{"--merge", "empty.csv"}, "empty.csv has no records"},
      {{"--merge", "none.csv"}, "none.csv"},
      {{"--merge", "list.csv", "--start", "11,1"}, "Illegal row. Template 5160 has 3 columns and 10 rows."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.join(' ').toStdString());
    const ProgramRun run = Merge(c.options);
    // Status 1 even for --start 11,1: the position is well formed, and only the template's 10 rows
    // make it wrong.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(Printed());
  }

  std::filesystem::remove(path("5160KAddress.fields"));
  const ProgramRun noFields = Merge({"--merge", "list.csv"});
  EXPECT_EQ(noFields.status, 1);
  EXPECT_NE(noFields.err.find("no fields"), std::string::npos) << noFields.err;

  // A fields file that cannot be read stops a merge; a plain print warns and
  // prints the design alone.
  write("5160KAddress.fields", "# Vellix fields 1\n[text]\nbox = 0 0 9999 10\ntext = a\n");
  const ProgramRun badFields = Merge({"--merge", "list.csv"});
  EXPECT_EQ(badFields.status, 1);
  EXPECT_NE(badFields.err.find("5160KAddress.fields: line 3: the box lies outside"), std::string::npos)
      << badFields.err;
  EXPECT_FALSE(Printed());
  // Without --merge the same broken file is only a warning, so the status is 0 and a PDF appears.
  const ProgramRun plain = Merge({});
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_NE(plain.err.find("warning: "), std::string::npos);
  EXPECT_TRUE(Printed());
}

// Overlong values and filled texts are cut with a warning naming the
// record; names from the files reach the terminal escaped.
TEST_F(MergeCommandLine, WhatIsCutOrUnprintableIsNamedAndShownEscaped) {
  write("5160KAddress.fields", "# Vellix fields 1\n[text]\nbox = 30 15 970 240\ntext = ${Name}${Name}\n");
  write("long.csv", "Name\nAnna\n" + std::string(70000, 'n') + "\n");
  const ProgramRun cut = Merge({"--merge", "long.csv"});
  EXPECT_EQ(cut.status, 0) << cut.err;
  EXPECT_NE(cut.err.find("warning: long.csv: line 3: a value longer than 65536 bytes is cut"), std::string::npos)
      << cut.err;
  EXPECT_NE(cut.err.find("warning: long.csv: line 3: a field's text is longer than 65536 bytes and is cut"),
            std::string::npos)
      << cut.err;
  EXPECT_EQ(cut.err.find("line 2"), std::string::npos) << cut.err;
  EXPECT_TRUE(Printed());

  // The length 22 is given because the text holds a NUL, where a string built from the bare
  // literal would end. Sent raw, its sequences would set a terminal's title and clear its screen.
  const std::string hostile = std::string("te\x1b]0;PWNED\a\x1b[2Jxt\xff\0zz", 22);
  const struct {
    std::string fields;
    std::string shown;
  } cases[] = {
      {"# Vellix fields 1\n[" + hostile + "]\n", "unknown section [te\\x1B]0;PWNED\\x07\\x1B[2Jxt\\xFF\\0zz]"},
      {"# Vellix fields 1\n[text]\nbox = 30 15 970 240\ntext = ${Na" + std::string(1, '\0') + "me}\n",
       "does not have: ${Na\\0me}"},
  };
  for (const auto& c : cases) {
    write("5160KAddress.fields", c.fields);
    const ProgramRun run = Merge({"--merge", "list.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err;
    // The set is built with its length, 4, so that NUL is searched for as well. The whole of
    // standard error must be free of these bytes, not just the quoted name.
    EXPECT_EQ(run.err.find_first_of(std::string("\x1b\a\xff\0", 4)), std::string::npos) << run.err;
  }

  // A ${ nested two hundred thousand deep makes a message of a few hundred
  // bytes, not one of 400 KB.
  std::string nested = "# Vellix fields 1\n[text]\nbox = 30 15 970 240\ntext = ";
  for (int i = 0; i < 200000; ++i) nested += "${";
  write("5160KAddress.fields", nested + "x}\n");
  const ProgramRun deep = Merge({"--merge", "list.csv"});
  EXPECT_EQ(deep.status, 1);
  // Failure output is limited to 600 bytes here, so a message that was not shortened would not
  // flood the test log.
  EXPECT_NE(deep.err.find("does not have: ${${${"), std::string::npos) << deep.err.substr(0, 600);
  EXPECT_LE(deep.err.size(), 600u);
  // The dots show that the message was shortened, and the line end must survive the cut.
  EXPECT_TRUE(deep.err.ends_with("...\n")) << deep.err.substr(0, 600);

  // --skip-bad names the data file escaped too.
  write("5160KAddress.fields", "# Vellix fields 1\n[barcode]\nbox = 30 250 970 372\nsymbology = ean13\ndata = ${Code}\n");
  // The escape byte is really in the file's name on disk; only the message shows it as the four
  // characters \x1B.
  const std::string oddName = "co\x1b[31mdes.csv";
  write(oddName, "Code\n12AB\n5901234123457\n");
  const ProgramRun skipped = Merge({"--merge", QString::fromStdString(oddName), "--skip-bad"});
  EXPECT_EQ(skipped.status, 0) << skipped.err;
  EXPECT_NE(skipped.err.find("skipped co\\x1B[31mdes.csv: line 2:"), std::string::npos) << skipped.err;
}

TEST(MergeOptions, AreReadWithTheRestOfThePrintCommand) {
  const auto parsed = ParsePrintCommand(
      {"d.bmp", "--merge", "l.csv", "--start", "2,3", "--copies", "2", "--order", "columns", "--skip-bad"});
  // Index 0 is a parsed command and index 1 a usage error. The streamed std::get runs only when
  // the check fails, so it does not throw on a command that parsed.
  ASSERT_EQ(parsed.index(), 0u) << std::get<UsageError>(parsed).message;
  const PrintCommand& c = std::get<PrintCommand>(parsed);
  EXPECT_EQ(c.design, "d.bmp");
  ASSERT_TRUE(c.merge);
  EXPECT_EQ(c.merge->dataFile, "l.csv");
  EXPECT_EQ(c.merge->choice.StartRow, 2);
  EXPECT_EQ(c.merge->choice.StartColumn, 3);
  EXPECT_EQ(c.merge->choice.Copies, 2);
  EXPECT_TRUE(c.merge->choice.ByColumns);
  EXPECT_TRUE(c.merge->skipBad);
  const auto plain = ParsePrintCommand({"d.bmp"});
  ASSERT_EQ(plain.index(), 0u);
  // An empty merge is what tells a plain print from a merge.
  EXPECT_FALSE(std::get<PrintCommand>(plain).merge);

  // Options with values are tried both as two arguments and joined by an equals sign. Each error
  // is a fragment to be found in the message.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } refused[] = {
      {{"d.bmp", "--start", "2,1"}, "--start goes with --merge"},
      {{"d.bmp", "--order", "rows"}, "--order goes with --merge"},
      {{"d.bmp", "--skip-bad"}, "--skip-bad goes with --merge"},
      {{"d.bmp", "--merge", "l.csv", "--row", "2"}, "does not go with --column, --row or --label"},
      {{"d.bmp", "--merge"}, "--merge needs a value"},
      {{"d.bmp", "--merge=l.csv", "--start=0,1"}, "--start: give ROW,COLUMN"},
      {{"d.bmp", "--merge=l.csv", "--start=2"}, "--start: give ROW,COLUMN"},
      {{"d.bmp", "--merge=l.csv", "--order=diagonal"}, "not rows or columns"},
      {{"d.bmp", "--merge=l.csv", "--skip-bad=yes"}, "--skip-bad takes no value"},
  };
  for (const auto& r : refused) {
    const auto result = ParsePrintCommand(r.args);
    ASSERT_EQ(result.index(), 1u) << r.error;
    EXPECT_NE(std::get<UsageError>(result).message.find(r.error), std::string::npos)
        << std::get<UsageError>(result).message;
  }
}

// The same mistake as in the parser's test above, now followed through the program to its exit
// status and standard error.
TEST_F(MergeCommandLine, AUsageErrorExitsWithTwo) {
  const ProgramRun run = Merge({"--start", "2,1"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--start goes with --merge"), std::string::npos) << run.err;
  const ProgramRun help = Vellix({"--help"});
  EXPECT_NE(help.out.find("--merge FILE"), std::string::npos);
  EXPECT_NE(help.out.find("--skip-bad"), std::string::npos);
}

}  // namespace
}  // namespace vellix
