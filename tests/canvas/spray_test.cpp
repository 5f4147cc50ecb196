/*
 * Checks the spray can's dot count, reach, colours and use of random numbers. SprayAt takes its
 * size, mode, colour and generator from the editor state, so a test sets these first, sprays
 * around a point and scans the canvas for pixels that are not white. Seeding the generator makes a
 * burst repeatable, which one test uses to predict the exact dots.
 */
#include <gtest/gtest.h>

#include <set>

#include "canvas/canvas_geometry.h"
#include "canvas/spray.h"
#include "tests/canvas/freehand_fixture.h"

namespace vellix {
namespace {

using freehand_testing::FreehandFixture;

constexpr gdi::Color kBlue = 0xFF0000;

class SprayTest : public FreehandFixture {
 protected:
  // The pixels that are no longer white, and whether all lie within r of
  // (cx, cy).
  int Sprayed(int cx, int cy, int r, bool& inside) {
    int n = 0;
    // An empty canvas gives 0 and leaves inside true, so callers that need dots check the count
    // too.
    inside = true;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (at(x, y) != gdi::kWhite) {
          ++n;
          if (Distance(cx, cy, x, y) > r) inside = false;
        }
    return n;
  }
};

// The counts are upper limits because dots outside the disc are dropped and dots on the same pixel
// count once. Size 1 makes 21 tries within radius 8.
TEST_F(SprayTest, ABurstSetsAtMostNPlusOneDotsWithinTheRadius) {
  struct Case {
    int size;
    int radius;
    int most;
  };
  for (const Case c : {Case{1, 8, 21}, Case{2, 16, 151}, Case{3, 24, 226}}) {
    int largest = 0;
    for (unsigned seed = 1; seed <= 100; ++seed) {
      // Without this, the dots of earlier seeds would add up and break the limit for one burst.
      state.CanvasWindow.clearToWhite();
      state.Random.seed(seed);
      state.ToolSize = c.size;
      SprayAt(state, 50, 40);
      bool inside = false;
      const int n = Sprayed(50, 40, c.radius, inside);
      ASSERT_LE(n, c.most) << c.size << " seed " << seed;
      ASSERT_TRUE(inside) << c.size << " seed " << seed;
      largest = std::max(largest, n);
      EXPECT_EQ(FindColor(kBlue).count, n);  // Standard: the primary colour only
    }
    // Most dots of the square fall in the disc (about 79 %).
    EXPECT_GT(largest, c.most / 2) << c.size;
  }
}

TEST_F(SprayTest, DotsFollowTheProgramsRandomSourceXFirst) {
  state.ToolSize = 1;
  state.Random.seed(7);
  // The copy is taken after seeding and before spraying, so it replays the same numbers SprayAt
  // draws.
  std::mt19937 copy = state.Random;
  SprayAt(state, 50, 40);
  std::set<std::pair<int, int>> expected;
  for (int i = 0; i <= 20; ++i) {
    // The offsets run from -8 to 7. Both are drawn before the distance test, so a rejected dot
    // still uses up two numbers; swapping x and y would give other dots.
    const int dx = std::uniform_int_distribution<int>(0, 15)(copy) - 8;
    const int dy = std::uniform_int_distribution<int>(0, 15)(copy) - 8;
    if (Distance(50, 40, 50 + dx, 40 + dy) <= 8) expected.insert({50 + dx, 40 + dy});
  }
  std::set<std::pair<int, int>> got;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (at(x, y) != gdi::kWhite) got.insert({x, y});
  EXPECT_EQ(got, expected);
}

TEST_F(SprayTest, ShadesAreTheChannels18And36DarkerCappedAtZero) {
  // 18 is 0x12, so the blue channel goes from 0xFF to 0xED and then 0xDB, while the two zero
  // channels stay at zero.
  EXPECT_EQ(ComputeSprayShades(kBlue), (SprayShades{0xFF0000, 0xED0000, 0xDB0000}));
  EXPECT_EQ(ComputeSprayShades(gdi::Rgb(10, 30, 40)),
            (SprayShades{gdi::Rgb(10, 30, 40), gdi::Rgb(0, 12, 22), gdi::Rgb(0, 0, 4)}));
  EXPECT_EQ(ComputeSprayShades(gdi::kBlack), (SprayShades{0, 0, 0}));
}

TEST_F(SprayTest, TriColorRightAfterStartSpraysTheDefaultBlueAndTwoDarkerBlues) {
  state.SprayMode = kSprayTriColor;
  state.ToolSize = 3;
  for (int i = 0; i < 5; ++i) SprayAt(state, 50, 40);
  std::set<gdi::Color> colours;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (at(x, y) != gdi::kWhite) colours.insert(at(x, y));
  EXPECT_EQ(colours, (std::set<gdi::Color>{0xFF0000, 0xED0000, 0xDB0000}));
}

TEST_F(SprayTest, DotsOffTheCanvasAreDropped) {
  state.ToolSize = 10;
  // Around the corner most offsets are negative. Those dots have to vanish, while the ones on the
  // canvas are still drawn.
  for (int i = 0; i < 5; ++i) SprayAt(state, 0, 0);
  bool inside = false;
  EXPECT_GT(Sprayed(0, 0, 80, inside), 0);
  EXPECT_TRUE(inside);
}

}  // namespace
}  // namespace vellix
