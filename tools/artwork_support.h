#pragma once
// Shared by the artwork generators: text in the program's default face, and
// writing a picture with a message on failure.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/codecs/bmp.h"
#include "platform/gdi/dc.h"

namespace artwork {

// Text in Arial, `height` pixels high, transparent, with its top at y and
// aligned about x as `align` says (centred unless told).
inline void Text(gdi::DeviceContext& dc, int x, int y, const char* text, int height, int weight,
                 gdi::Color color, unsigned align = gdi::kTaCenter) {
  gdi::LogFont font;
  font.height = -height;
  font.weight = weight;
  font.faceName = "Arial";
  dc.SelectFont(font);
  dc.SetBkMode(gdi::BkMode::Transparent);
  dc.SetTextColor(color);
  dc.SetTextAlign(align | gdi::kTaTop);
  dc.TextOut(x, y, text);
}

// Writes folder/name; on failure says why on standard error, after `program`.
inline bool Write(const char* program, const std::filesystem::path& folder, const char* name,
                  const gdi::Bitmap& bitmap) {
  std::string error;
  if (codecs::WriteBmpFile((folder / name).string(), bitmap, error)) return true;
  std::fprintf(stderr, "%s: %s\n", program, error.c_str());
  return false;
}

}  // namespace artwork
