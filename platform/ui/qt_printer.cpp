#include "platform/ui/qt_printer.h"

#include <QFile>
#include <QLocale>
#include <QPageSize>
#include <QPageLayout>
#include <QPainter>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QAbstractButton>
#include <QPrinterInfo>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/files/file_io.h"
#include "platform/files/pending_file.h"
#include "platform/files/printable_text.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "platform/ui/qimage_convert.h"

namespace platform {
namespace {

int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }

// A PDF job replaces only a PDF (or an empty file): a design, a catalogue or
// anything else named by mistake is kept.
constexpr files::ReplaceOnly kPdfOnly{"%PDF-", "a PDF file"};

QString DecodedName(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

// The name as a path of bytes, the way the shell gave it: relative names
// from the current folder.
std::string AbsoluteName(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.string();
}

// The paper of the user's region: Letter where inches rule, else A4.
QPageSize::PageSizeId LocalPaperSize() {
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4;
}

// Whether a PDF job's file reached the disk whole: QPainter::end does not
// report a failed write (a full disk), but the file then lacks the end
// marker the writer puts last.
bool CompletePdf(int fd) {
  if (::fsync(fd) != 0) return false;
  char tail[16] = {};
  const off_t size = ::lseek(fd, 0, SEEK_END);
  const off_t from = size > static_cast<off_t>(sizeof tail) ? size - static_cast<off_t>(sizeof tail) : 0;
  const ssize_t n = ::pread(fd, tail, sizeof tail, from);
  return n > 0 && std::string_view(tail, static_cast<std::size_t>(n)).find("%%EOF") != std::string_view::npos;
}

// Why a PDF job's file stopped short: Qt does not say, but a disk without
// room left is plain to see.
std::string IncompleteReason(int fd) {
  struct statvfs disk {};
  if (::fstatvfs(fd, &disk) == 0 && disk.f_bavail == 0) return files::Reason(ENOSPC);
  return "The disk may be full.";
}

}  // namespace

QtPrinter::QtPrinter(std::string defaultPdfFile) : defaultPdfFile_(AbsoluteName(defaultPdfFile)) {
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
  pdfName_ = AbsoluteName(path);
  printer_.setOutputFormat(QPrinter::PdfFormat);
  printer_.setOutputFileName(DecodedName(pdfName_));
  // A PDF has no unprintable border: the whole page is printable.
  printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

PaperSize QtPrinter::paper() const {
  const QPageSize size = printer_.pageLayout().pageSize();
  if (!size.isValid()) return {};
  const QSizeF mm = size.size(QPageSize::Millimeter);
  return {size.name().toStdString(), std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height())};
}

// The paper's own size when it is a standard one (a PDF of Letter is then
// exactly 612 by 792 points), else the size given.
void QtPrinter::setPaper(const PaperSize& paper) {
  if (printing()) throw Error("Printing in progress");
  printer_.setPageSize(QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter,
                                 FromUtf8(paper.name), QPageSize::FuzzyMatch));
  if (printsToFile()) printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool QtPrinter::printsToFile() const {
  return printer_.outputFormat() == QPrinter::PdfFormat || !printer_.outputFileName().isEmpty();
}

// The file as bytes: the name given to printToFile, unless the set-up
// dialog has put another in its place.
std::string QtPrinter::fileName() const {
  const QString shown = printer_.outputFileName();
  if (!pdfName_.empty() && shown == DecodedName(pdfName_)) return pdfName_;
  return QFile::encodeName(shown).toStdString();
}

std::string QtPrinter::destination() const {
  if (printsToFile()) return fileName();
  return printer_.printerName().toStdString();
}

void QtPrinter::BeginDoc() {
  if (printing()) throw Error("Printing in progress");
  if (printsToFile()) beginFile();
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(&printer_)) {
    const std::string failed = destination();
    if (pdf_) {
      printer_.setOutputFileName(pdfShownName_);
      pdf_.reset();
      const std::string shown = files::QuotedName(fileName());
      throw Error("Cannot create file " + shown + ". The PDF writer cannot open it.");
    }
    throw Error("Cannot print on " + files::PrintableText(failed));
  }
  // Label designs hold text and thin lines: keep their pixels exact.
  painter->setRenderHint(QPainter::LosslessImageRendering);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter_ = std::move(painter);
}

