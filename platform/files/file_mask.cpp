/*
 * Tries the alternatives of a mask from left to right, each against the whole name, until one
 * matches or the mask runs out.
 */
#include "platform/files/file_mask.h"

namespace vellix {
namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Glob match with one remembered star: linear for the masks people type.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // After a mismatch the star takes one more character and the rest is retried. For "aab" and
      // "*ab", 'b' fails against the second 'a', so the retry starts at n = 1 and matches.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool MatchesMask(std::string_view name, std::string_view mask) {
  while (true) {
    const std::size_t end = mask.find(';');
    std::string_view pattern = mask.substr(0, end);
    while (!pattern.empty() && pattern.front() == ' ') pattern.remove_prefix(1);
    if (pattern == "*.*") pattern = "*";
    // An empty alternative, as after the ';' in "*.bmp;", is passed over.
    if (!pattern.empty() && MatchesPattern(name, pattern)) return true;
    if (end == std::string_view::npos) return false;
    mask.remove_prefix(end + 1);
  }
}

}  // namespace vellix
