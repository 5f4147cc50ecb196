#pragma once
#include <string_view>

namespace vellix {

// Whether a file name matches a mask such as "*.bmp" or "*.jpg;*.gif;*.bmp",
// without regard to letter case, as file masks match on Windows: '*' stands
// for any run of characters, '?' for one, ';' separates alternatives, and
// "*.*" matches every name, with or without a dot.
bool MatchesMask(std::string_view name, std::string_view mask);

}  // namespace vellix
