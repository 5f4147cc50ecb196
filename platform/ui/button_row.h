#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace platform {

// Whether Enter in the dialog presses OK.
enum class OkDefault { Yes, No };

// The bottom row of a laid-out dialog: `left` (when given) at the left edge,
// then `ok` and `cancel` at the right with the standard OK and Cancel icons.
// The buttons keep their own texts; the dialog connects their clicks.
QHBoxLayout* OkCancelRow(QPushButton& ok, QPushButton& cancel, QWidget* left, OkDefault okDefault);

}  // namespace platform
