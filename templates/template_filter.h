#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vellix {

// What the chooser's filter box (and `vellix templates TEXT`) keeps: the
// templates whose list text (number, description; for a product its brand,
// part number and description) holds every word typed, letter case ignored.
// No words keep everything.
class TemplateFilter {
 public:
  explicit TemplateFilter(std::string_view typed);

  bool empty() const { return words_.empty(); }
  bool matches(std::string_view text) const;

 private:
  std::vector<std::string> words_;  // in lower case
};

}  // namespace vellix
