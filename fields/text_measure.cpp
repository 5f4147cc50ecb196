#include "fields/text_measure.h"

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <string_view>

namespace vellix {
namespace {

constexpr char kFirstPrintable = ' ', kLastPrintable = '~';

// The features a shaper applies to horizontal text by default that put
// other glyphs, or one glyph for several letters, in place of the letters.
constexpr std::array<std::string_view, 5> kJoiningFeatures = {"liga", "clig", "calt", "rlig",
                                                              "rclt"};

unsigned Word(const QByteArray& table, qsizetype at) {
  return static_cast<unsigned char>(table[at]) << 8 | static_cast<unsigned char>(table[at + 1]);
}

// Whether the font's glyph substitutions (its GSUB table's feature list)
// hold a feature that joins letters. A table that does not read counts as
// joining.
bool JoinsLetters(const QFont& font) {
  const QByteArray gsub = QRawFont::fromFont(font).fontTable("GSUB");
  if (gsub.isEmpty()) return false;
  if (gsub.size() < 10) return true;
  const qsizetype list = Word(gsub, 6);
  if (list + 2 > gsub.size()) return true;
  const qsizetype count = Word(gsub, list);
  if (list + 2 + count * 6 > gsub.size()) return true;
  for (qsizetype i = 0; i < count; ++i) {
    const std::string_view tag(gsub.constData() + list + 2 + i * 6, 4);
    if (std::find(kJoiningFeatures.begin(), kJoiningFeatures.end(), tag) != kJoiningFeatures.end())
      return true;
  }
  return false;
}

bool PlainAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c >= kFirstPrintable && c <= kLastPrintable; });
}

}  // namespace

TextMeasure::TextMeasure(const QFont& font) : metrics_(font) {
  if (JoinsLetters(font)) return;
  std::string all;
  for (char c = kFirstPrintable; c <= kLastPrintable; ++c) {
    advances_[static_cast<unsigned char>(c)] = metrics_.horizontalAdvance(QChar(c));
    all += c;
  }
  // Kept only when it measures the whole set as Qt does.
  adds_ = true;
  adds_ = width(all) == metrics_.horizontalAdvance(QString::fromStdString(all));
}

double TextMeasure::width(const std::string& utf8) const {
  if (!adds_ || !PlainAscii(utf8)) return metrics_.horizontalAdvance(QString::fromStdString(utf8));
  double sum = 0;
  for (const char c : utf8) sum += advances_[static_cast<unsigned char>(c)];
  return sum;
}

}  // namespace vellix
