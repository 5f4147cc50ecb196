// The XOR previews of the line, rectangle and ellipse repaint only the strips
// their outlines touch: every changed pixel is inside a reported rectangle,
// and the rectangles add up to a small part of the figure's box.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "editor/tool_ids.h"
#include "tests/canvas/canvas_fixture.h"

namespace vellix {
namespace {

class PreviewRepaint : public testing_support::CanvasFixture {
 protected:
  PreviewRepaint() : CanvasFixture(1920, 1080) {
    state.CanvasWindow.onChanged = [this](const gdi::Rect& r) { reported.push_back(r); };
  }
  ~PreviewRepaint() override { state.CanvasWindow.onChanged = nullptr; }

  // Moves to p and checks the repaint against the pixels that changed;
  // returns the reported area.
  std::int64_t MoveAndCheck(gdi::Point p) {
    const gdi::Bitmap before = pixels();
    reported.clear();
    Move(p.x, p.y);
    std::int64_t area = 0;
    for (const gdi::Rect& r : reported) area += std::int64_t{r.width()} * r.height();
    int missed = 0;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x) {
        if (before.at(x, y) == pixels().at(x, y)) continue;
        bool covered = false;
        for (const gdi::Rect& r : reported) covered = covered || r.contains(x, y);
        missed += covered ? 0 : 1;
      }
    EXPECT_EQ(missed, 0) << "changed pixels outside the repainted strips";
    return area;
  }

  std::vector<gdi::Rect> reported;
};

TEST_F(PreviewRepaint, OnlyTheOutlinesStripsAreRepainted) {
  const struct {
    int tool;
    const char* name;
  } tools[] = {{tool::kPlainLine, "line"}, {tool::kRectangle, "rectangle"}, {tool::kEllipse, "ellipse"}};
  for (const auto& t : tools) {
    SCOPED_TRACE(t.name);
    state.CurrentTool = t.tool;
    Press(5, 5);
    std::int64_t largest = 0;
    for (const gdi::Point p : {gdi::Point{700, 300}, gdi::Point{1500, 900}, gdi::Point{1910, 1070}})
      largest = std::max(largest, MoveAndCheck(p));
    // The box of the last two figures is nearly the whole canvas; the strips
    // of two outlines are a few per cent of it.
    EXPECT_LT(largest, std::int64_t{1920} * 1080 / 10);
    MoveAndCheck({5, 5});  // erases the last outline
    canvas.ButtonDown = false;
    EXPECT_EQ(pixels(), SnapshotClient());
  }
}

}  // namespace
}  // namespace vellix
