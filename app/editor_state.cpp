/*
 * Keeps one editor state, built on first use; a reset destroys it, ending references taken earlier
 * from Editor().
 */
#include "app/editor_state.h"

#include <memory>

namespace vellix {

namespace {
std::unique_ptr<EditorState>& Instance() {
  static std::unique_ptr<EditorState> state = std::make_unique<EditorState>();
  return state;
}
}  // namespace

EditorState& Editor() { return *Instance(); }
void ResetEditor() { Instance() = std::make_unique<EditorState>(); }

}  // namespace vellix
