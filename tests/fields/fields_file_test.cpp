/*
 * Exercises the reader and writer of a line-based text format that describes the fields laid over
 * a label design. Text goes through ParseFields, which returns a variant: the list of fields at
 * index 0, or an error with a line and a reason at index 1. The good inputs are compared member by
 * member, and many then go through FormatFields and back in, so reader and writer are held to each
 * other. The bad inputs come in tables that pair a text with part of the expected reason. The last
 * cases cover the paths of the files, the merge section that shares the text, and box lengths
 * given in inches or millimetres.
 */
#include <gtest/gtest.h>

#include <string>

#include "fields/fields_file.h"
#include "fields/merge_section.h"
#include "tests/support/temp_dir.h"

namespace vellix {
namespace {

// The size in pixels that the boxes are checked against. The expected results depend on it: the
// refusal of a right edge at 601, the "600 x 240" in a message, and the scale of 100 pixels an
// inch further down.
constexpr int kWidth = 600;
constexpr int kHeight = 240;

// The example of the user guide.
const std::string kExample =
    "# Vellix fields 1\n"
    "[text]\n"
    "box = 30 20 570 150\n"
    "text = ${Name}\\n${Street}\\n${City}\n"
    "font = Liberation Sans\n"
    "size = 14\n"
    "style = bold\n"
    "color = $000000\n"
    "align = left\n"
    "fit = shrink\n"
    "\n"
    "[barcode]\n"
    "box = 30 160 570 220\n"
    "symbology = code128\n"
    "data = ${SKU}\n"
    "text = on\n";

// Reads a text that is expected to be good. A function that returns a value cannot use the ASSERT
// macros, so an error is recorded with ADD_FAILURE and an empty list comes back. Callers therefore
// assert the size before they index into the result.
std::vector<MergeField> Parsed(const std::string& text) {
  const FieldsResult r = ParseFields(text, kWidth, kHeight);
  if (const auto* e = std::get_if<FieldsFileError>(&r)) ADD_FAILURE() << e->message();
  return r.index() == 0 ? std::get<0>(r) : std::vector<MergeField>{};
}

TEST(FieldsFile, ReadsTheDocumentedExample) {
  const std::vector<MergeField> fields = Parsed(kExample);
  ASSERT_EQ(fields.size(), 2u);
  const MergeField& t = fields[0];
  EXPECT_EQ(t.kind, FieldKind::Text);
  EXPECT_EQ(t.box, (gdi::Rect{30, 20, 570, 150}));
  // The file holds a backslash and an n between the columns, and the reader turns each pair into a
  // real line break. The columns themselves stay unfilled.
  EXPECT_EQ(t.text, "${Name}\n${Street}\n${City}");
  EXPECT_EQ(t.font, "Liberation Sans");
  EXPECT_EQ(t.size, 14);
  EXPECT_TRUE(t.bold);
  EXPECT_FALSE(t.italic || t.underline);
  EXPECT_EQ(t.align, FieldAlign::Left);
  EXPECT_TRUE(t.shrink);
  const MergeField& b = fields[1];
  EXPECT_EQ(b.kind, FieldKind::Barcode);
  EXPECT_EQ(b.symbology, barcode::Symbology::Code128);
  EXPECT_EQ(b.text, "${SKU}");
  EXPECT_TRUE(b.humanReadable);
}

TEST(FieldsFile, WritesWhatItReadsWithEscapesHashesAndUnknownKeys) {
  // Begins with a UTF-8 byte order mark and ends its lines with CR LF, so the reader has to drop
  // both: a mark left in place would spoil the first line, and a CR left in place would become
  // part of values such as "off".
  const std::string text =
      "\xEF\xBB\xBF# Vellix fields 1\r\n"
      "# a comment\r\n"
      "  # an indented comment\r\n"
      "[text]\r\n"
      "box = 0 0 600 240\r\n"
      "text = No. #${N} \\\\ back\\nslash \\t kept\r\n"
      "style = italic, underline\r\n"
      "color = $ff\r\n"
      "align = right\r\n"
      "size = 9.5\r\n"
      "rotation = 90\r\n"
      "[barcode]\r\n"
      "box = 1 2 3 4\r\n"
      "symbology = gs1-128\r\n"
      "data = [01]${GTIN}\r\n"
      "text = off\r\n";
  const std::vector<MergeField> fields = Parsed(text);
  ASSERT_EQ(fields.size(), 2u);
  // In the file a doubled backslash stands for one and \n for a line break, while \t is no known
  // escape and keeps its backslash. The # inside the value does not start a comment, although one
  // at the start of a line does, even when indented.
  EXPECT_EQ(fields[0].text, "No. #${N} \\ back\nslash \\t kept");
  EXPECT_TRUE(fields[0].italic && fields[0].underline);
  EXPECT_EQ(fields[0].color, 0xFFu);
  EXPECT_EQ(fields[0].size, 9.5f);
  ASSERT_EQ(fields[0].otherKeys.size(), 1u);
  // "rotation" is not a key the reader knows (the known one is "rotate"), so it is kept as a pair
  // of strings and written back instead of being refused or lost.
  EXPECT_EQ(fields[0].otherKeys[0], (std::pair<std::string, std::string>{"rotation", "90"}));
  EXPECT_FALSE(fields[1].humanReadable);
  EXPECT_EQ(fields[1].symbology, barcode::Symbology::Gs1_128);

  const std::string written = FormatFields(fields);
  // The output starts directly with the header and a bare LF, so the mark and the CR LF of the
  // input are not carried over.
  EXPECT_TRUE(written.starts_with("# Vellix fields 1\n"));
  EXPECT_NE(written.find("rotation = 90\n"), std::string::npos);
  EXPECT_NE(written.find("color = $0000FF\n"), std::string::npos);
  EXPECT_EQ(Parsed(written), fields);
  // Writing settles after one pass: "$ff" has become "$0000FF", and a second round changes no
  // byte.
  EXPECT_EQ(FormatFields(Parsed(written)), written);
}

TEST(FieldsFile, RefusesBadFilesNamingTheLine) {
  const std::string head = "# Vellix fields 1\n[text]\n";
  const struct {
    std::string text;
    int line;
    std::string reason;
  } cases[] = {
      {"", 1, "first line"},
      {"# Vellix fields 2\n", 1, "first line"},
      {head + "box = 0 0 601 10\ntext = a\n", 3, "outside the design (600 x 240"},
      {head + "box = -1 0 10 10\ntext = a\n", 3, "outside"},
      {head + "box = 10 10 10 20\ntext = a\n", 3, "no area"},
      {head + "box = 1 2 3\ntext = a\n", 3, "four numbers"},
      {head + "box = 1 2 3 x\ntext = a\n", 3, "whole numbers"},
      {head + "box = 1 2 3 4\ntext =\n", 4, "text is empty"},
      {head + "box = 1 2 3 4\n", 2, "text is empty"},
      {head + "text = a\n", 2, "has no box"},
      {head + "box = 1 2 3 4\ntext = a\nsize = 0\n", 5, "size"},
      {head + "box = 1 2 3 4\ntext = a\nstyle = heavy\n", 5, "\"heavy\""},
      {head + "box = 1 2 3 4\ntext = a\ncolor = red\n", 5, "colour"},
      {head + "box = 1 2 3 4\ntext = a\nalign = middle\n", 5, "align"},
      {head + "box = 1 2 3 4\ntext = a\nfit = stretch\n", 5, "fit"},
      {head + "box = 1 2 3 4\nbox = 1 2 3 4\n", 4, "twice"},
      {head + "box 1 2 3 4\n", 3, "key = value"},
      {"# Vellix fields 1\nbox = 1 2 3 4\n", 2, "before the first"},
      {"# Vellix fields 1\n[image]\n", 2, "unknown section [image]"},
      {"# Vellix fields 1\n[barcode]\nbox = 1 2 3 4\nsymbology = maxicode\n", 4,
       "unknown symbology \"maxicode\""},
      {"# Vellix fields 1\n[barcode]\nbox = 1 2 3 4\nsymbology = qr\n", 2, "data is empty"},
      {"# Vellix fields 1\n[barcode]\nbox = 1 2 3 4\ndata = x\ntext = yes\n", 5, "on or off"},
      {"# Vellix fields 1\n[text]\nbox = 1 2 3 4\ntext = a\n[text]\nbox = 0 0 700 9\n", 6, "outside"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const FieldsResult r = ParseFields(c.text, kWidth, kHeight);
    // Null when the text was accepted. The assertion that follows then leaves the whole test, not
    // just this case, because the lines after it use the pointer.
    const auto* error = std::get_if<FieldsFileError>(&r);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, c.line);
    EXPECT_NE(error->reason.find(c.reason), std::string::npos) << error->reason;
    EXPECT_EQ(error->message(), "line " + std::to_string(c.line) + ": " + error->reason);
  }
}

// Keys are told apart by a set, not by comparing each with all before it,
// and a section keeps a bounded number of unknown ones, which read back as
// they were written.
TEST(FieldsFile, BoundsTheUnknownKeysOfASection) {
  std::string full = "# Vellix fields 1\n[text]\nbox = 1 2 3 4\ntext = a\n";
  // Fills the section exactly to the limit, which must still be accepted. The names k0, k1 and so
  // on are distinct, so none is refused as a repeat.
  for (std::size_t i = 0; i < kMaxOtherKeys; ++i) full += "k" + std::to_string(i) + " = v\n";
  // A second section follows the full one, to show that the first one's unknown keys do not use up
  // the room of the next.
  const FieldsResult read = ParseFields(full + "[text]\nbox = 1 2 3 4\ntext = b\n", kWidth, kHeight);
  // The streamed message is evaluated only when the assertion fails. On success std::get<1> would
  // throw, as the variant then holds the fields.
  ASSERT_EQ(read.index(), 0u) << std::get<1>(read).message();
  const std::vector<MergeField>& fields = std::get<0>(read);
  EXPECT_EQ(fields[0].otherKeys.size(), kMaxOtherKeys);
  EXPECT_EQ(fields[1].text, "b");
  EXPECT_EQ(Parsed(FormatFields(fields)), fields);

  const int nextLine = static_cast<int>(kMaxOtherKeys) + 5;
  // A line of 0 marks a text that must be accepted. The k7 case expects the complaint about the
  // repeat even though the section is already full, so a repeat has to be recognised before the
  // limit is applied.
  const struct {
    std::string more;
    int line;
    std::string reason;
  } cases[] = {
      {"one = more\n", nextLine, "more than 1000 keys that Vellix does not know"},
      {"k7 = again\n", nextLine, "k7 is given twice"},
      {"font = Liberation Serif\n", 0, ""},  // a known key still may come
  };
  for (const auto& c : cases) {
    const FieldsResult r = ParseFields(full + c.more, kWidth, kHeight);
    if (c.line == 0) {
      EXPECT_EQ(r.index(), 0u) << c.more;
      continue;
    }
    ASSERT_EQ(r.index(), 1u) << c.more;
    EXPECT_EQ(std::get<1>(r).line, c.line);
    EXPECT_NE(std::get<1>(r).reason.find(c.reason), std::string::npos) << std::get<1>(r).reason;
  }
}

TEST(FieldsFile, LivesBesideTheDesignAndIsWrittenWhole) {
  // The extension is replaced whatever its case. Only a dot in the file's own name counts: in
  // "/a.b/design" the dot belongs to the folder, so the new extension is added at the end.
  EXPECT_EQ(FieldsPathFor("/a/user/5260KInvoice.BMP"), "/a/user/5260KInvoice.fields");
  EXPECT_EQ(FieldsPathFor("/a.b/5260kx.bmp"), "/a.b/5260kx.fields");
  EXPECT_EQ(FieldsPathFor("/a.b/design"), "/a.b/design.fields");

  testing_support::TempDir dir("vellix-fields-");
  const std::string path = (dir.path() / "5260KInvoice.fields").string();
  std::string error;
  ASSERT_TRUE(WriteFieldsFile(path, Parsed(kExample), error)) << error;
  const FieldsResult back = ReadFieldsFile(path, kWidth, kHeight);
  ASSERT_EQ(back.index(), 0u);
  EXPECT_EQ(std::get<0>(back), Parsed(kExample));

  const FieldsResult missing = ReadFieldsFile((dir.path() / "none.fields").string(), kWidth, kHeight);
  ASSERT_EQ(missing.index(), 1u);
  // Lines count from 1, so 0 says that the error concerns the file as a whole and not a place in
  // its text.
  EXPECT_EQ(std::get<1>(missing).line, 0);
  // The writer does not create folders on the way; it returns false and fills in the error.
  EXPECT_FALSE(WriteFieldsFile((dir.path() / "no/such/folder.fields").string(), {}, error));
  EXPECT_FALSE(error.empty());
}

// The text keys of addresses and spine labels; a file without them reads
// with the defaults.
TEST(FieldsFile, ReadsAndWritesTheLayoutKeysOfTextFields) {
  const std::string head = "# Vellix fields 1\n[text]\nbox = 1 2 300 200\ntext = a\n";
  const std::vector<MergeField> plain = Parsed(head);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].valign, FieldVAlign::Top);
  EXPECT_EQ(plain[0].spacing, 1.0f);
  EXPECT_FALSE(plain[0].wrap || plain[0].dropEmpty);
  EXPECT_EQ(plain[0].rotation, 0);
  const std::vector<MergeField> laid =
      Parsed(head + "valign = bottom\nspacing = 1.25\nwrap = on\nempty = drop\nrotate = 270\n");
  ASSERT_EQ(laid.size(), 1u);
  EXPECT_EQ(laid[0].valign, FieldVAlign::Bottom);
  // 1.25 has an exact binary form, so comparing floats for equality holds here, as it does for the
  // 9.5 and 0.5 used elsewhere.
  EXPECT_EQ(laid[0].spacing, 1.25f);
  EXPECT_TRUE(laid[0].wrap && laid[0].dropEmpty);
  EXPECT_EQ(laid[0].rotation, 270);
  // Needed besides the value checks: a key the reader does not know is kept without an error, so
  // an empty list proves that all five were taken as known keys.
  EXPECT_TRUE(laid[0].otherKeys.empty());
  EXPECT_EQ(Parsed(FormatFields(laid)), laid);

