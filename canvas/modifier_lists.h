#pragma once
#include <span>
#include <string>

#include "canvas/tool_palette.h"
#include "editor/editor_state.h"

namespace vellix {

// The lists the modifier combo box shows: their titles, their items and the
// variable each one sets.

struct ModifierItem {
  const char* text;
  int value;  // what choosing the item sets the list's variable to
};

// The title of a list in modifierLabel; the text-effect direction list is titled
// by the tool it serves.
std::string ModifierTitle(ModifierListKind kind, int currentTool);

// The items of a list; empty for None.
std::span<const ModifierItem> ModifierItems(ModifierListKind kind);

// The item shown chosen for the current variable; -1 for none.
int ModifierSelection(const EditorState& state, ModifierListKind kind);

// Shows modifierList and modifierLabel with a list, its title and its current choice.
void ShowModifierList(ToolPalette& p, ModifierListKind kind);

// A choice in modifierList (onModifierChosen): the variable of the list shown takes
// the chosen item's value; a line type also becomes the tool, and a border
// type opens the border style dialog and becomes the tool.
void ChooseModifier(ToolPalette& p, int index);

}  // namespace vellix
