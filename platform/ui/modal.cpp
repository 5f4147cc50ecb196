#include "platform/ui/modal.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <utility>

namespace platform {
namespace {

ModalScript& InstalledScript() {
  static ModalScript script;
  return script;
}

// Leaves a scripted dialog hidden however the script ends, as exec() would.
class HideOnExit {
 public:
  explicit HideOnExit(QDialog& dialog) : dialog_(&dialog) {}
  ~HideOnExit() {
    if (dialog_) dialog_->hide();
  }
  HideOnExit(const HideOnExit&) = delete;
  HideOnExit& operator=(const HideOnExit&) = delete;

 private:
  QPointer<QDialog> dialog_;  // the script may delete the dialog
};

}  // namespace

void ShowModal(QDialog& dialog) {
  // A copy, so a script that installs another one keeps running intact.
  const ModalScript script = InstalledScript();
  if (!script) {
    dialog.exec();
    return;
  }
  HideOnExit hide(dialog);
  if (!dialog.isVisible()) dialog.show();
  script(dialog);
}

void ProcessMessages() { QCoreApplication::processEvents(); }

ModalScript SetModalScript(ModalScript script) {
  return std::exchange(InstalledScript(), std::move(script));
}

ScopedModalScript::ScopedModalScript(ModalScript script)
    : previous_(SetModalScript(std::move(script))) {}

ScopedModalScript::~ScopedModalScript() { SetModalScript(std::move(previous_)); }

}  // namespace platform