  const struct {
    std::string line, reason;
  } refused[] = {
      {"valign = centre", "valign takes top, middle or bottom"},
      {"spacing = 0.2", "spacing takes a factor from 0.5 to 5"},
      {"spacing = nan", "spacing takes"},
      {"wrap = yes", "wrap takes on or off"},
      {"empty = hide", "empty takes keep or drop"},
      {"rotate = 45", "rotate takes 0, 90, 180 or 270"},
  };
  for (const auto& r : refused) {
    const FieldsResult result = ParseFields(head + r.line + "\n", kWidth, kHeight);
    const auto* error = std::get_if<FieldsFileError>(&result);
    ASSERT_TRUE(error) << r.line;
    EXPECT_EQ(error->line, 5);
    EXPECT_NE(error->reason.find(r.reason), std::string::npos) << error->reason;
  }
}

TEST(FieldsFile, ReadsAndWritesTheSizeAndOptionsOfBarcodes) {
  const std::string head = "# Vellix fields 1\n[barcode]\nbox = 1 2 300 200\ndata = x\n";
  const std::vector<MergeField> plain = Parsed(head);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].moduleMm, 0.0f);  // fills the box, as before the key
  const std::vector<MergeField> qr = Parsed(head + "symbology = qr\nmodule = 0.5\necc = H\ngs1 = on\n");
  ASSERT_EQ(qr.size(), 1u);
  EXPECT_EQ(qr[0].moduleMm, 0.5f);
  EXPECT_EQ(qr[0].ecc, barcode::ErrorCorrection::H);
  EXPECT_TRUE(qr[0].gs1);
  EXPECT_EQ(Parsed(FormatFields(qr)), qr);
  // In memory a module of 0 means that the barcode fills its box, but "module = 0" is refused in a
  // file. The writer must therefore not put the default down as a plain 0, or its own output would
  // not read back.
  EXPECT_EQ(Parsed(FormatFields(plain)), plain);
  // The vector type is spelled out because auto cannot deduce a type from nested braces. The
  // temporary lives until the loop ends, so the references into it stay valid.
  for (const auto& [line, reason] : std::vector<std::pair<std::string, std::string>>{
           {"module = 0", "module takes the module width in millimetres"},
           {"module = 9", "from 0.05 to 5, or fill"},
           {"ecc = X", "ecc takes L, M, Q or H"},
           {"gs1 = 1", "gs1 takes on or off"}}) {
    const FieldsResult r = ParseFields(head + line + "\n", kWidth, kHeight);
    const auto* error = std::get_if<FieldsFileError>(&r);
    ASSERT_TRUE(error) << line;
    EXPECT_NE(error->reason.find(reason), std::string::npos) << error->reason;
  }
}

