/*
 * Reads a colour off the canvas into the editor state, then tells the window through optional
 * hooks. A pick ends by choosing the pencil, so the dropper serves for one press only.
 */
#include "canvas/dropper.h"

#include "canvas/color_swatch.h"
#include "canvas/tool_palette.h"
#include "editor/canvas_snapshot.h"
#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "editor/tool_ids.h"
#include "platform/ui/modal.h"
#include "templates/label_canvas.h"

namespace vellix {

PickTarget PickTargetFor(Qt::MouseButton button) {
  return button == Qt::LeftButton ? PickTarget::Primary : PickTarget::Secondary;
}

DropperHooks MakeDropperHooks(ToolPalette& palette, ColorSwatch& shape1, ColorSwatch& shape2) {
  // The lambdas capture by reference, so the palette and both swatches must outlive the returned
  // hooks.
  return {
      [&shape1, &shape2](PickTarget which, gdi::Color c) {
        (which == PickTarget::Primary ? shape1 : shape2).setBrushColor(c);
      },
      [&palette](int fill) {
        if (palette.bar.showFillSwatch) palette.bar.showFillSwatch(fill);
      },
      [&palette] { FillToolList(palette, palette::kDrawing); },
  };
}

void PickColor(EditorState& state, int x, int y, PickTarget which, const DropperHooks& hooks) {
  gdi::Color picked = 0;
  {
    // The inner block ends the canvas DC before messages are processed and the snapshot is written
    // back.
    CanvasDC dc(state.CanvasWindow);
    picked = dc->GetPixel(x, y);
  }
  (which == PickTarget::Primary ? state.PrimaryColor : state.SecondaryColor) = picked;
  if (hooks.paintSwatch) hooks.paintSwatch(which, picked);

  platform::ProcessMessages();
  state.Snapshot.restore(state.CanvasWindow);
  if (hooks.showFillSwatch) hooks.showFillSwatch(state.FillStyle);

  state.CurrentTool = tool::kPencil;
  if (hooks.showDrawingList) hooks.showDrawingList();
}

}  // namespace vellix
