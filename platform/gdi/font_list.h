#pragma once
#include <string>
#include <vector>

namespace gdi {

// The families of all scalable fonts fontconfig knows, sorted by name without
// regard to case: the screen fonts the program offers. Arial, Times New Roman
// and Courier New are listed too where fontconfig maps them to a
// metric-compatible family, so the default face "Arial" can be selected.
std::vector<std::string> FontFamilies();

}  // namespace gdi
