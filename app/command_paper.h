#pragma once
#include <optional>
#include <string>

#include "printing/paper_choice.h"

namespace vellix {

// `vellix print --paper auto|letter|a4|legal|a5|a3|WxHmm`: auto (the default)
// leaves the paper to each sheet (PaperForSheet); a name or a size is the
// paper for the job, on a PDF as on a printer.

// What --paper's value means: nothing for auto, else the paper; false when
// it is none of the above.
bool ParsePaperOption(const std::string& value, std::optional<PaperSize>& paper);

// The values it takes, for messages and the help text.
inline constexpr const char* kPaperOptionValues =
    "auto, letter, a4, legal, a5, a3 or WxHmm (each side 1 to 5000 mm)";

}  // namespace vellix
