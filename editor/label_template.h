#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellix {

// A further grid of the sheet's one label shape, as the first grid is kept
// in the template's own fields; lengths in inches.
struct LabelLayout {
  float HSpace = 0;
  float VSpace = 0;
  float LeftMargin = 0;
  float TopMargin = 0;
  int Rows = 0;
  int Columns = 0;

  friend bool operator==(const LabelLayout&, const LabelLayout&) = default;
};

// The paper a product is made for, as it lies under the labels: a width
// above the height is a landscape page; millimetres.
struct SheetPaper {
  std::string Name;  // "A4", "US-Letter", or "Other" for a page of its own size
  double WidthMm = 0;
  double HeightMm = 0;

  friend bool operator==(const SheetPaper&, const SheetPaper&) = default;
};

// One label-sheet template; lengths in inches. The fields up to Shape are
// the catalogue line's, in its order; the rest hold what only a product of
// the product database has.
struct LabelTemplate {
  std::string Number;
  std::string Description;
  float Width = 0;
  float Height = 0;
  float HSpace = 0;
  float VSpace = 0;
  float LeftMargin = 0;
  float TopMargin = 0;
  int Rows = 0;
  int Columns = 0;
  int Shape = 0;  // LabelShape
  // A disc label (kShapeDisc): the outer diameter and the hole's; Width and
  // Height are then the disc cut to its straight sides (the diameter when
  // it is not cut).
  float Diameter = 0;
  float HoleDiameter = 0;
  // The grids after the first, in the product's order.
  std::vector<LabelLayout> MoreLayouts{};
  // The product's own paper; none for a catalogue line.
  std::optional<SheetPaper> Paper{};

  friend bool operator==(const LabelTemplate&, const LabelTemplate&) = default;
};

// Shapes of a label: the catalogue's three, then the product database's
// ellipse of any width and height and CD/DVD disc with its hole, numbered
// apart from the catalogue's so that the other values a catalogue line may
// hold stay without a shape.
enum LabelShape : int {
  kShapeSquared = 1,
  kShapeRound = 2,
  kShapeRounded = 3,
  kShapeOval = 101,
  kShapeDisc = 102
};

// The template in force until the user picks one: "5260" "Mailing Label".
inline LabelTemplate BuiltInTemplate() {
  return {"5260", "Mailing Label", 2.625f, 1.0f, 0.125f, 0.0f, 0.188f, 0.5f, 10, 3, kShapeRounded};
}

// The name shown for a shape: "Squared", "Round", "Rounded Rectangle"; other
// values have no name (empty text).
inline std::string ShapeName(int shape) {
  switch (shape) {
    case kShapeSquared: return "Squared";
    case kShapeRound: return "Round";
    case kShapeRounded: return "Rounded Rectangle";
    case kShapeOval: return "Oval";
    case kShapeDisc: return "CD/DVD";
    default: return {};
  }
}

// Every grid of the sheet, the first (the template's own fields) first.
inline std::vector<LabelLayout> SheetLayouts(const LabelTemplate& t) {
  std::vector<LabelLayout> layouts{{t.HSpace, t.VSpace, t.LeftMargin, t.TopMargin, t.Rows, t.Columns}};
  layouts.insert(layouts.end(), t.MoreLayouts.begin(), t.MoreLayouts.end());
  return layouts;
}

// The sheet of one grid alone: the template with layout `layout` as its only
// one, so that what works on one grid works on each.
inline LabelTemplate LayoutSheet(const LabelTemplate& t, const LabelLayout& layout) {
  LabelTemplate one = t;
  one.HSpace = layout.HSpace;
  one.VSpace = layout.VSpace;
  one.LeftMargin = layout.LeftMargin;
  one.TopMargin = layout.TopMargin;
  one.Rows = layout.Rows;
  one.Columns = layout.Columns;
  one.MoreLayouts.clear();
  return one;
}

// The sheet's labels, over every grid.
inline long long SheetLabelCount(const LabelTemplate& t) {
  long long count = 0;
  for (const LabelLayout& layout : SheetLayouts(t)) count += static_cast<long long>(layout.Rows) * layout.Columns;
  return count;
}

// A label-printer product: its paper is the one label (one grid of one
// label on a page of the label's size), so each label is a page of its own.
inline bool IsLabelPrinterSheet(const LabelTemplate& t) {
  if (!t.Paper || !t.MoreLayouts.empty() || t.Rows != 1 || t.Columns != 1) return false;
  constexpr double kMmPerInch = 25.4, kSlackMm = 1.0;
  const double w = t.Width * kMmPerInch, h = t.Height * kMmPerInch;
  return t.Paper->WidthMm <= w + kSlackMm && t.Paper->HeightMm <= h + kSlackMm;
}

// `text` with a..z made A..Z, as template numbers are compared.
inline std::string UpperCaseNumber(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

}  // namespace vellix