TEST(FieldsFile, ReadsAndWritesPictureFields) {
  const std::vector<MergeField> fields =
      Parsed("# Vellix fields 1\n[picture]\nbox = 10 10 200 200\nfile = photos/${Photo}\nfit = cover\n");
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].kind, FieldKind::Picture);
  // A picture keeps its file template in the same member that holds a text field's text and a
  // barcode's data.
  EXPECT_EQ(fields[0].text, "photos/${Photo}");
  EXPECT_EQ(fields[0].fit, PictureFit::Cover);
  EXPECT_EQ(Parsed(FormatFields(fields)), fields);
  // The values of "fit" depend on the section: "shrink" is good in a text section but refused in a
  // picture section.
  for (const auto& [text, reason] : std::vector<std::pair<std::string, std::string>>{
           {"[picture]\nbox = 1 2 3 4\n", "the [picture] section's file is empty"},
           {"[picture]\nbox = 1 2 3 4\nfile = a\nfit = shrink\n", "fit takes contain, cover or stretch"}}) {
    const FieldsResult r = ParseFields("# Vellix fields 1\n" + text, kWidth, kHeight);
    const auto* error = std::get_if<FieldsFileError>(&r);
    ASSERT_TRUE(error) << text;
    EXPECT_NE(error->reason.find(reason), std::string::npos) << error->reason;
  }
}

