#pragma once
#include <cstdint>

namespace gdi::linemath {

// Exact integer helpers for line geometry. Coordinates are 32-bit, so their
// differences need 33 bits and products of two differences up to 66 bits;
// the quotients below are computed in 128 bits and always fit in 64.
using Wide = __int128;

// floor(n / d) for d > 0. Most operands fit in 64 bits, where division is
// far cheaper.
inline std::int64_t FloorDiv(Wide n, Wide d) {
  constexpr Wide kLimit = Wide{1} << 62;
  if (n > -kLimit && n < kLimit && d < kLimit) {
    const auto n64 = static_cast<std::int64_t>(n), d64 = static_cast<std::int64_t>(d);
    const std::int64_t q = n64 / d64;
    return (n64 % d64 != 0 && n64 < 0) ? q - 1 : q;
  }
  Wide q = n / d;
  if (n % d != 0 && n < 0) --q;
  return static_cast<std::int64_t>(q);
}

// ceil(n / d) for d > 0.
inline std::int64_t CeilDiv(Wide n, Wide d) { return -FloorDiv(-n, d); }

inline std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }

}  // namespace gdi::linemath
