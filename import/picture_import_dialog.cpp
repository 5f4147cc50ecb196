#include "import/picture_import_dialog.h"

#include <QEvent>
#include <QFont>
#include <QPixmap>

#include "editor/editor_state.h"
#include "editor/import_state.h"
#include "import/start_folder.h"
#include "platform/codecs/picture_decoder.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/qimage_convert.h"

namespace vellix {

Topenpic::Topenpic(QWidget* parent) : QDialog(parent), Image3(new platform::FittedTextLabel) {
  platform::SetDialogFrame(*this, platform::DialogButtons::CloseAndMaximize, platform::DialogPlace::ScreenCentre());
  setWindowTitle("Import Picture (JPG, GIF, PNG, BMP)");
  // The border is fixed, but the dialog may be maximised to enlarge the preview.
  setMinimumSize(kClientWidth, kClientHeight);
  resize(kClientWidth, kClientHeight);
  placeControls();
  connectHandlers();
}

void Topenpic::placeControls() {
  DriveComboBox1.setGeometry(8, 12, 190, 22);
  dirlist.setGeometry(8, 40, 190, 130);
  filelist.setGeometry(8, 176, 190, 130);
  filelist.setMask(kMask);
  ScrollBox1.setGeometry(206, 12, 421, 341);
  ScrollBox1.setBackgroundRole(QPalette::Base);
  QPalette white = ScrollBox1.palette();
  white.setColor(QPalette::Base, Qt::white);
  ScrollBox1.setPalette(white);
  Image3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ScrollBox1.setWidget(Image3);
  ScrollBox1.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont bold = Label1.font();
  bold.setPixelSize(13);
  bold.setBold(true);
  Label1.setFont(bold);
  Label1.setGeometry(8, 310, 190, 18);
  BitBtn2.setGeometry(8, 332, 90, 25);
  BitBtn2.setDefault(true);
  BitBtn1.setGeometry(108, 332, 90, 25);
}

void Topenpic::connectHandlers() {
  DriveComboBox1.onChange = [this](const std::string& drive) { dirlist.setDirectory(drive); };
  dirlist.onChange = [this](const std::string& directory) { filelist.setDirectory(directory); };
  dirlist.setDirectory(DriveComboBox1.drive());
  connect(&filelist, &QListWidget::itemClicked, this, platform::GuardedSlot([this] { filelistClick(); }));
  filelist.onKeySelect = platform::GuardedSlot([this] { filelistClick(); });
  connect(&filelist, &QListWidget::itemActivated, this, platform::GuardedSlot([this] { filelistClick(); }));
  connect(&BitBtn2, &QPushButton::clicked, this, platform::GuardedSlot([this] { BitBtn2Click(); }));
  connect(&BitBtn1, &QPushButton::clicked, this, platform::GuardedSlot([this] { BitBtn1Click(); }));
}

// The first showing starts in the home folder, later ones in the folder
// used last; nothing is chosen, so nothing is shown.
void Topenpic::FormActivate() {
  if (shownBefore_) {
    dirlist.refresh();
  } else {
    ShowFolder(DriveComboBox1, dirlist, HomeFolder());
    shownBefore_ = true;
  }
  ImportVariables(Editor()).PicturePath.clear();
  clearPreview();
}

void Topenpic::clearPreview() {
  filelist.clearSelection();
  filelist.setCurrentRow(-1);
  Image3->clear();
  Image3->resize(0, 0);
  Label1.clear();
}

void Topenpic::filelistClick() {
  const std::string path = filelist.filePath();
  if (path.empty()) return;
  ImportVariables(Editor()).PicturePath = path;
  PreviewPicture(path);
}

void Topenpic::PreviewPicture(const std::string& path) {
  // A picture is shown at its own size, but one larger than kPreviewSide a
  // side (a JPEG or BMP) is decoded smaller, so no preview costs hundreds of
  // megabytes; the size written under it is the file's.
  constexpr int kPreviewSide = 4096;
  std::string error;
  const auto picture = codecs::DecodePictureFile(path, error, kPreviewSide);
  if (!picture) {
    // The message fills the visible preview area, wherever a large picture
    // before had scrolled it.
    Image3->setPixmap({});
    Image3->setMargin(6);
    Image3->setText(ShownName(error));
    Image3->resize(ScrollBox1.viewport()->size());
    ScrollBox1.ensureVisible(0, 0);
    Label1.clear();
    return;
  }
  Image3->clear();
  Image3->setMargin(0);
  Image3->setPixmap(QPixmap::fromImage(platform::QImageFromBitmap(picture->bitmap)));
  Image3->resize(picture->bitmap.width(), picture->bitmap.height());
  Label1.setText(QString("%1 x %2").arg(picture->naturalWidth).arg(picture->naturalHeight));
}

void Topenpic::FormResize() {
  ScrollBox1.resize(width() - ScrollBox1.x() - 5, height() - ScrollBox1.y() - 13);
}

void Topenpic::BitBtn2Click() {
  ImportState& import = ImportVariables(Editor());
  if (!import.PicturePath.empty()) import.ChosenFile = import.PicturePath;
  QDialog::reject();
}

void Topenpic::BitBtn1Click() { QDialog::reject(); }

void Topenpic::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] { FormActivate(); });
}

void Topenpic::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    platform::Guarded([this] { FormActivate(); });
}

void Topenpic::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

void Topenpic::reject() { BitBtn1Click(); }

}  // namespace vellix
