#pragma once
#include <QLineEdit>

namespace vellix {

// The number boxes and warnings of the print dialog and its merge options.

// The strict conversion of OK: the box's whole number; an empty or
// non-numeric box throws the platform's conversion error.
int StrictNumber(const QLineEdit& box);

// A warning box titled "Warning", as the print dialog shows them.
void PrintWarning(const char* text);

}  // namespace vellix
