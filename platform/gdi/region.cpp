/*
 * Builds, queries and combines pixel sets held as span lists. Arbitrary spans pass through
 * normalize(), which sorts and merges them and recomputes the bounds; lookups and the row-by-row
 * walk in combined() rely on that order. Results are new regions, so the operands stay unchanged.
 */
#include "platform/gdi/region.h"

#include <algorithm>

namespace gdi {

Region::Region(std::vector<Span> spans) : spans_(std::move(spans)) { normalize(); }

Region Region::FromRect(const Rect& r) {
  const Rect n = r.normalized();
  std::vector<Span> spans;
  if (!n.empty()) {
    spans.reserve(n.height());
    for (int y = n.top; y < n.bottom; ++y) spans.push_back({y, n.left, n.right});
  }
  // One span per row is already in normal form, so normalize() is skipped and the bounds are set
  // directly.
  Region region;
  region.spans_ = std::move(spans);
  region.bounds_ = n.empty() ? Rect{} : n;
  return region;
}

void Region::normalize() {
  std::erase_if(spans_, [](const Span& s) { return s.x1 <= s.x0; });
  std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) {
    return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
  });
  std::vector<Span> merged;
  merged.reserve(spans_.size());
  for (const Span& s : spans_) {
    // Touching spans merge too: [0, 3) and [3, 5) become [0, 5). The max keeps the longer end when
    // a later span lies inside an earlier one.
    if (!merged.empty() && merged.back().y == s.y && s.x0 <= merged.back().x1)
      merged.back().x1 = std::max(merged.back().x1, s.x1);
    else
      merged.push_back(s);
  }
  spans_ = std::move(merged);
  bounds_ = {};
  for (const Span& s : spans_) bounds_ = bounds_.united({s.x0, s.y, s.x1, s.y + 1});
}

std::span<const Span> Region::row(int y) const {
  // The returned view points into spans_, so it must not outlive this region.
  auto lo = std::lower_bound(spans_.begin(), spans_.end(), y,
                             [](const Span& s, int v) { return s.y < v; });
  auto hi = lo;
  while (hi != spans_.end() && hi->y == y) ++hi;
  return {lo, hi};
}

bool Region::contains(int x, int y) const {
  if (!bounds_.contains(x, y)) return false;
  for (const Span& s : row(y))
    if (x >= s.x0 && x < s.x1) return true;
  return false;
}

namespace {

// Combines two sorted, disjoint interval lists of one row.
void CombineRow(int y, std::span<const Span> a, std::span<const Span> b, CombineMode mode,
                std::vector<Span>& out) {
  std::vector<int> edges;
  edges.reserve(2 * (a.size() + b.size()));
  for (const Span& s : a) edges.insert(edges.end(), {s.x0, s.x1});
  for (const Span& s : b) edges.insert(edges.end(), {s.x0, s.x1});
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  auto inside = [](std::span<const Span> list, int x) {
    for (const Span& s : list)
      if (x >= s.x0 && x < s.x1) return true;
    return false;
  };
  // Membership cannot change between neighbouring edges, so testing the left one settles the whole
  // piece. Xor of [0, 10) and [4, 6) has edges 0, 4, 6, 10 and keeps [0, 4) and [6, 10).
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const int x = edges[i];
    const bool ia = inside(a, x), ib = inside(b, x);
    bool keep = false;
    switch (mode) {
      case CombineMode::And: keep = ia && ib; break;
      case CombineMode::Or: keep = ia || ib; break;
      case CombineMode::Xor: keep = ia != ib; break;
      case CombineMode::Diff: keep = ia && !ib; break;
      case CombineMode::Copy: keep = ia; break;
    }
    if (!keep) continue;
    if (!out.empty() && out.back().y == y && out.back().x1 == x)
      out.back().x1 = edges[i + 1];
    else
      out.push_back({y, x, edges[i + 1]});
  }
}

}  // namespace

Region Region::combined(const Region& other, CombineMode mode) const {
  if (mode == CombineMode::Copy) return *this;
  std::vector<Span> out;
  std::size_t i = 0, j = 0;
  const auto& a = spans_;
  const auto& b = other.spans_;
  while (i < a.size() || j < b.size()) {
    // Takes the smaller next row; an exhausted list no longer counts. A row found in one operand
    // is combined with an empty list.
    const int y = (j >= b.size() || (i < a.size() && a[i].y <= b[j].y)) ? a[i].y : b[j].y;
    std::size_t ie = i, je = j;
    while (ie < a.size() && a[ie].y == y) ++ie;
    while (je < b.size() && b[je].y == y) ++je;
    CombineRow(y, {a.data() + i, ie - i}, {b.data() + j, je - j}, mode, out);
    i = ie;
    j = je;
  }
  Region r;
  r.spans_ = std::move(out);
  r.normalize();
  return r;
}

// A rect with swapped edges is not normalised and gives an empty region.
Region Region::intersected(const Rect& rect) const {
  std::vector<Span> out;
  for (const Span& s : spans_) {
    if (s.y < rect.top || s.y >= rect.bottom) continue;
    const int x0 = std::max(s.x0, rect.left), x1 = std::min(s.x1, rect.right);
    if (x0 < x1) out.push_back({s.y, x0, x1});
  }
  Region r;
  r.spans_ = std::move(out);
  r.normalize();
  return r;
}

Region Region::offset(int dx, int dy) const {
  Region r = *this;
  for (Span& s : r.spans_) {
    s.y += dy;
    s.x0 += dx;
    s.x1 += dx;
  }
  // A uniform shift keeps order and gaps, so normalize() is not needed; the shifted coordinates
  // must fit in int.
  if (!r.spans_.empty()) r.bounds_ = {bounds_.left + dx, bounds_.top + dy, bounds_.right + dx,
                                      bounds_.bottom + dy};
  return r;
}

}  // namespace gdi
