/*
 * Lets the user pick a WMF file, from folders on the Manual tab or from a drive search on the
 * Automatic tab, and choose its size. Both tabs end in ShowMetafile, which loads the file, records
 * its path and native size in ImportState and has FitPreview work out and draw the scaled size. OK
 * copies path and preview size to chosen_ for run(), provided WmfLoaded is set. A search runs
 * inside its handler and pumps messages, so searching_ blocks re-entry and stopSearch_ carries the
 * Cancel request to the finder.
 */
#include "import/wmf_import_dialog.h"
#include "import/start_folder.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QTabBar>
#include <utility>

#include "editor/editor_state.h"
#include "editor/import_state.h"
#include "import/clip_art_import.h"
#include "platform/files/file_finder.h"
#include "platform/gdi/dc.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "platform/ui/qimage_convert.h"
#include "platform/wmf/player.h"

namespace vellix {
namespace {

constexpr const char* kMask = "*.wmf";
constexpr int kProgressInterval = 50;  // ms between two looks at the Cancel button
// The native size's line, and the taller place a message takes instead
// (the size controls are hidden then).
constexpr QRect kNativeLine(4, 350, 162, 16);
// Starts at the scale label's y and ends at 292 + 96 = 388, just above the buttons at 392.
constexpr QRect kMessageBox(4, 292, 162, 96);

QString DimensionsText(const char* before, int w, const char* between, int h) {
  return QString("%1%2%3%4").arg(before).arg(w).arg(between).arg(h);
}

std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ClipArtImportDialog::ClipArtImportDialog(EditorState& state, QWidget* parent) : QDialog(parent), state_(state) {
  platform::SetDialogFrame(*this, platform::DialogButtons::Close, platform::DialogPlace::ScreenCentre());
  setWindowTitle("Import WMF Clip Art");
  setFixedSize(kClientWidth, kClientHeight);
  placeControls();
  connectHandlers();
}

// Lays out what the two tabs have in common, so both scale bars start with the same range and
// value. It runs before the handlers are connected, so setting the bars triggers no fitting.
void ClipArtImportDialog::placeTab(DriveComboBox& drives, QLabel& size, QScrollBar& bar, QLabel& preview,
                                   QLabel& native, QPushButton& ok, QPushButton& cancel) {
  drives.setGeometry(4, 6, 162, 22);
  size.setGeometry(4, 292, 162, 16);
  size.setText(SizeText(50));
  bar.setGeometry(4, 310, 162, 17);
  bar.setRange(10, 100);
  bar.setValue(50);
  bar.setPageStep(10);
  preview.setGeometry(4, 332, 162, 16);
  preview.setAlignment(Qt::AlignCenter);
  native.setGeometry(kNativeLine);
  native.setAlignment(Qt::AlignCenter);
  ok.setGeometry(4, 392, 78, 25);
  ok.setDefault(true);
  cancel.setGeometry(88, 392, 78, 25);
}

void ClipArtImportDialog::placeControls() {
  tabs.setGeometry(2, 2, 174, 449);
  tabs.addTab(&manualTab, "Manual");
  tabs.addTab(&automaticTab, "Automatic");
  tabs.setCurrentWidget(&automaticTab);
  previewPanel.setGeometry(180, 2, 450, 450);
  previewPanel.setAutoFillBackground(true);
  QPalette white = previewPanel.palette();
  white.setColor(QPalette::Window, Qt::white);
  previewPanel.setPalette(white);
  preview.move(0, 0);
  placeTab(manualDriveBox, manualScaleLabel, manualScaleBar, manualPreviewSizeLabel, manualNativeSizeLabel,
           manualOkButton, manualCancelButton);
  manualFolderList.setGeometry(4, 32, 162, 120);
  manualFileList.setGeometry(4, 156, 162, 132);
  manualFileList.setMask(kMask);
  placeTab(automaticDriveBox, automaticScaleLabel, automaticScaleBar, automaticPreviewSizeLabel,
           automaticNativeSizeLabel, automaticOkButton, automaticCancelButton);
  foundList.setGeometry(4, 32, 162, 226);
  searchLine.setGeometry(4, 260, 162, 30);
  searchLine.setAlignment(Qt::AlignCenter);
  QFont small = searchLine.font();
  small.setPixelSize(11);
  searchLine.setFont(small);
  // No metafile is loaded yet, so there is nothing to scale.
  showSizeControls(false);
}

void ClipArtImportDialog::connectHandlers() {
  manualDriveBox.onChange = [this](const std::string& drive) { manualFolderList.setDirectory(drive); };
  manualFolderList.onChange = [this](const std::string& dir) { manualFileList.setDirectory(dir); };
  // Must follow the two callbacks above, through which the folder and file lists are filled.
  ShowFolder(manualDriveBox, manualFolderList, HomeFolder());
  // Picking a drive searches it, even when it is the drive shown already.
  connect(&automaticDriveBox, &QComboBox::activated, this, platform::GuardedSlot([this] {
            if (searching_) return;
            manualFolderList.setDirectory(automaticDriveBox.drive());
            onAutomaticDriveChanged();
          }));
  connect(&manualFileList, &QListWidget::itemClicked, this,
          platform::GuardedSlot([this] { onManualFileClicked(); }));
  connect(&manualFileList, &QListWidget::itemActivated, this,
          platform::GuardedSlot([this] { onManualFileClicked(); }));
  manualFileList.onKeySelect = platform::GuardedSlot([this] { onManualFileClicked(); });
  connect(&foundList, &QListWidget::itemClicked, this,
          platform::GuardedSlot([this] { onFoundFileClicked(); }));
  foundList.onKeySelect = platform::GuardedSlot([this] { onFoundFileClicked(); });
  connect(&foundList, &QListWidget::itemActivated, this,
          platform::GuardedSlot([this] { onFoundFileClicked(); }));
  connect(&manualScaleBar, &QScrollBar::valueChanged, this,
          platform::GuardedSlot([this] { onManualScaleChanged(); }));
  connect(&automaticScaleBar, &QScrollBar::valueChanged, this,
          platform::GuardedSlot([this] { onAutomaticScaleChanged(); }));
  for (QPushButton* ok : {&manualOkButton, &automaticOkButton})
    connect(ok, &QPushButton::clicked, this, platform::GuardedSlot([this] { onOkClicked(); }));
  for (QPushButton* cancel : {&manualCancelButton, &automaticCancelButton})
    connect(cancel, &QPushButton::clicked, this, platform::GuardedSlot([this] { onCancelClicked(); }));
}

QString ClipArtImportDialog::SizeText(int percent) { return QString("Size: %1%").arg(percent); }

void ClipArtImportDialog::showSizeControls(bool shown) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{&manualScaleBar, &manualScaleLabel, &manualPreviewSizeLabel,
                                       &automaticScaleBar, &automaticScaleLabel, &automaticPreviewSizeLabel})
    w->setVisible(shown);
}

