/*
 * Records which labels of a sheet are to be printed and judges whether a print choice fits the
 * sheet. SelectionFor turns a choice, counted from 1, into a grid counted from 0, and
 * PrintChoiceProblem tells in words why a choice does not fit. SelectionFor does not complain
 * about bad numbers but returns a grid with nothing marked, so a caller that wants a message has
 * to ask PrintChoiceProblem first.
 */
#include "printing/print_selection.h"

#include <algorithm>
#include <cstddef>

namespace vellix {

// Negative counts become 0 before the multiplication, since a negative int cast to size_t would
// ask for a huge vector. flags_ is sized from columns_ and rows_, so it must stay declared after
// them.
SelectionGrid::SelectionGrid(int columns, int rows)
    : columns_(std::max(columns, 0)),
      rows_(std::max(rows, 0)),
      flags_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), false) {}

// Both coordinates need checking, not just the final index: in a grid of 3 columns, column 3 of
// row 0 would land on index 3, which is column 0 of row 1.
bool SelectionGrid::inside(int column, int row) const {
  return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

bool SelectionGrid::marked(int column, int row) const {
  // Flags lie row by row: with 3 columns, column 2 of row 1 is index 1 * 3 + 2 = 5.
  return inside(column, row) && flags_[static_cast<std::size_t>(row) * columns_ + column];
}

int SelectionGrid::markedCount() const {
  return static_cast<int>(std::count(flags_.begin(), flags_.end(), true));
}

void SelectionGrid::clear() { std::fill(flags_.begin(), flags_.end(), false); }

void SelectionGrid::mark(int column, int row) {
  if (inside(column, row)) flags_[static_cast<std::size_t>(row) * columns_ + column] = true;
}

void SelectionGrid::markAll() { std::fill(flags_.begin(), flags_.end(), true); }

void SelectionGrid::markColumn(int column) {
  // A column outside the grid marks nothing, because mark ignores it in each row.
  for (int r = 0; r < rows_; ++r) mark(column, r);
}

void SelectionGrid::markRow(int row) {
  for (int c = 0; c < columns_; ++c) mark(c, row);
}

SelectionGrid SelectionFor(const PrintState& choice, const LabelTemplate& t) {
  SelectionGrid grid(t.Columns, t.Rows);
  switch (choice.PrintMode) {
    case 1: grid.markAll(); break;
    case 2: grid.markColumn(choice.PrintValue - 1); break;
    case 3: grid.markRow(choice.PrintValue - 1); break;
    // In mode 4 PrintValue is the row, so it goes second.
    case 4: grid.mark(choice.PrintColumn - 1, choice.PrintValue - 1); break;
    default: break;
  }
  return grid;
}

std::string PrintChoiceProblem(const PrintState& choice, const LabelTemplate& t) {
  const auto isColumn = [&](int n) { return n >= 1 && n <= t.Columns; };
  const auto isRow = [&](int n) { return n >= 1 && n <= t.Rows; };
  switch (choice.PrintMode) {
    case 1: return choice.PrintValue >= 1 ? "" : kTooFewCopies;
    case 2: return isColumn(choice.PrintValue) ? "" : kIllegalColumn;
    case 3: return isRow(choice.PrintValue) ? "" : kIllegalRow;
    case 4:
      // The row is tested first, so a choice with both numbers wrong reports the row.
      if (!isRow(choice.PrintValue)) return kIllegalRow;
      return isColumn(choice.PrintColumn) ? "" : kIllegalColumn;
    // Mode 0, left by a cancelled dialog, ends here along with unknown modes.
    default: return kNothingToPrint;
  }
}

}  // namespace vellix
