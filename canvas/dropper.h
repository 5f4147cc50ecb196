#pragma once
#include <QtCore/qnamespace.h>

#include <functional>

#include "platform/gdi/color.h"

namespace vellix {

struct EditorState;
struct ToolPalette;
class ColorSwatch;

// Which colour the dropper sets: the primary one for the left button, the
// secondary one for the others.
enum class PickTarget { Primary, Secondary };
PickTarget PickTargetFor(Qt::MouseButton button);

// The parts of the window a pick refreshes; any may be left empty (tests).
struct DropperHooks {
  std::function<void(PickTarget, gdi::Color)> paintSwatch;  // primarySwatch or secondarySwatch
  std::function<void(int fill)> showFillSwatch;             // the fill panel
  std::function<void()> showDrawingList;                    // FillToolList (Drawing)
};

// The main window's hooks: the swatches primarySwatch and secondarySwatch, the palette's
// fill panel and its Drawing list.
DropperHooks MakeDropperHooks(ToolPalette& palette, ColorSwatch& shape1, ColorSwatch& shape2);

// The dropper (tool 10) at (x, y): the canvas pixel's colour becomes the
// primary or secondary colour and its swatch; after pending messages the
// canvas comes back from the snapshot, the fill panel shows the new colours
// and the palette is back on the Drawing list with the pencil chosen.
void PickColor(EditorState& state, int x, int y, PickTarget which, const DropperHooks& hooks);

}  // namespace vellix
