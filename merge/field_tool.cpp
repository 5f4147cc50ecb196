/*
 * Turns press, drag and release on the canvas into changes to the merge fields: a new box drawn, a
 * box moved, or the dialog opened on one. The press decides which, by storing in MergeState the
 * index of the field it hit, or -1, and drag and release follow that index. What the dialog was
 * asked about changes the field list only when its outcome says Accepted or Deleted. Finished
 * changes set CanvasDirty and end in FieldsChanged, while a move still under way only calls
 * FieldsChanged.
 */
#include "merge/field_tool.h"

#include <algorithm>
#include <cstdlib>

#include "canvas/tool_cursor.h"
#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "editor/text_state.h"
#include "editor/tool_ids.h"
#include "shapes/rubber_band.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

// The Field dialog, as the other dialogs opened from a release: snapshot
// first, the canvas put back after it. The outcome says what the user did,
// with the field as edited.
FieldDialogOutcome AskAboutField(CanvasContext& c, const MergeField& field, bool existing) {
  // A local object, so it lasts until the dialog has answered and ends as this function returns.
  DialogOverCanvas over(c.state, PendingEvents::Leave, c.hooks.repaintCanvasPanel);
  ResetCursor();
  // With no dialog hooked up the answer is Cancelled, which both callers take as leaving the field
  // list alone.
  if (!c.hooks.askField) return {FieldDialogResult::Cancelled, field};
  return c.hooks.askField(field, existing);
}

// A press that goes no further than this from where it began is a click.
constexpr int kClickSlack = 2;

// Each axis is tested alone: from (10, 10), a release at (12, 12) is still a click, one at (13,
// 10) a move.
bool Moved(gdi::Point from, int x, int y) {
  return std::abs(x - from.x) > kClickSlack || std::abs(y - from.y) > kClickSlack;
}

// `v` within [low, high]; `low` where the range is empty.
int Within(int v, int low, int high) { return std::max(low, std::min(v, high)); }

