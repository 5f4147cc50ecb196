#pragma once
#include <cstdint>

namespace vellix {

// Which labels of a sheet can be seen in a window (the paper, the print
// dialog's miniature): found by arithmetic, so the work of drawing a sheet is
// bounded by what can be seen, however many rows and columns the template
// claims.

// Indexes first..last (empty when last < first).
struct IndexRange {
  int first = 0;
  int last = -1;
  bool empty() const { return last < first; }
  std::int64_t size() const { return empty() ? 0 : std::int64_t{last} - first + 1; }
};

// Of `count` equal spans in a line, the i-th from start + i*pitch + lo to
// start + i*pitch + hi (lo <= hi), the ones that reach into the open
// interval (from, to). Spans all at one place (pitch 0) cover one another,
// so the range is then the last one alone, the one drawn last. A value that
// is not finite gives an empty range.
IndexRange IndicesMeeting(double start, double pitch, double lo, double hi, int count, double from,
                          double to);

}  // namespace vellix
