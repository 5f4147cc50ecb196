#include "text/font_list_delegate.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <algorithm>

#include "platform/gdi/font_list.h"

namespace vellix {
namespace {

// An entry's name fits its 16-pixel item: Garuda (fonts-tlwg-garuda, which
// the set-up installs) has lines far taller than its letters and is drawn
// smaller; a usual face keeps the list's 13 pixels. A symbol face is named
// in the list's own face.
TEST(FontListDelegate, EachNameFitsItsItemInAFaceThatShowsLetters) {
  const auto families = gdi::FontFamilies();
  const auto installed = [&](const char* f) {
    return std::find(families.begin(), families.end(), f) != families.end();
  };
  QFont list;
  list.setFamily("DejaVu Sans");
  EXPECT_EQ(FontListDelegate::ItemFont("Liberation Sans", list).pixelSize(), 13);
  for (const char* family : {"Liberation Sans", "DejaVu Sans", "Garuda"}) {
    if (!installed(family)) continue;
    const QFont font = FontListDelegate::ItemFont(family, list);
    EXPECT_EQ(font.family().toStdString(), family);
    EXPECT_LE(QFontMetrics(font).height(), FontListDelegate::kItemHeight + 1) << family;
  }
  if (installed("D050000L")) {
    EXPECT_EQ(FontListDelegate::ItemFont("D050000L", list).family().toStdString(), "DejaVu Sans");
  }
}

}  // namespace
}  // namespace vellix
