#include "fields/field_layout.h"

#include <algorithm>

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
constexpr const char* kCaptionFace = "Arial";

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
  return font;
}

}  // namespace

float PointPixels(int designHeight, float labelHeight) {
  if (labelHeight <= 0 || designHeight <= 0) return 96.0f / 72.0f;
  return static_cast<float>(designHeight) / (labelHeight * 72.0f);
}

const QFontMetricsF& FieldLayout::measures(const platform::PrintFont& font) {
  const platform::PrintFont key = MeasureFont(font);
  for (const Measured& m : measured_)
    if (m.font == key) return *m.metrics;
  QFont q = platform::QFontFor(key, 72);
  q.setPixelSize(static_cast<int>(kMeasureSize));
  measured_.push_back({key, std::make_unique<QFontMetricsF>(q)});
  return *measured_.back().metrics;
}

FieldDrawing FieldLayout::layOut(const MergeField& field, const std::string& filled) {
  FieldDrawing out;
  if (field.kind == FieldKind::Text) layOutText(field, filled, out);
  else layOutBarcode(field, filled, out);
  return out;
}

void FieldLayout::layOutText(const MergeField& field, const std::string& filled, FieldDrawing& out) {
  platform::PrintFont font{field.font, field.size * pointPixels_, field.bold, field.italic,
                           field.underline, field.color};
  const QFontMetricsF& m = measures(font);
  const std::vector<std::string> lines = Lines(filled);
  const float boxWidth = static_cast<float>(field.box.width());
  double scale = font.pixelSize / kMeasureSize;
  if (field.shrink) {
    double widest = 0;
    for (const std::string& line : lines)
      widest = std::max(widest, m.horizontalAdvance(QString::fromStdString(line)) * scale);
    if (widest > boxWidth && widest > 0) {
      font.pixelSize *= boxWidth / widest;
      scale = font.pixelSize / kMeasureSize;
    }
  }
  const float lineHeight = static_cast<float>(m.lineSpacing() * scale);
  float top = static_cast<float>(field.box.top);
  for (const std::string& line : lines) {
    if (!line.empty())
      out.texts.push_back({line, font, static_cast<float>(field.box.left), top, boxWidth, lineHeight,
                           AlignOf(field.align)});
    top += lineHeight;
  }
}

void FieldLayout::layOutBarcode(const MergeField& field, const std::string& filled,
                                FieldDrawing& out) {
  barcode::EncodeOptions options{field.humanReadable, 0};
  barcode::Encoded encoded = barcode::Encode(field.symbology, filled, options);
  if (!encoded.symbol) {
    out.problem = encoded.error;
    return;
  }
  const float boxW = static_cast<float>(field.box.width());
  const float boxH = static_cast<float>(field.box.height());
  const barcode::Symbol* symbol = &*encoded.symbol;
  float module = 0;
  barcode::Encoded fitted;
  if (barcode::InfoOf(field.symbology).linear) {
    const float besides = barcode::HeightBesideBars(*symbol);
    module = boxW / symbol->width;
    float bars = boxH / module - besides;
    if (bars < kMinBarModules) {
      module = std::min(module, boxH / (besides + kMinBarModules));
      bars = kMinBarModules;
    }
    options.barHeight = std::min(bars, kMaxBarModules);
    fitted = barcode::Encode(field.symbology, filled, options);
    if (fitted.symbol) symbol = &*fitted.symbol;
  } else {
    module = std::min(boxW / symbol->width, boxH / symbol->height);
  }
  const float x0 = static_cast<float>(field.box.left) + (boxW - symbol->width * module) / 2;
  const float y0 = static_cast<float>(field.box.top) + (boxH - symbol->height * module) / 2;
  for (const barcode::Bar& bar : symbol->bars)
    out.rects.push_back({x0 + bar.x * module, y0 + bar.y * module, bar.width * module,
                         bar.height * module, field.color});
  const float span = symbol->width * module;
  for (const barcode::Caption& caption : symbol->captions) {
    platform::PrintFont font{kCaptionFace, caption.size * module, false, false, false, field.color};
    const QFontMetricsF& m = measures(font);
    double scale = font.pixelSize / kMeasureSize;
    // Text wider than its room gets a smaller font.
    const double wide = m.horizontalAdvance(QString::fromStdString(caption.text)) * scale;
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

}  // namespace vellix
