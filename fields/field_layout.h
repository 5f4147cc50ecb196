#pragma once
#include <QFontMetricsF>
#include <memory>
#include <string>
#include <vector>

#include "editor/merge_fields.h"
#include "fields/picture_cache.h"
#include "fields/text_measure.h"
#include "platform/barcode/barcode.h"
#include "platform/ui/printer.h"

namespace vellix {

// A field laid out for one record, in the design's pixels (fractions kept):
// lines of text in their boxes and filled rectangles. The canvas overlay and
// the printer draw the same drawing, so the screen shows what prints.
struct FieldText {
  std::string text;
  platform::PrintFont font;  // its pixel size in design pixels
  float x = 0, y = 0, w = 0, h = 0;
  platform::TextAlign align = platform::TextAlign::Left;
};

struct FieldRect {
  float x = 0, y = 0, w = 0, h = 0;
  gdi::Color color = 0;
};

// A picture drawn stretched into its rectangle.
struct FieldPicture {
  std::shared_ptr<const gdi::Bitmap> image;
  float x = 0, y = 0, w = 0, h = 0;
};

struct FieldDrawing {
  std::vector<FieldPicture> pictures;
  std::vector<FieldText> texts;
  std::vector<FieldRect> rects;
  std::string problem;  // why a barcode or picture could not be drawn: the symbology's reason, the file's
  std::string warning;  // zint's warning about the symbol drawn, or text clipped to its box
};

// A barcode field's symbol encoded for the data it was filled with, at the
// symbology's own bar height: encoded once for a record, it is checked,
// then laid out and printed.
struct EncodedField {
  std::string data;
  barcode::Symbol symbol;
};

// Lays out fields; it keeps the measures of the fonts it has used.
class FieldLayout {
 public:
  // `pointPixels`: design pixels per point of the printed label.
  explicit FieldLayout(float pointPixels) : pointPixels_(pointPixels) {}

  // Picture files named relative to this data list's folder.
  void setListPath(std::string path) { listPath_ = std::move(path); }

  // The field with its template filled as `filled`. A barcode field takes
  // `encoded` when it was encoded for that data, else encodes it.
  FieldDrawing layOut(const MergeField& field, const std::string& filled,
                      const EncodedField* encoded = nullptr);

 private:
  // A font's measures at kMeasureSize pixels; they scale with the size.
  const TextMeasure& measures(const platform::PrintFont& font);
  void layOutText(const MergeField& field, const std::string& filled, FieldDrawing& out);
  void layOutBarcode(const MergeField& field, const std::string& filled, const EncodedField* encoded,
                     FieldDrawing& out);
  void layOutPicture(const MergeField& field, const std::string& filled, FieldDrawing& out);

  float pointPixels_;
  struct Measured {
    platform::PrintFont font;
    std::unique_ptr<TextMeasure> measure;
  };
  std::vector<Measured> measured_;
  std::string listPath_;
  PictureCache pictures_;
};

// Design pixels per point for a label `labelHeight` inches high shown
// `designHeight` pixels high.
float PointPixels(int designHeight, float labelHeight);

}  // namespace vellix
