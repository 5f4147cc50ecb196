#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace files {

// Qt's PDF writer gives every page a box of whole points ("/MediaBox [0 0 W
// H]") and draws the page's content from its top edge at H. This rewrites
// each such box to an exact size of width x height points, its top edge
// kept at H (the box then starts at H - height, not 0), so the labels stay
// where the content puts them, measured from the paper's top-left corner.
// The cross-reference table and its start are moved to match. Nothing when
// the file is not laid out as that writer lays it out (no box, or a table
// that does not read); the caller then keeps the file as it was.
std::optional<std::string> WithExactPageBoxes(std::string_view pdf, double widthPoints,
                                              double heightPoints);

}  // namespace files
