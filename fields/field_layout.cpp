#include "fields/field_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <QString>

#include "platform/barcode/barcode.h"
#include "platform/ui/qt_printer.h"

namespace vellix {
namespace {

// Fonts are measured at this many pixels and their measures scaled.
constexpr double kMeasureSize = 1000;
// A linear symbol's bars are at least this many modules high; a box too
// flat for them gets a smaller symbol.
constexpr float kMinBarModules = 8;
constexpr float kMaxBarModules = 2000;
constexpr float kMinBarShare = 0.15f;
constexpr const char* kCaptionFace = "Arial";
// Shrink to fit goes no smaller than this many points; text that does not
// fit at it is clipped.
constexpr double kMinShrinkPoints = 4;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end == std::string::npos ? end : end - at));
    if (end == std::string::npos) return lines;
    at = end + 1;
  }
}

platform::TextAlign AlignOf(FieldAlign a) {
  switch (a) {
    case FieldAlign::Center: return platform::TextAlign::Center;
    case FieldAlign::Right: return platform::TextAlign::Right;
    case FieldAlign::Left: break;
  }
  return platform::TextAlign::Left;
}

platform::PrintFont MeasureFont(platform::PrintFont font) {
  font.pixelSize = kMeasureSize;
  font.color = 0;
  font.rotation = 0;
  return font;
}

}  // namespace

float PointPixels(int designHeight, float labelHeight) {
  if (labelHeight <= 0 || designHeight <= 0) return 96.0f / 72.0f;
  return static_cast<float>(designHeight) / (labelHeight * 72.0f);
}

const TextMeasure& FieldLayout::measures(const platform::PrintFont& font) {
  const platform::PrintFont key = MeasureFont(font);
  for (const Measured& m : measured_)
    if (m.font == key) return *m.measure;
  QFont q = platform::QFontFor(key, 72);
  q.setPixelSize(static_cast<int>(kMeasureSize));
  measured_.push_back({key, std::make_unique<TextMeasure>(q)});
  return *measured_.back().measure;
}

FieldDrawing FieldLayout::layOut(const MergeField& field, const std::string& filled,
                                 const EncodedField* encoded) {
  FieldDrawing out;
  switch (field.kind) {
    case FieldKind::Text: layOutText(field, filled, out); break;
    case FieldKind::Barcode: layOutBarcode(field, filled, encoded, out); break;
    case FieldKind::Picture: layOutPicture(field, filled, out); break;
  }
  return out;
}

