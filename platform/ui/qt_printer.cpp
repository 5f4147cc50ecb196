#include "platform/ui/qt_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPageLayout>
#include <QPainter>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QAbstractButton>
#include <QPrinterInfo>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "platform/ui/qimage_convert.h"

namespace platform {
namespace {

int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }

// The file a PDF job writes until it ends: hidden, beside the target, with
// the .pdf suffix that keeps QPrinter in PDF mode.
std::string PartialFileFor(const std::string& target) {
  const QFileInfo info(FromUtf8(target));
  return info.dir().filePath("." + info.fileName() + ".partial.pdf").toStdString();
}

// The paper of the user's region: Letter where inches rule, else A4.
QPageSize::PageSizeId LocalPaperSize() {
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4;
}

// Whether a PDF job's file reached the disk whole: QPainter::end does not
// report a failed write (a full disk), but the file then lacks the end
// marker the writer puts last.
bool CompletePdf(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool whole = ::fsync(fd) == 0;
  char tail[16] = {};
  const off_t size = ::lseek(fd, 0, SEEK_END);
  const off_t from = size > static_cast<off_t>(sizeof tail) ? size - static_cast<off_t>(sizeof tail) : 0;
  const ssize_t n = ::pread(fd, tail, sizeof tail, from);
  ::close(fd);
  whole = whole && n > 0 && std::string_view(tail, static_cast<std::size_t>(n)).find("%%EOF") != std::string_view::npos;
  return whole;
}

}  // namespace

QtPrinter::QtPrinter(std::string defaultPdfFile) {
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    printer_.setPageSize(QPageSize(LocalPaperSize()));
    printToFile(defaultPdfFile);
  }
}

QtPrinter::~QtPrinter() {
  if (!printing()) return;
  try {
    EndDoc();
  } catch (...) {
    // Nobody is left to tell at the program's end.
  }
}

bool QtPrinter::printing() const { return painter_ != nullptr; }

Orientation QtPrinter::orientation() const {
  return printer_.pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                       : Orientation::Portrait;
}

void QtPrinter::setOrientation(Orientation o) {
  if (printing()) throw Error("Printing in progress");
  printer_.setPageOrientation(o == Orientation::Landscape ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
}

void QtPrinter::setTitle(const std::string& title) { printer_.setDocName(FromUtf8(title)); }

void QtPrinter::printToFile(const std::string& path) {
  const QString absolute = QFileInfo(FromUtf8(path)).absoluteFilePath();
  printer_.setOutputFormat(QPrinter::PdfFormat);
  printer_.setOutputFileName(absolute);
}

bool QtPrinter::printsToFile() const {
  return printer_.outputFormat() == QPrinter::PdfFormat || !printer_.outputFileName().isEmpty();
}

std::string QtPrinter::destination() const {
  if (printsToFile()) return printer_.outputFileName().toStdString();
  return printer_.printerName().toStdString();
}

void QtPrinter::BeginDoc() {
  if (printing()) throw Error("Printing in progress");
  if (printsToFile()) {
    targetFile_ = printer_.outputFileName().toStdString();
    if (targetFile_.empty()) throw CannotCreateFile(targetFile_);
    const QString folder = QFileInfo(FromUtf8(targetFile_)).absolutePath();
    if (!QDir().mkpath(folder)) throw CannotCreateFile(targetFile_);
    // A file the user may not write is not replaced behind their back.
    if (::access(targetFile_.c_str(), F_OK) == 0 && ::access(targetFile_.c_str(), W_OK) != 0)
      throw CannotCreateFile(targetFile_, std::error_code(errno, std::generic_category()).message() + ".");
    partialFile_ = PartialFileFor(targetFile_);
    printer_.setOutputFileName(FromUtf8(partialFile_));
  }
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(&printer_)) {
    const std::string failed = destination();
    if (!targetFile_.empty()) {
      printer_.setOutputFileName(FromUtf8(targetFile_));
      std::error_code ignored;
      std::filesystem::remove(partialFile_, ignored);
      partialFile_.clear();
      throw CannotCreateFile(targetFile_);
    }
    throw Error("Cannot print on " + failed);
  }
  // Label designs hold text and thin lines: keep their pixels exact.
  painter->setRenderHint(QPainter::LosslessImageRendering);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter_ = std::move(painter);
}

void QtPrinter::NewPage() {
  if (!printing()) throw Error("Printer is not currently printing");
  printer_.newPage();
}

void QtPrinter::EndDoc() {
  if (!printing()) throw Error("Printer is not currently printing");
  painter_->end();
  painter_.reset();
  lastImage_ = QImage();
  lastPixels_ = nullptr;
  if (!partialFile_.empty()) finishFile();
}

// Puts the finished PDF in place of the target and points the printer back
// at the target's name.
void QtPrinter::finishFile() {
  const std::string partial = std::exchange(partialFile_, {});
  const std::string target = std::exchange(targetFile_, {});
  printer_.setOutputFileName(FromUtf8(target));
  std::error_code error;
  if (!CompletePdf(partial)) {
    std::filesystem::remove(partial, error);
    throw Error("Cannot write file \"" + target + "\". The disk may be full.");
  }
  std::filesystem::rename(partial, target, error);
  if (error) {
    std::filesystem::remove(partial, error);
    throw CannotCreateFile(target);
  }
}

PrinterCaps QtPrinter::capabilities() const {
  const QPageLayout layout = printer_.pageLayout();
  const int resolution = printer_.resolution();
  const QRectF printableMm = layout.paintRect(QPageLayout::Millimeter);
  const QRect page = layout.fullRectPixels(resolution);
  const QRect printable = layout.paintRectPixels(resolution);
  PrinterCaps caps;
  caps.horzSizeMm = Nearest(printableMm.width());
  caps.vertSizeMm = Nearest(printableMm.height());
  caps.physicalWidth = page.width();
  caps.physicalHeight = page.height();
  caps.physicalOffsetX = printable.left() - page.left();
  caps.physicalOffsetY = printable.top() - page.top();
  return caps;
}

const QImage& QtPrinter::imageFor(const gdi::Bitmap& image) {
  if (lastImage_.isNull() || image.pixels().data() != lastPixels_ || image.bounds() != lastBounds_) {
    lastImage_ = QImageFromBitmap(image);
    lastPixels_ = image.pixels().data();
    lastBounds_ = image.bounds();
  }
  return lastImage_;
}

// On true-colour output the palette changes no colour.
void QtPrinter::DrawImage(const gdi::Bitmap& image, const gdi::Palette& /*palette*/, int x, int y,
                          int w, int h) {
  if (!printing()) throw Error("Printer is not currently printing");
  if (image.empty() || w == 0 || h == 0) return;
  painter_->drawImage(QRect(x, y, w, h), imageFor(image));
}

bool RunPrinterSetupDialog(QtPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer.qprinter(), parent);
  dialog.setWindowTitle("Printer Setup");
  // The dialog only chooses the printer and its settings; nothing prints yet.
  for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
    for (QAbstractButton* button : buttons->buttons())
      if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) button->setText("OK");
  ShowModal(dialog);
  return dialog.result() == QDialog::Accepted;
}

std::string PrintedToText(const QtPrinter& printer) {
  if (printer.printsToFile()) return "Printed to " + printer.destination();
  return "Sent to printer " + printer.destination();
}

}  // namespace platform
