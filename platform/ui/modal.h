#pragma once
#include <functional>

class QDialog;

namespace platform {

// Shows a dialog modally. In the program this is exec(); tests install a
// script that acts on the dialog's controls and closes it. Results travel
// through the editor state, never through the dialog's result code.
void ShowModal(QDialog& dialog);

// Lets pending window messages run.
void ProcessMessages();

using ModalScript = std::function<void(QDialog& dialog)>;
// Installs a script that stands in for the user while a dialog is shown;
// an empty function restores exec(). Returns the previous script.
ModalScript SetModalScript(ModalScript script);

}  // namespace platform