namespace {

// A block of lines at the measure size: each line's width, the widest.
struct MeasuredLines {
  std::vector<std::string> lines;
  std::vector<double> widths;
  double widest = 0;
};

// The lines broken between words so that each is at most `width` wide (at
// the measure size); a word wider than that keeps a line of its own. Each
// line is measured once.
MeasuredLines Wrapped(const std::vector<std::string>& lines, const TextMeasure& m, double width,
                      bool wrap) {
  MeasuredLines out;
  constexpr double kUnmeasured = -1;
  const auto add = [&](std::string line, double lineWidth) {
    if (lineWidth == kUnmeasured) lineWidth = m.width(line);
    out.widest = std::max(out.widest, lineWidth);
    out.lines.push_back(std::move(line));
    out.widths.push_back(lineWidth);
  };
  for (const std::string& line : lines) {
    const double whole = m.width(line);
    if (!wrap || whole <= width) {
      add(line, whole);
      continue;
    }
    std::string current;
    double currentWidth = kUnmeasured;
    std::size_t at = 0;
    while (at <= line.size()) {
      const std::size_t space = std::min(line.find(' ', at), line.size());
      std::string word = line.substr(at, space - at);
      at = space + 1;
      if (current.empty()) {
        current = std::move(word);
        currentWidth = kUnmeasured;
        continue;
      }
      std::string joined = current + ' ' + word;
      const double joinedWidth = m.width(joined);
      if (joinedWidth <= width) {
        current = std::move(joined);
        currentWidth = joinedWidth;
        continue;
      }
      add(std::move(current), currentWidth);
      current = std::move(word);
      currentWidth = kUnmeasured;
    }
    add(std::move(current), currentWidth);
  }
  return out;
}

// How the lines of a text field fit its frame (the box, turned with the
// text) at one pixel size.
struct TextFit {
  double pixelSize = 0;
  MeasuredLines block;
  bool fits = false;
};

// Units of the measure size a block of `n` lines takes from the top of the
// first line to the bottom of the last one's letters.
double BlockHeight(std::size_t n, const QFontMetricsF& m, double spacing) {
  return n == 0 ? 0 : static_cast<double>(n - 1) * m.lineSpacing() * spacing + m.height();
}

// The text cut at its end so that it is at most `width` wide at the measure
// size (whole characters, never half of a surrogate pair).
std::string CutToWidth(const std::string& text, const QFontMetricsF& m, double width) {
  const QString q = QString::fromStdString(text);
  qsizetype fits = 0, over = q.size();
  while (over - fits > 1) {
    const qsizetype mid = (fits + over) / 2;
    if (m.horizontalAdvance(q.left(mid)) <= width) fits = mid;
    else over = mid;
  }
  if (fits > 0 && q[fits - 1].isHighSurrogate()) --fits;
  return q.left(fits).toStdString();
}

// A line's box in the frame mapped onto the design, the frame turned by
// `rotation` degrees counter-clockwise inside the field's box.
struct LineBox {
  float x, y, w, h;
};
LineBox Turned(const gdi::Rect& box, int rotation, float v, float frameWidth, float lineHeight) {
  const float left = static_cast<float>(box.left), top = static_cast<float>(box.top);
  const float right = static_cast<float>(box.right), bottom = static_cast<float>(box.bottom);
  switch (rotation) {
    case 90: return {left + v, top, lineHeight, frameWidth};
    case 180: return {left, bottom - v - lineHeight, frameWidth, lineHeight};
    case 270: return {right - v - lineHeight, top, lineHeight, frameWidth};
    default: return {left, top + v, frameWidth, lineHeight};
  }
}

float VAlignOffset(FieldVAlign valign, float room, float used) {
  switch (valign) {
    case FieldVAlign::Middle: return (room - used) / 2;
    case FieldVAlign::Bottom: return room - used;
    case FieldVAlign::Top: break;
  }
  return 0;
}

}  // namespace

void FieldLayout::layOutText(const MergeField& field, const std::string& filled, FieldDrawing& out) {
  platform::PrintFont font{field.font, field.size * pointPixels_, field.bold, field.italic,
                           field.underline, field.color, field.rotation};
  const TextMeasure& measure = measures(font);
  const QFontMetricsF& m = measure.metrics();
  const bool across = field.rotation == 90 || field.rotation == 270;
  const float frameW = static_cast<float>(across ? field.box.height() : field.box.width());
  const float frameH = static_cast<float>(across ? field.box.width() : field.box.height());
  const double spacing = std::max(field.spacing, 0.01f);
  const std::vector<std::string> lines = Lines(filled);
  const auto fitAt = [&](double pixelSize) {
    const double scale = pixelSize / kMeasureSize;
    TextFit fit{pixelSize, Wrapped(lines, measure, frameW / scale, field.wrap), false};
    fit.fits = fit.block.widest * scale <= frameW + 1e-3 &&
               BlockHeight(fit.block.lines.size(), m, spacing) * scale <= frameH + 1e-3;
    return fit;
  };
  TextFit fit = fitAt(font.pixelSize);
  if (!fit.fits && field.shrink) {
    // The largest size between the smallest and the field's that fits.
    double low = std::min(kMinShrinkPoints * pointPixels_, font.pixelSize), high = font.pixelSize;
    fit = fitAt(low);
    // Halving the range down to a 1 % step is as near as type sizes go.
    for (int step = 0; step < 12 && fit.fits && high - low > 0.01 * high; ++step) {
      const double mid = (low + high) / 2;
      TextFit tried = fitAt(mid);
      if (tried.fits) {
        low = mid;
        fit = std::move(tried);
      } else {
        high = mid;
      }
    }
  }
  font.pixelSize = fit.pixelSize;
  const double scale = font.pixelSize / kMeasureSize;
  // What still does not fit is clipped: the lines below the box left out,
  // a line wider than the box cut at its end.
  std::vector<std::string>& shown = fit.block.lines;
  std::size_t kept = shown.size();
  while (kept > 0 && BlockHeight(kept, m, spacing) * scale > frameH + 1e-3) --kept;
  bool clipped = kept < shown.size();
  shown.resize(kept);
  for (std::size_t i = 0; i < kept; ++i) {
    if (fit.block.widths[i] * scale <= frameW + 1e-3) continue;
    shown[i] = CutToWidth(shown[i], m, frameW / scale);
    clipped = true;
  }
  if (clipped) out.warning = "the text does not fit its box; it is clipped";
  const float lineHeight = static_cast<float>(m.lineSpacing() * spacing * scale);
  const float used = static_cast<float>(BlockHeight(kept, m, spacing) * scale);
  float v = VAlignOffset(field.valign, frameH, used);
  for (const std::string& line : shown) {
    if (!line.empty()) {
      const LineBox b = Turned(field.box, field.rotation, v, frameW, lineHeight);
      out.texts.push_back({line, font, b.x, b.y, b.w, b.h, AlignOf(field.align)});
    }
    v += lineHeight;
  }
}

