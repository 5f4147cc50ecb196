#pragma once
#include <QFont>
#include <string_view>

namespace platform {

// Whether the text is printable ASCII only: no marks, no right-to-left
// letters, nothing a shaper could turn into other glyphs by itself.
bool PlainAscii(std::string_view text);

// Whether the font's glyph substitutions (its GSUB table) hold a feature a
// shaper applies by default that joins letters or puts other forms in
// their place (ligatures, contextual forms). Text in a font that joins
// none, with kerning off, is as wide as its characters' advances added up
// and its glyphs are those of its characters. A table that does not read
// counts as joining.
bool JoinsLetters(const QFont& font);

}  // namespace platform
