#pragma once
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/color.h"
#include "platform/gdi/palette.h"

namespace platform {

enum class Orientation { Portrait, Landscape };

// The font of printed text: a face matched through fontconfig, its em height
// in the units it is drawn in, its style and colour.
struct PrintFont {
  std::string face = "Arial";
  double pixelSize = 12;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  gdi::Color color = 0x000000;
  // Degrees counter-clockwise: 0, 90, 180 or 270. A turned line is laid out
  // in its box turned with it, so the box on the page stays upright.
  int rotation = 0;
  friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

enum class TextAlign { Left, Center, Right };

// A rectangle in device units.
struct DeviceRect {
  int x = 0, y = 0, w = 0, h = 0;
};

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

// What a job asks a printer for: the paper its sheet is made for and, for a
// label printer's product (one label a page), the product's part number,
// whose media the queue prefers.
struct PaperRequest {
  PaperSize paper;
  bool oneLabel = false;
  std::string part;
  friend bool operator==(const PaperRequest&, const PaperRequest&) = default;
};

// A clip for vector output (text and rectangles): the ellipse `outerW` by
// `outerH` centred on the box (x, y, w, h), less a hole `holeW` by `holeH`
// centred on it when they are above 0, cut to the box. Device units
// relative to the printable area's top-left corner.
struct EllipseClip {
  int x = 0, y = 0, w = 0, h = 0;
  double outerW = 0, outerH = 0;
  double holeW = 0, holeH = 0;
  friend bool operator==(const EllipseClip&, const EllipseClip&) = default;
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
  // Ends a job that failed part-way: nothing of it is printed, and a file
  // it would have replaced stays as it was.
  virtual void Abort() = 0;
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
  // Asks a printer (not a PDF) for a sheet's paper: a queue takes the paper
  // of its own that matches (printer_media.h), or keeps its paper when none
  // holds the sheet; a printer that cannot choose keeps its own.
  virtual void requestPaper(const PaperRequest& /*request*/) {}
  // Vector output, in the same device units. DrawText draws one line of
  // text (UTF-8), aligned across the box (x, y, w, h), the top of its
  // letters' ascent at the box's top; a PDF keeps it as text with its font
  // embedded. Nothing is clipped to the box. A font turned by 90 or 270
  // degrees runs along the box's height.
  virtual void DrawText(const std::string& text, const PrintFont& font, int x, int y, int w, int h,
                        TextAlign align) = 0;
  // Fills the rectangle (x, y, w, h) with a solid colour.
  virtual void FillRect(int x, int y, int w, int h, gdi::Color color) = 0;
  // Fills every rectangle (a symbol's bars) with one colour, as FillRect
  // does each; a printer may draw them as one shape.
  virtual void FillRects(std::span<const DeviceRect> rects, gdi::Color color) {
    for (const DeviceRect& r : rects) FillRect(r.x, r.y, r.w, r.h, color);
  }
  // Clips the vector output that follows to the ellipse (or ring), or no
  // more when none; bitmaps are cut to their shape before they are drawn.
  virtual void SetEllipseClip(const std::optional<EllipseClip>& /*clip*/) {}
};

// A printer for tests: it keeps every call and every image placement.
// calls() holds, in order: "setOrientation(Portrait|Landscape)" (every call),
// "setTitle(TITLE)", "setPaper(NAME)", "BeginDoc", "NewPage", "EndDoc", "Abort" and
// "DrawImage(X, Y, W, H)"; DrawText and FillRect are kept as texts() and
// rects(), and paper requests as paperRequests() (the paper stays), not
// among the calls. Pages count from 1 at BeginDoc; each placement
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

  struct Text {
    int page = 0;
    std::string text;
    PrintFont font;
    int x = 0, y = 0, w = 0, h = 0;
    TextAlign align = TextAlign::Left;
  };
  struct Rect {
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;
    gdi::Color color = 0;
  };

  explicit RecordingPrinter(PrinterCaps caps = {}) : caps_(caps) {}

  bool printing() const override { return printing_; }
  Orientation orientation() const override { return orientation_; }
  void setOrientation(Orientation o) override;
  void setTitle(const std::string& title) override;
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  PrinterCaps capabilities() const override { return caps_; }
  void DrawImage(const gdi::Bitmap& image, const gdi::Palette& palette, int x, int y, int w,
                 int h) override;
  bool printsToPdf() const override { return printsToPdf_; }
  PaperSize paper() const override { return paper_; }
  void setPaper(const PaperSize& paper) override;
  std::optional<PaperSize> chosenPaper() const override { return chosenPaper_; }
  void requestPaper(const PaperRequest& request) override { paperRequests_.push_back(request); }
  void DrawText(const std::string& text, const PrintFont& font, int x, int y, int w, int h,
                TextAlign align) override;
  void FillRect(int x, int y, int w, int h, gdi::Color color) override;
  void SetEllipseClip(const std::optional<EllipseClip>& clip) override { clips_.push_back(clip); }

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
  const std::vector<Text>& texts() const { return texts_; }
  const std::vector<Rect>& rects() const { return rects_; }
  const std::vector<std::string>& calls() const { return calls_; }
  const std::vector<PaperRequest>& paperRequests() const { return paperRequests_; }
  // Every SetEllipseClip, in order (not among the calls).
  const std::vector<std::optional<EllipseClip>>& clips() const { return clips_; }

 private:
  PrinterCaps caps_;
  bool printing_ = false;
  Orientation orientation_ = Orientation::Portrait;
  std::string title_;
  int jobs_ = 0;
  int pages_ = 0;
  int orientationChanges_ = 0;
  std::vector<Placement> placements_;
  std::vector<Text> texts_;
  std::vector<Rect> rects_;
  std::vector<std::string> calls_;
  std::vector<PaperRequest> paperRequests_;
  std::vector<std::optional<EllipseClip>> clips_;
  bool printsToPdf_ = false;
  PaperSize paper_;
  std::optional<PaperSize> chosenPaper_;
};

}  // namespace platform
