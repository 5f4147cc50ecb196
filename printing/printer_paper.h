#pragma once
#include "editor/label_template.h"
#include "platform/ui/printer.h"

namespace vellix {

// What a printer is asked for: the paper a sheet is made for and, when that
// page is one label (a single label on a paper of the label's size, as a
// label printer's products are), the product's part number, whose media a
// label printer prefers.
platform::PaperRequest PrinterPaperRequest(const LabelTemplate& t, const platform::PaperSize& paper);

// Whether the page is one label: one column, one row, the paper the label's
// size (either way round, within kPaperFitInches).
bool OneLabelPage(const LabelTemplate& t, const platform::PaperSize& paper);

// The product's part number: a database product's number after its brand
// ("DYMO-30376" gives "30376"), else the whole number.
std::string PartNumberOf(const LabelTemplate& t);

}  // namespace vellix
