// Every drawing case of the reference sets, replayed with our raster layer,
// must match its reference picture pixel for pixel: the single cases (BMP)
// and the sweeps (PNG), pictures packed with one shape per cell.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "platform/codecs/bmp.h"
#include "platform/codecs/png_decoder.h"
#include "platform/gdi/region.h"
#include "platform/gdi/shape_rows.h"
#include "tools/gdireplay/case_replay.h"

namespace {

const std::string kDir = std::string(VELLIX_FIXTURES) + "/gdi/";

// A case file with the folder and kind of its pictures.
struct ReferenceSet {
  std::string file;
  std::string pictures;
  bool png;
};
const ReferenceSet kCases{"cases.txt", "cases/", false};
const ReferenceSet kSweeps{"sweeps.txt", "sweeps/", true};

// One shape of a sweep picture; its cell is the box and a margin of 8.
struct Shape {
  std::string op;  // ellipse, roundrect or clipellipse
  gdi::Rect box;
  int cornerW = 0;
  int cornerH = 0;
};
constexpr int kCellMargin = 8;

struct Reference {
  const ReferenceSet* set;
  std::string name;
  std::vector<Shape> shapes;  // the sweeps' cells
};
void PrintTo(const Reference& r, std::ostream* os) { *os << r.name; }

const std::map<std::string, gdi::Bitmap>& Replayed(const ReferenceSet& set) {
  static std::map<std::string, std::map<std::string, gdi::Bitmap>> sets;
  auto [it, added] = sets.try_emplace(set.file);
  if (added) {
    std::ifstream in(kDir + set.file);
    std::string error;
    const bool ok = gdireplay::ReplayCases(
        in, [&](const std::string& n, const gdi::Bitmap& b) { it->second[n] = b; }, error);
    if (!ok) ADD_FAILURE() << set.file << ": " << error;
  }
  return it->second;
}

std::vector<Reference> References(const ReferenceSet& set) {
  std::vector<Reference> refs;
  std::ifstream in(kDir + set.file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line.substr(0, line.find('#')));
    std::string op;
    if (!(s >> op)) continue;
    if (op == "case") {
      refs.push_back({&set, "", {}});
      s >> refs.back().name;
    } else if (&set == &kSweeps && !refs.empty() &&
               (op == "ellipse" || op == "roundrect" || op == "clipellipse")) {
      Shape shape{op, {}, 0, 0};
      s >> shape.box.left >> shape.box.top >> shape.box.right >> shape.box.bottom >>
          shape.cornerW >> shape.cornerH;
      refs.back().shapes.push_back(shape);
    }
  }
  return refs;
}

std::vector<Reference> AllReferences() {
  std::vector<Reference> refs = References(kCases);
  for (Reference& r : References(kSweeps)) refs.push_back(std::move(r));
  return refs;
}

std::optional<gdi::Bitmap> ReadPicture(const Reference& ref, std::string& error) {
  const std::string path = kDir + ref.set->pictures + ref.name + (ref.set->png ? ".png" : ".bmp");
  if (!ref.set->png) return codecs::ReadBmpFile(path, error);
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.empty()) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  return codecs::DecodePng(bytes, error);
}

// The rows of a sweep picture that the reference leaves undefined: rows of a
// shape's box that the trace of its outline never reaches (the tips of very
// narrow, tall ellipses and corners). The reference paints them from memory
// it never wrote, so what they show changes from picture to picture.
std::set<int> UndefinedRows(const std::vector<Shape>& shapes) {
  std::set<int> rows;
  for (const Shape& s : shapes) {
    const gdi::Rect& b = s.box;
    if (s.op == "clipellipse") {
      const gdi::Region r = gdi::Region::Ellipse(b.left, b.top, b.right, b.bottom);
      if (r.empty()) continue;  // a box too thin to hold a pixel
      for (int y = b.top; y < b.bottom - 1; ++y)
        if (r.row(y).empty()) rows.insert(y);
      continue;
    }
    const gdi::ShapeRows shape =
        s.op == "ellipse" ? gdi::EllipseRows(b, b.top, b.bottom)
                          : gdi::RoundRectRows(b, s.cornerW, s.cornerH, b.top, b.bottom);
    for (int y = b.top; y < b.bottom; ++y)
      if (shape.at(y).empty()) rows.insert(y);
  }
  return rows;
}