void ClipArtImportDialog::onActivate() {
  // A search pumps messages, so an activation can arrive in the middle of one; reloading a file
  // then would disturb it.
  if (searching_) return;
  ImportState& import = ImportVariables(state_);
  // Files made since the last look show: the folder is read again.
  manualFolderList.refresh();
  manualFileList.setMask(kMask);
  manualScaleLabel.setText(SizeText(manualScaleBar.value()));
  import.WmfLoaded = false;
  for (QWidget* w :
       std::initializer_list<QWidget*>{&manualScaleBar, &manualScaleLabel, &manualPreviewSizeLabel})
    w->hide();
  // The first file of the manual folder is loaded at once, whichever tab is in front. With an
  // empty folder WmfLoaded stays false, and OK returns nothing.
  if (manualFileList.count() > 0) {
    manualFileList.setCurrentRow(0);
    onManualFileClicked();
  }
}

void ClipArtImportDialog::onManualFileClicked() {
  const std::string path = manualFileList.filePath();
  if (!path.empty()) ShowMetafile(path);
}

void ClipArtImportDialog::onFoundFileClicked() {
  const int row = foundList.currentRow();
  // Rows of foundList and entries of FoundClipArt share their order, so the row serves as the
  // index. The bounds are checked because the two are filled and cleared in separate steps.
  if (foundList.count() == 0 || row < 0 || row >= static_cast<int>(FoundClipArt.size())) return;
  ShowMetafile(FoundClipArt[static_cast<std::size_t>(row)]);
}

