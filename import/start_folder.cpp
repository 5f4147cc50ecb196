/*
 * Finds the folder an import dialog opens in and points a drive list and its folder list at it.
 */
#include "import/start_folder.h"

#include <QDir>
#include <QFileInfo>

namespace vellix {
namespace {

bool Holds(const std::string& drive, const std::string& folder) {
  if (drive == "/") return true;
  // "/media/usb" holds "/media/usb/art" but not "/media/usb2".
  return folder.starts_with(drive) && (folder.size() == drive.size() || folder[drive.size()] == '/');
}

}  // namespace

std::string HomeFolder() {
  const QString home = QDir::homePath();
  return QFileInfo(home).isDir() ? home.toStdString() : "/";
}

void ShowFolder(DriveComboBox& drives, DirectoryListBox& folders, const std::string& folder) {
  std::string best;
  for (const std::string& drive : drives.drives())
    if (Holds(drive, folder) && drive.size() > best.size()) best = drive;
  // The drive goes first, since its change callback may move the folder list.
  if (!best.empty()) drives.setDrive(best);
  folders.setDirectory(folder);
}

}  // namespace vellix
