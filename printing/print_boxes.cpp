/*
 * Reads a number box strictly, throwing where the dialog's previews would go on with a substitute
 * number, and shows warnings with a single OK button.
 */
#include "printing/print_boxes.h"

#include <optional>
#include <string>

#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "templates/number_text.h"

namespace vellix {

int StrictNumber(const QLineEdit& box) {
  const std::string text = box.text().toStdString();
  const std::optional<int> n = ParseInteger(text);
  // No range is checked here.
  if (!n) throw platform::NotAnInteger(text);
  return *n;
}

void PrintWarning(const char* text) {
  platform::MessageBox(platform::MessageKind::Warning, text, platform::MessageButtons::Ok, "Warning");
}

}  // namespace vellix
