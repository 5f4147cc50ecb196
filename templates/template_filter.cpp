/*
 * Splits the typed filter once into lowercased words; matches() then accepts a text containing
 * each of them, in whatever order.
 */
#include "templates/template_filter.h"

#include <algorithm>
#include <utility>

namespace vellix {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

TemplateFilter::TemplateFilter(std::string_view typed) {
  std::string word;
  for (const char c : typed) {
    if (IsSpace(c)) {
      if (!word.empty()) words_.push_back(std::exchange(word, {}));
    } else {
      word += Lower(c);
    }
  }
  if (!word.empty()) words_.push_back(word);
}

// With no words typed, all_of is true and every text matches. "let 4" matches "4 up Letter"; only
// A to Z are folded.
bool TemplateFilter::matches(std::string_view text) const {
  const auto sameLetter = [](char a, char b) { return Lower(a) == b; };
  return std::all_of(words_.begin(), words_.end(), [&](const std::string& word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), sameLetter) != text.end();
  });
}

}  // namespace vellix
