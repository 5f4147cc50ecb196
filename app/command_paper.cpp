/*
 * Tries the value as auto first, then as a known paper name, then as a size; failure leaves paper
 * untouched.
 */
#include "app/command_paper.h"

namespace vellix {

bool ParsePaperOption(const std::string& value, std::optional<PaperSize>& paper) {
  if (value == "auto") {
    paper.reset();
    return true;
  }
  std::optional<PaperSize> named = StandardPaper(value);
  if (!named) named = PaperOfSize(value);
  if (!named) return false;
  paper = named;
  return true;
}

}  // namespace vellix
