#pragma once
// Shared set-up of the text tests: the fonts they draw with, pinned to the
// files in the fixtures so that pixels do not depend on the machine's fonts,
// and small helpers to look at what was drawn.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/font_engine.h"
#include "tests/support/fixture_fonts.h"
#include "tests/support/ink_bounds.h"

namespace text_test {

using vellix::testing_support::InkBounds;
inline const std::string& kFonts = vellix::testing_support::kFixtureFonts;
// Liberation Sans regular and bold.
inline const char* const kSans = "Pinned Sans";
// Liberation Sans regular alone: bold and italic have to be synthesised.
inline const char* const kRegularOnly = "Pinned Regular Only";

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool pinned =
        gdi::AddFontFile(kSans, kFonts + "LiberationSans-Regular.ttf") &&
        gdi::AddFontFile(kSans, kFonts + "LiberationSans-Bold.ttf") &&
        gdi::AddFontFile(kRegularOnly, kFonts + "LiberationSans-Regular.ttf");
    ASSERT_TRUE(pinned);
  }

  static gdi::LogFont Font(int height, const char* face = kSans) {
    gdi::LogFont f;
    f.height = height;
    f.faceName = face;
    return f;
  }
};

// Total darkness of a picture drawn in black on white (sum of 255 - green).
inline long Ink(const gdi::Bitmap& b, const gdi::Rect& area) {
  long sum = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) sum += 255 - gdi::GreenOf(b.at(x, y));
  return sum;
}
inline long Ink(const gdi::Bitmap& b) { return Ink(b, b.bounds()); }

// Number of pixels where two pictures of the same size differ.
inline int Differences(const gdi::Bitmap& a, const gdi::Bitmap& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) n += a.pixels()[i] != b.pixels()[i];
  return n;
}

}  // namespace text_test
