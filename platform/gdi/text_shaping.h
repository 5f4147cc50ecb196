#pragma once
// Text in the order it is shown: right-to-left runs turned round and their
// letters joined, under the raster text layer.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace gdi {

// Keys at or above this name a glyph of the face by its index (shaped text);
// keys below it are code points.
constexpr char32_t kGlyphKey = 0x40000000;

// Whether the text holds a right-to-left character (Hebrew, Arabic, ...).
bool HasRightToLeft(std::u32string_view text);

// The direction of the paragraph a line of text is laid out in: TextOut's
// is left to right unless right-to-left reading is asked for.
enum class Paragraph { LeftToRight, RightToLeft };

// The text as keys in display order, left to right. Text with a
// right-to-left character goes through the bidirectional algorithm on a
// paragraph of the given direction: each right-to-left run is shaped by the
// face's rules (Arabic letters joined, brackets mirrored) into glyph keys in
// visual order, the runs are put in visual order, and the left-to-right runs
// keep their code points. Other text comes back as it is.
std::u32string DisplayOrder(std::u32string text, FT_Face face,
                            Paragraph paragraph = Paragraph::LeftToRight);

}  // namespace gdi
