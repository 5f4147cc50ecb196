#include "canvas/modifier_lists.h"

#include "canvas/marquee.h"
#include "editor/canvas_snapshot.h"
#include "editor/canvas_state.h"
#include "editor/tool_ids.h"
#include "shapes/border_settings.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

constexpr ModifierItem kLineTypes[] = {{"Plain", tool::kPlainLine}, {"3D", tool::k3DLine}};
constexpr ModifierItem kSprayTypes[] = {{"Standard", 1}, {"TriColor", 3}};
constexpr ModifierItem kBorderTypes[] = {
    {"Ellipse", tool::kEllipseBorder},
    {"Rectangle", tool::kRectangleBorder},
    {"RoundRect", tool::kRoundRectBorder},
};
constexpr ModifierItem kLightDirections[] = {
    {"up left", 2}, {"up", 3},        {"up right", 4}, {"left", 9},
    {"right", 8},   {"down left", 5}, {"down", 6},     {"down right", 7},
};
constexpr ModifierItem kTextDirections[] = {
    {"up left", 2}, {"up", 3}, {"up right", 4}, {"down left", 5}, {"down", 6}, {"down right", 7},
};
constexpr ModifierItem kExplodeDirections[] = {{"Up", 1}, {"Down", 2}};

// How a list maps its variable to its items. A two-way list shows its first
// item for the first value and its second for any other, and any choice but
// the first sets the second value; the other lists show the item with the
// variable's value, and a choice outside them changes nothing.
struct ModifierList {
  ModifierListKind kind;
  const char* title;
  std::span<const ModifierItem> items;
  int EditorState::*variable;
  bool twoWay;
};

const ModifierList kLists[] = {
    {ModifierListKind::LineType, "Line Type", kLineTypes, &EditorState::LineKind, true},
    {ModifierListKind::SprayType, "Spray Type", kSprayTypes, &EditorState::SprayMode, true},
    {ModifierListKind::BorderType, "Border Type", kBorderTypes, &EditorState::BorderShape, false},
    {ModifierListKind::BulletLighting, "Lighting Dir", kLightDirections,
     &EditorState::LightDirection, false},
    {ModifierListKind::TextDirection, "Lighting Dir", kTextDirections,
     &EditorState::TextEffectDirection, false},
    {ModifierListKind::ExplodeDir, "Explode Dir", kExplodeDirections,
     &EditorState::ExplodeDirection, true},
};

const ModifierList* FindList(ModifierListKind kind) {
  for (const ModifierList& list : kLists)
    if (list.kind == kind) return &list;
  return nullptr;
}

int SelectionFor(const ModifierList& list, int value) {
  if (list.twoWay) return value == list.items[0].value ? 0 : 1;
  for (std::size_t i = 0; i < list.items.size(); ++i)
    if (list.items[i].value == value) return static_cast<int>(i);
  return -1;
}

void SetFromChoice(const ModifierList& list, EditorState& state, int index) {
  int& variable = state.*list.variable;
  if (list.twoWay) {
    variable = list.items[index == 0 ? 0 : 1].value;
  } else if (index >= 0 && index < static_cast<int>(list.items.size())) {
    variable = list.items[index].value;
  }
}

// The border style dialog in the modal-dialog pattern: snapshot, dialog,
// panel repaint, restore; the settings it was closed with are kept.
void ShowBorderStyles(ToolPalette& p) {
  DialogOverCanvas over(p.state, PendingEvents::Leave, p.bar.repaintCanvasPanel);
  if (p.bar.showBorderDialog) SetBorderSettings(p.state, p.bar.showBorderDialog());
}

}  // namespace

std::string ModifierTitle(ModifierListKind kind, int currentTool) {
  if (kind == ModifierListKind::TextDirection && currentTool == tool::kShadowText)
    return "Shadow Dir";
  const ModifierList* list = FindList(kind);
  return list ? list->title : "";
}

std::span<const ModifierItem> ModifierItems(ModifierListKind kind) {
  const ModifierList* list = FindList(kind);
  return list ? list->items : std::span<const ModifierItem>{};
}

int ModifierSelection(const EditorState& state, ModifierListKind kind) {
  const ModifierList* list = FindList(kind);
  return list ? SelectionFor(*list, state.*list->variable) : -1;
}

void ShowModifierList(ToolPalette& p, ModifierListKind kind) {
  QComboBox& combo = p.bar.modifierList;
  combo.show();
  p.bar.modifierLabel.setText(QString::fromStdString(ModifierTitle(kind, p.state.CurrentTool)));
  p.bar.modifierLabel.show();
  combo.clear();
  for (const ModifierItem& item : ModifierItems(kind)) combo.addItem(QString::fromUtf8(item.text));
  // Filling chooses the first item by itself; the list shows only the
  // current variable's item, or none.
  combo.setCurrentIndex(ModifierSelection(p.state, kind));
}

void ChooseModifier(ToolPalette& p, int index) {
  DismissMarquee(p.state, kRemoveMarquee | kCommitPendingText);
  const ModifierList* list = FindList(p.state.ModifierList);
  if (!list) return;
  SetFromChoice(*list, p.state, index);
  switch (list->kind) {
    case ModifierListKind::LineType:
      p.state.CurrentTool = p.state.LineKind;
      break;
    case ModifierListKind::BorderType:
      ShowBorderStyles(p);
      p.state.CurrentTool = p.state.BorderShape;
      break;
    default:
      break;
  }
}

}  // namespace vellix
