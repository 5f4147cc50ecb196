/*
 * Keeps a printer's job state in memory and logs the calls accepted here as text in calls_.
 * BeginDoc opens a job and EndDoc or Abort closes it; NewPage, EndDoc and DrawImage throw Error
 * without one, while paper and orientation can change only between jobs. The checks come first, so
 * a refused call leaves no log entry and no changed state.
 */
#include <string>

#include "platform/ui/error.h"
#include "platform/ui/printer.h"

namespace platform {
namespace {

const char* NameOf(Orientation o) { return o == Orientation::Landscape ? "Landscape" : "Portrait"; }

}  // namespace

void RecordingPrinter::setOrientation(Orientation o) {
  if (printing_) throw Error("Printing in progress");
  calls_.push_back(std::string("setOrientation(") + NameOf(o) + ")");
  orientation_ = o;
  ++orientationChanges_;
}

void RecordingPrinter::setTitle(const std::string& title) {
  calls_.push_back("setTitle(" + title + ")");
  title_ = title;
}

void RecordingPrinter::setPaper(const PaperSize& paper) {
  if (printing_) throw Error("Printing in progress");
  calls_.push_back("setPaper(" + paper.name + ")");
  paper_ = paper;
}

void RecordingPrinter::BeginDoc() {
  if (printing_) throw Error("Printing in progress");
  calls_.push_back("BeginDoc");
  printing_ = true;
  ++jobs_;
  // The count starts at 1 for every job, so after BeginDoc and two NewPage calls an image is
  // stored with page 3.
  pages_ = 1;
}

void RecordingPrinter::NewPage() {
  if (!printing_) throw Error("Printer is not currently printing");
  calls_.push_back("NewPage");
  ++pages_;
}

void RecordingPrinter::EndDoc() {
  if (!printing_) throw Error("Printer is not currently printing");
  calls_.push_back("EndDoc");
  printing_ = false;
}

void RecordingPrinter::Abort() {
  // Outside a job this is a silent no-op, where EndDoc would throw.
  if (!printing_) return;
  calls_.push_back("Abort");
  printing_ = false;
}

void RecordingPrinter::DrawImage(const gdi::Bitmap& image, const gdi::Palette& /*palette*/, int x,
                                 int y, int w, int h) {
  if (!printing_) throw Error("Printer is not currently printing");
  calls_.push_back("DrawImage(" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                   std::to_string(w) + ", " + std::to_string(h) + ")");
  placements_.push_back({pages_, x, y, w, h, image});
}

}  // namespace platform
