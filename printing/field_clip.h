#pragma once
#include <optional>
#include <vector>

#include "editor/label_template.h"
#include "platform/ui/printer.h"
#include "printing/field_printing.h"
#include "printing/sheet_printing.h"

namespace vellix {

// The clip that keeps a label's fields (text, bars) inside its shape when
// it is an ellipse or a disc: the ellipse, or the ring cut to the label's
// sides, over the placement; none for the other shapes, whose picture is
// cut to them already.
std::optional<platform::EllipseClip> FieldClip(const LabelTemplate& t, const Placement& p);

// Draws a label's fields over its placement, clipped as FieldClip says.
void DrawFieldsInShape(platform::Printer& printer, const LabelFieldPrinter& fields,
                       const std::vector<FieldDrawing>& drawn, const LabelTemplate& t, const Placement& p);

}  // namespace vellix