// A box moved by (dx, dy), kept on the canvas.
gdi::Rect MovedBox(const gdi::Rect& box, int dx, int dy, const EditorState& state) {
  // The limits are the offsets that take the box to either edge. On a canvas 400 wide, a box from
  // 350 to 390 dragged by 50 has an upper limit of 10 and ends at 360 to 400. A box wider than the
  // canvas gets the lower limit, which puts its left edge at 0.
  dx = Within(dx, -box.left, state.CanvasWidth - box.right);
  dy = Within(dy, -box.top, state.CanvasHeight - box.bottom);
  return {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

// A new field in the font the Text palette shows.
MergeField NewField(const EditorState& state, const gdi::Rect& box) {
  const TextState& text = state.Text;
  MergeField f;
  f.box = box;
  f.font = state.FontFace;
  f.size = static_cast<float>(text.TextSize);
  f.bold = text.BoldDown;
  f.italic = text.ItalicDown;
  f.underline = text.UnderlineDown;
  f.color = state.PrimaryColor;
  return f;
}

void EditField(CanvasContext& c, int index) {
  MergeState& merge = MergeVariables(c.state);
  merge.SelectedField = index;
  FieldsChanged(c.state);
  const FieldDialogOutcome outcome = AskAboutField(c, merge.Fields[static_cast<std::size_t>(index)], true);
  switch (outcome.result) {
    case FieldDialogResult::Accepted:
      merge.Fields[static_cast<std::size_t>(index)] = outcome.field;
      c.state.CanvasDirty = true;
      break;
    case FieldDialogResult::Deleted:
      // Undo brings the field back.
      c.state.Snapshot.save(c.state.CanvasWindow, c.state.Merge.Fields);
      // Erasing shifts the later fields down by one, so the old index would name another field or
      // none; the choice is therefore cleared with it.
      merge.Fields.erase(merge.Fields.begin() + index);
      merge.SelectedField = -1;
      c.state.CanvasDirty = true;
      break;
    case FieldDialogResult::Cancelled: break;
  }
  FieldsChanged(c.state);
}

void AddField(CanvasContext& c, const gdi::Rect& box) {
  MergeState& merge = MergeVariables(c.state);
  const FieldDialogOutcome outcome = AskAboutField(c, NewField(c.state, box), false);
  // Until it is accepted the new field is not in the list, so there is nothing to take back here.
  if (outcome.result != FieldDialogResult::Accepted) return;
  merge.Fields.push_back(outcome.field);
  merge.SelectedField = static_cast<int>(merge.Fields.size()) - 1;
  c.state.CanvasDirty = true;
  FieldsChanged(c.state);
}

}  // namespace

int FieldAt(const EditorState& state, int x, int y) {
  const std::vector<MergeField>& fields = MergeVariables(state).Fields;
  // Backwards, so that where boxes overlap the field added last wins. The test comes before the
  // decrement, which lets the unsigned index stop at 0 and copes with an empty list.
  for (std::size_t i = fields.size(); i-- > 0;)
    if (fields[i].box.contains(x, y)) return static_cast<int>(i);
  return -1;
}

void FieldPress(CanvasContext& c, Qt::MouseButton, int x, int y) {
  MergeState& merge = MergeVariables(c.state);
  merge.PressedField = FieldAt(c.state, x, y);
  if (merge.PressedField >= 0) {
    // The box as it was at the press. Drag and release add the whole distance from DragStart to
    // it, so that steps cut off at an edge do not add up.
    merge.PressedBox = merge.Fields[static_cast<std::size_t>(merge.PressedField)].box;
    return;
  }
  RubberBand(c.state, x, y);
}

void FieldDrag(CanvasContext& c, int x, int y) {
  MergeState& merge = MergeVariables(c.state);
  if (merge.PressedField < 0) return RubberBand(c.state, x, y);
  if (!Moved(c.canvas.DragStart, x, y)) return;
  merge.Fields[static_cast<std::size_t>(merge.PressedField)].box =
      MovedBox(merge.PressedBox, x - c.canvas.DragStart.x, y - c.canvas.DragStart.y, c.state);
  FieldsChanged(c.state);
}

void FieldRelease(CanvasContext& c, int x, int y) {
  MergeState& merge = MergeVariables(c.state);
  const int pressed = std::exchange(merge.PressedField, -1);
  if (pressed >= 0) {
    // The index dates from the press, and the list may have become shorter since, as
    // DeleteChosenField can make it.
    if (static_cast<std::size_t>(pressed) >= merge.Fields.size()) return;
    if (!Moved(c.canvas.DragStart, x, y)) {
      // A drag may have gone out past the slack and come back; the click then undoes that movement
      // before the dialog opens.
      merge.Fields[static_cast<std::size_t>(pressed)].box = merge.PressedBox;
      return EditField(c, pressed);
    }
    merge.Fields[static_cast<std::size_t>(pressed)].box =
        MovedBox(merge.PressedBox, x - c.canvas.DragStart.x, y - c.canvas.DragStart.y, c.state);
    merge.SelectedField = pressed;
    c.state.CanvasDirty = true;
    FieldsChanged(c.state);
    return;
  }
  EraseRubberBand(c.state);
  const gdi::Point s = c.canvas.DragStart;
  if (!ReleasePasses(ReleaseGuard::Area, s.x, s.y, x, y)) return;
  // A box may be drawn in any direction: from (50, 40) to (10, 20) it becomes 10, 20, 50, 40. The
  // part beyond the canvas is cut off, and a box with nothing left adds no field.
  const gdi::Rect box = gdi::Rect{s.x, s.y, x, y}.normalized().intersected(
      {0, 0, c.state.CanvasWidth, c.state.CanvasHeight});
  if (box.empty()) return;
  AddField(c, box);
}

bool DeleteChosenField(EditorState& state) {
  MergeState& merge = MergeVariables(state);
  // The choice may be -1 or, after other changes to the list, past its end; both count as nothing
  // to delete.
  if (merge.SelectedField < 0 || static_cast<std::size_t>(merge.SelectedField) >= merge.Fields.size())
    return false;
  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);  // Undo brings the field back
  merge.Fields.erase(merge.Fields.begin() + merge.SelectedField);
  merge.SelectedField = -1;
  state.CanvasDirty = true;
  FieldsChanged(state);
  return true;
}

ToolActionsOf FieldToolActions() {
  return {tool::kField, {FieldPress, FieldDrag, ReleaseGuard::None, FieldRelease}};
}

}  // namespace vellix
