/*
 * Measures text by adding up kept character advances where the font allows it, and through Qt
 * otherwise.
 */
#include "fields/text_measure.h"

#include <QString>

#include "platform/ui/plain_text.h"

namespace vellix {

TextMeasure::TextMeasure(const QFont& font) : metrics_(font) {
  if (platform::JoinsLetters(font)) return;
  std::string all;
  for (char c = ' '; c <= '~'; ++c) {
    advances_[static_cast<unsigned char>(c)] = metrics_.horizontalAdvance(QChar(c));
    all += c;
  }
  // Kept only when it measures the whole set as Qt does.
  adds_ = true;
  // `adds_` is already true here so that width() takes the adding path; left false, the test would
  // compare Qt's measurement with itself.
  adds_ = width(all) == metrics_.horizontalAdvance(QString::fromStdString(all));
}

double TextMeasure::width(const std::string& utf8) const {
  if (!adds_ || !platform::PlainAscii(utf8))
    return metrics_.horizontalAdvance(QString::fromStdString(utf8));
  double sum = 0;
  for (const char c : utf8) sum += advances_[static_cast<unsigned char>(c)];
  return sum;
}

}  // namespace vellix
