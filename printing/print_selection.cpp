/*
 * Turns a print choice into marked blocks of labels and checks whether a choice fits its sheet.
 * Choices count columns and rows from 1 and the grid counts from 0, so SelectionFor subtracts one.
 * It counts in the template it is given, whatever layout the choice names, while
 * PrintChoiceProblem looks that layout up first.
 */
#include "printing/print_selection.h"

#include <algorithm>

namespace vellix {

// A negative count becomes 0, which leaves markAll an empty block (0 to -1) that markBlock drops.
SelectionGrid::SelectionGrid(int columns, int rows)
    : columns_(std::max(columns, 0)), rows_(std::max(rows, 0)) {}

bool SelectionGrid::marked(int column, int row) const {
  return std::any_of(blocks_.begin(), blocks_.end(),
                     [&](const Block& b) { return b.contains(column, row); });
}

void SelectionGrid::clear() { blocks_.clear(); }

// Keeps the part of `block` on the sheet, unless it is empty or marked already.
void SelectionGrid::markBlock(const Block& block) {
  // On 3 columns, marking column 5 gives first 5 and last 2, which the next test rejects as empty.
  const Block b{std::max(block.firstColumn, 0), std::min(block.lastColumn, columns_ - 1),
                std::max(block.firstRow, 0), std::min(block.lastRow, rows_ - 1)};
  if (b.firstColumn > b.lastColumn || b.firstRow > b.lastRow) return;
  // Blocks are rectangles, so one that holds two opposite corners holds the whole block. Each
  // earlier block is tested alone: a block covered only by several together is still added, which
  // leaves marked() unchanged.
  const bool covered = std::any_of(blocks_.begin(), blocks_.end(), [&](const Block& had) {
    return had.contains(b.firstColumn, b.firstRow) && had.contains(b.lastColumn, b.lastRow);
  });
  if (!covered) blocks_.push_back(b);
}

void SelectionGrid::mark(int column, int row) { markBlock({column, column, row, row}); }

void SelectionGrid::markAll() { markBlock({0, columns_ - 1, 0, rows_ - 1}); }

void SelectionGrid::markColumn(int column) { markBlock({column, column, 0, rows_ - 1}); }

void SelectionGrid::markRow(int row) { markBlock({0, columns_ - 1, row, row}); }

SelectionGrid SelectionFor(const PrintChoice& choice, const LabelTemplate& t) {
  SelectionGrid grid(t.Columns, t.Rows);
  // A number off the sheet marks nothing here; the warning text comes from PrintChoiceProblem.
  std::visit(Overloaded{[&](const WholeSheet&) { grid.markAll(); },
                        [&](const Column& c) { grid.markColumn(c.column - 1); },
                        [&](const Row& r) { grid.markRow(r.row - 1); },
                        [&](const OneLabel& l) { grid.mark(l.column - 1, l.row - 1); }},
             choice);
  return grid;
}

std::string PrintChoiceProblem(const PrintChoice& choice, const LabelTemplate& sheet) {
  // A column, row or label is counted within the layout the choice names.
  const std::vector<LabelLayout> layouts = SheetLayouts(sheet);
  const std::optional<int> layout = LayoutOf(choice);
  // Layouts count from 0; this test must precede the indexing below.
  if (layout && (*layout < 0 || *layout >= static_cast<int>(layouts.size()))) return kIllegalLayout;
  const LabelTemplate t =
      layout ? LayoutSheet(sheet, layouts[static_cast<std::size_t>(*layout)]) : sheet;
  const auto isColumn = [&](int n) { return n >= 1 && n <= t.Columns; };
  const auto isRow = [&](int n) { return n >= 1 && n <= t.Rows; };
  return std::visit(
      Overloaded{
          [&](const WholeSheet& w) -> std::string { return w.copies >= 1 ? "" : kTooFewCopies; },
          [&](const Column& c) -> std::string { return isColumn(c.column) ? "" : kIllegalColumn; },
          [&](const Row& r) -> std::string { return isRow(r.row) ? "" : kIllegalRow; },
          [&](const OneLabel& l) -> std::string {
            // The row is tested first, so a label wrong both ways reports its row.
            if (!isRow(l.row)) return kIllegalRow;
            return isColumn(l.column) ? "" : kIllegalColumn;
          }},
      choice);
}

}  // namespace vellix
