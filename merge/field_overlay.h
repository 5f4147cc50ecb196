#pragma once
#include <QPainter>
#include <QPoint>
#include <vector>

#include "fields/field_layout.h"

namespace vellix {

struct EditorState;

// The design's fields drawn over the canvas panel, in the font and colour
// they print in, filled with the record the merge shows (or their templates
// while no list is chosen). It paints on the panel only: the canvas's pixels,
// its snapshot, Undo and Save never see it. While the Field tool is chosen
// each box is outlined, the chosen one in blue, and a barcode whose data is
// refused is crossed out in red with the reason.
class FieldOverlay {
 public:
  // `origin`: where the canvas's (0, 0) lies on the panel.
  void paint(QPainter& painter, const EditorState& state, QPoint origin);

 private:
  const std::vector<FieldDrawing>& drawings(const EditorState& state);

  // What the drawings were made for.
  unsigned revision_ = 0;
  int width_ = -1, height_ = -1;
  float labelHeight_ = -1;
  std::vector<FieldDrawing> drawings_;
};

}  // namespace vellix
