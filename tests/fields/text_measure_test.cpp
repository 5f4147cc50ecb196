#include "fields/text_measure.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QString>
#include <string>

namespace vellix {
namespace {

QFont MeasureFont(const char* face, bool bold) {
  QFont font(face);
  font.setPixelSize(1000);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  return font;
}

// Strings a font may join (ligatures), pairs it would kern, and text that
// is not plain ASCII (measured by Qt in every font).
const char* const kTexts[] = {
    "Person 12345",
    "office affluent fit flow",
    "AV To Wa",
    "1/2 -- ... \"quoted\"",
    "",
    "Ann M\xC3\xBCller",
    "tab\there",
    "x\xCC\x81",
    "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85",
};

TEST(TextMeasure, MeasuresEveryTextAsQtDoes) {
  // Liberation joins no letters by default, DejaVu has ligatures.
  for (const auto& [face, adds] :
       {std::pair{"Liberation Sans", true}, std::pair{"DejaVu Sans", false}}) {
    for (const bool bold : {false, true}) {
      const QFont font = MeasureFont(face, bold);
      if (QFontInfo(font).family() != face) GTEST_SKIP() << face << " is not installed";
      const TextMeasure measure(font);
      EXPECT_EQ(measure.adds(), adds) << face;
      for (const char* text : kTexts)
        EXPECT_EQ(measure.width(text), measure.metrics().horizontalAdvance(QString::fromUtf8(text)))
            << face << ": " << text;
    }
  }
}

}  // namespace
}  // namespace vellix
