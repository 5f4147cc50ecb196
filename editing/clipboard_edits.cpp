/*
 * Moves pictures between the canvas and the desktop clipboard. Copy and Cut share CopyArea, which
 * hands back the copied rectangle so that Cut can whiten the same pixels. Both pastes check the
 * clipboard's picture, save a snapshot and turn the picture into the floating image through
 * PrepareFloat.
 */
#include "editing/clipboard_edits.h"

#include <optional>

#include "canvas/float_image.h"
#include "canvas/marquee.h"
#include "editing/selection_area.h"
#include "editor/canvas_snapshot.h"
#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/cursor.h"
#include "platform/ui/message_box.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

constexpr const char* kUnreadablePicture =
    "The picture on the clipboard is too large or cannot be read, so it cannot be pasted.";

// Copy and Cut: the area leaves the canvas for the clipboard; it returns the
// area copied (empty when there was nothing to copy).
gdi::Rect CopyArea(EditorState& state) {
  // Must come before the copy, or the marquee's outline would be copied with the pixels.
  TakeOffMarquee(state);
  const gdi::Rect area = SelectedArea(state);
  if (!area.empty()) platform::TheClipboard().setImage(CopyCanvasArea(state, area));
  return area;
}

void Paste(EditorState& state, bool transparent) {
  platform::Clipboard& clipboard = platform::TheClipboard();
  if (!clipboard.hasImage()) return;
  const std::optional<gdi::Bitmap> picture = clipboard.image();
  // Checked before the canvas or the snapshot is touched, so a failed paste changes neither.
  if (!picture || picture->empty()) {
    platform::MessageBox(platform::MessageKind::Warning, kUnreadablePicture);
    return;
  }
  DismissMarquee(state);  // no marquee in the snapshot
  // PrepareFloat keeps the tool in ToolBeforeFloat.
  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  BuildPasteFloat(state, *picture, transparent);
  state.MarqueeShown = false;
}

}  // namespace

void CopyCommand(EditorState& state) { CopyArea(state); }

void CutCommand(EditorState& state) {
  const gdi::Rect area = CopyArea(state);
  if (area.empty()) return;
  CanvasDC dc(state.CanvasWindow);
  // The pen draws the rectangle's outline, so it has to be white as well as the brush.
  dc->SelectPen(gdi::Pen::Solid(1, gdi::kWhite));
  dc->SelectBrush(gdi::Brush::Solid(gdi::kWhite));
  dc->Rectangle(area.left, area.top, area.right, area.bottom);
}

void PasteCommand(EditorState& state) { Paste(state, false); }

void PasteTransparentCommand(EditorState& state) { Paste(state, true); }

void BuildPasteFloat(EditorState& state, const gdi::Bitmap& picture, bool transparent) {
  platform::SetWaitCursor();
  if (!transparent) {
    PrepareFloat(state, picture);
    return;
  }
  // Needs a picture with at least one pixel; Paste has already turned empty ones away.
  const gdi::Color seeThrough = picture.at(0, 0);
  gdi::Bitmap colour = picture;
  gdi::Bitmap mask(picture.width(), picture.height(), gdi::kBlack);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.at(x, y) == seeThrough) {
        // For a row of white, red, white the colour half becomes black, red, black and the mask
        // white, black, white.
        colour.set(x, y, gdi::kBlack);
        mask.set(x, y, gdi::kWhite);
      }
  PrepareFloat(state, colour, mask);
}

}  // namespace vellix
