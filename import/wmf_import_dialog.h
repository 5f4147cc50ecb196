#pragma once
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <optional>
#include <string>
#include <vector>

#include "import/file_browser.h"
#include "platform/ui/fitted_text_label.h"
#include "platform/wmf/metafile.h"

namespace vellix {

// The clip-art import dialog: a metafile picked by hand ("Manual") or from
// the files found on a drive ("Automatic"), previewed at a chosen size. OK
// hands the metafile and its size to the command in ChosenFile, FloatWidth
// and FloatHeight.
class Twmfimg : public QDialog {
  Q_OBJECT

 public:
  explicit Twmfimg(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 632;
  static constexpr int kClientHeight = 453;

  // --- handlers ---
  void FormActivate();
  void FileListBox1Click();
  void ListBox1Click();
  // Searches the drive chosen in DriveComboBox2 for metafiles. The search
  // line under the list counts the folders searched and the files found as
  // it goes; Cancel (or Escape, or the close box) stops it, keeping what was
  // found so far. The rest of the dialog waits meanwhile.
  void DriveComboBox2Change();
  void ScrollBar1Change();
  void ScrollBar2Change();
  void BitBtn2Click();  // OK on either tab
  void BitBtn1Click();  // Cancel on either tab; during a drive search it stops the search
  bool searching() const { return searching_; }

  // Loads `path` into the preview at the chosen size. A metafile that
  // cannot be read shows why under the preview and leaves nothing loaded.
  void ShowMetafile(const std::string& path);
  // The preview size from the native size and ScrollBar1.
  void FitPreview();

  // --- controls ---
  QTabWidget PageControl1{this};
  QWidget TabManual;
  QWidget TabAutomatic;
  QLabel Panel1{this};  // white, holds the preview
  QLabel Image1{&Panel1};
  DriveComboBox DriveComboBox1{&TabManual};
  DirectoryListBox DirectoryListBox1{&TabManual};
  FileListBox FileListBox1{&TabManual};
  QLabel Label1{&TabManual};
  QLabel Label2{&TabManual};
  platform::FittedTextLabel Label3{&TabManual};  // the native size, or why the file cannot be read
  QScrollBar ScrollBar1{Qt::Horizontal, &TabManual};
  QPushButton BitBtn2{"OK", &TabManual};
  QPushButton BitBtn1{"Cancel", &TabManual};
  DriveComboBox DriveComboBox2{&TabAutomatic};
  SelectListBox ListBox1{&TabAutomatic};
  QLabel Label4{&TabAutomatic};
  QLabel Label5{&TabAutomatic};
  platform::FittedTextLabel Label6{&TabAutomatic};
  platform::FittedTextLabel SearchLine{&TabAutomatic};  // the drive search's progress
  QScrollBar ScrollBar2{Qt::Horizontal, &TabAutomatic};
  QPushButton BitBtn4{"OK", &TabAutomatic};
  QPushButton BitBtn3{"Cancel", &TabAutomatic};

  // Full paths of the metafiles in ListBox1, in the same order.
  std::vector<std::string> FoundClipArt;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void reject() override;

 private:
  void placeControls();
  // The controls both tabs have, at the same places.
  void placeTab(DriveComboBox& drives, QLabel& size, QScrollBar& bar, QLabel& preview, QLabel& native,
                QPushButton& ok, QPushButton& cancel);
  void connectHandlers();
  void showSizeControls(bool shown);
  void showNativeText(const QString& text, bool isError);
  void showSearchProgress(int folders, std::size_t files, const char* format);
  void setSearching(bool searching);
  void drawPreview(int width, int height);
  static QString SizeText(int percent);

  std::optional<wmf::Metafile> metafile_;
  bool searching_ = false;
  bool stopSearch_ = false;
};

}  // namespace vellix
