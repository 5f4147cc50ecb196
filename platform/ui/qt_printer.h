#pragma once
#include <QImage>
#include <QPrinter>
#include <memory>
#include <string>

#include "platform/ui/printer.h"

class QPainter;
class QWidget;

namespace platform {

// The program's printer over QPrinter at the printer's full resolution:
// CUPS printers, or a PDF file when the user picks one in the set-up dialog
// or when no printer is installed. A PDF is written beside its target and
// renamed over it when the job ends, so no half-written file is left.
class QtPrinter : public Printer {
 public:
  // `defaultPdfFile` is where jobs go while no printer is installed; its
  // folder is created when a job starts.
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
  PrinterCaps capabilities() const override;
  void DrawImage(const gdi::Bitmap& image, const gdi::Palette& palette, int x, int y, int w,
                 int h) override;

  // Sends the next jobs to a PDF file (the set-up dialog can do the same).
  void printToFile(const std::string& path);
  bool printsToFile() const;
  // Where jobs go: the PDF file's full path, or the printer's name.
  std::string destination() const;

  QPrinter& qprinter() { return printer_; }

 private:
  const QImage& imageFor(const gdi::Bitmap& image);
  void finishFile();

  QPrinter printer_{QPrinter::HighResolution};
  std::unique_ptr<QPainter> painter_;
  std::string partialFile_;  // the PDF being written while a file job runs
  std::string targetFile_;   // where it goes when the job ends
  // The last image drawn in this job and its picture: drawing one QImage at
  // every label lets the PDF store the picture once. The image is known by
  // its pixels' place and size, which stay while a job draws the same image
  // (a copy of a large picture for comparing would double its memory).
  const void* lastPixels_ = nullptr;
  gdi::Rect lastBounds_;
  QImage lastImage_;
};

// "Set&up Printer...": the printer set-up dialog on that printer; the choice
// holds for the next jobs. Returns whether the user accepted it.
bool RunPrinterSetupDialog(QtPrinter& printer, QWidget* parent);

// The status-bar text after a job: "Printed to FILE" or "Sent to printer NAME".
std::string PrintedToText(const QtPrinter& printer);

}  // namespace platform