// Searches the chosen drive and lists the hits. The finder collects paths in FoundFiles; after it
// returns, foundList gets the bare names and FoundClipArt the full paths in the same order.
void ClipArtImportDialog::onAutomaticDriveChanged() {
  if (searching_) return;
  EditorState& state = state_;
  foundList.clear();
  FoundClipArt.clear();
  state.FoundFiles.clear();
  setSearching(true);
  FinderOptions options = MachineFinderOptions();
  QElapsedTimer sinceLook;
  sinceLook.start();
  options.onFolder = [&](int folders) {
    // The first folder is reported at once, later ones when at least 50 ms have passed since the
    // last report: a call after 20 ms returns here, one after 60 ms updates the line. Messages are
    // pumped just as often, which bounds the cost of staying responsive.
    if (folders > 1 && sinceLook.elapsed() < kProgressInterval) return;
    sinceLook.restart();
    showSearchProgress(folders, state.FoundFiles.size(), "Searching... Folders searched: %1, files found: %2");
    platform::ProcessMessages();  // the Cancel button, Escape and the close box get through
  };
  // The finder asks this to learn whether to give up; the flag is set by onCancelClicked while
  // messages are pumped.
  options.cancelled = [this] { return stopSearch_; };
  int folders = 0;
  {
    // The destructor ends the search state even when FindFiles throws; otherwise the controls
    // would stay disabled and the busy cursor would remain.
    struct EndOfSearch {
      ClipArtImportDialog& dialog;
      ~EndOfSearch() { dialog.setSearching(false); }
    } end{*this};
    folders = FindFiles(state.FoundFiles, automaticDriveBox.drive(), kMask, options);
  }
  // Still valid after the search state has ended, because setSearching clears the flag at a start,
  // not at an end.
  const bool stopped = stopSearch_;
  showSearchProgress(folders, state.FoundFiles.size(),
                     stopped ? "Search stopped. Folders searched: %1, files found: %2"
                             : "Folders searched: %1, files found: %2");
  // A stopped search also comes through here, so whatever paths FoundFiles holds by then are
  // listed.
  for (const std::string& path : state.FoundFiles) {
    AddNameItem(foundList, FileNamePart(path));
    FoundClipArt.push_back(path);
  }
  // With no hit to click, a file loaded earlier must not be handed over by OK.
  if (state.FoundFiles.empty()) ImportVariables(state).WmfLoaded = false;
}

void ClipArtImportDialog::showSearchProgress(int folders, std::size_t files, const char* format) {
  searchLine.setText(QString(format).arg(folders).arg(files));
  // Paints at once; during a search the normal event loop is not running to do it.
  searchLine.repaint();
}

