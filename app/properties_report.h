#pragma once
#include <string>

#include "editor/label_template.h"
#include "templates/number_text.h"

namespace vellix {

struct EditorState;

// The text of "P&roperties...", shown in an information box: the template's
// fields, the snapshot's size in pixels and its dots per inch, lines
// separated by CR LF (none after the last). Decimal values show 15
// significant digits of the stored float (0.188 as 0.187999993562698) with
// `separator`; dots per inch are computed in double precision.
std::string PropertiesReport(const LabelTemplate& t, int bitmapWidth, int bitmapHeight,
                             char separator = RegionalDecimalSeparator());

// The report for CurrentTemplate and the snapshot's picture, then, after an empty line,
// what the product database offers, leaves out and skipped
// (ProductDatabaseReport).
std::string PropertiesReport(const EditorState& state);

}  // namespace vellix
