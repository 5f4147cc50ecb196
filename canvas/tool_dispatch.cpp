#include "canvas/tool_dispatch.h"

#include <functional>
#include <type_traits>

#include "canvas/eraser.h"
#include "canvas/field_tool.h"
#include "canvas/float_image.h"
#include "canvas/flood_fill.h"
#include "canvas/marquee.h"
#include "canvas/pencil.h"
#include "canvas/rubber_band.h"
#include "canvas/spray.h"
#include "canvas/tool_cursor.h"
#include "editor/canvas_snapshot.h"
#include "editor/canvas_state.h"
#include "editor/editor_state.h"
#include "editor/tool_ids.h"
#include "shapes/border_draw.h"
#include "shapes/line3d.h"
#include "shapes/lit_bullet.h"
#include "shapes/shape_render.h"
#include "templates/label_canvas.h"
#include "text/text_effects.h"
#include "text/text_entry.h"

namespace vellix {
namespace {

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

void DropperPress(CanvasContext& c, Qt::MouseButton button, int x, int y) {
  PickColor(c.state, x, y, PickTargetFor(button), c.hooks.dropper);
}

void FloatDrag(CanvasContext& c, int x, int y) {
  MoveFloat(c.state, x, y, c.canvas.DragLast.x, c.canvas.DragLast.y);
}

// --- drag-drawn shapes: Preview on press and drag, Final on release ---

// The diamond and the octagon keep their vertices for the fills; the other
// renderers take the gesture alone.
using PolygonRenderer = void (*)(const CanvasState&, ShapePolygon&, int x, int y, ShapeStage stage);

template <auto Draw>
void Render(CanvasContext& c, int x, int y, ShapeStage stage) {
  if constexpr (std::is_same_v<decltype(Draw), PolygonRenderer>)
    Draw(c.canvas, c.canvas.Polygon, x, y, stage);
  else
    Draw(c.canvas, x, y, stage);
}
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
constexpr ToolActions Shape(int tool, ReleaseGuard guard) {
  return {tool, PreviewPress<Draw>, Preview<Draw>, guard, Final<Draw>};
}

// --- the rubber band: scissors and the box text effects ---

void RubberBandTo(CanvasContext& c, int x, int y) { RubberBand(c.state, x, y); }
void RubberBandPress(CanvasContext& c, Qt::MouseButton, int x, int y) { RubberBandTo(c, x, y); }

// The snapshot is taken whatever the area, so the marquee never gets into
// it; only a selection with an area is marked.
void ScissorsRelease(CanvasContext& c, int x, int y) {
  EraseRubberBand(c.state);
  SaveCanvas(c.state);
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
  DialogOverCanvas over(c.state, PendingEvents::Leave, c.hooks.repaintCanvasPanel);
  ResetCursor();
  Run(dialog);
}

void AskForText(CanvasContext& c) {
  c.state.DialogMode = 0;
  AskAround(c, c.hooks.showTextInput);
}

// The box effects ask for their text once a box is dragged. The band goes
// whatever the box, so a release that spans no area leaves none behind.
template <void (*Effect)(CanvasContext&, int x, int y)>
void TextEffectRelease(CanvasContext& c, int x, int y) {
  EraseRubberBand(c.state);
  if (!ReleasePasses(ReleaseGuard::Area, c.canvas.DragStart.x, c.canvas.DragStart.y, x, y)) return;
  AskForText(c);
  Effect(c, x, y);
}

void Shadow(CanvasContext& c, int x, int y) {
  const gdi::Point s = c.canvas.DragStart;
  DrawShadowText(c.state, s.x, s.y, x, y, c.state.TextEffectDirection);
}
void Exploding(CanvasContext& c, int x, int y) {
  DrawExplodingText(c.state, c.canvas.DragStart.x, c.canvas.DragStart.y, x, y);
}
void Extruded(CanvasContext& c, int x, int y) {
  const gdi::Point s = c.canvas.DragStart;
  DrawExtrudedText(c.state, s.x, s.y, x, y, c.state.TextEffectDirection);
}

void RotatedTextRelease(CanvasContext& c, int x, int y) {
  AskAround(c, c.hooks.showRotator);
  DrawRotatedText(c.state, x, y);
}

void VerticalTextRelease(CanvasContext& c, int x, int y) {
  AskForText(c);
  DrawVerticalText(c.state, x, y);
}

template <void (*Effect)(CanvasContext&, int x, int y)>
constexpr ToolActions BoxTextEffect(int tool) {
  return {tool, RubberBandPress, RubberBandTo, ReleaseGuard::None, TextEffectRelease<Effect>};
}

// Every tool that acts on the canvas; any other id (0, no tool, among them)
// does nothing there.
constexpr ToolActions kToolActions[] = {
    {tool::kPencil, PressAt<PencilPress>, AtPoint<PencilDrag>},
    {tool::kEraser, PressAt<EraseAt>, AtPoint<EraseAt>},
    {tool::kDropper, DropperPress},
    {tool::kFloodFill, PressAt<FloodFillAt>},
    {tool::kSpray, PressAt<SprayAt>, AtPoint<SprayAt>},
    {tool::kFloatingImage, PressAt<StartFloat>, FloatDrag, ReleaseGuard::None, AtPoint<DropFloat>},
    Shape<DrawPlainLine>(tool::kPlainLine, ReleaseGuard::Line),
    Shape<Draw3DLine>(tool::k3DLine, ReleaseGuard::Line),
    {tool::kScissors, RubberBandPress, RubberBandTo, ReleaseGuard::None, ScissorsRelease},
    Shape<DrawEllipseShape>(tool::kEllipse, ReleaseGuard::Area),
    Shape<DrawRectangleShape>(tool::kRectangle, ReleaseGuard::Area),
    Shape<DrawRoundRectShape>(tool::kRoundRect, ReleaseGuard::Area),
    Shape<DrawDiamondShape>(tool::kDiamond, ReleaseGuard::Area),
    Shape<DrawOctagonShape>(tool::kOctagon, ReleaseGuard::Area),
    Shape<DrawEllipseBorder>(tool::kEllipseBorder, ReleaseGuard::Area),
    Shape<DrawRectangleBorder>(tool::kRectangleBorder, ReleaseGuard::Area),
    Shape<DrawRoundRectBorder>(tool::kRoundRectBorder, ReleaseGuard::Area),
    Shape<DrawRoundBullet>(tool::kRoundBullet, ReleaseGuard::Area),
    Shape<DrawSquareBullet>(tool::kSquareBullet, ReleaseGuard::Area),
    Shape<DrawRoundedBullet>(tool::kRoundedBullet, ReleaseGuard::Area),
    {tool::kStandardText, StandardTextPress},
    BoxTextEffect<Shadow>(tool::kShadowText),
    BoxTextEffect<Exploding>(tool::kExplodingText),
    BoxTextEffect<Extruded>(tool::kExtrudedText),
    {tool::kRotatedText, nullptr, nullptr, ReleaseGuard::None, RotatedTextRelease},
    {tool::kVerticalText, nullptr, nullptr, ReleaseGuard::None, VerticalTextRelease},
    {tool::kField, FieldPress, FieldDrag, ReleaseGuard::None, FieldRelease},
};

}  // namespace

const ToolActions* FindToolActions(int tool) {
  for (const ToolActions& a : kToolActions)
    if (a.tool == tool) return &a;
  return nullptr;
}

bool ReleasePasses(ReleaseGuard guard, int startX, int startY, int x, int y) {
  switch (guard) {
    case ReleaseGuard::None:
      return true;
    case ReleaseGuard::Area:
      return x != startX && y != startY;
    case ReleaseGuard::Line:
      return x != startX || y != startY;
  }
  return false;
}

}  // namespace vellix
