#pragma once
#include <QtCore/qnamespace.h>

#include "editor/shape_points.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/geometry.h"

namespace vellix {

// The stage argument of every shape renderer: Preview XOR-erases the figure
// from DragStart to DragLast and XOR-draws it to the pointer; Final erases
// the last preview and draws the finished figure.
enum class ShapeStage { Preview = 1, Final = 2 };

// The scissors selection in canvas pixels, in the order left, top, right,
// bottom. The rubber band leaves it as dragged (right may be left of left);
// DrawMarquee normalises it. Right and bottom are the selection's last
// column and row.
struct SelectionBounds {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const SelectionBounds&, const SelectionBounds&) = default;
};

// The flood fill's last pattern tile in its colours, kept so that filling
// again with the same pattern does not read its file again.
struct FillTileCache {
  int fill = -1;  // the fill style the tile is for; -1: none yet
  gdi::Color fore = 0;
  gdi::Color back = 0;
  gdi::Bitmap tile;
};

// The canvas tools' share of the editor state: the mouse gesture, the
// scissors selection, the last polygon shape and the tool bar's two
// tool-change flags.
struct CanvasState {
  bool ButtonDown = false;  // a press began a gesture that is not released yet
  Qt::MouseButton GestureButton = Qt::NoButton;  // the button that began it
  gdi::Point DragStart;  // where the current gesture was pressed
  gdi::Point DragLast;   // the previous position of the current gesture
  SelectionBounds SelectionRect;
  ShapePolygon Polygon;          // ShapePoints and ShapePointCount
  bool FillPanelWanted = false;  // the tool change is to show the fill panel
  bool SizeListHidden = false;   // the tool change is to hide the size list
  FillTileCache FloodFillTile;
};

}  // namespace vellix
