#pragma once
#include <QColorDialog>

#include "canvas/color_swatch.h"
#include "canvas/tool_palette.h"
#include "platform/gdi/color.h"

namespace vellix {

// Makes the colour dialog the swatches use: the full dialog, custom colours
// shown, solid colours only (no alpha).
void PrepareColorDialog(QColorDialog& dialog);

// A press on a colour swatch (onPrimarySwatchPressed for PrimaryColor,
// onSecondarySwatchPressed for SecondaryColor): the colour dialog opens on `color`;
// confirmed, `color` takes its choice, cancelled it stays. The swatch, the
// canvas and the fill panel are refreshed either way.
void ChooseSwatchColor(ToolPalette& p, QColorDialog& dialog, ColorSwatch& swatch,
                       gdi::Color& color);

// TColor and Qt colours.
QColor ToQColor(gdi::Color color);
gdi::Color FromQColor(const QColor& color);

}  // namespace vellix
