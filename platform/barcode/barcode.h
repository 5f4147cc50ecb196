#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/barcode/symbology.h"

namespace barcode {

// A symbol in module units: one module (the narrowest bar, the X dimension)
// is 1 wide. The quiet zones the symbology requires are inside the symbol's
// size, left white.

// A dark rectangle of the symbol.
struct Bar {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Bar&, const Bar&) = default;
};

enum class CaptionAlign { Left, Centre, Right };

// One piece of the human-readable text: `x` is its left end, centre or right
// end as `align` says, `baseline` where the letters stand, `size` the em
// height, `width` the most it may take (0: no limit), so that it keeps clear
// of the guard bars beside it.
struct Caption {
  float x = 0, baseline = 0, size = 0, width = 0;
  CaptionAlign align = CaptionAlign::Centre;
  std::string text;  // UTF-8
};

struct Symbol {
  Symbology symbology = Symbology::Code128;
  float width = 0, height = 0;  // the whole symbol, quiet zones and text included
  float barHeight = 0;          // a linear symbol's bar height as encoded
  std::vector<Bar> bars;
  std::vector<Caption> captions;
};

// A QR code's error-correction level: the share of it that may be lost and
// still read (L 7 %, M 15 %, Q 25 %, H 30 %).
enum class ErrorCorrection { Default = 0, L = 1, M = 2, Q = 3, H = 4 };

struct EncodeOptions {
  bool humanReadable = true;  // the text line under a linear symbol
  float barHeight = 0;        // a linear symbol's bar height in modules; 0: the symbology's own
  ErrorCorrection ecc = ErrorCorrection::Default;  // QR
  bool gs1 = false;           // QR and Data Matrix: the data is GS1 ([01]...)
};

// The symbol for `data` (UTF-8), or the reason the symbology refuses it, as
// zint gives it ("Error 275: Invalid check digit '8', expecting '7'").
// A symbol made with a warning (zint's "Warning 261: ... Bad checksum") is
// kept with it: it does not meet its standard, so a merge refuses it.
struct Encoded {
  std::optional<Symbol> symbol;
  std::string error;
  std::string warning;
  // Why the symbol cannot be used as it is: the error or the warning.
  const std::string& problem() const { return symbol ? warning : error; }
};
Encoded Encode(Symbology symbology, std::string_view data, const EncodeOptions& options = {});

// The linear symbol with bars `barHeight` modules high, as Encode makes it
// with that bar height, without encoding it again: the bars grow or shrink
// and the text under them moves with their bottom. Nothing for a symbol
// that is not linear, or has bars that do not start at its top (bearer
// bars, an add-on): encode it again with the bar height.
std::optional<Symbol> WithBarHeight(const Symbol& symbol, float barHeight);

// The symbol's height less its bars: what the human-readable text and the
// quiet zones above and below add to a linear symbol.
inline float HeightBesideBars(const Symbol& s) { return s.height - s.barHeight; }

}  // namespace barcode
