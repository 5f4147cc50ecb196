/*
 * Stores text and filled rectangles, each with its current page, in lists of their own; unlike
 * DrawImage they add nothing to calls_, and both throw outside a job.
 */
#include "platform/ui/error.h"
#include "platform/ui/printer.h"

namespace platform {

void RecordingPrinter::DrawText(const std::string& text, const PrintFont& font, int x, int y, int w,
                                int h, TextAlign align) {
  if (!printing_) throw Error("Printer is not currently printing");
  texts_.push_back({pages_, text, font, x, y, w, h, align});
}

void RecordingPrinter::FillRect(int x, int y, int w, int h, gdi::Color color) {
  if (!printing_) throw Error("Printer is not currently printing");
  rects_.push_back({pages_, x, y, w, h, color});
}

}  // namespace platform
