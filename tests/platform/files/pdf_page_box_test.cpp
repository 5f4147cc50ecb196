// Exact page boxes in a PDF as Qt's writer lays it out: every page's box
// rewritten, its top edge kept, and the cross-reference table moved with it.
#include "platform/files/pdf_page_box.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace files {
namespace {

// A small PDF of `pages` pages with boxes of whole points and a table that
// points at every object.
std::string SmallPdf(int pages) {
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  const auto object = [&](const std::string& body) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
  };
  object("<< /Type /Catalog /Pages 2 0 R >>");
  object("<< /Type /Pages /Count " + std::to_string(pages) + " >>");
  for (int i = 0; i < pages; ++i) object("<< /Type /Page /MediaBox [0 0 284.000000 419.000000] >>");
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t at : offsets) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", at);
    pdf += entry;
  }
  pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// Every entry of the table names the place where its object starts.
void ExpectTableTrue(const std::string& pdf) {
  const std::size_t mark = pdf.rfind("startxref\n");
  ASSERT_NE(mark, std::string::npos);
  const std::size_t xref = std::stoul(pdf.substr(mark + 10));
  ASSERT_EQ(pdf.compare(xref, 4, "xref"), 0);
  const std::size_t first = pdf.find('\n', pdf.find('\n', xref) + 1) + 1 + 20;  // past entry 0
  for (int n = 1; pdf.compare(first + (n - 1) * 20, 7, "trailer") != 0; ++n) {
    const std::size_t at = std::stoul(pdf.substr(first + (n - 1) * 20, 10));
    EXPECT_EQ(pdf.compare(at, std::to_string(n).size() + 6, std::to_string(n) + " 0 obj"), 0) << n;
  }
}

TEST(PdfPageBoxes, EveryPageGetsTheExactBoxFromItsTopEdgeAndTheTableFollows) {
  const std::string before = SmallPdf(3);
  ExpectTableTrue(before);
  const std::optional<std::string> after = WithExactPageBoxes(before, 283.4646, 419.5276);
  ASSERT_TRUE(after);
  std::size_t boxes = 0;
  for (std::size_t at = after->find("/MediaBox [0 -0.5276 283.4646 419]"); at != std::string::npos;
       at = after->find("/MediaBox [0 -0.5276 283.4646 419]", at + 1))
    ++boxes;
  EXPECT_EQ(boxes, 3u);
  EXPECT_EQ(after->find("284.000000"), std::string::npos);
  ExpectTableTrue(*after);
}

TEST(PdfPageBoxes, AFileNotLaidOutAsExpectedIsLeftAlone) {
  const std::string good = SmallPdf(1);
  std::string noTable = good;
  noTable.replace(noTable.rfind("startxref\n") + 10, 1, "x");
  std::string shortTable = good;
  shortTable.resize(shortTable.find("xref\n") + 12);
  shortTable += "\nstartxref\n" + std::to_string(good.find("xref\n")) + "\n%%EOF\n";
  for (const std::string& bad : {std::string("%PDF-1.4\nno pages"), noTable, shortTable, std::string()})
    EXPECT_FALSE(WithExactPageBoxes(bad, 100, 100));
  EXPECT_FALSE(WithExactPageBoxes(good, 0, 100));
}

}  // namespace
}  // namespace files
