#pragma once
#include <string>

#include "import/file_browser.h"

namespace vellix {

// The folder the import dialogs first show: the user's home folder, or "/"
// when it is not a folder.
std::string HomeFolder();

// Shows `folder` in a drive list and the folder list it drives: the drive
// is the longest of the list that holds the folder.
void ShowFolder(DriveComboBox& drives, DirectoryListBox& folders, const std::string& folder);

}  // namespace vellix
