#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/palette.h"

namespace platform {

enum class Orientation { Portrait, Landscape };

// What sheet printing asks of the printer once the job has started.
struct PrinterCaps {
  int horzSizeMm = 0;       // printable width in millimetres
  int vertSizeMm = 0;       // printable height in millimetres
  int physicalWidth = 0;    // page width in device units
  int physicalHeight = 0;   // page height in device units
  int physicalOffsetX = 0;  // printable area's left offset in device units
  int physicalOffsetY = 0;  // printable area's top offset in device units
  // The printable size in millimetres as exactly as the printer knows it;
  // 0 when it gives only the whole millimetres above.
  double horzSizeExactMm = 0;
  double vertSizeExactMm = 0;
  // The whole page is printable (a PDF file): the page has no unprintable
  // border, so a label on the paper is never cut or squeezed.
  bool wholePage = false;
};

// A paper size, portrait (width not above height), in millimetres.
struct PaperSize {
  std::string name;  // "Letter", "A4", ... or "100 x 150 mm"
  double widthMm = 0;
  double heightMm = 0;
  friend bool operator==(const PaperSize&, const PaperSize&) = default;
};

// The printer object: one for the program's life.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual bool printing() const = 0;
  virtual Orientation orientation() const = 0;
  virtual void setOrientation(Orientation o) = 0;
  virtual void setTitle(const std::string& title) = 0;
  virtual void BeginDoc() = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  virtual PrinterCaps capabilities() const = 0;
  // Draws the whole image, its colours through the palette, stretched into the
  // rectangle (x, y, w, h) in device units relative to the printable area's
  // top-left corner; x and y may be negative.
  virtual void DrawImage(const gdi::Bitmap& image, const gdi::Palette& palette, int x, int y,
                         int w, int h) = 0;

  // The paper. A PDF's paper follows each sheet unless the user chose one
  // for the rest of the run (the set-up dialog, --paper); a printer keeps
  // its own, or the one chosen. Unknown papers have no size.
  virtual bool printsToPdf() const { return false; }
  virtual PaperSize paper() const { return {}; }
  virtual void setPaper(const PaperSize& /*paper*/) {}
  virtual std::optional<PaperSize> chosenPaper() const { return std::nullopt; }
};

// A printer for tests: it keeps every call and every image placement.
// calls() holds, in order: "setOrientation(Portrait|Landscape)" (every call),
// "setTitle(TITLE)", "setPaper(NAME)", "BeginDoc", "NewPage", "EndDoc" and
// "DrawImage(X, Y, W, H)". Pages count from 1 at BeginDoc; each placement
// keeps its page and a copy of the image. Misuse that a real printer refuses
// throws platform::Error: BeginDoc or setOrientation while printing ("Printing
// in progress"), NewPage, EndDoc or DrawImage while not ("Printer is not
// currently printing").
class RecordingPrinter : public Printer {
 public:
  struct Placement {
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;
    gdi::Bitmap image;
  };

  explicit RecordingPrinter(PrinterCaps caps = {}) : caps_(caps) {}

  bool printing() const override { return printing_; }
  Orientation orientation() const override { return orientation_; }
  void setOrientation(Orientation o) override;
  void setTitle(const std::string& title) override;
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  PrinterCaps capabilities() const override { return caps_; }
  void DrawImage(const gdi::Bitmap& image, const gdi::Palette& palette, int x, int y, int w,
                 int h) override;
  bool printsToPdf() const override { return printsToPdf_; }
  PaperSize paper() const override { return paper_; }
  void setPaper(const PaperSize& paper) override;
  std::optional<PaperSize> chosenPaper() const override { return chosenPaper_; }

  // Test controls and records.
  void setPrintsToPdf(bool pdf) { printsToPdf_ = pdf; }
  void setChosenPaper(std::optional<PaperSize> paper) { chosenPaper_ = std::move(paper); }
  void setPrinting(bool p) { printing_ = p; }
  void setCaps(const PrinterCaps& caps) { caps_ = caps; }
  const std::string& title() const { return title_; }
  int jobs() const { return jobs_; }
  int pages() const { return pages_; }
  int orientationChanges() const { return orientationChanges_; }
  const std::vector<Placement>& placements() const { return placements_; }
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  PrinterCaps caps_;
  bool printing_ = false;
  Orientation orientation_ = Orientation::Portrait;
  std::string title_;
  int jobs_ = 0;
  int pages_ = 0;
  int orientationChanges_ = 0;
  std::vector<Placement> placements_;
  std::vector<std::string> calls_;
  bool printsToPdf_ = false;
  PaperSize paper_;
  std::optional<PaperSize> chosenPaper_;
};

}  // namespace platform
