#pragma once
#include <QIcon>
#include <functional>

#include "platform/gdi/bitmap.h"

namespace vellix {

struct EditorState;
class ColorSwatch;

// The tool bar's two small buttons under the colour swatches: they lighten
// or darken the colours later drawing uses (or, with the texture fill
// chosen, the texture), never the canvas.

// The tool-bar parts the buttons refresh.
struct ShadeButtonView {
  ColorSwatch& primarySwatch;                       // PrimaryColor's swatch
  ColorSwatch& secondarySwatch;                       // SecondaryColor's swatch
  std::function<void(int fill)> showFillSwatch = {};  // paints the fill panel for a fill
};

// onLightenButtonClicked and onDarkenButtonClicked: the marquee is dismissed (its
// edits kept) and an open text entry drawn; then one step of 10 on every
// pixel of TextureBitmap when FillStyle is the texture fill, else on
// PrimaryColor and SecondaryColor (components close to the end of their
// range go to 255 or 0); then the fill panel and the two swatches show the
// result.
void LightenButtonCommand(EditorState& state, ShadeButtonView& view);
void DarkenButtonCommand(EditorState& state, ShadeButtonView& view);

// The buttons' 15 x 19 pictures: a sun (lighten) and a dark moon (darken),
// with an arrow up or down. Pixels of kGlyphBackground are the button face.
inline constexpr int kShadeGlyphWidth = 15;
inline constexpr int kShadeGlyphHeight = 19;
inline constexpr gdi::Color kGlyphBackground = 0xFF00FF;
gdi::Bitmap LightenGlyph();
gdi::Bitmap DarkenGlyph();
// The same as icons, the background transparent.
QIcon LightenIcon();
QIcon DarkenIcon();

}  // namespace vellix
