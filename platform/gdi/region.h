#pragma once
#include <span>
#include <vector>

#include "platform/gdi/geometry.h"

namespace gdi {

// One horizontal run of pixels [x0, x1) on row y.
struct Span {
  int y = 0;
  int x0 = 0;
  int x1 = 0;
  friend bool operator==(const Span&, const Span&) = default;
};

enum class PolyFillMode { Alternate, Winding };
enum class CombineMode { And, Or, Xor, Diff, Copy };

// A set of pixels kept as horizontal spans sorted by row, then by x; spans on
// one row never overlap or touch. Used as a clip region and for filling.
class Region {
 public:
  Region() = default;
  // From any spans (unsorted, overlapping allowed); they are normalised.
  explicit Region(std::vector<Span> spans);

  static Region FromRect(const Rect& r);
  static Region FromRect(int l, int t, int r, int b) { return FromRect(Rect{l, t, r, b}); }
  // The pixel sets of CreateEllipticRgn / CreateRoundRectRgn / CreatePolygonRgn.
  static Region Ellipse(int l, int t, int r, int b);
  static Region RoundRect(int l, int t, int r, int b, int cornerW, int cornerH);
  static Region Polygon(std::span<const Point> points, PolyFillMode mode);

  bool empty() const { return spans_.empty(); }
  const Rect& bounds() const { return bounds_; }
  const std::vector<Span>& spans() const { return spans_; }
  // The spans of row y (possibly none).
  std::span<const Span> row(int y) const;
  bool contains(int x, int y) const;

  Region combined(const Region& other, CombineMode mode) const;
  Region intersected(const Region& other) const { return combined(other, CombineMode::And); }
  Region intersected(const Rect& r) const;
  Region offset(int dx, int dy) const;

  friend bool operator==(const Region& a, const Region& b) { return a.spans_ == b.spans_; }

 private:
  void normalize();
  std::vector<Span> spans_;
  Rect bounds_;
};

}  // namespace gdi
