#include "printing/sheet_extent.h"

#include <algorithm>
#include <cmath>

namespace vellix {

IndexRange IndicesMeeting(double start, double pitch, double lo, double hi, int count, double from,
                          double to) {
  if (count <= 0) return {};
  for (double v : {start, pitch, lo, hi, from, to})
    if (!std::isfinite(v)) return {};
  const auto meets = [&](double i) {
    const double at = start + pitch * i;
    return at + hi > from && at + lo < to;
  };
  if (pitch == 0) return meets(0) ? IndexRange{count - 1, count - 1} : IndexRange{};
  // The indexes where a span's far edge passes `from` and its near edge
  // passes `to`, one more either side for rounding; then the few at the
  // ends that do not meet the interval are dropped.
  const double a = (from - hi - start) / pitch;
  const double b = (to - lo - start) / pitch;
  const double last = static_cast<double>(count - 1);
  const double low = std::clamp(std::floor(std::min(a, b)) - 1, 0.0, last);
  const double high = std::clamp(std::ceil(std::max(a, b)) + 1, 0.0, last);
  IndexRange range{static_cast<int>(low), static_cast<int>(high)};
  for (int step = 0; step < 4 && !range.empty() && !meets(range.first); ++step) ++range.first;
  for (int step = 0; step < 4 && !range.empty() && !meets(range.last); ++step) --range.last;
  return range;
}

}  // namespace vellix
