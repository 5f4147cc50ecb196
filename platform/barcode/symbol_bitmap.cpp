/*
 * Draws a symbol measured in modules into a bitmap at a whole number of pixels to the module. The
 * bars are filled first, then each caption is converted to single-byte text, fitted to its width
 * and set on its baseline. BitmapSize and RenderBitmap raise a scale below 1 to 1 in the same way,
 * so the size one reports is the size the other draws.
 */
#include "platform/barcode/symbol_bitmap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gdi/brush.h"
#include "platform/gdi/font.h"
#include "platform/gdi/text_codepage.h"

namespace barcode {
namespace {

// The human-readable text is drawn in the program's sans-serif face.
constexpr const char* kCaptionFace = "Arial";

// Rounds a position to the nearest pixel. Bars have both edges converted, not their width, so bars
// that touch in modules also touch in pixels: at 3 pixels to the module, x 1.5 and width 1 give
// edges 5 and 8.
int Pixels(float modules, int modulePixels) {
  return static_cast<int>(std::lround(modules * static_cast<float>(modulePixels)));
}

// UTF-8 as the single-byte text the raster layer draws (Windows-1252);
// characters it lacks become '?'.
std::string SingleByteText(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    char32_t cp = lead;
    std::size_t length = 1;
    // The lead byte gives the sequence length and the top bits of the code point. For C3 A9 it
    // leaves 3, and the next byte makes (3 << 6) | 0x29 = 0xE9.
    if (lead >= 0xF0) { cp = lead & 0x07; length = 4; }
    else if (lead >= 0xE0) { cp = lead & 0x0F; length = 3; }
    else if (lead >= 0xC0) { cp = lead & 0x1F; length = 2; }
    // The test against the size keeps a sequence cut off at the end of the text from reading past
    // it.
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += length;
    char byte = '?';
    // Searches the code page backwards, from code point to byte; with no match the '?' stays.
    for (int c = 0; c < 256; ++c) {
      if (gdi::CodePointOf(static_cast<unsigned char>(c)) == cp) {
        byte = static_cast<char>(c);
        break;
      }
    }
    out += byte;
  }
  return out;
}

unsigned AlignFlags(CaptionAlign a) {
  switch (a) {
    case CaptionAlign::Left: return gdi::kTaLeft | gdi::kTaBaseline;
    case CaptionAlign::Right: return gdi::kTaRight | gdi::kTaBaseline;
    case CaptionAlign::Centre: break;
  }
  return gdi::kTaCenter | gdi::kTaBaseline;
}

}  // namespace

// Rounds up so that a fractional size keeps its last partial pixel: 10.5 modules at 3 pixels give
// 32, not 31.
gdi::Size BitmapSize(const Symbol& symbol, int modulePixels) {
  const int m = std::max(modulePixels, 1);
  return {static_cast<int>(std::ceil(symbol.width * static_cast<float>(m))),
          static_cast<int>(std::ceil(symbol.height * static_cast<float>(m)))};
}

gdi::Bitmap RenderBitmap(const Symbol& symbol, int modulePixels, gdi::Color ink) {
  const int m = std::max(modulePixels, 1);
  const gdi::Size size = BitmapSize(symbol, m);
  gdi::Bitmap picture(size.cx, size.cy, gdi::kWhite);
  gdi::DeviceContext dc(picture);
  const gdi::Brush brush = gdi::Brush::Solid(ink);
  for (const Bar& bar : symbol.bars) {
    dc.FillRect({Pixels(bar.x, m), Pixels(bar.y, m), Pixels(bar.x + bar.width, m),
                 Pixels(bar.y + bar.height, m)},
                brush);
  }
  dc.SetBkMode(gdi::BkMode::Transparent);
  dc.SetTextColor(ink);
  for (const Caption& caption : symbol.captions) {
    const std::string text = SingleByteText(caption.text);
    gdi::LogFont font;
    // By the GDI convention a negative height means the em height, which is what the caption's
    // size holds; a positive one would mean the whole cell.
    font.height = -std::max(Pixels(caption.size, m), 1);
    font.faceName = kCaptionFace;
    dc.SelectFont(font);
    // Text wider than its room gets a smaller font.
    const int room = Pixels(caption.width, m);
    const int wide = dc.GetTextExtent(text).cx;
    if (room > 0 && wide > room) {
      // Scales the height by room / wide: -20 with text 100 wide in a room of 80 becomes -16. The
      // limit of -1 matters because a height of 0 would ask GDI for its default size.
      font.height = std::min(-1, static_cast<int>(static_cast<long long>(font.height) * room / wide));
      dc.SelectFont(font);
    }
    dc.SetTextAlign(AlignFlags(caption.align));
    dc.TextOut(Pixels(caption.x, m), Pixels(caption.baseline, m), text);
  }
  return picture;
}

}  // namespace barcode
