/*
 * Paints the merge fields over the canvas, filled from the record shown. drawings() lays the
 * fields out and keeps the result until the merge revision, the canvas size or the label height
 * changes; paint() draws those layouts, writes problems or warnings over them and outlines the
 * boxes while the field tool is active.
 */
#include "merge/field_overlay.h"

#include <QPen>

#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "editor/tool_ids.h"
#include "fields/field_painting.h"
#include "fields/record_text.h"

namespace vellix {
namespace {

// A refused barcode is crossed out with its reason; a warning (a symbol
// zint warns about, text clipped to its box) is written over the field.
void PaintRefusal(QPainter& painter, const QRectF& box, const std::string& reason, bool crossed) {
  painter.setPen(QPen(Qt::red, 1));
  if (crossed) {
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
  }
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  painter.drawText(box.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromStdString(reason));
}

void PaintOutline(QPainter& painter, const QRectF& box, bool chosen) {
  QPen pen(chosen ? QColor(0, 90, 255) : QColor(128, 128, 128), chosen ? 2 : 1, Qt::DashLine);
  // A cosmetic pen keeps its width in device pixels when the painter is scaled.
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // Half a pixel inwards keeps a one-pixel line inside the box: left 10 and width 20 give a line
  // from 10.5 to 29.5.
  painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace

const std::vector<FieldDrawing>& FieldOverlay::drawings(const EditorState& state) {
  const MergeState& merge = MergeVariables(state);
  const float labelHeight = state.CurrentTemplate.Height;
  // Nothing else is compared, so a change to the fields, the data or the record shown must also
  // change Revision, or the old drawings are returned.
  if (merge.Revision == revision_ && width_ == state.CanvasWidth && height_ == state.CanvasHeight &&
      labelHeight == labelHeight_)
    return drawings_;
  revision_ = merge.Revision;
  width_ = state.CanvasWidth;
  height_ = state.CanvasHeight;
  labelHeight_ = labelHeight;
  FieldLayout layout(PointPixels(state.CanvasHeight, labelHeight));
  if (merge.Data) layout.setListPath(merge.Data->path);
  const DataList* list = merge.Data ? &*merge.Data : nullptr;
  const std::vector<std::string>* record = ShownRecord(state);
  drawings_.clear();
  for (const MergeField& field : merge.Fields)
    drawings_.push_back(layout.layOut(field, FillField(field, list, record)));
  return drawings_;
}

void FieldOverlay::paint(QPainter& painter, const EditorState& state, QPoint origin) {
  const MergeState& merge = MergeVariables(state);
  if (merge.Fields.empty()) return;
  const std::vector<FieldDrawing>& all = drawings(state);
  // The helpers change the pen, brush and font, so the caller's painter state is saved here and
  // restored at the end.
  painter.save();
  painter.translate(origin);
  const bool outlined = state.CurrentTool == tool::kField;
  for (std::size_t i = 0; i < merge.Fields.size() && i < all.size(); ++i) {
    const gdi::Rect& b = merge.Fields[i].box;
    const QRectF box(b.left, b.top, b.width(), b.height());
    PaintFieldDrawing(painter, all[i]);
    if (!all[i].problem.empty()) PaintRefusal(painter, box, all[i].problem, true);
    else if (!all[i].warning.empty()) PaintRefusal(painter, box, all[i].warning, false);
    if (outlined) PaintOutline(painter, box, static_cast<int>(i) == merge.SelectedField);
  }
  painter.restore();
}

}  // namespace vellix
