#pragma once
#include <array>

#include "editor/canvas_state.h"
#include "editor/shape_points.h"
#include "platform/gdi/geometry.h"
#include "shapes/shape_state.h"

namespace vellix {

struct EditorState;

// The drag-drawn shapes of the "Shapes" list and the plain line. Each is
// called with the pointer position (x, y) and the stage: Preview on press and
// drag (the XOR outline follows the pointer), Final on release (the outline is
// removed and the figure drawn with ToolSize, PrimaryColor and FillStyle).
// The diamond and the octagon keep their final vertices in `polygon`, which
// the gradient and texture fills of every shape read.
void DrawRectangleShape(EditorState& state, ShapePolygon& polygon, int x, int y,
                        ShapeStage stage);  // tool 31
void DrawRoundRectShape(EditorState& state, ShapePolygon& polygon, int x, int y,
                        ShapeStage stage);  // tool 32
void DrawEllipseShape(EditorState& state, ShapePolygon& polygon, int x, int y,
                      ShapeStage stage);  // tool 33
void DrawDiamondShape(EditorState& state, ShapePolygon& polygon, int x, int y,
                      ShapeStage stage);  // tool 41
void DrawOctagonShape(EditorState& state, ShapePolygon& polygon, int x, int y,
                      ShapeStage stage);  // tool 37
void DrawPlainLine(EditorState& state, int x, int y, ShapeStage stage);  // tool 38

// Geometry of the box from the anchor a to the corner c.
std::array<gdi::Point, 4> DiamondVertices(gdi::Point a, gdi::Point c);
std::array<gdi::Point, 8> OctagonVertices(gdi::Point a, gdi::Point c);
// The round rectangle's corner ellipse: min(|dx| div 4, |dy| div 4).
int RoundRectCorner(gdi::Point a, gdi::Point c);

}  // namespace vellix
