// Picture fields: the picture file each record names, drawn in its label,
// each distinct picture embedded once in the PDF.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>
#include <sstream>

#include "cli_merge_fixture.h"
#include "tests/support/pdf_page.h"

namespace vellix {
namespace {

using testing_support::MergeCommandLine;
using testing_support::ProgramRun;
using testing_support::RunTool;

// Photo k is a plain picture in a colour of its own.
constexpr gdi::Color kPhotoColours[] = {0x0000C0, 0x00A000, 0xC00000, 0x00A0C0, 0xA000A0};

class MergePictures : public MergeCommandLine {
 protected:
  void SetUp() override {
    MergeCommandLine::SetUp();
    std::filesystem::create_directories(work.path() / "photos");
    for (int k = 0; k < 5; ++k) {
      std::string error;
      ASSERT_TRUE(codecs::WriteBmpFile(path("photos/p" + std::to_string(k) + ".bmp"),
                                       gdi::Bitmap(40 + k, 30, kPhotoColours[k]), error));
    }
    write("5160KAddress.fields",
          "# Vellix fields 1\n[picture]\nbox = 30 30 330 350\nfile = ${Photo}\nfit = stretch\n"
          "[text]\nbox = 400 30 970 200\ntext = ${Name}\nsize = 10\n");
    std::string csv = "Name,Photo\n";
    for (int i = 1; i <= 45; ++i) csv += "N" + std::to_string(i) + ",photos/p" + std::to_string(i % 5) + ".bmp\n";
    write("people.csv", csv);
  }
};

TEST_F(MergePictures, EachRecordsPictureIsDrawnInItsLabelAndEmbeddedOnce) {
  const ProgramRun run = Merge({"--merge", "people.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  // pdfimages -list: one line per image drawn on a page, its object number
  // in the fourth column from the end.
  std::istringstream list(RunTool("pdfimages", {"-list", QString::fromStdString(path("out.pdf"))}));
  std::set<std::string> objects;
  int drawn = 0;
  for (std::string line; std::getline(list, line);) {
    const QStringList columns = QString::fromStdString(line).split(' ', Qt::SkipEmptyParts);
    if (columns.size() < 14 || !columns[0].front().isDigit()) continue;
    ++drawn;
    objects.insert(columns[columns.size() - 4].toStdString());
  }
  EXPECT_EQ(objects.size(), 6u);  // five photos and the design
  EXPECT_GE(drawn, 45 + 2);       // a photo on every label, the design on both pages

  // The first page at 72 dpi: the picture box's middle in each label shows
  // its record's photo (record i names photo i % 5).
  const testing_support::PdfPage page =
      testing_support::RenderPdfPage(QString::fromStdString(path("out.pdf")), QString::fromStdString(path("page")));
  ASSERT_GT(page.width, 0);
  for (int i = 1; i <= 30; ++i) {
    const int row = (i - 1) / 3, column = (i - 1) % 3;
    const double x = 0.188 + column * 2.75 + 180 * 2.625 / 1000, y = 0.5 + row * 1.0 + 190.0 / 381;
    const testing_support::Rgb c = page.at(x, y);
    const gdi::Color want = kPhotoColours[i % 5];
    SCOPED_TRACE("record " + std::to_string(i));
    EXPECT_NEAR(c.r, static_cast<int>(want & 0xFF), 8);
    EXPECT_NEAR(c.g, static_cast<int>((want >> 8) & 0xFF), 8);
    EXPECT_NEAR(c.b, static_cast<int>((want >> 16) & 0xFF), 8);
  }
}

TEST_F(MergePictures, ARecordWhosePictureIsMissingIsRefusedUnlessSkipped) {
  write("people.csv", "Name,Photo\nA,photos/p1.bmp\nB,photos/none.bmp\nC,people.csv\nD,\n");
  const ProgramRun stopped = Merge({"--merge", "people.csv"});
  EXPECT_EQ(stopped.status, 1);
  for (const char* line : {"people.csv: line 3: ", "people.csv: line 4: ", "people.csv: line 5: the record names no picture file"})
    EXPECT_NE(stopped.err.find(line), std::string::npos) << line << "\n" << stopped.err;
  EXPECT_FALSE(Printed());
  const ProgramRun skipped = Merge({"--merge", "people.csv", "--skip-bad", "--verbose"});
  EXPECT_EQ(skipped.status, 0) << skipped.err;
  EXPECT_NE(skipped.out.find("1 record on 1 page"), std::string::npos) << skipped.out;
}

}  // namespace
}  // namespace vellix
