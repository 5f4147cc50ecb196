#pragma once
#include <functional>

class QDialog;

namespace platform {

// Shows a dialog modally. In the program this is exec(); tests install a
// script that acts on the dialog's controls and closes it. A dialog's
// result is read from the dialog once it is closed, never from its result
// code.
// With a script the dialog is shown (non-modally) while the script runs and
// is hidden afterwards, whether or not the script closed it.
void ShowModal(QDialog& dialog);

// Lets pending window messages run.
void ProcessMessages();

using ModalScript = std::function<void(QDialog& dialog)>;
// Installs a script that stands in for the user while a dialog is shown;
// an empty function restores exec(). Returns the previous script.
ModalScript SetModalScript(ModalScript script);

// Installs a modal script for its lifetime and puts the previous one back.
class ScopedModalScript {
 public:
  explicit ScopedModalScript(ModalScript script);
  ~ScopedModalScript();
  ScopedModalScript(const ScopedModalScript&) = delete;
  ScopedModalScript& operator=(const ScopedModalScript&) = delete;

 private:
  ModalScript previous_;
};

}  // namespace platform