namespace {

// The symbol's size in the box: the design pixels to the module and a
// linear symbol's bar height in modules, and what the box makes of it.
struct SymbolFit {
  float module = 0;
  float barModules = 0;  // 0: as encoded
  std::string warning;
};

std::string Millimetres(float mm) { return QString::number(mm, 'f', 2).toStdString() + " mm"; }

// A linear symbol takes the module width asked (or the box's width) and
// bars as tall as the box leaves; a box too narrow for the module or too
// flat for the bars says so. Bars are never lower than 8 modules: the
// module shrinks instead.
SymbolFit FitLinear(const barcode::Symbol& symbol, float boxW, float boxH, float asked, float pixelsPerMm) {
  SymbolFit fit;
  const float besides = barcode::HeightBesideBars(symbol);
  fit.module = asked > 0 ? asked : boxW / symbol.width;
  if (symbol.width * fit.module > boxW + 1e-3f) {
    fit.module = boxW / symbol.width;
    fit.warning = "the box is too narrow for modules of " + Millimetres(asked / pixelsPerMm) +
                  "; they print at " + Millimetres(fit.module / pixelsPerMm);
  }
  float bars = boxH / fit.module - besides;
  // At a module width asked, the bars are at least 15 % of the symbol's
  // length high, as the standards of the linear symbologies recommend.
  const float wanted = std::max(kMinBarModules, kMinBarShare * symbol.width);
  if (asked > 0 && bars < wanted && fit.warning.empty())
    fit.warning = "the box is too flat for this symbol: its bars are " +
                  Millimetres(std::max(bars, 0.0f) * fit.module / pixelsPerMm) + " high, at least " +
                  Millimetres(wanted * fit.module / pixelsPerMm) + " are wanted";
  if (bars < kMinBarModules) {
    fit.module = std::min(fit.module, boxH / (besides + kMinBarModules));
    bars = kMinBarModules;
  }
  fit.barModules = std::min(bars, kMaxBarModules);
  return fit;
}

// A matrix, stacked or postal symbol keeps its proportions.
SymbolFit FitFixed(const barcode::Symbol& symbol, float boxW, float boxH, float asked, float pixelsPerMm) {
  SymbolFit fit;
  const float fills = std::min(boxW / symbol.width, boxH / symbol.height);
  fit.module = asked > 0 ? std::min(asked, fills) : fills;
  if (asked > fills + 1e-3f)
    fit.warning = "the box is too small for modules of " + Millimetres(asked / pixelsPerMm) +
                  "; they print at " + Millimetres(fit.module / pixelsPerMm);
  return fit;
}

}  // namespace

