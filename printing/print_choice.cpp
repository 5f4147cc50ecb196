/*
 * Visits the choice; the generic lambda serves every alternative but the whole sheet, so each of
 * those needs a `layout`.
 */
#include "printing/print_choice.h"

namespace vellix {

std::optional<int> LayoutOf(const PrintChoice& choice) {
  return std::visit(
      Overloaded{[](const WholeSheet&) -> std::optional<int> { return std::nullopt; },
                 [](const auto& within) -> std::optional<int> { return within.layout; }},
      choice);
}

}  // namespace vellix
