/*
 * Runs Qt's save dialog modally and hands back the chosen path in the file system's encoding,
 * which `start` is read in too; `caption` and `filter` are taken as UTF-8.
 */
#include "platform/ui/file_chooser.h"

#include <QFile>
#include <QFileDialog>

#include "platform/ui/modal.h"

namespace platform {

std::optional<std::string> ChooseFileToSave(QWidget* parent, const std::string& caption,
                                            const std::string& start, const std::string& filter) {
  QFileDialog dialog(parent, QString::fromStdString(caption), QFile::decodeName(start.c_str()),
                     QString::fromStdString(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // A name typed without an extension gets .pdf, whatever `filter` offers.
  dialog.setDefaultSuffix("pdf");
  ShowModal(dialog);
  if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

}  // namespace platform
