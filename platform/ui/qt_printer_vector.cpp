#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QTextLine>
#include <QTextOption>
#include <QGlyphRun>
#include <QRawFont>
#include <cstring>
#include <vector>

#include "platform/ui/error.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/qt_printer.h"

namespace platform {
namespace {

QColor QColorOf(gdi::Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::Alignment QtAlignment(TextAlign align) {
  switch (align) {
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::Left: break;
  }
  return Qt::AlignLeft;
}

// Where a line of that width starts in a box of width w.
double AlignedStart(TextAlign align, double w, double lineWidth) {
  switch (align) {
    case TextAlign::Center: return (w - lineWidth) / 2;
    case TextAlign::Right: return w - lineWidth;
    case TextAlign::Left: break;
  }
  return 0;
}

// The most lines a job keeps laid out; past it the kept ones are dropped.
constexpr std::size_t kMaxLaidOutLines = 512;

std::string LineKey(const std::string& text, const PrintFont& font, int dpi) {
  std::string key = font.face;
  key += '\0';
  char size[sizeof font.pixelSize];
  std::memcpy(size, &font.pixelSize, sizeof size);
  key.append(size, sizeof size);
  key += static_cast<char>(font.bold | font.italic << 1 | font.underline << 2);
  key += std::to_string(dpi);
  key += '\0';
  key += text;
  return key;
}

}  // namespace

QFont QFontFor(const PrintFont& font, int dotsPerInch) {
  QFont q(QString::fromStdString(font.face));
  // A point size keeps the fraction of a pixel size.
  q.setPointSizeF(std::max(font.pixelSize, 0.01) * 72.0 / std::max(dotsPerInch, 1));
  q.setBold(font.bold);
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  q.setHintingPreference(QFont::PreferNoHinting);
  q.setKerning(false);
  return q;
}

void DrawTextLine(QPainter& painter, const std::string& text, const PrintFont& font,
                  const QRectF& box, TextAlign align) {
  if (text.empty()) return;
  const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
  painter.save();
  painter.setFont(QFontFor(font, dpi));
  painter.setPen(QColorOf(font.color));
  // A turned line is drawn upright in its own frame about the box's centre.
  const int turn = ((font.rotation % 360) + 360) % 360;
  const bool across = turn == 90 || turn == 270;
  const QSizeF frame = across ? QSizeF(box.height(), box.width()) : box.size();
  painter.translate(box.center());
  painter.rotate(-turn);
  painter.drawText(QRectF(QPointF(-frame.width() / 2, -frame.height() / 2), frame),
                   QtAlignment(align) | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                   QString::fromStdString(text));
  painter.restore();
}

// An upright line is drawn from the job's cache of laid-out lines; a turned
// one in its own frame.
void QtPrinter::DrawText(const std::string& text, const PrintFont& font, int x, int y, int w, int h,
                         TextAlign align) {
  if (!printing()) throw Error("Printer is not currently printing");
  if (text.empty()) return;
  if (font.rotation % 360 != 0) {
    DrawTextLine(*painter_, text, font, QRectF(x, y, w, h), align);
    return;
  }
  painter_->setPen(QColorOf(font.color));
  if (PlainAscii(text)) {
    if (const PlainGlyphs& glyphs = plainGlyphs(font); glyphs.usable) {
      drawPlainLine(text, glyphs, x, y, w, align);
      return;
    }
  }
  const QTextLayout& layout = laidOutLine(text, font);
  const QTextLine line = layout.lineAt(0);
  layout.draw(painter_.get(), QPointF(x + AlignedStart(align, w, line.naturalTextWidth()), y));
}

// A plain line is its characters' glyphs side by side: drawn as a run of
// them, with no shaping, where the line laid out would put them.
void QtPrinter::drawPlainLine(const std::string& text, const PlainGlyphs& glyphs, int x, int y, int w,
                              TextAlign align) {
  QList<quint32> indexes;
  QList<QPointF> positions;
  indexes.reserve(static_cast<qsizetype>(text.size()));
  positions.reserve(static_cast<qsizetype>(text.size()));
  // Advances are whole 64ths of a pixel, so their sums are exact.
  double at = 0;
  for (const char c : text) {
    const auto k = static_cast<unsigned char>(c);
    indexes.push_back(glyphs.index[k]);
    positions.push_back(QPointF(at, glyphs.ascent));
    at += glyphs.advance[k];
  }
  QGlyphRun run;
  run.setRawFont(glyphs.font);
  run.setGlyphIndexes(indexes);
  run.setPositions(positions);
  painter_->drawGlyphRun(QPointF(x + AlignedStart(align, w, at), y), run);
}

// The glyphs of the printable ASCII characters in a font, as a line laid
// out in it places them. Not usable for a font that joins letters, an
// underlined one (the run draws no line), or one whose face lacks the bold
// or italic asked (Qt makes those up in a laid-out line only).
const QtPrinter::PlainGlyphs& QtPrinter::plainGlyphs(const PrintFont& font) {
  PrintFont key = font;
  key.color = 0;
  key.rotation = 0;
  for (const auto& [known, glyphs] : plainGlyphs_)
    if (known == key) return *glyphs;
  if (plainGlyphs_.size() >= kMaxJobFonts) plainGlyphs_.clear();
  auto glyphs = std::make_unique<PlainGlyphs>();
  const QFont& qfont = jobFont(font, painter_->device()->logicalDpiY());
  std::string all;
  for (char c = ' '; c <= '~'; ++c) all += c;
  QTextLayout probe(QString::fromStdString(all), qfont, painter_->device());
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  probe.setTextOption(option);
  probe.beginLayout();
  QTextLine line = probe.createLine();
  line.setPosition(QPointF(0, 0));
  probe.endLayout();
  const QList<QGlyphRun> runs = probe.glyphRuns();
  const auto n = static_cast<qsizetype>(all.size());
  if (!font.underline && !JoinsLetters(qfont) && runs.size() == 1 && runs[0].glyphIndexes().size() == n) {
    glyphs->font = runs[0].rawFont();
    const bool faceAsAsked = (!font.bold || glyphs->font.weight() >= QFont::DemiBold) &&
                             (!font.italic || glyphs->font.style() != QFont::StyleNormal);
    const QList<quint32> indexes = runs[0].glyphIndexes();
    const QList<QPointF> positions = runs[0].positions();
    glyphs->ascent = line.ascent();
    for (qsizetype i = 0; i < n; ++i) {
      const auto k = static_cast<unsigned char>(all[static_cast<std::size_t>(i)]);
      glyphs->index[k] = indexes[i];
      const double next = i + 1 < n ? positions[i + 1].x() : line.naturalTextWidth();
      glyphs->advance[k] = next - positions[i].x();
    }
    glyphs->usable = faceAsAsked;
  }
  return *plainGlyphs_.emplace_back(key, std::move(glyphs)).second;
}

// The line laid out once per job: one line, unwrapped, its letters' ascent
// at its top, a line break read as a space.
const QTextLayout& QtPrinter::laidOutLine(const std::string& text, const PrintFont& font) {
  const int dpi = painter_->device()->logicalDpiY();
  std::string key = LineKey(text, font, dpi);
  if (const auto found = laidOutLines_.find(key); found != laidOutLines_.end()) return *found->second;
  if (laidOutLines_.size() >= kMaxLaidOutLines) laidOutLines_.clear();
  QString line = QString::fromStdString(text);
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  auto layout = std::make_unique<QTextLayout>(line, jobFont(font, dpi), painter_->device());
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  QTextLine first = layout->createLine();
  first.setPosition(QPointF(0, 0));
  layout->endLayout();
  return *laidOutLines_.emplace(std::move(key), std::move(layout)).first->second;
}

// The Qt font of a printed font on the job's device, kept for the job: a
// font made anew is matched to the font files again for every line.
const QFont& QtPrinter::jobFont(const PrintFont& font, int dpi) {
  PrintFont key = font;
  key.color = 0;
  key.rotation = 0;
  for (const auto& [known, made] : jobFonts_)
    if (known == key) return made;
  if (jobFonts_.size() >= kMaxJobFonts) jobFonts_.clear();
  jobFonts_.emplace_back(key, QFont(QFontFor(key, dpi), painter_->device()));
  return jobFonts_.back().second;
}

void QtPrinter::FillRect(int x, int y, int w, int h, gdi::Color color) {
  if (!printing()) throw Error("Printer is not currently printing");
  if (w <= 0 || h <= 0) return;
  painter_->fillRect(QRect(x, y, w, h), QColorOf(color));
}

void QtPrinter::FillRects(std::span<const DeviceRect> rects, gdi::Color color) {
  if (!printing()) throw Error("Printer is not currently printing");
  std::vector<QRect> filled;
  filled.reserve(rects.size());
  for (const DeviceRect& r : rects)
    if (r.w > 0 && r.h > 0) filled.emplace_back(r.x, r.y, r.w, r.h);
  if (filled.empty()) return;
  // One colour and one fill for all: a PDF gets a rectangle per bar and a
  // single fill operator after them.
  painter_->save();
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(QColorOf(color));
  painter_->drawRects(filled.data(), static_cast<int>(filled.size()));
  painter_->restore();
}

}  // namespace platform

namespace platform {

void QtPrinter::SetEllipseClip(const std::optional<EllipseClip>& clip) {
  if (!printing()) throw Error("Printer is not currently printing");
  if (!clip) {
    painter_->setClipping(false);
    return;
  }
  const QRectF box(clip->x, clip->y, clip->w, clip->h);
  const QPointF centre = box.center();
  const auto centred = [&centre](double w, double h) { return QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h); };
  QPainterPath shape;
  shape.setFillRule(Qt::OddEvenFill);
  shape.addEllipse(centred(clip->outerW, clip->outerH));
  if (clip->holeW > 0 && clip->holeH > 0) shape.addEllipse(centred(clip->holeW, clip->holeH));
  QPainterPath cut;
  cut.addRect(box);
  painter_->setClipPath(shape.intersected(cut));
}

}  // namespace platform
