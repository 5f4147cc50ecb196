#pragma once
#include <span>

#include "editor/canvas_state.h"
#include "platform/gdi/dc.h"
#include "shapes/shape_state.h"

namespace vellix {

struct EditorState;

// The XOR rubber band: a one-pixel outline in PreviewInk, drawn with
// R2_XORPEN so that drawing it again removes it. Each step draws the outline
// from DragStart to DragLast again, which removes the last one, then the one
// to the pointer.

// Draws the outline of a figure whose box runs from a (the anchor) to c with
// the pen and brush selected in dc.
using OutlineFn = void (*)(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c);

// The rubber-band step every renderer takes first: XOR, a one-pixel
// PreviewInk pen and a hollow brush, then the outline from DragStart to
// DragLast, which removes the one the previous call drew. The XOR mode, pen
// and brush stay selected.
void EraseLastOutline(gdi::DeviceContext& dc, OutlineFn outline, const CanvasState& canvas);

// The whole Preview stage on the canvas: the rubber-band step, then the
// outline from DragStart to `to`, back to copy-pen.
void PreviewOutline(EditorState& state, OutlineFn outline, gdi::Point to);

// The band of the scissors and the text effects, a frame: the step to
// (x, y); SelectionRect becomes (DragStart.x, DragStart.y, x, y). On a press
// DragLast is DragStart and the two frames cancel.
void RubberBand(EditorState& state, int x, int y);

// Draws the frame of SelectionRect once, which removes the last band.
void EraseRubberBand(EditorState& state);

// Outlines shared by the renderers.
void SegmentOutline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c);
void RectangleOutline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c);
void EllipseOutline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c);
// Four line segments along the box's edges.
void FrameOutline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point c);

// Separate line segments from each point to the next and from the last back
// to the first.
void ClosedSegments(gdi::DeviceContext& dc, std::span<const gdi::Point> points);

}  // namespace vellix