// Counts the differing pixels of `area` and describes the first few.
int Compare(const gdi::Bitmap& got, const gdi::Bitmap& want, const gdi::Rect& area,
            const std::set<int>& skipRows, int originX, int originY, std::ostringstream& first) {
  int differing = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    if (skipRows.contains(y)) continue;
    for (int x = area.left; x < area.right; ++x) {
      if (got.at(x, y) == want.at(x, y)) continue;
      if (differing < 6)
        first << " (" << x - originX << "," << y - originY << ") got " << std::hex << got.at(x, y)
              << " want " << want.at(x, y) << std::dec;
      ++differing;
    }
  }
  return differing;
}

class ReferenceCase : public testing::TestWithParam<Reference> {};

TEST_P(ReferenceCase, MatchesReferencePicture) {
  const Reference& ref = GetParam();
  std::string error;
  const auto expected = ReadPicture(ref, error);
  ASSERT_TRUE(expected) << error;
  const auto it = Replayed(*ref.set).find(ref.name);
  ASSERT_NE(it, Replayed(*ref.set).end()) << "case not replayed";
  const gdi::Bitmap& got = it->second;
  ASSERT_EQ(got.width(), expected->width());
  ASSERT_EQ(got.height(), expected->height());
  const gdi::Rect whole{0, 0, got.width(), got.height()};
  if (ref.shapes.empty()) {
    std::ostringstream first;
    const int differing = Compare(got, *expected, whole, {}, 0, 0, first);
    EXPECT_EQ(differing, 0) << ref.name << ": " << differing
                            << " pixels differ, first:" << first.str();
    return;
  }
  // Cell by cell, each named by its shape; coordinates are from the shape's
  // top left corner.
  const std::set<int> undefined = UndefinedRows(ref.shapes);
  int failedCells = 0;
  std::ostringstream report;
  for (const Shape& s : ref.shapes) {
    const gdi::Rect cell = gdi::Rect{s.box.left - kCellMargin, s.box.top - kCellMargin,
                                     s.box.right + kCellMargin, s.box.bottom + kCellMargin}
                               .intersected(whole);
    std::ostringstream first;
    const int differing = Compare(got, *expected, cell, undefined, s.box.left, s.box.top, first);
    if (differing == 0) continue;
    if (++failedCells <= 4) {
      report << "\n  cell " << s.box.width() << "x" << s.box.height();
      if (s.op == "roundrect") report << " corner " << s.cornerW << "x" << s.cornerH;
      report << " at (" << s.box.left << "," << s.box.top << "): " << differing
             << " pixels differ, first:" << first.str();
    }
  }
  EXPECT_EQ(failedCells, 0) << ref.name << ": " << failedCells << " of " << ref.shapes.size()
                            << " cells differ" << report.str();
}

// The rows skipped above come from our own rows, so a fault that left more
// rows empty would hide itself there. Their number is pinned: 982 picture
// rows in 33 of the sweep pictures, the rows the reference paints from
// memory it never wrote (21 of those pictures show such garbage).
TEST(ReferenceSweeps, TheRowsLeftUndefinedAreTheKnownOnes) {
  std::size_t rows = 0, pictures = 0;
  for (const Reference& ref : References(kSweeps)) {
    const std::size_t n = UndefinedRows(ref.shapes).size();
    rows += n;
    pictures += n > 0;
  }
  EXPECT_EQ(rows, 982u);
  EXPECT_EQ(pictures, 33u);
}

INSTANTIATE_TEST_SUITE_P(Gdi, ReferenceCase, testing::ValuesIn(AllReferences()),
                         [](const testing::TestParamInfo<Reference>& i) { return i.param.name; });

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
    EXPECT_EQ(error.rfind(row.error, 0), 0u) << error;
  }
}

}  // namespace
