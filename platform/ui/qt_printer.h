#pragma once
#include <QFont>
#include <QRectF>
#include <QImage>
#include <QPrinter>
#include <QRawFont>
#include <QTextLayout>
#include <array>
#include <memory>
#include <optional>
#include <vector>
#include <string>
#include <unordered_map>

#include "platform/files/pending_file.h"

#include "platform/ui/printer.h"

class QPainter;
class QWidget;

namespace platform {

// The program's printer over QPrinter at the printer's full resolution:
// CUPS printers, or a PDF file when the user picks one in the set-up dialog
// or when no printer is installed. A PDF is written as a new file beside its
// target (files::PendingFile: unnamed where the file system allows) and put
// in its place when the job ends, so no half-written file is left and two
// jobs to one file do not meet. Only a PDF or an empty file is replaced; a
// symbolic link is written through, a device such as /dev/null written in
// place, a FIFO or socket refused. File names are bytes throughout.
class QtPrinter : public Printer {
 public:
  // `defaultPdfFile` is where jobs go while no printer is installed; its
  // folder is created when a job starts (a folder of a name the user gives
  // is not: a missing one is reported).
  explicit QtPrinter(std::string defaultPdfFile);
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  bool printing() const override;
  Orientation orientation() const override;
  void setOrientation(Orientation o) override;
  void setTitle(const std::string& title) override;
  // Throws platform::Error when the printer or the file cannot be opened.
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  PrinterCaps capabilities() const override;
  void DrawImage(const gdi::Bitmap& image, const gdi::Palette& palette, int x, int y, int w,
                 int h) override;
  // A PDF page has no unprintable border; its paper follows each sheet
  // unless one was chosen for the rest of the run.
  bool printsToPdf() const override { return printsToFile(); }
  PaperSize paper() const override;
  void setPaper(const PaperSize& paper) override;
  std::optional<PaperSize> chosenPaper() const override { return chosenPaper_; }
  void setChosenPaper(std::optional<PaperSize> paper) { chosenPaper_ = std::move(paper); }
  // A queue takes its paper that matches the request (MatchMedia), or its
  // default paper when none holds the sheet; a PDF takes the paper itself.
  void requestPaper(const PaperRequest& request) override;
  // Text and rectangles go to the page as vector output (qt_printer_vector.cpp).
  void DrawText(const std::string& text, const PrintFont& font, int x, int y, int w, int h,
                TextAlign align) override;
  void FillRect(int x, int y, int w, int h, gdi::Color color) override;
  // The rectangles filled at once: a symbol is one fill, not one per bar.
  void FillRects(std::span<const DeviceRect> rects, gdi::Color color) override;
  void SetEllipseClip(const std::optional<EllipseClip>& clip) override;

  // Sends the next jobs to a PDF file (the set-up dialog can do the same).
  void printToFile(const std::string& path);
  bool printsToFile() const;
  // Where jobs go: the PDF file's full path (bytes, as given), or the
  // printer's name.
  std::string destination() const;

  QPrinter& qprinter() { return printer_; }

 private:
  const QImage& imageFor(const gdi::Bitmap& image);
  std::string fileName() const;
  void beginFile();
  void finishFile();
  void endPainting();  // the page's painter ended, the cached image and lines dropped
  // Sets the queue's paper that matches; false, the paper unchanged, when
  // the queue has none that holds the page.
  bool takeQueueMedia(const PaperRequest& request);
  const QTextLayout& laidOutLine(const std::string& text, const PrintFont& font);
  const QFont& jobFont(const PrintFont& font, int dpi);
  // The glyphs of a font's printable ASCII characters and their advances,
  // for drawing plain lines without laying them out.
  struct PlainGlyphs {
    bool usable = false;
    QRawFont font;
    double ascent = 0;
    std::array<quint32, 128> index{};
    std::array<double, 128> advance{};
  };
  const PlainGlyphs& plainGlyphs(const PrintFont& font);
  void drawPlainLine(const std::string& text, const PlainGlyphs& glyphs, int x, int y, int w, TextAlign align);

  QPrinter printer_{QPrinter::HighResolution};
  std::unique_ptr<QPainter> painter_;
  std::string defaultPdfFile_;
  std::string pdfName_;                   // the file printToFile named, as bytes
  std::optional<files::PendingFile> pdf_;  // the PDF being written while a file job runs
  QString pdfShownName_;                  // the printer's file name outside jobs
  std::optional<PaperSize> chosenPaper_;  // the paper chosen for the rest of the run
  QSizeF pdfPagePoints_;                  // the exact page of the job, in points
  std::optional<QSizeF> exactPaperMm_;    // the paper last set, when it was given by its size
  // The images drawn in this job and their pictures, the latest last:
  // drawing one QImage for every label that shows an image lets the PDF
  // store the picture once (the design, and each picture a merge draws).
  // An image is known by its pixels' place and size, which stay while a job
  // draws the same image (a copy of a large picture for comparing would
  // double its memory); the drawer keeps its images for the whole job.
  struct DrawnImage {
    const void* pixels = nullptr;
    gdi::Rect bounds;
    QImage picture;
  };
  static constexpr std::size_t kImagesKept = 32;
  std::vector<DrawnImage> drawnImages_;
  // Lines of text laid out in this job, by text and font: a sheet or copies
  // print the same lines at every label, and shaping them is most of the
  // cost of text. Bounded, so a merge of many records keeps its memory.
  std::unordered_map<std::string, std::unique_ptr<QTextLayout>> laidOutLines_;
  // The Qt fonts of the job's lines, by font (colour and turn aside).
  static constexpr std::size_t kMaxJobFonts = 64;
  std::vector<std::pair<PrintFont, QFont>> jobFonts_;
  std::vector<std::pair<PrintFont, std::unique_ptr<PlainGlyphs>>> plainGlyphs_;
};

// Why a PDF job could not write the file `path`, in the words its error
// would use, or empty when it could: the same checks a job makes (a folder
// that exists and may be written, and there a PDF, an empty file, a device
// or nothing). Nothing is written.
std::string PdfFileProblem(const std::string& path);

// The Qt font of printed text, its pixel size on a device of that many dots
// per inch, without hinting or kerning so that its measures scale with its
// size.
QFont QFontFor(const PrintFont& font, int dotsPerInch);

// Draws one line of text as Printer::DrawText does, in `box`, on any painter.
void DrawTextLine(QPainter& painter, const std::string& text, const PrintFont& font,
                  const QRectF& box, TextAlign align);

// "Set&up Printer...": the printer set-up dialog on that printer; the choice
// holds for the next jobs, and a paper chosen in it for the rest of the run.
// Returns whether the user accepted it.
bool RunPrinterSetupDialog(QtPrinter& printer, QWidget* parent);

// The status-bar text after a job: "Printed to FILE" or "Sent to printer NAME".
std::string PrintedToText(const QtPrinter& printer);

}  // namespace platform
