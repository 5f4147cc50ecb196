/*
 * Lets the user browse to a picture, previews it and returns its path. The lists are chained by
 * callbacks: a new drive moves the folder list, and a new folder refills the file list. A picked
 * file goes into ImportState's PicturePath and is previewed; OK copies that path to chosen_, which
 * run() hands out once the modal loop ends. Each showing or activation of the window clears
 * PicturePath and the preview, so a file must be picked again after that.
 */
#include "import/picture_import_dialog.h"

#include <QEvent>
#include <QFont>
#include <QPixmap>
#include <utility>

#include "editor/editor_state.h"
#include "editor/import_state.h"
#include "import/start_folder.h"
#include "platform/codecs/picture_decoder.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "platform/ui/qimage_convert.h"

namespace vellix {

PictureImportDialog::PictureImportDialog(EditorState& state, QWidget* parent)
    : QDialog(parent), state_(state), preview(new platform::FittedTextLabel) {
  platform::SetDialogFrame(*this, platform::DialogButtons::CloseAndMaximize, platform::DialogPlace::ScreenCentre());
  setWindowTitle("Import Picture (JPG, GIF, PNG, BMP)");
  // The border is fixed, but the dialog may be maximised to enlarge the preview.
  setMinimumSize(kClientWidth, kClientHeight);
  resize(kClientWidth, kClientHeight);
  // The file mask and the geometry are in place before the handlers are connected and the first
  // folder is read.
  placeControls();
  connectHandlers();
}

void PictureImportDialog::placeControls() {
  driveBox.setGeometry(8, 12, 190, 22);
  folderList.setGeometry(8, 40, 190, 130);
  fileList.setGeometry(8, 176, 190, 130);
  fileList.setMask(kMask);
  previewArea.setGeometry(206, 12, 421, 341);
  previewArea.setBackgroundRole(QPalette::Base);
  QPalette white = previewArea.palette();
  white.setColor(QPalette::Base, Qt::white);
  previewArea.setPalette(white);
  preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The scroll area takes ownership here; the label was created without a parent.
  previewArea.setWidget(preview);
  previewArea.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont bold = sizeLabel.font();
  bold.setPixelSize(13);
  bold.setBold(true);
  sizeLabel.setFont(bold);
  sizeLabel.setGeometry(8, 310, 190, 18);
  okButton.setGeometry(8, 332, 90, 25);
  okButton.setDefault(true);
  cancelButton.setGeometry(108, 332, 90, 25);
}

void PictureImportDialog::connectHandlers() {
  driveBox.onChange = [this](const std::string& drive) { folderList.setDirectory(drive); };
  folderList.onChange = [this](const std::string& directory) { fileList.setDirectory(directory); };
  // Starts the chain with the drive already selected, without waiting for a change. It must follow
  // the two callbacks, or the file list would not hear of the folder.
  folderList.setDirectory(driveBox.drive());
  connect(&fileList, &QListWidget::itemClicked, this, platform::GuardedSlot([this] { onFileClicked(); }));
  fileList.onKeySelect = platform::GuardedSlot([this] { onFileClicked(); });
  // A double click or Enter on a file previews it like a single click; it does not close the
  // dialog.
  connect(&fileList, &QListWidget::itemActivated, this, platform::GuardedSlot([this] { onFileClicked(); }));
  connect(&okButton, &QPushButton::clicked, this, platform::GuardedSlot([this] { onOkClicked(); }));
  connect(&cancelButton, &QPushButton::clicked, this, platform::GuardedSlot([this] { onCancelClicked(); }));
}

// The first showing starts in the home folder, later ones in the folder
// used last; nothing is chosen, so nothing is shown.
void PictureImportDialog::onActivate() {
  // This runs on showing and again whenever the window becomes active, so the start folder is set
  // once and later calls merely reread the current one.
  if (shownBefore_) {
    folderList.refresh();
  } else {
    ShowFolder(driveBox, folderList, HomeFolder());
    shownBefore_ = true;
  }
  ImportVariables(state_).PicturePath.clear();
  clearPreview();
}

void PictureImportDialog::clearPreview() {
  fileList.clearSelection();
  fileList.setCurrentRow(-1);
  preview->clear();
  // The scroll area does not size its widget, so an emptied label must be shrunk by hand or its
  // old scroll range would stay.
  preview->resize(0, 0);
  sizeLabel.clear();
}

void PictureImportDialog::onFileClicked() {
  const std::string path = fileList.filePath();
  if (path.empty()) return;
  // The path is stored before decoding, so a file whose preview fails still counts as picked when
  // OK is pressed.
  ImportVariables(state_).PicturePath = path;
  PreviewPicture(path);
}

void PictureImportDialog::PreviewPicture(const std::string& path) {
  // A picture is shown at its own size, but one larger than kPreviewSide a
  // side (a JPEG or BMP) is decoded smaller, so no preview costs hundreds of
  // megabytes; the size written under it is the file's.
  constexpr int kPreviewSide = 4096;
  std::string error;
  const auto picture = codecs::DecodePictureFile(path, error, kPreviewSide);
  if (!picture) {
    // The message fills the visible preview area, wherever a large picture
    // before had scrolled it.
    preview->setPixmap({});
    preview->setMargin(6);
    preview->setText(ShownName(error));
    preview->resize(previewArea.viewport()->size());
    previewArea.ensureVisible(0, 0);
    sizeLabel.clear();
    return;
  }
  preview->clear();
  // Undoes the margin an error message may have left, so that the picture fills the label exactly.
  preview->setMargin(0);
  preview->setPixmap(QPixmap::fromImage(platform::QImageFromBitmap(picture->bitmap)));
  preview->resize(picture->bitmap.width(), picture->bitmap.height());
  sizeLabel.setText(QString("%1 x %2").arg(picture->naturalWidth).arg(picture->naturalHeight));
}

void PictureImportDialog::onResize() {
  // Keeps the margins of the initial layout: at 632 x 366 the area at (206, 12) gets 632 - 206 - 5
  // = 421 by 366 - 12 - 13 = 341.
  previewArea.resize(width() - previewArea.x() - 5, height() - previewArea.y() - 13);
}

std::optional<std::string> PictureImportDialog::run() {
  chosen_.reset();
  platform::ShowModal(*this);
  // Hands the choice out and leaves chosen_ empty.
  return std::exchange(chosen_, std::nullopt);
}

void PictureImportDialog::onOkClicked() {
  const ImportState& import = ImportVariables(state_);
  if (!import.PicturePath.empty()) chosen_ = import.PicturePath;
  // OK closes through reject as well; the result travels in chosen_, not in the dialog's result
  // code.
  QDialog::reject();
}

// The qualified call matters: the overridden reject() calls this method, so a plain reject() would
// recurse without end.
void PictureImportDialog::onCancelClicked() { QDialog::reject(); }

void PictureImportDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] { onActivate(); });
}

void PictureImportDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The event comes on losing activation too; the second test keeps just the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    platform::Guarded([this] { onActivate(); });
}

void PictureImportDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  onResize();
}

// Escape and the close box arrive here and act as Cancel.
void PictureImportDialog::reject() { onCancelClicked(); }

}  // namespace vellix
