/*
 * Prints the design's fields over placed labels in two steps. layOut fills the fields from a
 * record and lays them out in design pixels; draw maps that layout onto a label's device
 * rectangle, so one layout can serve several labels. The object keeps a reference to the editor
 * state's fields and a pointer to its data list, so both must stay in place while it is used.
 */
#include "printing/field_printing.h"

#include <cmath>

#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "fields/record_text.h"

namespace vellix {
namespace {

// Maps the design's pixels onto a label's device rectangle.
struct LabelTransform {
  // A design 400 pixels wide on a label 1200 units wide at 100 has x0 = 100 and sx = 3, so x = 50
  // lands on 250.
  double x0, y0, sx, sy;
  int x(float v) const { return static_cast<int>(std::lround(x0 + v * sx)); }
  int y(float v) const { return static_cast<int>(std::lround(y0 + v * sy)); }
};

}  // namespace

LabelFieldPrinter::LabelFieldPrinter(const EditorState& state)
    : fields_(MergeVariables(state).Fields),
      list_(MergeVariables(state).Data ? &*MergeVariables(state).Data : nullptr),
      designWidth_(state.CanvasWidth),
      designHeight_(state.CanvasHeight),
      layout_(PointPixels(state.CanvasHeight, state.CurrentTemplate.Height)) {
  if (list_) layout_.setListPath(list_->path);
}

std::vector<FieldDrawing> LabelFieldPrinter::layOut(const std::vector<std::string>* record,
                                                   const RecordSymbols* symbols) {
  std::vector<FieldDrawing> drawings;
  drawings.reserve(fields_.size());
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // The symbols may be absent, shorter than the field list or empty for a field; the layout then
    // gets a null pointer.
    const EncodedField* encoded = symbols && i < symbols->size() && (*symbols)[i] ? &*(*symbols)[i] : nullptr;
    drawings.push_back(layout_.layOut(fields_[i], FillField(fields_[i], list_, record), encoded));
  }
  return drawings;
}

void LabelFieldPrinter::draw(platform::Printer& printer, const std::vector<FieldDrawing>& fields,
                             const Placement& label) const {
  // A design without a size has no scale; drawing nothing avoids the division by zero.
  if (designWidth_ <= 0 || designHeight_ <= 0) return;
  const LabelTransform t{static_cast<double>(label.x), static_cast<double>(label.y),
                         static_cast<double>(label.w) / designWidth_,
                         static_cast<double>(label.h) / designHeight_};
  static const gdi::Palette kTrueColour;
  for (const FieldDrawing& field : fields) {
    for (const FieldPicture& p : field.pictures) {
      // Sizes are differences of mapped edges, here and below, so neighbours share an edge. At
      // scale 1.5 from 0, bars at 1 to 2 and 2 to 3 map to 2 to 3 and 3 to 5, without gap or
      // overlap.
      const int left = t.x(p.x), top = t.y(p.y);
      printer.DrawImage(*p.image, kTrueColour, left, top, t.x(p.x + p.w) - left, t.y(p.y + p.h) - top);
    }
    // Each run of rectangles of one colour (a symbol's bars) is one fill.
    std::vector<platform::DeviceRect> run;
    for (std::size_t i = 0; i < field.rects.size(); ++i) {
      const FieldRect& r = field.rects[i];
      const int left = t.x(r.x), top = t.y(r.y);
      run.push_back({left, top, t.x(r.x + r.w) - left, t.y(r.y + r.h) - top});
      // Looks one rectangle ahead: a colour change or the end of the list closes the run, so no
      // rectangle is left over after the loop and the drawing order is kept.
      if (i + 1 == field.rects.size() || field.rects[i + 1].color != r.color) {
        printer.FillRects(run, r.color);
        run.clear();
      }
    }
    for (const FieldText& text : field.texts) {
      platform::PrintFont font = text.font;
      // Scales a copy, because the same layout may be drawn again on another label. The font
      // follows the vertical scale only.
      font.pixelSize *= t.sy;
      const int left = t.x(text.x), top = t.y(text.y);
      printer.DrawText(text.text, font, left, top, t.x(text.x + text.w) - left,
                       t.y(text.y + text.h) - top, text.align);
    }
  }
}

}  // namespace vellix
