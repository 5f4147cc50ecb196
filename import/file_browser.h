#pragma once
#include <QComboBox>
#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

namespace vellix {

// The drive list of the import dialogs: the mounted real file systems, "/"
// (the system drive) first.
class DriveComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit DriveComboBox(QWidget* parent);

  // Lists `drives` (by default this machine's) and picks the first.
  void setDrives(const std::vector<std::string>& drives);
  std::vector<std::string> drives() const;
  std::string drive() const;
  // Picks `drive`; picking the drive already shown changes nothing, so the
  // folder lists it drives stay where they are.
  void setDrive(const std::string& drive);

  // Called when the user or setDrive picks another drive.
  std::function<void(const std::string& drive)> onChange;
};

// A folder list: the folders from the root down to the current one, then
// the current folder's subfolders, indented; choosing an entry (double
// click or Enter) opens it. Typing a name's first letters goes to it.
class DirectoryListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit DirectoryListBox(QWidget* parent);

  void setDirectory(const std::string& directory);
  const std::string& directory() const { return directory_; }
  // Reads the folder again (the nearest existing one above it when it is
  // gone), so that folders and files made meanwhile show.
  void refresh();
  // Opens the entry at `row`, as a double click on it does.
  void openRow(int row);

  std::function<void(const std::string& directory)> onChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::string directory_;
  std::vector<std::string> paths_;  // the folder of each row
};

// A list whose selection, when the keyboard moves it, runs `onKeySelect`,
// as a click on the newly selected entry does.
class SelectListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit SelectListBox(QWidget* parent) : QListWidget(parent) {}

  std::function<void()> onKeySelect;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A file list: the files of one folder whose names match the mask (e.g.
// "*.jpg;*.gif;*.bmp", any letter case), sorted by name. Each name is kept
// as the folder gave it, byte for byte, and shown with the bytes that are
// no UTF-8 escaped.
class FileListBox : public SelectListBox {
  Q_OBJECT

 public:
  explicit FileListBox(QWidget* parent);

  void setMask(const std::string& mask);
  void setDirectory(const std::string& directory);
  const std::string& directory() const { return directory_; }
  // Reads the folder again.
  void refresh() { refill(); }
  // The selected file's name, as the folder gave it; empty when none is selected.
  std::string fileName() const;
  // The folder, a '/' unless it ends with one, and the selected name.
  std::string filePath() const;

 private:
  void refill();

  std::string mask_ = "*.*";
  std::string directory_;
};

// The names of `directory`'s entries that are folders (or files matching
// `mask` when `wantFiles`), hidden dot-names left out, sorted without
// regard to case. An unreadable folder has none.
std::vector<std::string> ListFolder(const std::string& directory, bool wantFiles, const std::string& mask = "*");

// A file name or path as the user sees it: its UTF-8 as it is, every byte
// that is no part of valid UTF-8 (and every control character) as \xHH.
QString ShownName(const std::string& bytes);

// Adds a list entry that shows `name` escaped (ShownName) and keeps its bytes.
void AddNameItem(QListWidget& list, const std::string& name, int indent = 0);
// The bytes of the entry's name.
std::string ItemName(const QListWidgetItem& item);

// Joins a folder and a name with one '/'.
std::string JoinPath(const std::string& directory, const std::string& name);

}  // namespace vellix
