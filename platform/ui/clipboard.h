#pragma once
#include <memory>
#include <optional>

#include "platform/gdi/bitmap.h"

namespace platform {

// The desktop clipboard, standard bitmap format only.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual bool hasImage() const = 0;
  // The clipboard's picture; an alpha channel is composited on white.
  virtual std::optional<gdi::Bitmap> image() const = 0;
  // Puts the picture on the clipboard; an empty bitmap clears it.
  virtual void setImage(const gdi::Bitmap& image) = 0;
};

// The clipboard in force: the desktop's in the program, an in-memory one after
// UseMemoryClipboard() (tests; each call starts an empty one). A picture from
// another program larger than 16384 pixels a side or 128 megapixels is refused
// (image() gives none).
Clipboard& TheClipboard();
void UseMemoryClipboard();
void UseDesktopClipboard();

}  // namespace platform
