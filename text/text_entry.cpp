#include "text/text_entry.h"

#include <string>

#include "editor/canvas_snapshot.h"
#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "editor/text_state.h"
#include "templates/label_canvas.h"
#include "text/text_font.h"

namespace vellix {

namespace {

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kEnter = 13;
constexpr std::size_t kMaxTyped = 254;

// Draws TextBuffer at (TextX, TextY) on its baseline and moves the caret to
// its right end.
void DrawEntryText(EditorState& state) {
  TextState& text = TextVariables(state);
  CanvasDC dc(state.CanvasWindow);
  dc->SelectFont(SizedTextFont(state));
  dc->SetTextAlign(gdi::kTaLeft | gdi::kTaBaseline);
  dc->SetBkMode(gdi::BkMode::Transparent);
  dc->SetTextColor(state.PrimaryColor);
  const int width = dc->GetTextExtent(state.TextBuffer).cx;
  dc->TextOut(text.TextX, text.TextY, state.TextBuffer);
  text.CaretX = text.TextX + width;
}

}  // namespace

void StartTextEntry(EditorState& state, int x, int y) {
  TextState& text = TextVariables(state);
  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  text.TextX = x;
  text.TextY = y - 10;
  state.TextPending = true;
  state.TextBuffer.clear();
  text.CaretX = text.TextX;
  // The caret measures the point size as pixels, unconverted.
  const int size = text.TextSize;
  text.CaretHeight = size + size / 3;
  text.CaretTop = text.TextY - size;
  DrawTextCaret(state);
}

void TypeTextKey(EditorState& state, unsigned char ch) {
  state.CanvasDirty = true;
  state.Snapshot.restore(state.CanvasWindow);
  std::string& buffer = state.TextBuffer;
  if (ch == kBackspace) {
    if (!buffer.empty()) buffer.pop_back();
  } else if (buffer.size() >= kMaxTyped) {
    // Full: the character is ignored and the entry drawn again unchanged.
  } else if (ch == kEnter) {
    CommitText(state);
    return;
  } else if (ch != 0) {  // a zero byte would only end the text where it is
    buffer.push_back(static_cast<char>(ch));
  }
  DrawEntryText(state);
  DrawTextCaret(state);
}

void CommitText(EditorState& state) {
  state.Snapshot.restore(state.CanvasWindow);
  DrawEntryText(state);
  state.TextPending = false;
}

void DrawTextCaret(EditorState& state) {
  const TextState& text = TextVariables(state);
  CanvasDC dc(state.CanvasWindow);
  dc->SelectPen(gdi::Pen::Solid(1, gdi::kBlack));
  dc->SetROP2(gdi::Rop2::CopyPen);
  dc->MoveTo(text.CaretX, text.CaretTop);
  dc->LineTo(text.CaretX, text.CaretTop + text.CaretHeight);
}

void HandleTypedKey(EditorState& state, unsigned char key) {
  if (state.TextPending) TypeTextKey(state, key);
}

}  // namespace vellix
