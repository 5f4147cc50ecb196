/*
 * Turns key presses into code-page bytes and passes them on one by one, so a press without text
 * calls no handler.
 */
#include "text/key_preview.h"

#include <QKeyEvent>

#include "text/ansi_text.h"
#include "text/text_entry.h"

namespace vellix {

std::string TypedBytesOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace: return "\b";
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    // npos means no cut here.
    default: return AnsiFromCodePoints(event.text().toStdU32String(), std::string::npos);
  }
}

void PreviewTextKey(EditorState& state, const QKeyEvent& event) {
  for (char byte : TypedBytesOf(event)) HandleTypedKey(state, static_cast<unsigned char>(byte));
}

}  // namespace vellix
