#pragma once
#include <string>
#include <vector>

#include "editor/label_template.h"
#include "printing/print_choice.h"

namespace vellix {

// The labels to print, by column and row (both from 0). The marks are kept
// as blocks of labels (the whole sheet, a column, a row, one label), not as
// one flag per label, so a sheet of any size costs no memory. Marks outside
// the sheet are ignored and read as unmarked.
class SelectionGrid {
 public:
  // Columns and rows of marked labels, first to last, all inside the sheet.
  struct Block {
    int firstColumn = 0, lastColumn = 0;
    int firstRow = 0, lastRow = 0;
    bool contains(int column, int row) const {
      return column >= firstColumn && column <= lastColumn && row >= firstRow && row <= lastRow;
    }
  };

  SelectionGrid() = default;
  SelectionGrid(int columns, int rows);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool marked(int column, int row) const;
  const std::vector<Block>& blocks() const { return blocks_; }

  void clear();
  void mark(int column, int row);
  void markAll();
  void markColumn(int column);
  void markRow(int row);
  // Marks a block (cut to the sheet).
  void markBlock(const Block& block);

 private:

  int columns_ = 0;
  int rows_ = 0;
  std::vector<Block> blocks_;
};

// The labels a print choice selects on the template's sheet: every label, a
// column, a row or one label.
SelectionGrid SelectionFor(const PrintChoice& choice, const LabelTemplate& t);

// Why a choice cannot be printed on the template's sheet, as the warning
// says it, or empty when it can: copies below 1, a layout the sheet does not
// have, or a column or row outside the chosen layout.
std::string PrintChoiceProblem(const PrintChoice& choice, const LabelTemplate& t);

// The warnings for a choice that cannot be printed.
inline constexpr const char* kTooFewCopies = "Enter at least 1 copy.";
inline constexpr const char* kIllegalColumn = "Illegal column.";
inline constexpr const char* kIllegalRow = "Illegal row.";
inline constexpr const char* kIllegalLayout = "Illegal layout.";

}  // namespace vellix
