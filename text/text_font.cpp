/*
 * Builds logical fonts from the point size, style buttons and face held in the editor state; the
 * sized variant scales points to pixels, then passes through the same builder as fonts of explicit
 * height.
 */
#include "text/text_font.h"

#include <cmath>

#include "editor/editor_state.h"
#include "editor/text_state.h"

namespace vellix {

int PointsToPixels(int size) {
  const float factor = static_cast<float>(kPixelsPerInch) / 72.0f;
  return static_cast<int>(std::nearbyint(static_cast<float>(size) * factor));
}

gdi::LogFont TextFont(EditorState& state, int height, int escapement) {
  const TextState& text = TextVariables(state);
  gdi::LogFont font;
  font.height = height;
  font.width = 0;
  font.escapement = escapement;
  font.orientation = escapement;
  font.weight = text.BoldDown ? 700 : 400;
  font.italic = text.ItalicDown;
  font.underline = text.UnderlineDown;
  font.strikeOut = false;
  font.faceName = state.FontFace;
  return font;
}

gdi::LogFont SizedTextFont(EditorState& state, int escapement) {
  // Size 12 becomes 16 pixels, passed as -16; size 10 becomes 13.33, passed as -13.
  return TextFont(state, -PointsToPixels(TextVariables(state).TextSize), escapement);
}

}  // namespace vellix
