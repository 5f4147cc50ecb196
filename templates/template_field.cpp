/*
 * Finds a field of a comma-separated catalogue line by counting commas from the left; the raw
 * lookup returns a view into the caller's text, while the other cuts line and field to their
 * limits and returns its own string.
 */
#include "templates/template_field.h"

namespace vellix {

std::size_t TemplateFieldLimit(int n) {
  if (n < 1 || n > kTemplateFieldCount) return 0;
  return n == 2 ? 40 : 15;
}

std::string_view RawTemplateField(std::string_view line, int n) {
  if (n < 1 || n > kTemplateFieldCount) return {};
  std::size_t start = 0;
  for (int field = 1; field < n; ++field) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) return {};
    start = comma + 1;
  }
  // Surplus commas stay in the last field, so a twelfth field is not lost unseen.
  if (n == kTemplateFieldCount) return line.substr(start);
  const std::size_t comma = line.find(',', start);
  return line.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                              : comma - start);
}

std::string TemplateField(std::string_view line, int n) {
  const std::string_view field = RawTemplateField(line.substr(0, kMaxTemplateLineLength), n);
  return std::string(field.substr(0, TemplateFieldLimit(n)));
}

}  // namespace vellix
