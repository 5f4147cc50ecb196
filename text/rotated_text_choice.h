#pragma once
#include <optional>
#include <string>

namespace vellix {

// What the rotated-text dialog gives back: the text entered (nothing when
// it was cancelled) and the angle its scroll bar was left at, which stands
// however the dialog was closed.
struct RotatedTextChoice {
  std::optional<std::string> text;
  int angle = 0;
};

}  // namespace vellix
