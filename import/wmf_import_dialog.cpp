#include "import/wmf_import_dialog.h"
#include "import/start_folder.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QTabBar>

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
constexpr QRect kMessageBox(4, 292, 162, 96);

QString DimensionsText(const char* before, int w, const char* between, int h) {
  return QString("%1%2%3%4").arg(before).arg(w).arg(between).arg(h);
}

std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Twmfimg::Twmfimg(QWidget* parent) : QDialog(parent) {
  platform::SetDialogFrame(*this, platform::DialogButtons::Close, platform::DialogPlace::ScreenCentre());
  setWindowTitle("Import WMF Clip Art");
  setFixedSize(kClientWidth, kClientHeight);
  placeControls();
  connectHandlers();
}

void Twmfimg::placeTab(DriveComboBox& drives, QLabel& size, QScrollBar& bar, QLabel& preview, QLabel& native,
                       QPushButton& ok, QPushButton& cancel) {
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

void Twmfimg::placeControls() {
  PageControl1.setGeometry(2, 2, 174, 449);
  PageControl1.addTab(&TabManual, "Manual");
  PageControl1.addTab(&TabAutomatic, "Automatic");
  PageControl1.setCurrentWidget(&TabAutomatic);
  Panel1.setGeometry(180, 2, 450, 450);
  Panel1.setAutoFillBackground(true);
  QPalette white = Panel1.palette();
  white.setColor(QPalette::Window, Qt::white);
  Panel1.setPalette(white);
  Image1.move(0, 0);
  placeTab(DriveComboBox1, Label1, ScrollBar1, Label2, Label3, BitBtn2, BitBtn1);
  DirectoryListBox1.setGeometry(4, 32, 162, 120);
  FileListBox1.setGeometry(4, 156, 162, 132);
  FileListBox1.setMask(kMask);
  placeTab(DriveComboBox2, Label4, ScrollBar2, Label5, Label6, BitBtn4, BitBtn3);
  ListBox1.setGeometry(4, 32, 162, 226);
  SearchLine.setGeometry(4, 260, 162, 30);
  SearchLine.setAlignment(Qt::AlignCenter);
  QFont small = SearchLine.font();
  small.setPixelSize(11);
  SearchLine.setFont(small);
  showSizeControls(false);
}

void Twmfimg::connectHandlers() {
  DriveComboBox1.onChange = [this](const std::string& drive) { DirectoryListBox1.setDirectory(drive); };
  DirectoryListBox1.onChange = [this](const std::string& dir) { FileListBox1.setDirectory(dir); };
  ShowFolder(DriveComboBox1, DirectoryListBox1, HomeFolder());
  // Picking a drive searches it, even when it is the drive shown already.
  connect(&DriveComboBox2, &QComboBox::activated, this, platform::GuardedSlot([this] {
            if (searching_) return;
            DirectoryListBox1.setDirectory(DriveComboBox2.drive());
            DriveComboBox2Change();
          }));
  connect(&FileListBox1, &QListWidget::itemClicked, this, platform::GuardedSlot([this] { FileListBox1Click(); }));
  connect(&FileListBox1, &QListWidget::itemActivated, this, platform::GuardedSlot([this] { FileListBox1Click(); }));
  FileListBox1.onKeySelect = platform::GuardedSlot([this] { FileListBox1Click(); });
  connect(&ListBox1, &QListWidget::itemClicked, this, platform::GuardedSlot([this] { ListBox1Click(); }));
  ListBox1.onKeySelect = platform::GuardedSlot([this] { ListBox1Click(); });
  connect(&ListBox1, &QListWidget::itemActivated, this, platform::GuardedSlot([this] { ListBox1Click(); }));
  connect(&ScrollBar1, &QScrollBar::valueChanged, this, platform::GuardedSlot([this] { ScrollBar1Change(); }));
  connect(&ScrollBar2, &QScrollBar::valueChanged, this, platform::GuardedSlot([this] { ScrollBar2Change(); }));
  for (QPushButton* ok : {&BitBtn2, &BitBtn4})
    connect(ok, &QPushButton::clicked, this, platform::GuardedSlot([this] { BitBtn2Click(); }));
  for (QPushButton* cancel : {&BitBtn1, &BitBtn3})
    connect(cancel, &QPushButton::clicked, this, platform::GuardedSlot([this] { BitBtn1Click(); }));
}

QString Twmfimg::SizeText(int percent) { return QString("Size: %1%").arg(percent); }

void Twmfimg::showSizeControls(bool shown) {
  for (QWidget* w : std::initializer_list<QWidget*>{&ScrollBar1, &Label1, &Label2, &ScrollBar2, &Label4, &Label5})
    w->setVisible(shown);
}

void Twmfimg::FormActivate() {
  if (searching_) return;
  ImportState& import = ImportVariables(Editor());
  // Files made since the last look show: the folder is read again.
  DirectoryListBox1.refresh();
  FileListBox1.setMask(kMask);
  Label1.setText(SizeText(ScrollBar1.value()));
  import.WmfLoaded = false;
  for (QWidget* w : std::initializer_list<QWidget*>{&ScrollBar1, &Label1, &Label2}) w->hide();
  if (FileListBox1.count() > 0) {
    FileListBox1.setCurrentRow(0);
    FileListBox1Click();
  }
}

void Twmfimg::FileListBox1Click() {
  const std::string path = FileListBox1.filePath();
  if (!path.empty()) ShowMetafile(path);
}

void Twmfimg::ListBox1Click() {
  const int row = ListBox1.currentRow();
  if (ListBox1.count() == 0 || row < 0 || row >= static_cast<int>(FoundClipArt.size())) return;
  ShowMetafile(FoundClipArt[static_cast<std::size_t>(row)]);
}

void Twmfimg::DriveComboBox2Change() {
  if (searching_) return;
  EditorState& state = Editor();
  ListBox1.clear();
  FoundClipArt.clear();
  state.FoundFiles.clear();
  setSearching(true);
  FinderOptions options = MachineFinderOptions();
  QElapsedTimer sinceLook;
  sinceLook.start();
  options.onFolder = [&](int folders) {
    if (folders > 1 && sinceLook.elapsed() < kProgressInterval) return;
    sinceLook.restart();
    showSearchProgress(folders, state.FoundFiles.size(), "Searching... Folders searched: %1, files found: %2");
    platform::ProcessMessages();  // the Cancel button, Escape and the close box get through
  };
  options.cancelled = [this] { return stopSearch_; };
  int folders = 0;
  {
    struct EndOfSearch {
      Twmfimg& dialog;
      ~EndOfSearch() { dialog.setSearching(false); }
    } end{*this};
    folders = FindFiles(state.FoundFiles, DriveComboBox2.drive(), kMask, options);
  }
  const bool stopped = stopSearch_;
  showSearchProgress(folders, state.FoundFiles.size(),
                     stopped ? "Search stopped. Folders searched: %1, files found: %2"
                             : "Folders searched: %1, files found: %2");
  for (const std::string& path : state.FoundFiles) {
    AddNameItem(ListBox1, FileNamePart(path));
    FoundClipArt.push_back(path);
  }
  if (state.FoundFiles.empty()) ImportVariables(state).WmfLoaded = false;
}

void Twmfimg::showSearchProgress(int folders, std::size_t files, const char* format) {
  SearchLine.setText(QString(format).arg(folders).arg(files));
  SearchLine.repaint();
}

// While a search runs only its Cancel button answers; the cursor says it is busy.
void Twmfimg::setSearching(bool searching) {
  searching_ = searching;
  if (searching) stopSearch_ = false;
  for (QWidget* w : std::initializer_list<QWidget*>{PageControl1.tabBar(), &DriveComboBox2, &ListBox1, &ScrollBar2,
                                                    &BitBtn4})
    w->setEnabled(!searching);
  if (searching) {
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

void Twmfimg::ShowMetafile(const std::string& path) {
  ImportState& import = ImportVariables(Editor());
  Image1.hide();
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
  FitPreview();
}

// A message takes the place of the hidden size controls, wrapped.
void Twmfimg::showNativeText(const QString& text, bool isError) {
  for (QLabel* label : {static_cast<QLabel*>(&Label3), static_cast<QLabel*>(&Label6)}) {
    label->setGeometry(isError ? kMessageBox : kNativeLine);
    label->setAlignment(isError ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignCenter);
    label->setText(text);
  }
}

void Twmfimg::FitPreview() {
  ImportState& import = ImportVariables(Editor());
  Image1.hide();
  const PictureSize size = FitClipArt(import.NativeWidth, import.NativeHeight, ScrollBar1.value());
  import.PreviewWidth = size.width;
  import.PreviewHeight = size.height;
  drawPreview(size.width, size.height);
  const QString text = DimensionsText("", size.width, " x ", size.height);
  Label2.setText(text);
  Label5.setText(text);
  Image1.show();
}

void Twmfimg::drawPreview(int width, int height) {
  gdi::Bitmap picture(std::max(width, 1), std::max(height, 1));
  if (metafile_) {
    gdi::DeviceContext dc(picture);
    wmf::PlayMetafile(*metafile_, dc, picture.bounds());
  }
  Image1.setPixmap(QPixmap::fromImage(platform::QImageFromBitmap(picture)));
  Image1.resize(width, height);
}

void Twmfimg::ScrollBar1Change() {
  if (!ImportVariables(Editor()).WmfLoaded) return;
  FitPreview();
  Label1.setText(SizeText(ScrollBar1.value()));
  ScrollBar2.setValue(ScrollBar1.value());
}

void Twmfimg::ScrollBar2Change() {
  if (!ImportVariables(Editor()).WmfLoaded) return;
  FitPreview();
  Label4.setText(SizeText(ScrollBar2.value()));
  ScrollBar1.setValue(ScrollBar2.value());
}

void Twmfimg::BitBtn2Click() {
  EditorState& state = Editor();
  ImportState& import = ImportVariables(state);
  if (import.WmfLoaded) {
    import.ChosenFile = import.WmfPath;
    state.FloatWidth = import.PreviewWidth;
    state.FloatHeight = import.PreviewHeight;
  }
  QDialog::reject();
}

void Twmfimg::BitBtn1Click() {
  if (searching_) {
    stopSearch_ = true;
    return;
  }
  QDialog::reject();
}

void Twmfimg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] { FormActivate(); });
}

void Twmfimg::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    platform::Guarded([this] { FormActivate(); });
}

void Twmfimg::reject() { BitBtn1Click(); }

}  // namespace vellix
