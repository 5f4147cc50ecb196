#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <optional>
#include <string>

#include "import/file_browser.h"
#include "platform/ui/fitted_text_label.h"

namespace vellix {

struct EditorState;

// The picture import dialog: a JPEG, GIF, PNG or BMP file picked from the
// drives, with a preview at its natural size. run() returns the file
// clicked when OK closed it.
class PictureImportDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows and changes.
  EditorState& state_;


 public:
  explicit PictureImportDialog(EditorState& state, QWidget* parent = nullptr);

  // Shows the dialog modally: the file clicked, or nothing when OK came
  // before a click or the dialog was cancelled.
  std::optional<std::string> run();

  static constexpr int kClientWidth = 632;
  static constexpr int kClientHeight = 366;
  // Every name the decoder reads, in any letter case.
  static constexpr const char* kMask = "*.jpg;*.jpeg;*.jpe;*.gif;*.png;*.bmp";

  // --- handlers ---
  // The drive list back on "/" and its folder read again (files made
  // meanwhile show); PicturePath forgotten.
  void onActivate();
  // PicturePath := the file list's folder and selected file; its preview.
  void onFileClicked();
  // Decodes `path` into preview at its natural size; sizeLabel shows the size,
  // e.g. "640 x 480". A file that cannot be decoded shows why instead, all
  // of it, wrapped in the preview area.
  void PreviewPicture(const std::string& path);
  // The preview area follows the dialog's size.
  void onResize();
  void onOkClicked();  // OK
  void onCancelClicked();  // Cancel

  // --- controls ---
  DriveComboBox driveBox{this};
  DirectoryListBox folderList{this};
  FileListBox fileList{this};
  QScrollArea previewArea{this};
  platform::FittedTextLabel* preview;  // owned by previewArea
  QLabel sizeLabel{this};
  QPushButton okButton{"OK", this};
  QPushButton cancelButton{"Cancel", this};

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void reject() override;

 private:
  void placeControls();
  void connectHandlers();
  void clearPreview();
  bool shownBefore_ = false;  // later showings start where the user left off
  std::optional<std::string> chosen_;
};

}  // namespace vellix