// While a search runs only its Cancel button answers; the cursor says it is busy.
void ClipArtImportDialog::setSearching(bool searching) {
  searching_ = searching;
  if (searching) stopSearch_ = false;
  // The tab bar is disabled rather than the whole tab widget, since disabling a parent would also
  // disable the Cancel button inside it.
  for (QWidget* w : std::initializer_list<QWidget*>{tabs.tabBar(), &automaticDriveBox, &foundList,
                                                    &automaticScaleBar, &automaticOkButton})
    w->setEnabled(!searching);
  if (searching) {
    // Override cursors stack up, so each call with true needs exactly one with false.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

// Loads `path` and makes it the current metafile for both tabs. WmfLoaded tells the other methods
// whether the native and preview sizes in ImportState belong to a file that loaded; WmfPath is set
// even when loading fails.
void ClipArtImportDialog::ShowMetafile(const std::string& path) {
  ImportState& import = ImportVariables(state_);
  // The old picture goes first, so it is not seen under the new title or beside an error.
  preview.hide();
  import.WmfPath = path;
  setWindowTitle(ShownName(path));
  std::string error;
  metafile_ = wmf::LoadMetafileFile(path, error);
  if (!metafile_) {
    // Nothing is loaded: OK hands over nothing, and the whole reason shows.
    import.WmfLoaded = false;
    showSizeControls(false);
    showNativeText(ShownName(error), true);
    return;
  }
  import.WmfLoaded = true;
  showSizeControls(true);
  const gdi::Size native = metafile_->naturalSize();
  import.NativeWidth = native.cx;
  import.NativeHeight = native.cy;
  showNativeText(DimensionsText("Native: ", native.cx, "x", native.cy), false);
  // Comes last, as it reads the native size just stored and shows the preview again.
  FitPreview();
}

// A message takes the place of the hidden size controls, wrapped.
void ClipArtImportDialog::showNativeText(const QString& text, bool isError) {
  for (QLabel* label :
       {static_cast<QLabel*>(&manualNativeSizeLabel), static_cast<QLabel*>(&automaticNativeSizeLabel)}) {
    // Both cases set place and alignment, so a good file after a bad one moves the label back to
    // its line.
    label->setGeometry(isError ? kMessageBox : kNativeLine);
    label->setAlignment(isError ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignCenter);
    label->setText(text);
  }
}

void ClipArtImportDialog::FitPreview() {
  ImportState& import = ImportVariables(state_);
  preview.hide();
  // The manual bar is the one source of the scale. The automatic bar takes effect by being copied
  // to it.
  const PictureSize size = FitClipArt(import.NativeWidth, import.NativeHeight, manualScaleBar.value());
  import.PreviewWidth = size.width;
  import.PreviewHeight = size.height;
  drawPreview(size.width, size.height);
  const QString text = DimensionsText("", size.width, " x ", size.height);
  manualPreviewSizeLabel.setText(text);
  automaticPreviewSizeLabel.setText(text);
  preview.show();
}

void ClipArtImportDialog::drawPreview(int width, int height) {
  // The bitmap gets at least one pixel a side, even when a long, thin drawing is scaled down to a
  // height of 0; the label below keeps the computed size.
  gdi::Bitmap picture(std::max(width, 1), std::max(height, 1));
  if (metafile_) {
    gdi::DeviceContext dc(picture);
    wmf::PlayMetafile(*metafile_, dc, picture.bounds());
  }
  preview.setPixmap(QPixmap::fromImage(platform::QImageFromBitmap(picture)));
  preview.resize(width, height);
}

void ClipArtImportDialog::onManualScaleChanged() {
  if (!ImportVariables(state_).WmfLoaded) return;
  FitPreview();
  manualScaleLabel.setText(SizeText(manualScaleBar.value()));
  // Moving this bar from 50 to 60 sets the other to 60, whose handler refits, updates its own
  // label and sets this bar to 60 again. That is no change, so no signal follows and the exchange
  // ends.
  automaticScaleBar.setValue(manualScaleBar.value());
}

void ClipArtImportDialog::onAutomaticScaleChanged() {
  if (!ImportVariables(state_).WmfLoaded) return;
  FitPreview();
  automaticScaleLabel.setText(SizeText(automaticScaleBar.value()));
  // This brings the new scale to FitPreview: the manual bar's handler runs and fits the picture at
  // the value copied here.
  manualScaleBar.setValue(automaticScaleBar.value());
}

std::optional<ClipArtChoice> ClipArtImportDialog::run() {
  chosen_.reset();
  platform::ShowModal(*this);
  return std::exchange(chosen_, std::nullopt);
}

void ClipArtImportDialog::onOkClicked() {
  const ImportState& import = ImportVariables(state_);
  // The preview size is handed over, not the native one, so the clip art arrives at the scale the
  // user saw.
  if (import.WmfLoaded) chosen_ = ClipArtChoice{import.WmfPath, import.PreviewWidth, import.PreviewHeight};
  QDialog::reject();
}

void ClipArtImportDialog::onCancelClicked() {
  // During a search Cancel merely asks it to stop, and the dialog stays open with the results so
  // far. Closing here would end the dialog while onAutomaticDriveChanged is still running beneath
  // this call.
  if (searching_) {
    stopSearch_ = true;
    return;
  }
  QDialog::reject();
}

void ClipArtImportDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] { onActivate(); });
}

void ClipArtImportDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Losing activation sends the same event, and the files need rereading only on return.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    platform::Guarded([this] { onActivate(); });
}

// Escape and the close box take the Cancel path too, so during a search they stop it instead of
// closing the dialog.
void ClipArtImportDialog::reject() { onCancelClicked(); }

}  // namespace vellix
