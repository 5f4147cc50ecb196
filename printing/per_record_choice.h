#pragma once
#include <QRadioButton>
#include <functional>

#include "printing/print_selection.h"

namespace vellix {

// The print dialog's fifth choice, one label per record (PerRecord), whose
// controls a layer above (merge/) adds to the dialog. The dialog calls it at
// each of its steps; it draws its marks on the dialog's miniature through
// showMarks.
class PerRecordChoice {
 public:
  virtual ~PerRecordChoice() = default;

  // Its radio button, a child of the dialog among the other four.
  virtual QRadioButton& choiceButton() = 0;
  // Every showing of a dialog of that client size: offered or not.
  virtual void activate(int dialogWidth, int dialogHeight) = 0;
  // Its radio button chosen or another: its boxes follow.
  virtual void enableBoxes(bool enabled) = 0;
  virtual bool chosen() const = 0;
  // Checks its boxes and shows the labels it would print.
  virtual void preview() = 0;
  // OK with it chosen: its choice goes to the editor state (a wrong box
  // throws the conversion error and the dialog stays open).
  virtual void accept() = 0;

  // Draws the miniature with these labels marked; set by the dialog.
  std::function<void(const SelectionGrid&)> showMarks;
};

}  // namespace vellix
