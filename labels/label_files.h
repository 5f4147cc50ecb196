#pragma once
#include <cstdint>
#include <string>

#include "platform/gdi/bitmap.h"

namespace vellix {

struct EditorState;

// Writing the canvas to a design file and reading one back.

// The canvas window's pixels, CanvasWidth by CanvasHeight; past the client
// area they read as the panel's black border.
gdi::Bitmap CanvasPicture(EditorState& state);

// Writes the canvas to CurrentLabelFile as a 24-bit BMP, creating the user
// folder when it is missing, then says "Label " + CurrentLabelFile + "
// saved.". The design's fields are written beside it (labels/design_fields.h)
// as one pair: both files complete before either is put in place, the fields
// file last. When either cannot be written platform::Error is thrown with
// the file message and both previous files stay whole.
void WriteLabelFile(EditorState& state);

// The most pixels a design is read with. Opening stretches it over the
// canvas and printing over a label, so a larger file (up to 128 megapixels)
// comes reduced by the whole factor that fits, in a tenth of its memory.
inline constexpr std::int64_t kDesignPixels = std::int64_t{16} << 20;

// Reads a design file (reduced to kDesignPixels at most); throws
// platform::Error with the message to show when it is not a readable bitmap.
gdi::Bitmap ReadLabelFile(const std::string& path);

// A design as read, with the size its file declares (which the pixels have
// unless the file is above kDesignPixels).
struct LabelPicture {
  gdi::Bitmap pixels;
  int fileWidth = 0, fileHeight = 0;
};
LabelPicture ReadLabelPicture(const std::string& path);

// Stretches a design over the whole canvas, 0,0 to CanvasWidth,CanvasHeight,
// with the device context's default stretching mode.
void DrawLabelPicture(EditorState& state, const gdi::Bitmap& picture);

}  // namespace vellix
