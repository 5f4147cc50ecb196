#pragma once
#include <functional>
#include <istream>
#include <string>

#include "platform/gdi/bitmap.h"

namespace gdireplay {

// Replays a drawing-case file (one operation a line, `case NAME W H` ... `end`)
// with our raster layer and hands each finished picture to `onCase`.
// Returns false and sets `error` (with the line number) on a malformed line.
using CaseSink = std::function<void(const std::string& name, const gdi::Bitmap& picture)>;
bool ReplayCases(std::istream& in, const CaseSink& onCase, std::string& error);

}  // namespace gdireplay
