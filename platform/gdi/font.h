#pragma once
#include <string>

namespace gdi {

// A logical font as CreateFont takes it. A negative height is the character
// (em) height in pixels, a positive one the cell height (the font's Windows
// ascent + descent), 0 a default size. Width 0 keeps the font's proportions;
// any other width is the average character width wanted. Escapement is in
// tenths of a degree: the text turns counter-clockwise about its reference
// point. Orientation is kept but, as in GDI's compatible mode, the glyphs
// always turn with the escapement. Weight 0 means regular; 600 and more is
// bold (emboldened when the family has no bold face). The face name is
// matched through fontconfig ("Arial" finds its metric twin Liberation Sans);
// a face that cannot be found falls back to the desktop's sans-serif face.
// The character set (lfCharSet, text_codepage.h) says in which code page the
// bytes of the text are, and for a non-Latin script it makes the face one
// that has its letters: a face without them gives way to the one fontconfig
// finds for the script's language.
// See font_engine.h for metrics and font_list.h for the installed families.
struct LogFont {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::string faceName = "Arial";
  int charSet = 0;  // ANSI: Windows-1252
  friend bool operator==(const LogFont&, const LogFont&) = default;
};

// Text alignment flags (SetTextAlign); combine one horizontal and one vertical.
// With kTaUpdateCp, TextOut draws at the current position instead of the
// point given and moves the position to the far end of left-aligned text (the
// near end of right-aligned text). With kTaRtlReading, text that holds a
// right-to-left character is laid out as a right-to-left paragraph.
enum TextAlign : unsigned {
  kTaLeft = 0, kTaRight = 2, kTaCenter = 6,
  kTaTop = 0, kTaBottom = 8, kTaBaseline = 24,
  kTaUpdateCp = 1,
  kTaRtlReading = 0x100,
};

}  // namespace gdi
