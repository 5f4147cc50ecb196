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

struct EditorState;

// The metafile chosen in the clip-art dialog and the size it is placed at.
struct ClipArtChoice {
  std::string file;
  int width = 0;
  int height = 0;
};

// The clip-art import dialog: a metafile picked by hand ("Manual") or from
// the files found on a drive ("Automatic"), previewed at a chosen size.
// run() returns the metafile and its size when OK closed it.
class ClipArtImportDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows and changes.
  EditorState& state_;


 public:
  explicit ClipArtImportDialog(EditorState& state, QWidget* parent = nullptr);

  // Shows the dialog modally: the metafile previewed when OK closed it, at
  // the preview's size; nothing without a preview or when cancelled.
  std::optional<ClipArtChoice> run();

  static constexpr int kClientWidth = 632;
  static constexpr int kClientHeight = 453;

  // --- handlers ---
  void onActivate();
  void onManualFileClicked();
  void onFoundFileClicked();
  // Searches the drive chosen in automaticDriveBox for metafiles. The search
  // line under the list counts the folders searched and the files found as
  // it goes; Cancel (or Escape, or the close box) stops it, keeping what was
  // found so far. The rest of the dialog waits meanwhile.
  void onAutomaticDriveChanged();
  void onManualScaleChanged();
  void onAutomaticScaleChanged();
  void onOkClicked();  // OK on either tab
  void onCancelClicked();  // Cancel on either tab; during a drive search it stops the search
  bool searching() const { return searching_; }

  // Loads `path` into the preview at the chosen size. A metafile that
  // cannot be read shows why under the preview and leaves nothing loaded.
  void ShowMetafile(const std::string& path);
  // The preview size from the native size and manualScaleBar.
  void FitPreview();

  // --- controls ---
  QTabWidget tabs{this};
  QWidget manualTab;
  QWidget automaticTab;
  QLabel previewPanel{this};  // white, holds the preview
  QLabel preview{&previewPanel};
  DriveComboBox manualDriveBox{&manualTab};
  DirectoryListBox manualFolderList{&manualTab};
  FileListBox manualFileList{&manualTab};
  QLabel manualScaleLabel{&manualTab};
  QLabel manualPreviewSizeLabel{&manualTab};
  platform::FittedTextLabel manualNativeSizeLabel{
      &manualTab};  // the native size, or why the file cannot be read
  QScrollBar manualScaleBar{Qt::Horizontal, &manualTab};
  QPushButton manualOkButton{"OK", &manualTab};
  QPushButton manualCancelButton{"Cancel", &manualTab};
  DriveComboBox automaticDriveBox{&automaticTab};
  SelectListBox foundList{&automaticTab};
  QLabel automaticScaleLabel{&automaticTab};
  QLabel automaticPreviewSizeLabel{&automaticTab};
  platform::FittedTextLabel automaticNativeSizeLabel{&automaticTab};
  platform::FittedTextLabel searchLine{&automaticTab};  // the drive search's progress
  QScrollBar automaticScaleBar{Qt::Horizontal, &automaticTab};
  QPushButton automaticOkButton{"OK", &automaticTab};
  QPushButton automaticCancelButton{"Cancel", &automaticTab};

  // Full paths of the metafiles in foundList, in the same order.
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
  std::optional<ClipArtChoice> chosen_;
};

}  // namespace vellix
