#pragma once
#include <string>
#include <vector>

namespace gdi {

// The families of all scalable fonts fontconfig knows, sorted by name without
// regard to case: the screen fonts the program offers. Arial, Times New Roman
// and Courier New are listed too where fontconfig maps them to a
// metric-compatible family, so the default face "Arial" can be selected.
std::vector<std::string> FontFamilies();

// Whether a family draws the Latin letters as such: false for a symbol font
// (Greek letters or dingbats in the letters' places), whose name would show
// as pictures in its own face. A family fontconfig does not know counts as
// Latin, since the fallback face draws it.
bool FamilyHasLatinLetters(const std::string& family);

}  // namespace gdi