// The [merge] section keeps the list beside the design by its name, one
// elsewhere by its whole path; the fields are read as if it were not there.
TEST(FieldsFile, TheMergeSectionKeepsTheListAndTheChoices) {
  MergeState merge;
  merge.Data = DataList{};
  merge.Data->path = "/labels/lists/people.csv";
  merge.Data->delimiter = ';';
  merge.Data->delimiterChosen = true;
  merge.Data->header = false;
  // Filled in member order. The checks below find 3 as StartRow, 4 as Copies and true as
  // ByColumns; the two record ranges run from 5 to 20 and from 40 with an open end.
  merge.PrintChoice = {3, 2, 4, true, {{5, 20}, {40, RecordRange::kOpen}}};
  const std::optional<MergeSettings> beside = SettingsOfMerge(merge, "/labels/5160KBadge.BMP");
  ASSERT_TRUE(beside);
  EXPECT_EQ(beside->list, "lists/people.csv");
  EXPECT_EQ(SettingsOfMerge(merge, "/elsewhere/5160KBadge.BMP")->list, "/labels/lists/people.csv");
  const std::string text = kExample + FormatMergeSection(*beside);
  EXPECT_EQ(Parsed(text), Parsed(kExample));
  std::string problem;
  const std::optional<MergeSettings> read = ReadMergeSection(text, problem);
  ASSERT_TRUE(read) << problem;
  // The stored "lists/people.csv" is resolved against the folder of the design, which gives back
  // the path that the merge started with.
  EXPECT_EQ(ListFileOf(*read, "/labels/5160KBadge.BMP"), "/labels/lists/people.csv");
  EXPECT_EQ(read->reading.delimiter, ';');
  EXPECT_FALSE(read->reading.header);
  EXPECT_EQ(read->choice.StartRow, 3);
  EXPECT_EQ(read->choice.Copies, 4);
  EXPECT_TRUE(read->choice.ByColumns);
  EXPECT_EQ(read->choice.Records, merge.PrintChoice.Records);
  // An empty result has two meanings that only the problem text tells apart: it stays empty when
  // there is no merge section, and gives the reason when there is one that cannot be used. A
  // section without a list is of the second kind, even if its other keys are good.
  EXPECT_FALSE(ReadMergeSection(kExample, problem));
  EXPECT_EQ(problem, "");
  EXPECT_FALSE(ReadMergeSection(kExample + "[merge]\nlist = a.csv\ncopies = 0\n", problem));
  EXPECT_NE(problem.find("copies takes a number"), std::string::npos) << problem;
  EXPECT_FALSE(ReadMergeSection(kExample + "[merge]\nstart = 1,1\n", problem));
  EXPECT_EQ(problem, "the [merge] section names no list");
}

