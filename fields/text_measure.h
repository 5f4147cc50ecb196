#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <string>

namespace vellix {

// The widths of text in one font, exactly as QFontMetricsF measures them.
// Qt shapes every string again and, at large sizes, loads each glyph from
// the font file every time; a line of printable ASCII in a font that joins
// no letters by default (no ligatures or contextual forms; kerning is off
// in printed text) is as wide as its characters' advances added up, so
// those are measured once and added.
class TextMeasure {
 public:
  explicit TextMeasure(const QFont& font);

  const QFontMetricsF& metrics() const { return metrics_; }
  double width(const std::string& utf8) const;
  // Whether widths of plain ASCII are added up from the kept advances.
  bool adds() const { return adds_; }

 private:
  QFontMetricsF metrics_;
  bool adds_ = false;
  std::array<double, 128> advances_{};  // of each printable ASCII character
};

}  // namespace vellix
