#pragma once
#include "canvas/tool_dispatch.h"

namespace vellix {

// The Field tool (Text palette, tool 83): a drag on the canvas draws a new
// field's box, then the Field dialog asks what it holds; a click on a
// field's box opens the dialog on that field, where it can be changed or
// deleted, and a drag from inside a box moves the field. The tool never touches the canvas's pixels: the rubber band is
// XOR-drawn and removed, the fields show in the overlay.

// The topmost field whose box holds (x, y); -1 for none.
int FieldAt(const EditorState& state, int x, int y);

void FieldPress(CanvasContext& c, Qt::MouseButton button, int x, int y);
void FieldDrag(CanvasContext& c, int x, int y);
void FieldRelease(CanvasContext& c, int x, int y);

// The three above as the tool's row in the canvas's tool table takes them.
ToolActionsOf FieldToolActions();

// Delete with the Field tool: the field it chose last goes. Returns whether
// one did.
bool DeleteChosenField(EditorState& state);

}  // namespace vellix
