/*
 * Checks the conversions between numbers and their text in both directions, with a point or a
 * regional decimal separator. The tests share no state, and text that is not wholly a number has
 * to give no value at all.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "templates/number_text.h"

namespace vellix {
namespace {

// Either separator is taken, but only one in the whole text. The values are compared exactly, so
// each has to be the same float as the literal; 1e60 is refused because it exceeds a float's
// range.
TEST(ParseDecimal, AcceptsThePointAndTheRegionalSeparator) {
  const struct {
    const char* text;
    char regional;
    std::optional<float> value;
  } cases[] = {
      {"2.625", '.', 2.625f}, {"2,625", ',', 2.625f}, {"2.625", ',', 2.625f},
      {".5", '.', 0.5f},      {"-0.25", '.', -0.25f}, {"+3", '.', 3.0f},
      {"1E3", '.', 1000.0f},  {"2.5e-1", '.', 0.25f}, {"0.188", '.', 0.188f},
      {"2,625", '.', std::nullopt},  // a comma is no separator here
      {"1.2.3", '.', std::nullopt},  {"1,2.3", ',', std::nullopt},
      {"", '.', std::nullopt},       {".", '.', std::nullopt},
      {" 1", '.', std::nullopt},     {"1 ", '.', std::nullopt},
      {"1e", '.', std::nullopt},     {"nan", '.', std::nullopt},
      {"0x10", '.', std::nullopt},   {"1e60", '.', std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text, c.regional), c.value) << c.text;
}

// Leading zeros do not make a number octal, and one past the largest int is refused, not wrapped.
TEST(ParseInteger, TakesSignedDecimalDigitsOnly) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"3", 3},          {"-12", -12},        {"+7", 7},           {"007", 7},
      {"2147483647", std::numeric_limits<int>::max()},
      {"2147483648", std::nullopt},           {" 2", std::nullopt}, {"2 ", std::nullopt},
      {"", std::nullopt}, {"+-1", std::nullopt}, {"3,x", std::nullopt}, {"1.0", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
}

TEST(StoredNumberText, UsesAPointAndALeadingZero) {
  EXPECT_EQ(StoredNumberText(".5", '.'), "0.5");
  EXPECT_EQ(StoredNumberText(",5", ','), "0.5");
  // The missing zero goes between the sign and the point.
  EXPECT_EQ(StoredNumberText("-,25", ','), "-0.25");
  EXPECT_EQ(StoredNumberText("2,625", ','), "2.625");
  EXPECT_EQ(StoredNumberText("10", ','), "10");
}

// A float widened to double shows its rounding error, as 0.188f does. 1e14 still fits in fifteen
// digits and stays plain, while 1e15 needs sixteen and takes an exponent.
TEST(GeneralNumberText, ShowsFifteenSignificantDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.188f, "0.187999993562698"}, {2.625f, "2.625"}, {1.0f, "1"}, {0, "0"},
      {300 / 2.625, "114.285714285714"}, {-0.5, "-0.5"}, {1e14, "100000000000000"},
      {1e15, "1E15"}, {0.00001, "0.00001"}, {1.5e-6, "1.5E-6"},
      {std::numeric_limits<double>::infinity(), "INF"},
  };
  for (const auto& c : cases) EXPECT_EQ(GeneralNumberText(c.value, '.'), c.text) << c.value;
  EXPECT_EQ(GeneralNumberText(2.625, ','), "2,625");
}

// Trailing zeros go, and the point with them: 0.9996 rounds to 1.000 and shows as 1. A negative
// value that rounds to zero loses its sign.
TEST(ShortInchesText, ShowsThreeDecimalsAtMost) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{2.625f, "2.625"}, {20 / 25.4f, "0.787"}, {1.0f, "1"}, {0.0f, "0"},
               {-0.0001f, "0"},   {0.9996f, "1"},        {8.5f, "8.5"}};
  for (const auto& c : cases) EXPECT_EQ(ShortInchesText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace vellix
