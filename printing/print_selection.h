#pragma once
#include <string>
#include <vector>

#include "editor/label_template.h"
#include "editor/print_state.h"

namespace vellix {

// The labels to print: one flag per label of the sheet, by column and row
// (both from 0). The grid is as large as the sheet, so no sheet is too big
// for it; marks outside it are ignored and read as unmarked.
class SelectionGrid {
 public:
  SelectionGrid() = default;
  SelectionGrid(int columns, int rows);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool marked(int column, int row) const;
  int markedCount() const;

  void clear();
  void mark(int column, int row);
  void markAll();
  void markColumn(int column);
  void markRow(int row);

 private:
  bool inside(int column, int row) const;

  int columns_ = 0;
  int rows_ = 0;
  std::vector<bool> flags_;
};

// The labels a print choice selects on the template's sheet: mode 1 every
// label, 2 every row of column PrintValue, 3 every column of row PrintValue,
// 4 the label in column PrintColumn, row PrintValue (numbers from 1).
SelectionGrid SelectionFor(const PrintState& choice, const LabelTemplate& t);

// Why a choice cannot be printed on the template's sheet, as the warning
// says it, or empty when it can: copies below 1, a column or row outside the
// sheet, or no choice at all.
std::string PrintChoiceProblem(const PrintState& choice, const LabelTemplate& t);

// The warnings for a choice that cannot be printed.
inline constexpr const char* kTooFewCopies = "Enter at least 1 copy.";
inline constexpr const char* kIllegalColumn = "Illegal column.";
inline constexpr const char* kIllegalRow = "Illegal row.";
inline constexpr const char* kNothingToPrint = "Choose what to print.";

}  // namespace vellix
