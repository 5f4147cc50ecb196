/*
 * Holds the table that ties a tool id to its palette slot, its cursor and the functions run on
 * press, drag and release. Small adapters and templates give drawing functions of different
 * signatures the common ones the rows need. Plain shapes carry a release guard in their row, while
 * the scissors and the box text effects take every release and test the area themselves, because
 * they have a band to erase first. The lookups scan the table in order, and a tool whose row has
 * no actions gets them from the hooks.
 */
#include "canvas/tool_dispatch.h"

#include <functional>
#include <type_traits>

#include "canvas/eraser.h"
#include "canvas/float_image.h"
#include "canvas/flood_fill.h"
#include "canvas/marquee.h"
#include "canvas/pencil.h"
#include "canvas/spray.h"
#include "canvas/tool_cursor.h"
#include "canvas/tool_palette.h"
#include "editor/canvas_snapshot.h"
#include "editor/canvas_state.h"
#include "editor/editor_state.h"
#include "editor/tool_ids.h"
#include "shapes/border_draw.h"
#include "shapes/line3d.h"
#include "shapes/lit_bullet.h"
#include "shapes/rubber_band.h"
#include "shapes/shape_render.h"
#include "templates/label_canvas.h"
#include "text/text_effects.h"
#include "text/text_entry.h"