// A label of 6 x 2.4 inches drawn on the 600 x 240 design: 100 pixels an inch.
constexpr DesignInches kInches{6.0, 2.4};

TEST(FieldsFile, ReadsBoxLengthsInPixelsInchesAndMillimetres) {
  // One inch is 25.4 mm, so 63.5mm is 2.5 inches and 250 pixels. Each of the four lengths has its
  // own unit, and units may be mixed in one box. Lengths come out as whole pixels, 0.123in (12.3)
  // as 12 and 1.004in (100.4) as 100. A box of 6in by 2.4in has to land exactly on the edges, not
  // outside.
  const struct {
    std::string box;
    gdi::Rect pixels;
  } cases[] = {
      {"10 20 300 200", {10, 20, 300, 200}},
      {"0.1in 0.2in 2.5in 0.8in", {10, 20, 250, 80}},
      {"2.54mm 5.08mm 63.5mm 20.32mm", {10, 20, 250, 80}},
      {"10 0.2in 63.5mm 80", {10, 20, 250, 80}},
      {"0in 0mm 6in 2.4in", {0, 0, 600, 240}},
      {"0.123in 0.2in 1in 1.004in", {12, 20, 100, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    const FieldsResult read = ParseFields("# Vellix fields 1\n[text]\nbox = " + c.box + "\ntext = a\n", kWidth,
                                          kHeight, kInches);
    ASSERT_TRUE(std::holds_alternative<std::vector<MergeField>>(read)) << std::get<FieldsFileError>(read).message();
    EXPECT_EQ(std::get<std::vector<MergeField>>(read).at(0).box, c.pixels);
  }
}

TEST(FieldsFile, RefusesBadBoxLengthsNamingTheLine) {
  // A space before the unit makes five parts out of four, hence "four numbers". A length without a
  // unit must be whole, so 1.5 is refused. "nanin" and "0x1in" hold forms that C number parsing
  // accepts but this format does not. 6.01in becomes 601 pixels, one too many; 1e300in is far
  // beyond what an int can hold and has its own reason. With a default DesignInches there is no
  // scale to turn inches into pixels.
  const struct {
    std::string box;
    DesignInches inches;
    std::string reason;
  } cases[] = {
      {"0.1in 0.2in 2.5cm 0.8in", kInches, "box takes four whole numbers"},
      {"in 0 10 10", kInches, "\"in\" is not one"},
      {"0.1inch 0 10 10", kInches, "whole numbers"},
      {"0.1 in 0 10 10", kInches, "four numbers"},
      {"1.5 0 10 10", kInches, "whole numbers"},
      {"nanin 0 10 10", kInches, "\"nanin\" is not one"},
      {"0x1in 0 10 10", kInches, "is not one"},
      {"-0.1in 0 10 10", kInches, "outside the design"},
      {"0 0 6.01in 10", kInches, "outside the design"},
      {"0 0 1e300in 10", kInches, "far outside"},
      {"0.2in 0 0.1in 10", kInches, "no area"},
      {"0 0 1in 10", DesignInches{}, "label's size"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    const FieldsResult read =
        ParseFields("# Vellix fields 1\n[text]\nbox = " + c.box + "\ntext = a\n", kWidth, kHeight, c.inches);
    ASSERT_TRUE(std::holds_alternative<FieldsFileError>(read));
    const FieldsFileError& error = std::get<FieldsFileError>(read);
    EXPECT_EQ(error.line, 3);
    EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
  }
}

TEST(FieldsFile, WritesBoxLengthsBackInTheirUnits) {
  const std::string text =
      "# Vellix fields 1\n\n[picture]\nbox = 0.1in 5.08mm 250 0.80in\nfile = a.png\nfit = contain\n";
  // Not const, because the box is changed in place further down.
  FieldsResult read = ParseFields(text, kWidth, kHeight, kInches);
  ASSERT_TRUE(std::holds_alternative<std::vector<MergeField>>(read));
  std::vector<MergeField>& fields = std::get<std::vector<MergeField>>(read);
  // Compares the whole text, so the "0.80in" must come back with its trailing zero: a length that
  // has not changed is written as it was given, not worked out again from its pixels.
  EXPECT_EQ(FormatFields(fields), text);
  // A box moved on the canvas is written in the same units, rounded.
  fields[0].box = {12, 33, 260, 81};
  // Each edge keeps its own unit: 12 pixels are 0.12in, 33 pixels are 0.33 inches or 8.382 mm and
  // are written as 8.38mm, and 260 stays in pixels.
  EXPECT_NE(FormatFields(fields).find("box = 0.12in 8.38mm 260 0.81in\n"), std::string::npos)
      << FormatFields(fields);
}

}  // namespace
}  // namespace vellix
