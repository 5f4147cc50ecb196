#pragma once
#include <cstddef>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "platform/gdi/brush.h"
#include "platform/gdi/font.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/pen.h"

namespace wmf {

// A pen as the record gives it: its width is in logical units and becomes
// device pixels only when the pen draws, under the mapping of that moment.
struct LogicalPen {
  gdi::PenStyle style = gdi::PenStyle::Solid;
  int width = 0;
  gdi::Color color = gdi::kBlack;
};

// A font whose height is in logical units, like the pen's width.
struct LogicalFont {
  gdi::LogFont font;
};

// A region as rectangles in logical units.
struct LogicalRegion {
  std::vector<gdi::Rect> rects;
};

using GdiObject = std::variant<LogicalPen, gdi::Brush, LogicalFont, gdi::Palette, LogicalRegion>;

// The metafile's object table. A new object takes the lowest free slot, as
// GDI numbers them; the records then select and delete objects by slot.
class ObjectTable {
 public:
  // More slots than any real metafile needs; the record indices are 16-bit.
  static constexpr std::size_t kMaxSlots = 4096;

  explicit ObjectTable(std::size_t declared);

  // False when every slot is taken.
  bool add(GdiObject object);
  // Null for an index out of range or an empty slot.
  const GdiObject* find(std::size_t index) const;
  // False for an index out of range or an empty slot.
  bool remove(std::size_t index);

 private:
  std::vector<std::optional<GdiObject>> slots_;
  std::set<std::size_t> free_;  // empty slots below slots_.size()
};

}  // namespace wmf
