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
#include "platform/files/pdf_page_box.h"
#include "platform/files/pending_file.h"
#include "platform/files/printable_text.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "platform/ui/printer_media.h"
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

constexpr double kPointsPerInch = 72;
constexpr double kMmPerInch = 25.4;

// The page's size in points as a PDF job gives it, turned as the page is:
// a paper given by its size (`exactMm`, when the page is still that size)
// exactly; a standard paper in its own whole points (as printers know it)
// where they are within half a point of its size; any other exactly.
QSizeF PdfPagePoints(const QPageLayout& layout, const std::optional<QSizeF>& exactMm) {
  constexpr double kToPoints = kPointsPerInch / kMmPerInch;
  const QPageSize size = layout.pageSize();
  // Qt keeps a custom size's points whole; its millimetres are the size asked.
  const QSizeF mm = size.size(QPageSize::Millimeter);
  QSizeF points = mm * kToPoints;
  const QSizeF whole(size.sizePoints());
  const bool asAsked =
      exactMm && std::abs(exactMm->width() - mm.width()) < 1 && std::abs(exactMm->height() - mm.height()) < 1;
  if (asAsked) {
    points = *exactMm * kToPoints;
  } else if (size.id() != QPageSize::Custom && std::abs(whole.width() - points.width()) <= 0.5 &&
             std::abs(whole.height() - points.height()) <= 0.5) {
    points = whole;
  }
  if (layout.orientation() == QPageLayout::Landscape) points.transpose();
  return points;
}

// Reads the whole file of a descriptor; nothing when it cannot.
std::optional<std::string> ReadWhole(int fd) {
  std::string bytes;
  char block[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, block, sizeof block, at);
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.append(block, static_cast<std::size_t>(n));
    at += n;
  }
}

// Puts `bytes` in place of the descriptor's whole file.
bool WriteWhole(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
}

