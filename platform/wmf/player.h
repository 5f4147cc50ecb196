#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/codecs/picture.h"
#include "platform/gdi/dc.h"
#include "platform/wmf/metafile.h"

namespace wmf {

struct PlayOptions {
  // Each bitmap in a record is refused above these sizes.
  codecs::PictureLimits bitmapLimits;
  // Pixels all of a playback's bitmaps may decode to together, so a small
  // file cannot make the player decode the same huge bitmap again and again.
  std::int64_t maxBitmapPixels = std::int64_t{256} << 20;
};

// What a playback did. Records that are malformed (too short for what they
// say, objects that do not exist, bitmaps that do not decode) are skipped;
// the first such problem is described for the user.
struct PlayResult {
  std::size_t played = 0;
  std::size_t skipped = 0;
  std::string firstProblem;
};

// Plays the metafile onto `dc`, its frame stretched into `dest` (device
// coordinates), as a picture object draws a metafile into a rectangle. The
// records start from GDI's default drawing state; the context's own state
// (pen, brush, font, modes, clip region, current position) is put back
// afterwards, and its clip region also limits the drawing.
PlayResult PlayMetafile(const Metafile& metafile, gdi::DeviceContext& dc, const gdi::Rect& dest,
                        const PlayOptions& options = {});

}  // namespace wmf
