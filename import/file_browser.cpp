#include "import/file_browser.h"

#include <QKeyEvent>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files/file_mask.h"
#include "platform/files/mount_table.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (!directory.empty() && directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

std::vector<std::string> ListFolder(const std::string& directory, bool wantFiles, const std::string& mask) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code typeError;
    const bool keep = wantFiles ? it->is_regular_file(typeError) && MatchesMask(name, mask)
                                : it->is_directory(typeError);
    if (keep) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  return names;
}

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
  setDrives(DriveList(ReadMountTable()));
  connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
    if (onChange) onChange(drive());
  });
}

void DriveComboBox::setDrives(const std::vector<std::string>& drives) {
  const QSignalBlocker quiet(this);
  clear();
  for (const std::string& d : drives) addItem(Text(d));
  setCurrentIndex(drives.empty() ? -1 : 0);
}

std::vector<std::string> DriveComboBox::drives() const {
  std::vector<std::string> list;
  for (int i = 0; i < count(); ++i) list.push_back(itemText(i).toStdString());
  return list;
}

std::string DriveComboBox::drive() const { return currentText().toStdString(); }

void DriveComboBox::setDrive(const std::string& drive) {
  const int index = findText(Text(drive));
  if (index >= 0 && index != currentIndex()) setCurrentIndex(index);
}

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { openRow(row(item)); });
}

// Enter opens the current folder and goes no further: the dialog's default
// button would otherwise close the dialog on the same key.
void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return QListWidget::keyPressEvent(event);
  if (currentRow() >= 0) openRow(currentRow());
  event->accept();
}

void SelectListBox::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before && currentRow() >= 0 && onKeySelect) onKeySelect();
}

void DirectoryListBox::setDirectory(const std::string& directory) {
  directory_ = directory.empty() ? "/" : directory;
  if (directory_.size() > 1 && directory_.back() == '/') directory_.pop_back();
  clear();
  paths_.clear();
  // The way down from the root, then the subfolders one step further in.
  std::vector<std::string> chain{"/"};
  for (const auto& part : fs::path(directory_).relative_path())
    chain.push_back(JoinPath(chain.back(), part.string()));
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const std::string name = i == 0 ? "/" : fs::path(chain[i]).filename().string();
    addItem(QString(static_cast<int>(2 * i), ' ') + Text(name));
    paths_.push_back(chain[i]);
  }
  for (const std::string& sub : ListFolder(directory_, false)) {
    addItem(QString(static_cast<int>(2 * chain.size()), ' ') + Text(sub));
    paths_.push_back(JoinPath(directory_, sub));
  }
  setCurrentRow(static_cast<int>(chain.size()) - 1);
  if (onChange) onChange(directory_);
}

void DirectoryListBox::openRow(int row) {
  if (row < 0 || row >= static_cast<int>(paths_.size())) return;
  setDirectory(paths_[static_cast<std::size_t>(row)]);
}

FileListBox::FileListBox(QWidget* parent) : SelectListBox(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileListBox::setMask(const std::string& mask) {
  mask_ = mask;
  refill();
}

void FileListBox::setDirectory(const std::string& directory) {
  directory_ = directory;
  refill();
}

void FileListBox::refill() {
  clear();
  if (directory_.empty()) return;
  for (const std::string& name : ListFolder(directory_, true, mask_)) addItem(Text(name));
}

std::string FileListBox::fileName() const {
  const QListWidgetItem* item = currentItem();
  return item && item->isSelected() ? item->text().toStdString() : std::string{};
}

std::string FileListBox::filePath() const {
  const std::string name = fileName();
  return name.empty() ? std::string{} : JoinPath(directory_, name);
}

}  // namespace vellix