// A file job writes a new file beside the target (PendingFile) that Qt
// opens by a name of its own, so the target's name stays bytes; the
// program's own default file gets its folder made, a name the user gave
// does not.
void QtPrinter::beginFile() {
  const std::string target = fileName();
  if (target == defaultPdfFile_) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ignored);
  }
  std::string error;
  std::optional<files::PendingFile> pending = files::PendingFile::Begin(target, error, kPdfOnly);
  if (!pending) throw Error(error);
  pdfShownName_ = printer_.outputFileName();
  printer_.setOutputFileName(QString::fromStdString(pending->openableName()));
  pdf_.emplace(std::move(*pending));
}

void QtPrinter::NewPage() {
  if (!printing()) throw Error("Printer is not currently printing");
  printer_.newPage();
}

void QtPrinter::EndDoc() {
  if (!printing()) throw Error("Printer is not currently printing");
  endPainting();
  if (pdf_) finishFile();
}

void QtPrinter::endPainting() {
  painter_->end();
  painter_.reset();
  drawnImages_.clear();
}

// A real printer's job is cancelled; a PDF's new file is dropped, so the
// target keeps what it had.
void QtPrinter::Abort() {
  if (!printing()) return;
  if (!printsToFile()) printer_.abort();
  endPainting();
  if (pdf_) {
    pdf_.reset();
    printer_.setOutputFileName(pdfShownName_);
  }
}

// Puts the finished PDF in place of the target and points the printer back
// at the target's name.
void QtPrinter::finishFile() {
  files::PendingFile pending = std::move(*pdf_);
  pdf_.reset();
  printer_.setOutputFileName(pdfShownName_);
  if (!CompletePdf(pending.descriptor()))
    throw Error("Cannot write file " + files::QuotedName(fileName()) + ". " +
                IncompleteReason(pending.descriptor()));
  std::string error;
  if (!pending.Commit(error)) throw Error(error);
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
  caps.horzSizeExactMm = printableMm.width();
  caps.vertSizeExactMm = printableMm.height();
  caps.wholePage = printsToFile() && caps.physicalOffsetX == 0 && caps.physicalOffsetY == 0;
  return caps;
}

const QImage& QtPrinter::imageFor(const gdi::Bitmap& image) {
  const void* pixels = image.pixels().data();
  for (auto it = drawnImages_.begin(); it != drawnImages_.end(); ++it) {
    if (it->pixels != pixels || it->bounds != image.bounds()) continue;
    std::rotate(it, it + 1, drawnImages_.end());  // the latest last
    return drawnImages_.back().picture;
  }
  if (drawnImages_.size() >= kImagesKept) drawnImages_.erase(drawnImages_.begin());
  drawnImages_.push_back({pixels, image.bounds(), QImageFromBitmap(image)});
  return drawnImages_.back().picture;
}

// On true-colour output the palette changes no colour.
void QtPrinter::DrawImage(const gdi::Bitmap& image, const gdi::Palette& /*palette*/, int x, int y,
                          int w, int h) {
  if (!printing()) throw Error("Printer is not currently printing");
  if (image.empty() || w == 0 || h == 0) return;
  painter_->drawImage(QRect(x, y, w, h), imageFor(image));
}

std::string PdfFileProblem(const std::string& path) {
  std::string error;
  const std::optional<files::PendingFile> probe = files::PendingFile::Begin(path, error, kPdfOnly);
  return probe ? std::string() : error;
}

bool RunPrinterSetupDialog(QtPrinter& printer, QWidget* parent) {
  const QPageSize paperBefore = printer.qprinter().pageLayout().pageSize();
  QPrintDialog dialog(&printer.qprinter(), parent);
  dialog.setWindowTitle("Printer Setup");
  // The dialog only chooses the printer and its settings; nothing prints yet.
  for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
    for (QAbstractButton* button : buttons->buttons())
      if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) button->setText("OK");
  ShowModal(dialog);
  if (dialog.result() != QDialog::Accepted) return false;
  if (printer.printsToFile())
    printer.qprinter().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  if (!printer.qprinter().pageLayout().pageSize().isEquivalentTo(paperBefore))
    printer.setChosenPaper(printer.paper());
  return true;
}

std::string PrintedToText(const QtPrinter& printer) {
  const std::string where = files::PrintableText(printer.destination());
  if (printer.printsToFile()) return "Printed to " + where;
  return "Sent to printer " + where;
}

}  // namespace platform
