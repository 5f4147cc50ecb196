#pragma once
#include <string>

#include "editor/label_template.h"

namespace vellix {

// The template in use as the status bar shows it:
// "5160 Address Labels, 2.625 x 1 in, 30 a sheet".
std::string TemplateStatusText(const LabelTemplate& t);

}  // namespace vellix