namespace vellix {
namespace {

// Hooks are optional; calling an empty std::function would throw.
void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

// --- freehand tools ---

// An operation at the pointer, on the press or while dragging.
template <void (*Operation)(EditorState&, int x, int y)>
void AtPoint(CanvasContext& c, int x, int y) {
  Operation(c.state, x, y);
}
template <void (*Operation)(EditorState&, int x, int y)>
void PressAt(CanvasContext& c, Qt::MouseButton, int x, int y) {
  Operation(c.state, x, y);
}

// The one press that uses its button: it decides which target the picked colour goes to.
void DropperPress(CanvasContext& c, Qt::MouseButton button, int x, int y) {
  PickColor(c.state, x, y, PickTargetFor(button), c.hooks.dropper);
}

// Needs DragLast to hold the previous pointer position still, so it must run before DragLast is
// advanced.
void FloatDrag(CanvasContext& c, int x, int y) {
  MoveFloat(c.state, x, y, c.canvas.DragLast.x, c.canvas.DragLast.y);
}

// --- drag-drawn shapes: Preview on press and drag, Final on release ---

// The diamond and the octagon keep their vertices for the fills; the other
// renderers take the gesture alone.
using PolygonRenderer = void (*)(EditorState&, ShapePolygon&, int x, int y, ShapeStage stage);

template <auto Draw>
void Render(CanvasContext& c, int x, int y, ShapeStage stage) {
  // The choice is made at compile time from the exact function type. A renderer that takes a
  // polygon but differs in any other parameter falls to the second branch and fails to compile
  // there.
  if constexpr (std::is_same_v<decltype(Draw), PolygonRenderer>)
    Draw(c.state, c.canvas.Polygon, x, y, stage);
  else
    Draw(c.state, x, y, stage);
}
// The press draws a preview at once, through the same renderer as the drag and the release; only
// the stage differs.
template <auto Draw>
void PreviewPress(CanvasContext& c, Qt::MouseButton, int x, int y) {
  Render<Draw>(c, x, y, ShapeStage::Preview);
}
template <auto Draw>
void Preview(CanvasContext& c, int x, int y) {
  Render<Draw>(c, x, y, ShapeStage::Preview);
}
template <auto Draw>
void Final(CanvasContext& c, int x, int y) {
  Render<Draw>(c, x, y, ShapeStage::Final);
}
template <auto Draw>
constexpr ToolActions Shape(ReleaseGuard guard) {
  return { PreviewPress<Draw>, Preview<Draw>, guard, Final<Draw>};
}

// --- the rubber band: scissors and the box text effects ---

void RubberBandTo(CanvasContext& c, int x, int y) { RubberBand(c.state, x, y); }
void RubberBandPress(CanvasContext& c, Qt::MouseButton, int x, int y) { RubberBandTo(c, x, y); }

// The snapshot is taken whatever the area, so the marquee never gets into
// it; only a selection with an area is marked.
void ScissorsRelease(CanvasContext& c, int x, int y) {
  // Drawn from SelectionRect and not from x and y, so the last band comes off even if the release
  // point differs from the last drag. It has to go before the save, which would otherwise keep it
  // in the snapshot.
  EraseRubberBand(c.state);
  c.state.Snapshot.save(c.state.CanvasWindow, c.state.Merge.Fields);
  if (ReleasePasses(ReleaseGuard::Area, c.canvas.DragStart.x, c.canvas.DragStart.y, x, y))
    DrawMarquee(c.state);
}

// --- text ---

void StandardTextPress(CanvasContext& c, Qt::MouseButton, int x, int y) {
  StartTextEntry(c.state, x, y);
  Run(c.hooks.focusMainWindow);
}

// A dialog opened from a release: snapshot first, and the canvas as it was
// put back after it, though the dialog covered it.
void AskAround(CanvasContext& c, const std::function<void()>& dialog) {
  // Must be a named object, so that it lives until the function returns and the restore follows
  // the dialog. Callers therefore draw after AskAround; anything drawn on the canvas inside
  // `dialog` would be undone by the restore.
  DialogOverCanvas over(c.state, PendingEvents::Leave, c.hooks.repaintCanvasPanel);
  // The tool's cursor is set for the whole application and would show over the dialog too.
  ResetCursor();
  Run(dialog);
}

// The text the effect draws: what was entered, nothing when cancelled.
void AskForText(CanvasContext& c) {
  AskAround(c, [&c] {
    // Without a hook TextBuffer keeps its old text; with one, a cancelled dialog empties it.
    if (c.hooks.askText) c.state.TextBuffer = c.hooks.askText(TextInputJob::LabelText).value_or("");
  });
}

// The box effects ask for their text once a box is dragged. The band goes
// whatever the box, so a release that spans no area leaves none behind.
template <void (*Effect)(CanvasContext&, int x, int y)>
void TextEffectRelease(CanvasContext& c, int x, int y) {
  EraseRubberBand(c.state);
  // Tested before the dialog opens, so a plain click or a straight drag asks for nothing and
  // leaves TextBuffer alone.
  if (!ReleasePasses(ReleaseGuard::Area, c.canvas.DragStart.x, c.canvas.DragStart.y, x, y)) return;
  AskForText(c);
  Effect(c, x, y);
}

// The corners are passed as dragged, not sorted: after a drag up or to the left the end lies
// before the start.
void Shadow(CanvasContext& c, int x, int y) {
  const gdi::Point s = c.canvas.DragStart;
  DrawShadowText(c.state, s.x, s.y, x, y, c.state.TextEffectDirection);
}
// Takes no direction argument, unlike the other two box effects; this tool's modifier list sets
// ExplodeDirection, not TextEffectDirection.
void Exploding(CanvasContext& c, int x, int y) {
  DrawExplodingText(c.state, c.canvas.DragStart.x, c.canvas.DragStart.y, x, y);
}
void Extruded(CanvasContext& c, int x, int y) {
  const gdi::Point s = c.canvas.DragStart;
  DrawExtrudedText(c.state, s.x, s.y, x, y, c.state.TextEffectDirection);
}

// Works from the release point alone: the tool has no press or drag action, so there is no band to
// erase and no area to test. Drawing waits until AskAround has returned and the canvas is
// restored.
void RotatedTextRelease(CanvasContext& c, int x, int y) {
  AskAround(c, [&c] {
    if (!c.hooks.askRotatedText) return;
    const RotatedTextChoice choice = c.hooks.askRotatedText();
    c.state.TextBuffer = choice.text.value_or("");
    // Stored even when the text was cancelled, so the angle can change while the text becomes
    // empty.
    c.state.RotationAngle = choice.angle;
  });
  DrawRotatedText(c.state, x, y);
}

void VerticalTextRelease(CanvasContext& c, int x, int y) {
  AskForText(c);
  DrawVerticalText(c.state, x, y);
}

template <void (*Effect)(CanvasContext&, int x, int y)>
constexpr ToolActions BoxTextEffect() {
  // The guard is None because TextEffectRelease makes the area test itself; guarding the release
  // here would skip the erase and leave the band on the canvas.
  return {RubberBandPress, RubberBandTo, ReleaseGuard::None, TextEffectRelease<Effect>};
}

using M = ModifierListKind;
constexpr int D = palette::kDrawing;
constexpr int S = palette::kShapes;
constexpr int T = palette::kText;
constexpr ReleaseGuard Area = ReleaseGuard::Area;
constexpr ReleaseGuard Line = ReleaseGuard::Line;
// The two families: one item of the tool list each, its tool chosen by a modifier.
constexpr PaletteSlot kLineSlot{.mode = D, .index = 3, .toolFrom = &EditorState::LineKind, .modifier = M::LineType};
// The three border tools share this slot, and BorderShape says which of them the item stands for.
constexpr PaletteSlot kBorderSlot{.mode = S, .index = 5, .toolFrom = &EditorState::BorderShape,
                                  .hideFillPanel = true, .modifier = M::BorderType};
// Each bullet has an index of its own, so unlike the lines and borders no toolFrom is needed; the
// modifier only sets the lighting.
constexpr PaletteSlot Bullet(int index) {
  return {.mode = S, .index = index, .hideFillPanel = true, .hideSizeList = true, .modifier = M::BulletLighting};
}

// Every tool, one row each. An id without a row shows the cross-hair and
// does nothing on the canvas.
const ToolRow kTools[] = {
    {.id = tool::kNone, .cursor = 0},
    {.id = tool::kPencil, .slot = {.mode = D, .index = 0}, .cursor = 2,
     .actions = {PressAt<PencilPress>, AtPoint<PencilDrag>}},
    {.id = tool::kEraser, .slot = {.mode = D, .index = 1}, .cursor = kCursorBySize,
     .actions = {PressAt<EraseAt>, AtPoint<EraseAt>}},
    {.id = tool::kDropper, .slot = {.mode = D, .index = 2, .size = SizeList::Hide}, .cursor = 34,
     .actions = {DropperPress}},
    {.id = tool::kPlainLine, .slot = kLineSlot, .actions = Shape<DrawPlainLine>(Line)},
    {.id = tool::k3DLine, .slot = kLineSlot, .actions = Shape<Draw3DLine>(Line)},
    {.id = tool::kFloodFill,
     .slot = {.mode = D, .index = 4, .size = SizeList::Hide, .wantFillPanel = true, .patternFillsOnly = true},
     .cursor = 11,
     .actions = {PressAt<FloodFillAt>}},
    {.id = tool::kSpray, .slot = {.mode = D, .index = 5, .modifier = M::SprayType}, .cursor = 16,
     .actions = {PressAt<SprayAt>, AtPoint<SprayAt>}},
    {.id = tool::kScissors, .slot = {.mode = D, .index = 6, .size = SizeList::Hide}, .cursor = 15,
     .actions = {RubberBandPress, RubberBandTo, ReleaseGuard::None, ScissorsRelease}},
    {.id = tool::kFloatingImage, .cursor = 20,
     .actions = {PressAt<StartFloat>, FloatDrag, ReleaseGuard::None, AtPoint<DropFloat>}},
    {.id = tool::kEllipse, .slot = {.mode = S, .index = 0, .size = SizeList::Show},
     .actions = Shape<DrawEllipseShape>(Area)},
    {.id = tool::kRectangle, .slot = {.mode = S, .index = 1, .size = SizeList::Show},
     .actions = Shape<DrawRectangleShape>(Area)},
    {.id = tool::kRoundRect, .slot = {.mode = S, .index = 2, .size = SizeList::Show},
     .actions = Shape<DrawRoundRectShape>(Area)},
    {.id = tool::kDiamond, .slot = {.mode = S, .index = 3, .size = SizeList::Show},
     .actions = Shape<DrawDiamondShape>(Area)},
    {.id = tool::kOctagon, .slot = {.mode = S, .index = 4, .size = SizeList::Show},
     .actions = Shape<DrawOctagonShape>(Area)},
    {.id = tool::kEllipseBorder, .slot = kBorderSlot, .actions = Shape<DrawEllipseBorder>(Area)},
    {.id = tool::kRectangleBorder, .slot = kBorderSlot, .actions = Shape<DrawRectangleBorder>(Area)},
    {.id = tool::kRoundRectBorder, .slot = kBorderSlot, .actions = Shape<DrawRoundRectBorder>(Area)},
    {.id = tool::kRoundBullet, .slot = Bullet(6), .actions = Shape<DrawRoundBullet>(Area)},
    {.id = tool::kSquareBullet, .slot = Bullet(7), .actions = Shape<DrawSquareBullet>(Area)},
    {.id = tool::kRoundedBullet, .slot = Bullet(8), .actions = Shape<DrawRoundedBullet>(Area)},
    {.id = tool::kStandardText, .slot = {.mode = T, .index = 0, .size = SizeList::Show}, .cursor = 9,
     .actions = {StandardTextPress}},
    {.id = tool::kShadowText, .slot = {.mode = T, .index = 1, .modifier = M::TextDirection},
     .actions = BoxTextEffect<Shadow>()},
    {.id = tool::kExplodingText, .slot = {.mode = T, .index = 2, .modifier = M::ExplodeDir},
     .actions = BoxTextEffect<Exploding>()},
    {.id = tool::kRotatedText, .slot = {.mode = T, .index = 3, .size = SizeList::Show}, .cursor = 9,
     .actions = {nullptr, nullptr, ReleaseGuard::None, RotatedTextRelease}},
    {.id = tool::kExtrudedText, .slot = {.mode = T, .index = 4, .modifier = M::TextDirection},
     .actions = BoxTextEffect<Extruded>()},
    {.id = tool::kVerticalText, .slot = {.mode = T, .index = 5, .size = SizeList::Show}, .cursor = 9,
     .actions = {nullptr, nullptr, ReleaseGuard::None, VerticalTextRelease}},
    // Its actions are merge/'s, handed in through CanvasHooks::toolsAbove.
    {.id = tool::kField, .slot = {.mode = T, .index = 6, .size = SizeList::Show}},
};

// One action is enough to count as doing something, as with the dropper's press or the vertical
// text's release. The guard is not looked at.
bool DoesNothing(const ToolActions& a) { return !a.press && !a.drag && !a.release; }

}  // namespace

// The result points into the constant table, so it stays valid for the whole run; an unknown id
// gives null.
const ToolRow* FindTool(int id) {
  for (const ToolRow& row : kTools)
    if (row.id == id) return &row;
  return nullptr;
}

// Slot mode 0 marks a tool that is not in the palette, such as the floating image, and never
// matches, even if 0 is asked for. Where tools share a slot the first row wins: index 5 of the
// shapes gives the ellipse border whatever BorderShape holds, so the caller has to follow
// toolFrom.
const ToolRow* FindToolInSlot(int mode, int index) {
  for (const ToolRow& row : kTools)
    if (row.slot.mode != 0 && row.slot.mode == mode && row.slot.index == index) return &row;
  return nullptr;
}

// The table goes first, so a hook cannot replace the actions of a tool that has its own. An id
// without a row gives null before the hooks are tried, so a tool added through toolsAbove needs a
// row here too. The result may point into toolsAbove and must not outlive it.
const ToolActions* FindToolActions(const CanvasHooks& hooks, int tool) {
  const ToolRow* row = FindTool(tool);
  if (!row) return nullptr;
  if (!DoesNothing(row->actions)) return &row->actions;
  for (const ToolActionsOf& above : hooks.toolsAbove)
    if (above.id == tool && !DoesNothing(above.actions)) return &above.actions;
  return nullptr;
}

// From a start at 10,20, a release at 110,70 passes every guard, one at 10,70 passes Line but not
// Area, and one at 10,20 passes only None.
bool ReleasePasses(ReleaseGuard guard, int startX, int startY, int x, int y) {
  switch (guard) {
    case ReleaseGuard::None:
      return true;
    case ReleaseGuard::Area:
      // Both coordinates must differ, since a box without width or height has no area.
      return x != startX && y != startY;
    case ReleaseGuard::Line:
      // One differing coordinate is enough, so horizontal and vertical lines pass.
      return x != startX || y != startY;
  }
  // Reached only by a value that matches no case above, which does not pass.
  return false;
}

}  // namespace vellix
