/*
 * Lists drives, folders and files for a file dialog built from separate list controls. ListFolder
 * reads the disk for both the folder and the file list, and AddNameItem puts each name in a row
 * twice: as readable text and as its raw bytes, from which paths are built. The controls do not
 * know each other; the owner links them through their onChange callbacks, passing a chosen folder
 * on to FileListBox::setDirectory. DirectoryListBox keeps `paths_` in step with its rows, so a row
 * number is enough to open a folder.
 */
#include "import/file_browser.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files/file_mask.h"
#include "platform/files/mount_table.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  // Folds A to Z only, whatever the locale; other bytes sort by value. Names that differ only in
  // case count as equal, so their order among themselves is not fixed.
  const auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

constexpr int kNameRole = Qt::UserRole;        // the name's bytes
constexpr int kIndentRole = Qt::UserRole + 1;  // how many steps in
constexpr int kIndentStep = 8;                 // pixels a step

// Folder entries are indented by drawing them further right, so that their
// text is the bare name and typing its first letters finds it.
class IndentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem indented = option;
    indented.rect.setLeft(option.rect.left() + indentOf(index));
    QStyledItemDelegate::paint(painter, indented, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The width grows by the same indent that paint adds, otherwise the list would reckon a deep
    // row narrower than it is drawn.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(indentOf(index), 0);
  }

 private:
  static int indentOf(const QModelIndex& index) { return kIndentStep * index.data(kIndentRole).toInt(); }
};

// The length of the valid UTF-8 sequence at `at`, or 0 when there is none.
std::size_t Utf8SequenceAt(const std::string& s, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t code = 0;
  // C0 and C1 are left out because they could only begin overlong forms, and F5 upwards because
  // they would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07;
  else return 0;
  if (at + length > s.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Indexed by sequence length. The check below also refuses surrogates: ED A0 80 decodes to
  // 0xD800.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

QString ShownName(const std::string& bytes) {
  std::string shown;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = Utf8SequenceAt(bytes, at);
    const auto byte = static_cast<unsigned char>(bytes[at]);
    // Control characters are escaped along with invalid bytes, since a file name may hold a
    // newline. A lone E9 shows as \xE9, and reading resumes at the very next byte, so valid text
    // after it still shows. A backslash in the name is not escaped, so the shown text cannot be
    // turned back into the name.
    if (length == 0 || byte < 0x20 || byte == 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
      ++at;
    } else {
      shown.append(bytes, at, length);
      at += length;
    }
  }
  return QString::fromStdString(shown);
}

void AddNameItem(QListWidget& list, const std::string& name, int indent) {
  auto* item = new QListWidgetItem(ShownName(name), &list);  // the list owns it
  // Kept as bytes because a QString would not preserve a name that is not valid UTF-8, and the
  // file could then not be opened.
  item->setData(kNameRole, QByteArray::fromStdString(name));
  // A row without this role reads back as indent 0.
  if (indent > 0) item->setData(kIndentRole, indent);
}

std::string ItemName(const QListWidgetItem& item) { return item.data(kNameRole).toByteArray().toStdString(); }

std::string JoinPath(const std::string& directory, const std::string& name) {
  // Keeps the root from giving "//name".
  if (!directory.empty() && directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

std::vector<std::string> ListFolder(const std::string& directory, bool wantFiles, const std::string& mask) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error-code forms do not throw: a folder that cannot be opened gives an empty list, and an
  // error midway ends the walk with the names found so far.
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Names starting with a dot are left out, folders as well as files.
    if (name.empty() || name[0] == '.') continue;
    // An entry whose type cannot be read is skipped without ending the walk. Both type tests
    // follow symbolic links, so a link to a folder is listed as a folder.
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
  // Replacing the drives does not call onChange, although the first drive becomes the current one.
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
  // A drive not in the list leaves the selection alone, and choosing the current one again does
  // not call onChange.
  if (index >= 0 && index != currentIndex()) setCurrentIndex(index);
}

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new IndentDelegate(this));  // the list owns it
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
  // Called only when a key moved the current row, not for mouse clicks or for a row set by the
  // program.
  if (currentRow() != before && currentRow() >= 0 && onKeySelect) onKeySelect();
}

void DirectoryListBox::setDirectory(const std::string& directory) {
  // Copied before anything is cleared: openRow passes a reference into `paths_`, which is dead
  // after paths_.clear(), so the code below uses only `directory_`.
  directory_ = directory.empty() ? "/" : directory;
  if (directory_.size() > 1 && directory_.back() == '/') directory_.pop_back();
  clear();
  paths_.clear();
  // The way down from the root, then the subfolders one step further in.
  std::vector<std::string> chain{"/"};
  for (const auto& part : fs::path(directory_).relative_path())
    chain.push_back(JoinPath(chain.back(), part.string()));
  // For "/home/a" the rows are "/", "home" and "a" at indents 0, 1 and 2, and the subfolders
  // follow at 3.
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const std::string name = i == 0 ? "/" : fs::path(chain[i]).filename().string();
    AddNameItem(*this, name, static_cast<int>(i));
    paths_.push_back(chain[i]);
  }
  for (const std::string& sub : ListFolder(directory_, false)) {
    AddNameItem(*this, sub, static_cast<int>(chain.size()));
    paths_.push_back(JoinPath(directory_, sub));
  }
  // The last row of the chain is the folder itself, so it is the one marked.
  setCurrentRow(static_cast<int>(chain.size()) - 1);
  // Called even when the folder is the same as before, so refresh also makes the owner's file list
  // read the disk again.
  if (onChange) onChange(directory_);
}

void DirectoryListBox::refresh() {
  // Climbs to the nearest folder that still exists: with /a/b gone, /a/b/c ends at /a. The root
  // has no relative path, which stops the climb.
  fs::path folder = directory_.empty() ? fs::path("/") : fs::path(directory_);
  std::error_code ec;
  while (folder.has_relative_path() && !fs::is_directory(folder, ec)) folder = folder.parent_path();
  setDirectory(folder.string());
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
  // Until a folder is set the list stays empty, so setMask may be called before setDirectory.
  if (directory_.empty()) return;
  for (const std::string& name : ListFolder(directory_, true, mask_)) AddNameItem(*this, name);
}

std::string FileListBox::fileName() const {
  const QListWidgetItem* item = currentItem();
  // A list can have a current row that is not selected; only a selected one counts as a chosen
  // file.
  return item && item->isSelected() ? ItemName(*item) : std::string{};
}

std::string FileListBox::filePath() const {
  const std::string name = fileName();
  return name.empty() ? std::string{} : JoinPath(directory_, name);
}

}  // namespace vellix
