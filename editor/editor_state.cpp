/*
 * Owns the program's single EditorState, built on first use, and draws bounded numbers from its
 * generator.
 */
#include "editor/editor_state.h"

#include <memory>

namespace vellix {

namespace {
std::unique_ptr<EditorState>& Instance() {
  static std::unique_ptr<EditorState> state = std::make_unique<EditorState>();
  return state;
}
}  // namespace

EditorState& Editor() { return *Instance(); }
void ResetEditor() { *Instance() = EditorState(); }

int RandomBelow(EditorState& state, int n) {
  // The distribution needs its upper bound n - 1 to be at least 0.
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(state.Random);
}

}  // namespace vellix
