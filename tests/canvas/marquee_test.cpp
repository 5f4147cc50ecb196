#include <gtest/gtest.h>

#include <string>

#include "canvas/marquee.h"
#include "editor/canvas_snapshot.h"
#include "editor/tool_ids.h"
#include "canvas_fixture.h"
#include "platform/codecs/bmp.h"
#include "shapes/rubber_band.h"

namespace vellix {
namespace {

using testing_support::CanvasFixture;

gdi::Bitmap Reference(const std::string& name) {
  std::string error;
  const auto picture =
      codecs::ReadBmpFile(std::string(VELLIX_FIXTURES) + "/gdi/cases/" + name + ".bmp", error);
  if (!picture) ADD_FAILURE() << name << ": " << error;
  return picture.value_or(gdi::Bitmap());
}

// Squares of `size` pixels in two colours, as the reference pictures have
// under their figures.
void PaintChecker(gdi::Bitmap& p, gdi::Color a, gdi::Color b, int size) {
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) p.set(x, y, ((x / size + y / size) & 1) ? b : a);
}

// The reference pictures' canvases: 80 x 60 for the marquee.
class MarqueePictureTest : public CanvasFixture {
 protected:
  MarqueePictureTest() : CanvasFixture(80, 60) {}
};

TEST_F(MarqueePictureTest, MarqueeMatchesTheReferenceAndASecondOneRemovesIt) {
  PaintChecker(pixels(), 0xFFFFFF, 0x3366CC, 3);
  const gdi::Bitmap plain = pixels();
  canvas.SelectionRect = {60, 45, 12, 10};  // as a drag up and left leaves it
  DrawMarquee(state);
  EXPECT_EQ(pixels(), Reference("marquee_once"));
  EXPECT_EQ(canvas.SelectionRect, (SelectionBounds{12, 10, 60, 45}));
  EXPECT_TRUE(state.MarqueeShown);
  DrawMarquee(state);
  EXPECT_EQ(pixels(), Reference("marquee_twice"));
  EXPECT_EQ(pixels(), plain);
}

class RubberBandPictureTest : public CanvasFixture {
 protected:
  RubberBandPictureTest() : CanvasFixture(64, 48) {}
};

TEST_F(RubberBandPictureTest, BandMatchesTheReferenceAndItsEraseRemovesIt) {
  PaintChecker(pixels(), 0xFFFFFF, 0x000000, 4);
  canvas.DragStart = canvas.DragLast = {50, 40};
  RubberBand(state, 50, 40);  // the press: nothing shows
  RubberBand(state, 30, 20);
  canvas.DragLast = {30, 20};
  RubberBand(state, 6, 5);
  EXPECT_EQ(pixels(), Reference("rubberband_once"));
  EXPECT_EQ(canvas.SelectionRect, (SelectionBounds{50, 40, 6, 5}));
  EraseRubberBand(state);
  EXPECT_EQ(pixels(), Reference("rubberband_twice"));
}

// The band follows every move, so it must not repaint the box it encloses.
TEST_F(RubberBandPictureTest, BandRepaintsOnlyItsSides) {
  long long repainted = 0;
  state.CanvasWindow.onChanged = [&](const gdi::Rect& r) {
    repainted += static_cast<long long>(r.width()) * r.height();
  };
  canvas.DragStart = canvas.DragLast = {2, 2};
  RubberBand(state, 60, 44);
  EXPECT_GT(repainted, 0);
  EXPECT_LE(repainted, 2 * (58 + 42));
}

class DismissMarqueeTest : public CanvasFixture {
 protected:
  void ShowMarquee(SelectionBounds s) {
    canvas.SelectionRect = s;
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
    DrawMarquee(state);
  }
};

// A selection past the right and bottom edges: taking the marquee off by a
// second drawing leaves no dots behind.
TEST_F(DismissMarqueeTest, EditsInsideAClampedMarqueeAreKeptWithoutItsDots) {
  PaintPattern();
  ShowMarquee({40, 30, 180, 150});
  EXPECT_EQ(canvas.SelectionRect, (SelectionBounds{40, 30, 101, 81}));
  pixels().set(60, 50, 0x010203);
  gdi::Bitmap expected = SnapshotClient();
  expected.set(60, 50, 0x010203);
  state.SelectionEdits = 2;
  DismissMarquee(state);
  EXPECT_EQ(pixels(), expected);
  EXPECT_EQ(SnapshotClient(), expected);
  EXPECT_FALSE(state.MarqueeShown);
  EXPECT_EQ(state.SelectionEdits, 0);
}

TEST_F(DismissMarqueeTest, WithoutEditsTheMarqueeGoesByARestore) {
  PaintPattern();
  const gdi::Bitmap plain = pixels();
  ShowMarquee({10, 10, 40, 40});
  pixels().set(20, 20, 0x010203);  // not counted as an edit: the restore drops it
  DismissMarquee(state, kKeepSelectionEdits | kRemoveMarquee);
  EXPECT_EQ(pixels(), plain);
  EXPECT_FALSE(state.MarqueeShown);
}

TEST_F(DismissMarqueeTest, StepsRunOnlyWhenNamed) {
  PaintPattern();
  ShowMarquee({10, 10, 40, 40});
  state.TextPending = true;
  state.SelectionEdits = 1;
  DismissMarquee(state, kCommitPendingText);
  EXPECT_FALSE(state.TextPending);
  EXPECT_TRUE(state.MarqueeShown);
  EXPECT_EQ(state.SelectionEdits, 1);

  state.TextPending = true;
  DismissMarquee(state, kRemoveMarquee);
  EXPECT_FALSE(state.MarqueeShown);
  EXPECT_EQ(state.SelectionEdits, 1);
  EXPECT_TRUE(state.TextPending);
}

}  // namespace
}  // namespace vellix