// Gives each page of a finished PDF the exact size asked, when Qt wrote
// whole points for it. A file whose layout does not read is kept as Qt
// wrote it.
bool SetExactPageSize(int fd, const QSizeF& points) {
  if (points.width() == std::floor(points.width()) && points.height() == std::floor(points.height())) return true;
  const std::optional<std::string> bytes = ReadWhole(fd);
  if (!bytes) return false;
  const std::optional<std::string> exact = files::WithExactPageBoxes(*bytes, points.width(), points.height());
  return !exact || WriteWhole(fd, *exact);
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

constexpr double kPointsPerMm = 72.0 / 25.4;

std::vector<Media> QueueMedia(const QList<QPageSize>& sizes) {
  std::vector<Media> media;
  for (const QPageSize& size : sizes) {
    const QSizeF points = size.size(QPageSize::Point);
    media.push_back({size.key().toStdString(), size.name().toStdString(), points.width(), points.height()});
  }
  return media;
}

CustomMediaRange CustomRangeOf(const QPrinterInfo& info) {
  if (!info.supportsCustomPageSizes()) return {};
  const QSizeF least = info.minimumPhysicalPageSize().size(QPageSize::Point);
  const QSizeF most = info.maximumPhysicalPageSize().size(QPageSize::Point);
  return {true, least.width(), least.height(), most.width(), most.height()};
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
// exactly 612 by 792 points), else the size given. A queue takes its own
// paper of that size, or the smallest that holds it, when it has one.
void QtPrinter::setPaper(const PaperSize& paper) {
  if (printing()) throw Error("Printing in progress");
  if (!printsToFile() && takeQueueMedia(PaperRequest{paper, false, {}})) {
    exactPaperMm_.reset();
    return;
  }
  // A PDF page is the size asked, not the nearest standard one.
  const QPageSize::SizeMatchPolicy match = printsToFile() ? QPageSize::ExactMatch : QPageSize::FuzzyMatch;
  printer_.setPageSize(QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter,
                                 FromUtf8(paper.name), match));
  // A paper given by its size ("100 x 148 mm") is that size on a PDF, even
  // where Qt knows a standard paper of it (a postcard).
  exactPaperMm_.reset();
  if (paper.name.ends_with(" mm")) exactPaperMm_ = QSizeF(paper.widthMm, paper.heightMm);
  if (printsToFile()) printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void QtPrinter::requestPaper(const PaperRequest& request) {
  if (printing()) throw Error("Printing in progress");
  if (printsToFile()) {
    setPaper(request.paper);
    return;
  }
  // Nothing of the queue's holds the sheet: its own default paper, not one
  // it does not have.
  if (!takeQueueMedia(request)) {
    const QPageSize fallback = QPrinterInfo(printer_).defaultPageSize();
    if (fallback.isValid()) printer_.setPageSize(fallback);
  }
}

// The job names the chosen paper's key as its media. A paper the driver
// lists wider than high is turned so the page keeps the sheet's shape.
bool QtPrinter::takeQueueMedia(const PaperRequest& request) {
  const QPrinterInfo info(printer_);
  const QList<QPageSize> sizes = info.supportedPageSizes();
  const MediaRequest wanted{request.paper.widthMm * kPointsPerMm, request.paper.heightMm * kPointsPerMm,
                            request.oneLabel, request.part};
  const MediaMatch match = MatchMedia(QueueMedia(sizes), CustomRangeOf(info), wanted);
  if (match.fit == MediaFit::None) return false;
  const QPageSize size = match.index ? sizes[static_cast<qsizetype>(*match.index)]
                                     : QPageSize(QSizeF(wanted.widthPt, wanted.heightPt), QPageSize::Point,
                                                 FromUtf8(request.paper.name), QPageSize::ExactMatch);
  const QSizeF points = size.size(QPageSize::Point);
  if (points.width() > points.height())
    setOrientation(orientation() == Orientation::Portrait ? Orientation::Landscape : Orientation::Portrait);
  printer_.setPageSize(size);
  return true;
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
  pdfPagePoints_ = PdfPagePoints(printer_.pageLayout(), exactPaperMm_);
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
  laidOutLines_.clear();
  jobFonts_.clear();
  plainGlyphs_.clear();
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
  if (!CompletePdf(pending.descriptor()) || !SetExactPageSize(pending.descriptor(), pdfPagePoints_) ||
      ::fsync(pending.descriptor()) != 0)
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
  if (caps.wholePage) {
    // The page exactly as the PDF gets it, so that labels are placed to the
    // fraction of a point on it.
    const QSizeF points = PdfPagePoints(layout, exactPaperMm_);
    caps.horzSizeExactMm = points.width() / kPointsPerInch * kMmPerInch;
    caps.vertSizeExactMm = points.height() / kPointsPerInch * kMmPerInch;
    caps.horzSizeMm = Nearest(caps.horzSizeExactMm);
    caps.vertSizeMm = Nearest(caps.vertSizeExactMm);
    caps.physicalWidth = Nearest(points.width() / kPointsPerInch * resolution);
    caps.physicalHeight = Nearest(points.height() / kPointsPerInch * resolution);
  }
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

namespace {

// Whether the set-up dialog's paper is one the user chose: another paper on
// the same printer, or on another printer one that is not its default (a
// printer picked in the dialog comes with its default paper, which the
// user did not choose).
bool PaperChosenInDialog(const QPageSize& before, const QString& printerBefore, const QPrinter& after) {
  const QPageSize now = after.pageLayout().pageSize();
  if (after.printerName() == printerBefore) return !now.isEquivalentTo(before);
  if (after.outputFormat() == QPrinter::PdfFormat) return !now.isEquivalentTo(before);
  return !now.isEquivalentTo(QPrinterInfo(after).defaultPageSize());
}

}  // namespace

bool RunPrinterSetupDialog(QtPrinter& printer, QWidget* parent) {
  const QPageSize paperBefore = printer.qprinter().pageLayout().pageSize();
  const QString printerBefore = printer.qprinter().printerName();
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
  if (PaperChosenInDialog(paperBefore, printerBefore, printer.qprinter()))
    printer.setChosenPaper(printer.paper());
  else if (printer.qprinter().printerName() != printerBefore)
    printer.setChosenPaper(std::nullopt);
  return true;
}

std::string PrintedToText(const QtPrinter& printer) {
  const std::string where = files::PrintableText(printer.destination());
  if (printer.printsToFile()) return "Printed to " + where;
  return "Sent to printer " + where;
}

}  // namespace platform
