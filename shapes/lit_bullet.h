#pragma once
#include <array>

#include "editor/canvas_state.h"
#include "platform/gdi/color.h"
#include "platform/gdi/geometry.h"

namespace vellix {

struct EditorState;

enum class BulletKind { Ellipse = 1, Rectangle = 2, RoundedRectangle = 3 };

// The lit bullets of the "Shapes" list: rubber-band outline on Preview, the
// shaded button of ten rings in PrimaryColor lit from LightDirection on Final.
void DrawRoundBullet(EditorState& state, int x, int y, ShapeStage stage);    // tool 44
void DrawSquareBullet(EditorState& state, int x, int y, ShapeStage stage);   // tool 45
void DrawRoundedBullet(EditorState& state, int x, int y, ShapeStage stage);  // tool 46

// Ten nested rings around (cx, cy), each lighter and smaller than the one
// before, crowding towards the light direction (2..9), on the canvas window.
void DrawLitBullet(EditorState& state, int cx, int cy, int halfWidth, int halfHeight, BulletKind kind,
                   int direction, gdi::Color colour);

// Ring i's colour: each channel raised by 10 i, capped at 255.
std::array<gdi::Color, 10> BulletRingColors(gdi::Color colour);
// Ring i's box (left, top, right, bottom as the primitive takes them).
std::array<gdi::Rect, 10> BulletRingBoxes(int cx, int cy, int halfWidth, int halfHeight,
                                          int direction);

}  // namespace vellix
