#include "printing/print_selection.h"

#include <algorithm>

namespace vellix {

SelectionGrid::SelectionGrid(int columns, int rows)
    : columns_(std::max(columns, 0)), rows_(std::max(rows, 0)) {}

bool SelectionGrid::marked(int column, int row) const {
  return std::any_of(blocks_.begin(), blocks_.end(),
                     [&](const Block& b) { return b.contains(column, row); });
}

void SelectionGrid::clear() { blocks_.clear(); }

// Keeps the part of `block` on the sheet, unless it is empty or marked already.
void SelectionGrid::markBlock(const Block& block) {
  const Block b{std::max(block.firstColumn, 0), std::min(block.lastColumn, columns_ - 1),
                std::max(block.firstRow, 0), std::min(block.lastRow, rows_ - 1)};
  if (b.firstColumn > b.lastColumn || b.firstRow > b.lastRow) return;
  const bool covered = std::any_of(blocks_.begin(), blocks_.end(), [&](const Block& had) {
    return had.contains(b.firstColumn, b.firstRow) && had.contains(b.lastColumn, b.lastRow);
  });
  if (!covered) blocks_.push_back(b);
}

void SelectionGrid::mark(int column, int row) { markBlock({column, column, row, row}); }

void SelectionGrid::markAll() { markBlock({0, columns_ - 1, 0, rows_ - 1}); }

void SelectionGrid::markColumn(int column) { markBlock({column, column, 0, rows_ - 1}); }

void SelectionGrid::markRow(int row) { markBlock({0, columns_ - 1, row, row}); }

SelectionGrid SelectionFor(const PrintState& choice, const LabelTemplate& t) {
  SelectionGrid grid(t.Columns, t.Rows);
  switch (choice.PrintMode) {
    case 1: grid.markAll(); break;
    case 2: grid.markColumn(choice.PrintValue - 1); break;
    case 3: grid.markRow(choice.PrintValue - 1); break;
    case 4: grid.mark(choice.PrintColumn - 1, choice.PrintValue - 1); break;
    default: break;
  }
  return grid;
}

std::string PrintChoiceProblem(const PrintState& choice, const LabelTemplate& sheet) {
  // A column, row or label is counted within the layout the choice names.
  const std::vector<LabelLayout> layouts = SheetLayouts(sheet);
  const bool inLayout = choice.PrintMode >= 2 && choice.PrintMode <= 4;
  if (inLayout && (choice.Layout < 0 || choice.Layout >= static_cast<int>(layouts.size()))) return kIllegalLayout;
  const LabelTemplate t = inLayout ? LayoutSheet(sheet, layouts[static_cast<std::size_t>(choice.Layout)]) : sheet;
  const auto isColumn = [&](int n) { return n >= 1 && n <= t.Columns; };
  const auto isRow = [&](int n) { return n >= 1 && n <= t.Rows; };
  switch (choice.PrintMode) {
    case 1: return choice.PrintValue >= 1 ? "" : kTooFewCopies;
    case 2: return isColumn(choice.PrintValue) ? "" : kIllegalColumn;
    case 3: return isRow(choice.PrintValue) ? "" : kIllegalRow;
    case 4:
      if (!isRow(choice.PrintValue)) return kIllegalRow;
      return isColumn(choice.PrintColumn) ? "" : kIllegalColumn;
    default: return kNothingToPrint;
  }
}

}  // namespace vellix
