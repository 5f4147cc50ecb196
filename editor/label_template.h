#pragma once
#include <string>
#include <string_view>

namespace vellix {

// One label-sheet template; lengths in inches. Field order is catalogue order.
struct LabelTemplate {
  std::string Number;
  std::string Description;
  float Width = 0;
  float Height = 0;
  float HSpace = 0;
  float VSpace = 0;
  float LeftMargin = 0;
  float TopMargin = 0;
  int Rows = 0;
  int Columns = 0;
  int Shape = 0;  // 1 squared, 2 round, 3 rounded rectangle

  friend bool operator==(const LabelTemplate&, const LabelTemplate&) = default;
};

// Corner shapes of a label.
enum LabelShape : int { kShapeSquared = 1, kShapeRound = 2, kShapeRounded = 3 };

// The template in force until the user picks one: "5260" "Mailing Label".
inline LabelTemplate BuiltInTemplate() {
  return {"5260", "Mailing Label", 2.625f, 1.0f, 0.125f, 0.0f, 0.188f, 0.5f, 10, 3, kShapeRounded};
}

// The name shown for a shape: "Squared", "Round", "Rounded Rectangle"; other
// values have no name (empty text).
inline std::string ShapeName(int shape) {
  switch (shape) {
    case kShapeSquared: return "Squared";
    case kShapeRound: return "Round";
    case kShapeRounded: return "Rounded Rectangle";
    default: return {};
  }
}

// `text` with a..z made A..Z, as template numbers are compared.
inline std::string UpperCaseNumber(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

}  // namespace vellix
