#pragma once
#include "platform/gdi/color.h"

namespace vellix {

struct EditorState;

// The text effects: TextBuffer drawn once, straight on the canvas, in
// TextFont with PrimaryColor and SecondaryColor. Each does nothing when
// TextBuffer is empty. Box effects take the two corners of the dragged box;
// only its width and one horizontal edge matter.

// Width of TextBuffer in FontFace at character height h, plain style.
int MeasureTextWidth(EditorState& state, int h);

// The character height (pixels) at which TextBuffer fills width W: a binary
// search over point sizes 2..152 that stops when the span falls below
// `stop` (3 or 2); the result is the height of the last probe.
int FitTextToWidth(EditorState& state, int W, int stop);

// Channel by channel from `from` towards `to` in `steps` equal integer steps;
// step k of them. No steps (steps <= 0) keeps `from`.
gdi::Color RampColor(gdi::Color from, gdi::Color to, int k, int steps);

// Shadow in SecondaryColor offset by h / 10 in direction dir (2..7), face
// in PrimaryColor at the box's top-left.
void DrawShadowText(EditorState& state, int x1, int y1, int x2, int y2, int dir);

// h / 3 + 1 layers ramping from SecondaryColor, trailing away from the face
// in direction dir (2..7), then the face in PrimaryColor.
void DrawExtrudedText(EditorState& state, int x1, int y1, int x2, int y2, int dir);

// Copies growing from height h - W / 8 to h, one pixel further up (or down,
// per ExplodeDirection) each, centred on the box, standing on its bottom
// edge; then the text in PrimaryColor.
void DrawExplodingText(EditorState& state, int x1, int y1, int x2, int y2);

// TextBuffer in `colour`, cell height `height`, centred on x with its
// baseline at y.
void DrawExplodeLayer(EditorState& state, int x, int y, int height, gdi::Color colour);

// TextBuffer turned RotationAngle degrees counter-clockwise about (x, y),
// centred on it, baseline through it.
void DrawRotatedText(EditorState& state, int x, int y);

// TextBuffer as a column of single characters centred on (x, y).
void DrawVerticalText(EditorState& state, int x, int y);

}  // namespace vellix
