/*
 * Keeps the tool bar's controls and the tool state in step when a mode, a tool or a size is
 * chosen. ChangeMode ends the marquee, saves a snapshot and has FillToolList refill the lists; for
 * Drawing and Shapes that goes on into ChangeTool. ChangeTool hides the optional controls, applies
 * the mode's defaults, then the chosen item's ToolRow, and last shows what these left wanted. The
 * steps pass their results on through ModifierList, FillPanelWanted and SizeListHidden, so the
 * resets must come before the row is applied and the showing after it.
 */
#include "canvas/tool_palette.h"

#include <QPalette>
#include <array>

#include "canvas/marquee.h"
#include "canvas/modifier_lists.h"
#include "canvas/tool_dispatch.h"
#include "editor/canvas_snapshot.h"
#include "editor/canvas_state.h"
#include "editor/editor_state.h"
#include "editor/text_state.h"
#include "editor/tool_ids.h"
#include "platform/ui/modal.h"
#include "templates/label_canvas.h"

namespace vellix {
namespace {

// An item's position in these three lists is the index FindToolInSlot looks up, so reordering
// names here needs the same change in the tool rows' slots.
constexpr const char* kDrawingTools[] = {"Pencil",     "Eraser", "Dropper", "Line",
                                         "Flood Fill", "Spray",  "Scissors"};
constexpr const char* kShapeTools[] = {"Ellipse", "Rectangle",    "Round Rect",
                                       "Diamond", "Octagon",      "Border",
                                       "Round Bullet", "Square Bullet", "Rounded Bullet"};
constexpr const char* kTextStyles[] = {"Standard", "Shadow",   "Exploding",
                                       "Rotated",  "Extruded", "Vertical", "Field"};

constexpr int kToolSizes = 10;
constexpr int kFirstToolSize = 4;
constexpr int kPointSizes = 30;  // 8, 10 .. 66
// An index, not a size: item 3 shows 8 + 2 * 3 = 14.
constexpr int kFirstPointSizeIndex = 3;  // 14
// The fills a flood fill keeps when it is chosen: solid, hatches and the first patterns.
constexpr int kLastFloodFill = 15;
constexpr int kNoFill = 0;
constexpr int kSolidFill = 1;

const QColor kChosenCaption(255, 0, 0);  // TColor $0000FF

// --- showing and hiding groups of controls ---

void SetSizeListVisible(ToolBar& bar, bool visible) {
  bar.sizeList.setVisible(visible);
  bar.sizeLabel.setVisible(visible);
}

void SetFillPanelVisible(ToolBar& bar, bool visible) {
  bar.fillPanel.setVisible(visible);
  bar.fillLabel.setVisible(visible);
}

void SetFontControlsVisible(ToolBar& bar, bool visible) {
  for (QWidget* w : {&bar.fontList, &bar.boldButton, &bar.italicButton, &bar.underlineButton})
    w->setVisible(visible);
}

void ShowFillSwatch(ToolPalette& p) {
  if (p.bar.showFillSwatch) p.bar.showFillSwatch(p.state.FillStyle);
}

// Both roles are set because the widget and its style decide which of them draws the caption.
void SetCaptionColor(QWidget& w, const QColor& color) {
  QPalette colors = w.palette();
  colors.setColor(QPalette::WindowText, color);
  colors.setColor(QPalette::ButtonText, color);
  w.setPalette(colors);
}

template <std::size_t N>
void FillList(QComboBox& combo, const char* const (&items)[N]) {
  combo.clear();
  for (const char* item : items) combo.addItem(QString::fromUtf8(item));
}

// Step 4 of the tool change: the chosen item's row.
void ApplyToolChoice(ToolPalette& p, const ToolRow& row) {
  EditorState& s = p.state;
  const PaletteSlot& c = row.slot;
  // A family item takes the tool last chosen in that family from the state variable toolFrom
  // points to; other items take the row's own id.
  s.CurrentTool = c.toolFrom ? s.*c.toolFrom : row.id;
  if (c.size != SizeList::Keep) SetSizeListVisible(p.bar, c.size == SizeList::Show);
  // Hiding the widgets is not enough: ApplyModeDefaults sets FillPanelWanted for Shapes, and
  // ShowToolControls would show the panel again if the flag stayed on.
  if (c.hideFillPanel) {
    SetFillPanelVisible(p.bar, false);
    p.canvas.FillPanelWanted = false;
  }
  if (c.wantFillPanel) p.canvas.FillPanelWanted = true;
  if (c.hideSizeList) p.canvas.SizeListHidden = true;
  if (c.modifier != ModifierListKind::None) s.ModifierList = c.modifier;
  // No fill would make the bucket paint nothing: it becomes solid too.
  if (c.patternFillsOnly && (s.FillStyle > kLastFloodFill || s.FillStyle == kNoFill)) s.FillStyle = kSolidFill;
}

// Step 4's first effects, for every item of a mode.
void ApplyModeDefaults(ToolPalette& p) {
  // In Text mode neither branch runs, so after ChangeTool's reset the size list stays hidden
  // unless the row asks for SizeList::Show.
  if (p.state.PaletteMode == palette::kDrawing) {
    SetSizeListVisible(p.bar, true);
  } else if (p.state.PaletteMode == palette::kShapes) {
    SetSizeListVisible(p.bar, false);
    SetFillPanelVisible(p.bar, true);
    p.canvas.FillPanelWanted = true;
  }
}

// Step 5, in its order.
void ShowToolControls(ToolPalette& p) {
  const ModifierListKind list = p.state.ModifierList;
  if (list == ModifierListKind::BorderType) {
    SetSizeListVisible(p.bar, false);
    ShowModifierList(p, list);
  }
  if (p.canvas.FillPanelWanted) {
    SetFillPanelVisible(p.bar, true);
    // Lets the panel just shown handle its pending events before the swatch is painted on it.
    platform::ProcessMessages();
    ShowFillSwatch(p);
  }
  if (list == ModifierListKind::LineType) ShowModifierList(p, list);
  // Comes after ApplyToolChoice, so the flag wins over a row's SizeList::Show.
  if (p.canvas.SizeListHidden) SetSizeListVisible(p.bar, false);
  if (list == ModifierListKind::BulletLighting || list == ModifierListKind::SprayType ||
      list == ModifierListKind::ExplodeDir || list == ModifierListKind::TextDirection)
    ShowModifierList(p, list);
}

// The text tools read the number shown in the size list; the text state
// keeps a copy of it.
void MirrorShownSize(ToolPalette& p) {
  bool isNumber = false;
  // Text that is no number, an empty list's included, leaves TextSize as it was.
  const int shown = p.bar.sizeList.currentText().toInt(&isNumber);
  if (isNumber) TextVariables(p.state).TextSize = shown;
}

// Moves the keyboard focus from the list just used to the Text radio button, for the standard text
// tool alone.
void FocusTextEntry(ToolPalette& p) {
  if (p.state.CurrentTool == tool::kStandardText) p.bar.textChoice.setFocus();
}

}  // namespace

void FillSizeList(EditorState& state, QComboBox& sizeList) {
  sizeList.clear();
  for (int size = 1; size <= kToolSizes; ++size) sizeList.addItem(QString::number(size));
  sizeList.setCurrentIndex(kFirstToolSize - 1);
  state.ToolSize = kFirstToolSize;
}

void FillPointSizeList(QComboBox& sizeList) {
  sizeList.clear();
  for (int i = 0; i < kPointSizes; ++i) sizeList.addItem(QString::number(8 + 2 * i));
  sizeList.setCurrentIndex(kFirstPointSizeIndex);
}

// A mode other than these three changes nothing.
void FillToolList(ToolPalette& p, int mode) {
  ToolBar& bar = p.bar;
  EditorState& s = p.state;
  switch (mode) {
    case palette::kDrawing:
      FillList(bar.toolList, kDrawingTools);
      bar.toolLabel.setText("Tool");
      SetFontControlsVisible(bar, false);
      SetSizeListVisible(bar, true);
      FillSizeList(s, bar.sizeList);
      // TextSize follows the list in these modes too: it becomes 4 here and 14 once the point
      // sizes are filled in for Text.
      MirrorShownSize(p);
      // ChangeTool chooses again from item 0; this value stands only if that item has no row.
      s.CurrentTool = tool::kPencil;
      bar.toolList.setCurrentIndex(0);
      ChangeTool(p);
      break;
    case palette::kShapes:
      FillList(bar.toolList, kShapeTools);
      bar.toolLabel.setText("Shape");
      s.CurrentTool = tool::kEllipse;
      SetFillPanelVisible(bar, true);
      ShowFillSwatch(p);
      SetSizeListVisible(bar, true);
      FillSizeList(s, bar.sizeList);
      MirrorShownSize(p);
      bar.toolList.setCurrentIndex(0);
      ChangeTool(p);
      break;
    // Text does not run ChangeTool, so that function's dismissal and second snapshot are skipped,
    // and the modifier list, the fill panel and both flags have to be reset here by hand.
    case palette::kText:
      FillList(bar.toolList, kTextStyles);
      bar.toolLabel.setText("Style");
      SetSizeListVisible(bar, true);
      FillPointSizeList(bar.sizeList);
      MirrorShownSize(p);
      SetFontControlsVisible(bar, true);
      bar.modifierList.hide();
      bar.modifierLabel.hide();
      SetFillPanelVisible(bar, false);
      s.ModifierList = ModifierListKind::None;
      p.canvas.FillPanelWanted = false;
      p.canvas.SizeListHidden = false;
      bar.toolList.setCurrentIndex(0);
      break;
    default: break;
  }
}

void ChangeMode(ToolPalette& p, int mode) {
  // Switching to Text leaves an open text entry open.
  DismissMarquee(p.state,
                 mode == palette::kText ? kKeepSelectionEdits | kRemoveMarquee : kAllDismissSteps);
  // Saved only after the marquee is off, so that Undo cannot bring its outline back.
  p.state.Snapshot.save(p.state.CanvasWindow, p.state.Merge.Fields);
  p.state.PaletteMode = mode;
  FillToolList(p, mode);
  const std::array<std::pair<QRadioButton*, int>, 3> buttons = {
      {{&p.bar.drawingChoice, palette::kDrawing}, {&p.bar.shapesChoice, palette::kShapes},
       {&p.bar.textChoice, palette::kText}}};
  for (const auto& [button, buttonMode] : buttons)
    SetCaptionColor(*button, buttonMode == mode ? kChosenCaption : QColor(Qt::black));
  // FillToolList leaves CurrentTool alone for Text, so without this the previous mode's tool would
  // stay active.
  if (mode == palette::kText) p.state.CurrentTool = tool::kStandardText;
}

void ChangeTool(ToolPalette& p) {
  DismissMarquee(p.state);
  p.state.Snapshot.save(p.state.CanvasWindow, p.state.Merge.Fields);
  // The count belongs to the marquee just ended; left above zero, it would make TakeOffMarquee
  // treat the next marquee as already edited.
  p.state.SelectionEdits = 0;

  ToolBar& bar = p.bar;
  SetFillPanelVisible(bar, false);
  bar.modifierList.hide();
  bar.modifierLabel.hide();
  SetSizeListVisible(bar, false);
  p.state.ModifierList = ModifierListKind::None;
  p.canvas.FillPanelWanted = false;
  p.canvas.SizeListHidden = false;

  ApplyModeDefaults(p);
  // Without a row for the chosen item CurrentTool stays, and only the mode's defaults are shown.
  if (const ToolRow* row = FindToolInSlot(p.state.PaletteMode, bar.toolList.currentIndex()))
    ApplyToolChoice(p, *row);
  ShowToolControls(p);
  FocusTextEntry(p);
}

void ChooseSize(ToolPalette& p, int index) {
  // An open text entry is committed before the sizes below change, so the new size does not reach
  // it.
  DismissMarquee(p.state, kRemoveMarquee | kCommitPendingText);
  // Counts by position, whichever list is filled: item 3 gives ToolSize 4, while MirrorShownSize
  // takes the number shown, 4 in the tool sizes but 14 in the point sizes.
  p.state.ToolSize = index + 1;
  MirrorShownSize(p);
  FocusTextEntry(p);
}

// Asks only for the text commit; the marquee is removed once a size is actually chosen.
void SizeListOpening(ToolPalette& p) { DismissMarquee(p.state, kCommitPendingText); }

}  // namespace vellix