void FieldLayout::layOutBarcode(const MergeField& field, const std::string& filled,
                                const EncodedField* given, FieldDrawing& out) {
  barcode::EncodeOptions options{field.humanReadable, 0, field.ecc, field.gs1};
  barcode::Encoded encoded;
  if (!given || given->data != filled) {
    encoded = barcode::Encode(field.symbology, filled, options);
    if (!encoded.symbol) {
      out.problem = encoded.error;
      return;
    }
  }
  const barcode::Symbol& base = encoded.symbol ? *encoded.symbol : given->symbol;
  const float boxW = static_cast<float>(field.box.width());
  const float boxH = static_cast<float>(field.box.height());
  const float pixelsPerMm = pointPixels_ * 72.0f / 25.4f;
  const float asked = field.moduleMm * pixelsPerMm;
  const bool linear = barcode::InfoOf(field.symbology).linear;
  const SymbolFit fit = linear ? FitLinear(base, boxW, boxH, asked, pixelsPerMm)
                               : FitFixed(base, boxW, boxH, asked, pixelsPerMm);
  const float module = fit.module;
  // A linear symbol's bars take the height the box leaves them.
  std::optional<barcode::Symbol> fitted;
  if (linear) {
    fitted = barcode::WithBarHeight(base, fit.barModules);
    if (!fitted) {
      options.barHeight = fit.barModules;
      fitted = barcode::Encode(field.symbology, filled, options).symbol;
    }
  }
  const barcode::Symbol* symbol = fitted ? &*fitted : &base;
  out.warning = !encoded.warning.empty() ? encoded.warning : fit.warning;
  const float x0 = static_cast<float>(field.box.left) + (boxW - symbol->width * module) / 2;
  const float y0 = static_cast<float>(field.box.top) + (boxH - symbol->height * module) / 2;
  for (const barcode::Bar& bar : symbol->bars)
    out.rects.push_back({x0 + bar.x * module, y0 + bar.y * module, bar.width * module,
                         bar.height * module, field.color});
  const float span = symbol->width * module;
  for (const barcode::Caption& caption : symbol->captions) {
    platform::PrintFont font{kCaptionFace, caption.size * module, false, false, false, field.color};
    const TextMeasure& measure = measures(font);
    const QFontMetricsF& m = measure.metrics();
    double scale = font.pixelSize / kMeasureSize;
    // Text wider than its room gets a smaller font.
    const double wide = measure.width(caption.text) * scale;
    const double room = caption.width * module;
    if (room > 0 && wide > room) {
      font.pixelSize *= room / wide;
      scale = font.pixelSize / kMeasureSize;
    }
    const float ascent = static_cast<float>(m.ascent() * scale);
    const float height = static_cast<float>(m.height() * scale);
    const float x = x0 + caption.x * module;
    const float top = y0 + caption.baseline * module - ascent;
    switch (caption.align) {
      case barcode::CaptionAlign::Left:
        out.texts.push_back({caption.text, font, x, top, span, height, platform::TextAlign::Left});
        break;
      case barcode::CaptionAlign::Right:
        out.texts.push_back({caption.text, font, x - span, top, span, height, platform::TextAlign::Right});
        break;
      case barcode::CaptionAlign::Centre:
        out.texts.push_back({caption.text, font, x - span / 2, top, span, height, platform::TextAlign::Center});
        break;
    }
  }
}

namespace {

// The part of a picture of `iw` x `ih` that covers a box of `bw` x `bh`:
// its middle, cut at two sides to the box's proportions.
gdi::Rect CoverCrop(int iw, int ih, float bw, float bh) {
  if (bw <= 0 || bh <= 0) return {0, 0, iw, ih};
  if (static_cast<float>(iw) * bh > static_cast<float>(ih) * bw) {
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(ih) * bw / bh)));
    return {(iw - w) / 2, 0, (iw - w) / 2 + w, ih};
  }
  const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(iw) * bh / bw)));
  return {0, (ih - h) / 2, iw, (ih - h) / 2 + h};
}

}  // namespace

void FieldLayout::layOutPicture(const MergeField& field, const std::string& filled, FieldDrawing& out) {
  if (filled.empty()) {
    out.problem = "the record names no picture file";
    return;
  }
  const std::string path = PicturePath(filled, listPath_);
  std::string error;
  std::shared_ptr<const gdi::Bitmap> image = pictures_.picture(path, error);
  if (!image) {
    out.problem = error;
    return;
  }
  const float bx = static_cast<float>(field.box.left), by = static_cast<float>(field.box.top);
  const float bw = static_cast<float>(field.box.width()), bh = static_cast<float>(field.box.height());
  const float iw = static_cast<float>(image->width()), ih = static_cast<float>(image->height());
  switch (field.fit) {
    case PictureFit::Stretch:
      out.pictures.push_back({image, bx, by, bw, bh});
      return;
    case PictureFit::Cover:
      image = pictures_.cropped(path, CoverCrop(image->width(), image->height(), bw, bh), error);
      if (image) out.pictures.push_back({image, bx, by, bw, bh});
      return;
    case PictureFit::Contain: break;
  }
  const float scale = std::min(bw / iw, bh / ih);
  out.pictures.push_back({image, bx + (bw - iw * scale) / 2, by + (bh - ih * scale) / 2, iw * scale, ih * scale});
}

}  // namespace vellix
