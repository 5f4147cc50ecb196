/*
 * Runs the area commands on the fixture's canvas and compares the resulting pixels with the
 * fixture's picture. A test usually marks an area, runs commands on the shared editor state, then
 * dismisses the marquee or undoes before it compares, because marquee frames are themselves pixels
 * on the canvas. Undo goes back to the saved snapshot, so a test that writes pixels directly must
 * save a new snapshot before it marks an area. The shade rules are also checked by themselves,
 * without a canvas.
 */
#include "editing/area_edits.h"

#include <gtest/gtest.h>

#include "canvas/marquee.h"
#include "editing/shade_rules.h"
#include "edit_fixture.h"
#include "editor/canvas_snapshot.h"

namespace vellix::testing_support {
namespace {

using AreaEditTest = EditFixture;

struct NamedCommand {
  const char* name;
  // A plain function pointer, so a test can also compare it with a command to choose the expected
  // result.
  void (*run)(EditorState&);
};
// The order matters: tests pick entries by index, 2 to 4 for the shading commands and 0 to 2 for
// those that end the marquee.
constexpr NamedCommand kAreaCommands[] = {
    {"Flip", FlipCommand},           {"Mirror", MirrorCommand},
    {"Monochrome", MonochromeCommand}, {"Lighten", LightenAreaCommand},
    {"Darken", DarkenAreaCommand},
};

TEST_F(AreaEditTest, UndoAfterEachCommandGivesTheCanvasFromWhenTheMarqueeWasDrawn) {
  for (const NamedCommand& c : kAreaCommands) {
    SCOPED_TRACE(c.name);
    MarkArea(20, 10, 30, 15);
    c.run(state);
    // Without this check, a command that did nothing would pass the Undo comparisons below.
    ASSERT_NE(pixels(), original);
    UndoCommand(state);
    EXPECT_EQ(pixels(), original);
    UndoCommand(state);  // again: nothing changes
    EXPECT_EQ(pixels(), original);
    // The marquee went with the Undo: dismissing it later draws nothing.
    EXPECT_FALSE(state.MarqueeShown);
    DismissMarquee(state);
    EXPECT_EQ(pixels(), original);
  }
}

TEST_F(AreaEditTest, ShadingCommandsIncludeTheRightAndBottomEdges) {
  for (const NamedCommand& c : {kAreaCommands[2], kAreaCommands[3], kAreaCommands[4]}) {
    SCOPED_TRACE(c.name);
    MarkArea(20, 10, 30, 15);  // R - L = 10, B - T = 5
    c.run(state);
    DismissMarquee(state);  // Lighten and Darken leave the marquee shown
    const Difference d = Compare(pixels(), original);
    // Columns 20 to 30 and rows 10 to 15 make 66 pixels. The exact count also needs a picture in
    // which every one of them changes under each rule.
    EXPECT_EQ(d.count, 11 * 6);
    EXPECT_EQ(d.box, (gdi::Rect{20, 10, 31, 16}));
    pixels() = original;  // the next round starts from the fixture's picture
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  }
}

TEST_F(AreaEditTest, FlipAndMirrorTurnTheAreaWithoutItsRightAndBottomEdges) {
  struct Case {
    void (*run)(EditorState&);
    bool upsideDown;
  };
  for (const Case c : {Case{FlipCommand, true}, Case{MirrorCommand, false}}) {
    SCOPED_TRACE(c.upsideDown ? "Flip" : "Mirror");
    MarkArea(20, 10, 30, 15);  // a 10 x 5 area from (20, 10)
    c.run(state);
    EXPECT_FALSE(state.MarqueeShown);
    gdi::Bitmap expected = original;
    // Flip fills row 10 from row 14 and row 14 from row 10; Mirror fills column 20 from column 29.
    // Column 30 and row 15 keep their pixels in the expected picture.
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 5; ++j)
        expected.set(20 + i, 10 + j,
                     c.upsideDown ? original.at(20 + i, 14 - j) : original.at(29 - i, 10 + j));
    EXPECT_EQ(pixels(), expected);
    UndoCommand(state);
  }
}

TEST_F(AreaEditTest, TurningTheSameAreaTwiceGivesThePixelsBack) {
  for (void (*run)(EditorState&) : {FlipCommand, MirrorCommand}) {
    MarkArea(35, 20, 12, 3);  // dragged from lower right to upper left
    run(state);
    // The same corners in the opposite order: the second turn cancels the first only if both drags
    // give the same area.
    MarkArea(12, 3, 35, 20);
    run(state);
    EXPECT_EQ(pixels(), original);
  }
}

TEST_F(AreaEditTest, LightenAndDarkenLeaveTheMarqueeAndCountTheirSteps) {
  MarkArea(20, 10, 30, 15);
  const gdi::Bitmap withMarquee = pixels();
  LightenAreaCommand(state);
  LightenAreaCommand(state);
  DarkenAreaCommand(state);
  EXPECT_TRUE(state.MarqueeShown);
  // Steps are counted whatever their direction: two lighter and one darker make 3, not 1.
  EXPECT_EQ(state.SelectionEdits, 3);
  // Only the area changed: the marquee's frames outside it are as drawn.
  const Difference d = Compare(pixels(), withMarquee);
  EXPECT_EQ(d.box, (gdi::Rect{20, 10, 31, 16}));
  const gdi::Color before = original.at(25, 12);
  // The net change is 10 + 10 - 10. It needs components low enough that no step is skipped: one at
  // 235 would stop at 245 on the second Lighten.
  EXPECT_EQ(pixels().at(25, 12), gdi::Rgb(gdi::RedOf(before) + 10, gdi::GreenOf(before) + 10,
                                          gdi::BlueOf(before) + 10));
}

TEST_F(AreaEditTest, TheMenuRulesKeepComponentsNearTheEndsOfTheirRange) {
  pixels().set(24, 12, gdi::Rgb(250, 100, 0));
  pixels().set(25, 12, gdi::Rgb(5, 100, 255));
  // Makes the two planted pixels part of what Undo restores; the Darken half below depends on
  // them.
  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  MarkArea(20, 10, 30, 15);
  LightenAreaCommand(state);
  EXPECT_EQ(pixels().at(24, 12), gdi::Rgb(250, 110, 10));
  UndoCommand(state);
  MarkArea(20, 10, 30, 15);
  DarkenAreaCommand(state);
  EXPECT_EQ(pixels().at(25, 12), gdi::Rgb(5, 90, 245));
}

TEST(ShadeRules, EachRuleOnTheEdgeCases) {
  struct Case {
    ShadeRule rule;
    gdi::Color in, out;
  };
  // The area rules leave a component alone when a step of 10 would reach or pass the limit: 244
  // becomes 254 but 245 stays, 11 becomes 1 but 10 stays. The colour rules stop at the limit
  // instead, so 250 becomes 255. The grey cases fit a mean rounded down: 61 / 3 gives 20.
  const Case cases[] = {
      {ShadeRule::LightenArea, gdi::Rgb(250, 100, 0), gdi::Rgb(250, 110, 10)},
      {ShadeRule::LightenColour, gdi::Rgb(250, 100, 0), gdi::Rgb(255, 110, 10)},
      {ShadeRule::DarkenArea, gdi::Rgb(5, 100, 255), gdi::Rgb(5, 90, 245)},
      {ShadeRule::DarkenColour, gdi::Rgb(5, 100, 255), gdi::Rgb(0, 90, 245)},
      {ShadeRule::LightenArea, gdi::Rgb(244, 245, 255), gdi::Rgb(254, 245, 255)},
      {ShadeRule::DarkenArea, gdi::Rgb(11, 10, 0), gdi::Rgb(1, 10, 0)},
      {ShadeRule::Grey, gdi::Rgb(10, 20, 31), gdi::Rgb(20, 20, 20)},
      {ShadeRule::Grey, gdi::Rgb(255, 255, 254), gdi::Rgb(254, 254, 254)},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplyShadeRule(c.rule, c.in), c.out) << std::hex << c.in;
}

TEST_F(AreaEditTest, FlipMirrorAndMonochromeKeepLightenStepsMadeInsideTheMarquee) {
  for (const NamedCommand& c : {kAreaCommands[0], kAreaCommands[1], kAreaCommands[2]}) {
    SCOPED_TRACE(c.name);
    MarkArea(20, 10, 30, 15);
    LightenAreaCommand(state);
    c.run(state);
    EXPECT_FALSE(state.MarqueeShown);
    EXPECT_EQ(state.SelectionEdits, 0);
    // No frame is left behind, and the lightened pixels are still there.
    const Difference d = Compare(pixels(), original);
    // The box is the full 11 x 6 even for Flip and Mirror, since the earlier Lighten also changed
    // the right and bottom edges.
    EXPECT_EQ(d.box, (gdi::Rect{20, 10, 31, 16}));
    // (30, 15) is an edge pixel: lightened, but no turn moves it.
    const gdi::Color lightened = ApplyShadeRule(ShadeRule::LightenArea, original.at(30, 15));
    EXPECT_EQ(pixels().at(30, 15), c.run == MonochromeCommand
                                       ? ApplyShadeRule(ShadeRule::Grey, lightened)
                                       : lightened);
    UndoCommand(state);  // the snapshot is still from the scissors
    EXPECT_EQ(pixels(), original);
  }
}

TEST_F(AreaEditTest, MonochromeAfterLightenGreysTheLightenedPixels) {
  MarkArea(20, 10, 30, 15);
  LightenAreaCommand(state);
  MonochromeCommand(state);
  const gdi::Color lightened = ApplyShadeRule(ShadeRule::LightenArea, original.at(22, 11));
  EXPECT_EQ(pixels().at(22, 11), ApplyShadeRule(ShadeRule::Grey, lightened));
}

TEST_F(AreaEditTest, ClearShowsTheBlankLabelAndEndsTheMarquee) {
  state.CurrentTemplate.Shape = 2;  // round: black corners, white middle
  MarkArea(20, 10, 30, 15);
  LightenAreaCommand(state);
  ClearCommand(state);
  EXPECT_FALSE(state.MarqueeShown);
  EXPECT_EQ(state.SelectionEdits, 0);
  EXPECT_EQ(pixels().at(0, 0), gdi::kBlack);
  EXPECT_EQ(pixels().at(25, 12), gdi::kWhite);
  const gdi::Bitmap cleared = pixels();
  DismissMarquee(state);  // the next command leaves the cleared canvas alone
  EXPECT_EQ(pixels(), cleared);
  // One Undo takes back both the Clear and the Lighten step before it.
  UndoCommand(state);
  EXPECT_EQ(pixels(), original);
}

}  // namespace
}  // namespace vellix::testing_support
