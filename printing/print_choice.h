#pragma once
#include <optional>
#include <variant>

namespace vellix {

// What to print of the sheet. Copies, columns and rows count from 1. On a
// sheet of several layouts a column, row or label is counted within one
// layout (from 0); the whole sheet prints every layout.
struct WholeSheet {
  int copies = 1;  // each copy one page
};
struct Column {
  int column = 1;
  int layout = 0;
};
struct Row {
  int row = 1;
  int layout = 0;
};
struct OneLabel {
  int row = 1;
  int column = 1;
  int layout = 0;
};
using PrintChoice = std::variant<WholeSheet, Column, Row, OneLabel>;

// The layout a choice counts in; none for the whole sheet.
std::optional<int> LayoutOf(const PrintChoice& choice);

// Helper for std::visit: one lambda per alternative.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace vellix
