#pragma once
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <vector>

namespace platform {

// The canvas cursors: 32 x 32 monochrome pictures drawn here, registered at
// start-up under the ids the canvas asks for (CURSOR_1 .. CURSOR_34 of the
// program's resources, four of which are not registered).

constexpr int kCursorSize = 32;

// One cursor's picture: every pixel opaque black, opaque white or fully
// transparent (Format_ARGB32), and its hotspot.
struct CursorPicture {
  QImage image;
  QPoint hotspot;
};

// The 30 ids, in the order they are registered.
const std::vector<int>& CanvasCursorIds();

// The picture registered under `id`; a null image for any other id.
CursorPicture CanvasCursorPicture(int id);

// Makes the 30 cursors and registers them under their ids (once; a second
// call changes nothing). Needs the application object.
void RegisterCanvasCursors();

// The cursor registered under `id`; id 0, and any id not registered, gives
// the default arrow.
QCursor CanvasCursor(int id);

}  // namespace platform
