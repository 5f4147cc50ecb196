#pragma once
#include <string>
#include <vector>

namespace gdi {

// The families of all scalable fonts fontconfig knows, sorted by name without
// regard to case: the screen fonts the program offers.
std::vector<std::string> FontFamilies();

}  // namespace gdi
