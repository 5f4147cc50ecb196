// Every drawing case of the reference set, replayed with our raster layer, must
// match its reference picture pixel for pixel.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/codecs/bmp.h"
#include "tools/gdireplay/case_replay.h"

namespace {

const std::string kDir = std::string(VELLIX_FIXTURES) + "/gdi/";

// The whole case file is replayed once, on the first call, and the pictures are shared by the
// tests of this process. If the replay stops early, the error is charged to the test that called
// first, and later tests whose picture is absent fail with "case not replayed".
const std::map<std::string, gdi::Bitmap>& Replayed() {
  static const std::map<std::string, gdi::Bitmap> pictures = [] {
    std::map<std::string, gdi::Bitmap> out;
    std::ifstream in(kDir + "cases.txt");
    std::string error;
    const bool ok = gdireplay::ReplayCases(
        in, [&](const std::string& n, const gdi::Bitmap& b) { out[n] = b; }, error);
    // An ASSERT would need a function returning void, so the failure is recorded and the pictures
    // gathered so far are still returned.
    if (!ok) ADD_FAILURE() << error;
    return out;
  }();
  return pictures;
}

// Collects the second word of lines that start with "case": "case a 4 4" gives "a", while "moveto
// 1 2" is skipped. The names are needed to register the tests, before any picture is drawn.
std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  std::ifstream in(kDir + "cases.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string op, name;
    if (s >> op >> name && op == "case") names.push_back(name);
  }
  return names;
}

class ReferenceCase : public testing::TestWithParam<std::string> {};

TEST_P(ReferenceCase, MatchesReferencePicture) {
  const std::string& name = GetParam();
  std::string error;
  const auto expected = codecs::ReadBmpFile(kDir + "cases/" + name + ".bmp", error);
  ASSERT_TRUE(expected) << error;
  const auto it = Replayed().find(name);
  ASSERT_NE(it, Replayed().end()) << "case not replayed";
  const gdi::Bitmap& got = it->second;
  // Sizes are settled first, because the loops below use the same coordinates in both pictures.
  ASSERT_EQ(got.width(), expected->width());
  ASSERT_EQ(got.height(), expected->height());
  int differing = 0;
  std::ostringstream first;
  for (int y = 0; y < got.height(); ++y)
    for (int x = 0; x < got.width(); ++x)
      if (got.at(x, y) != expected->at(x, y)) {
        // Details stop after eight pixels while the count goes on. Switching back to decimal keeps
        // the next coordinates readable.
        if (differing < 8)
          first << " (" << x << "," << y << ") got " << std::hex << got.at(x, y) << " want "
                << expected->at(x, y) << std::dec;
        ++differing;
      }
  EXPECT_EQ(differing, 0) << name << ": " << differing << " pixels differ, first:" << first.str();
}

// Case names become test names, so they must be unique and consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Gdi, ReferenceCase, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

TEST(CaseReplay, RejectsMalformedLinesWithTheirNumber) {
  struct Row {
    const char* text;
    const char* error;
  };
  const Row rows[] = {
      {"lineto 1 2\n", "line 1: operation outside a case"},
      {"case a 4 4\n  bogus 1\nend\n", "line 2: unknown operation bogus"},
      {"case a 4 4\n  moveto 1\nend\n", "line 2: missing word"},
      {"case a 4 4\n  moveto x 1\nend\n", "line 2: bad number x"},
      {"case a 0 4\nend\n", "line 1: bad canvas size"},
      {"case a 4 4\n", "case a has no end"},
  };
  for (const Row& row : rows) {
    std::istringstream in(row.text);
    std::string error;
    EXPECT_FALSE(gdireplay::ReplayCases(in, [](auto&, auto&) {}, error)) << row.text;
    // Just the start of the message is compared, so the replayer may add detail after it.
    EXPECT_EQ(error.rfind(row.error, 0), 0u) << error;
  }
}

}  // namespace
