// Every drawing case of the reference sets, replayed with our raster layer,
// must match its reference picture pixel for pixel: the single cases (BMP),
// the sweeps (PNG, pictures packed with one shape per cell) and the second
// sweeps (styled pens, ROP2 modes, wide pens on crossing figures, one figure
// per cell of a grid).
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
const ReferenceSet kSweeps2{"sweeps2.txt", "sweeps2/", true};

// One shape of a sweep picture; its cell is the box and a margin of 8.
struct Shape {
  std::string op;  // ellipse, roundrect or clipellipse
  gdi::Rect box;
  int cornerW = 0;
  int cornerH = 0;
};
constexpr int kCellMargin = 8;

// One figure of a second-sweep picture: its grid cell, the box its
// operations reach and how far its pen may ink beyond that box.
struct Figure {
  gdi::Rect cell;
  gdi::Rect box;
  int reach = 0;
  std::vector<Shape> curves;  // its ellipses and rounded rectangles
};

// The cell size of each second-sweep grid, by the start of the case's name.
int GridCell(const std::string& name) {
  if (name.starts_with("sweep2_wide_")) return 68;
  if (name.starts_with("sweep2_pixel_")) return 40;
  return 56;
}

struct Reference {
  const ReferenceSet* set;
  std::string name;
  std::vector<Shape> shapes;    // the sweeps' cells
  std::vector<Figure> figures;  // the second sweeps' cells
  std::string background;       // the case with only its canvas operations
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

// Adds what one drawing operation of a second-sweep case reaches to the
// figure of its cell: the cell is found from the operation's first point.
void AddToFigure(Reference& ref, const std::string& op, std::istringstream& s, int penWidth) {
  static const std::set<std::string> kDrawing = {"rectangle", "ellipse", "roundrect", "polygon",
                                                 "moveto",    "lineto",  "setpixel",  "floodfill"};
  if (!kDrawing.contains(op)) return;
  int count = 2;
  if (op == "polygon") s >> count;
  std::vector<gdi::Point> pts;
  gdi::Point p;
  while (static_cast<int>(pts.size()) < count && (s >> p.x >> p.y)) pts.push_back(p);
  if (pts.empty()) return;
  if (op == "moveto" || op == "lineto" || op == "setpixel" || op == "floodfill") pts.resize(1);
  const int n = GridCell(ref.name);
  const gdi::Rect cell{pts[0].x / n * n, pts[0].y / n * n, pts[0].x / n * n + n,
                       pts[0].y / n * n + n};
  gdi::Rect box{pts[0].x, pts[0].y, pts[0].x + 1, pts[0].y + 1};
  for (const gdi::Point& q : pts) box = box.united({q.x, q.y, q.x + 1, q.y + 1});
  if (op == "floodfill") box = cell;  // the area it fills is the reference's own
  if (ref.figures.empty() || ref.figures.back().cell != cell)
    ref.figures.push_back({cell, {}, 0, {}});
  Figure& f = ref.figures.back();
  if (op == "ellipse" || op == "roundrect") {
    Shape shape{op, {pts[0].x, pts[0].y, pts[1].x, pts[1].y}, 0, 0};
    s >> shape.cornerW >> shape.cornerH;
    f.curves.push_back(shape);
  }
  f.box = f.box.united(box);
  f.reach = std::max(f.reach, penWidth / 2 + 1);
}

std::vector<Reference> References(const ReferenceSet& set) {
  std::vector<Reference> refs;
  std::ifstream in(kDir + set.file);
  std::string line;
  int penWidth = 1;
  while (std::getline(in, line)) {
    std::istringstream s(line.substr(0, line.find('#')));
    std::string op;
    if (!(s >> op)) continue;
    if (op == "case") {
      refs.push_back({&set, "", {}, {}, line + "\n"});
      s >> refs.back().name;
      penWidth = 1;
    } else if (op == "end" || op == "fill" || op == "checker") {
      if (!refs.empty()) refs.back().background += line + "\n";
    } else if (op == "pen") {
      std::string style;
      s >> style >> penWidth;
    } else if (&set == &kSweeps2 && !refs.empty()) {
      AddToFigure(refs.back(), op, s, penWidth);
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
  for (Reference& r : References(kSweeps2)) refs.push_back(std::move(r));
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

// The canvas a second-sweep case draws on, before any figure.
gdi::Bitmap Background(const Reference& ref) {
  std::istringstream in(ref.background);
  gdi::Bitmap canvas;
  std::string error;
  gdireplay::ReplayCases(in, [&](const std::string&, const gdi::Bitmap& b) { canvas = b; }, error);
  return canvas;
}

// The rows of a second-sweep cell that the reference leaves undefined: rows
// where it shows ink or brush colour outside everything the figure can reach
// (its box grown by the pen), which no GDI draws. Decided from the reference
// picture alone.
std::set<int> StrayRows(const Figure& f, const gdi::Bitmap& want, const gdi::Bitmap& background) {
  const gdi::Rect reach{f.box.left - f.reach, f.box.top - f.reach, f.box.right + f.reach,
                        f.box.bottom + f.reach};
  const gdi::Rect cell = f.cell.intersected(want.bounds());
  std::set<int> rows;
  for (int y = cell.top; y < cell.bottom; ++y)
    for (int x = cell.left; x < cell.right; ++x)
      if (!reach.contains(x, y) && want.at(x, y) != background.at(x, y)) {
        rows.insert(y);
        break;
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

// Compares a second-sweep picture cell by cell, leaving out each cell's
// stray rows; coordinates are from the cell's top left corner.
void ExpectFiguresMatch(const Reference& ref, const gdi::Bitmap& got, const gdi::Bitmap& want) {
  const gdi::Bitmap background = Background(ref);
  int failedCells = 0;
  std::ostringstream report;
  for (const Figure& f : ref.figures) {
    const gdi::Rect cell = f.cell.intersected(want.bounds());
    std::ostringstream first;
    std::set<int> skip = StrayRows(f, want, background);
    skip.merge(UndefinedRows(f.curves));
    const int differing = Compare(got, want, cell, skip, cell.left, cell.top, first);
    if (differing == 0) continue;
    if (++failedCells <= 4)
      report << "\n  cell (" << cell.left << "," << cell.top << "): " << differing
             << " pixels differ, first:" << first.str();
  }
  EXPECT_EQ(failedCells, 0) << ref.name << ": " << failedCells << " of " << ref.figures.size()
                            << " cells differ" << report.str();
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
  if (!ref.figures.empty()) {
    ExpectFiguresMatch(ref, got, *expected);
    return;
  }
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

// The second sweeps' rows left out: the stray rows, found in the reference
// pictures (446 rows in 11 of them: brush or ink spans beside narrow
// ellipses and rounded rectangles), and the 1312 rows of curved shapes that
// the outline never reaches, found from our own rows and so pinned here.
TEST(ReferenceSweeps, TheSecondSweepsRowsLeftOutAreTheKnownOnes) {
  std::size_t stray = 0, unreached = 0, pictures = 0;
  for (const Reference& ref : References(kSweeps2)) {
    std::string error;
    const auto want = ReadPicture(ref, error);
    ASSERT_TRUE(want) << error;
    const gdi::Bitmap background = Background(ref);
    std::size_t n = 0;
    for (const Figure& f : ref.figures) {
      n += StrayRows(f, *want, background).size();
      unreached += UndefinedRows(f.curves).size();
    }
    stray += n;
    pictures += n > 0;
  }
  EXPECT_EQ(stray, 446u);
  EXPECT_EQ(pictures, 11u);
  EXPECT_EQ(unreached, 1312u);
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
    // Just the start of the message is compared, so the replayer may add detail after it.
    EXPECT_EQ(error.rfind(row.error, 0), 0u) << error;
  }
}

}  // namespace
