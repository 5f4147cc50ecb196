/*
 * Pages through the saved designs four thumbnails at a time and hands back the one clicked. Each
 * showing lists the files afresh into the label-file state, sets the first page and fills the
 * boxes through ShowPage, which Previous and Next call again after moving the page range. A click
 * is checked against that same list and range, kept as the pick, and returned by run once the
 * dialog has closed. The list lasts for one showing: closing clears it, so the chosen name is
 * copied out first.
 */
#include "labels/thumbs_dialog.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <utility>

#include "editor/editor_state.h"
#include "editor/label_file_names.h"
#include "editor/label_files_state.h"
#include "labels/browser_paging.h"
#include "labels/design_fields.h"
#include "labels/thumb_fields.h"
#include "platform/codecs/bmp.h"
#include "platform/ui/click_swallow.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "platform/ui/qimage_convert.h"
#include "templates/offered_templates.h"
#include "templates/product_loading.h"
#include "templates/template_catalogue.h"

namespace vellix {
namespace {

constexpr int kSlotWidth = 200;
constexpr int kSlotHeight = 150;
constexpr int kUnknownWidth = 128;
constexpr int kUnknownHeight = 64;
// Two by two with one pixel between the boxes: 1 + 200 + 1 gives the second column at 202, and 1 +
// 150 + 1 the second row at 152.
constexpr QPoint kSlotPlaces[kBrowserSlots] = {{1, 1}, {202, 1}, {1, 152}, {202, 152}};

// A thumbnail shown whole in its slot: a label taller than the slot's 3 to
// 4 is shown smaller, in the same proportions, so it covers no other slot.
QSize InSlot(int width, int height) {
  // A 200 by 300 label becomes 100 by 150. The floor of 1 keeps a very narrow label from rounding
  // to no width at all.
  if (height <= kSlotHeight) return {width, height};
  return {std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * kSlotHeight / height))),
          kSlotHeight};
}

}  // namespace

ThumbImage::ThumbImage(QWidget* parent) : FittedTextLabel(parent) {
  // The pixmap is stretched to the box, so the proportions seen are those of the box; showDesign
  // sizes the box before it sets the picture.
  setScaledContents(true);
  setAlignment(Qt::AlignCenter);
}

void ThumbImage::showPicture(const gdi::Bitmap& picture) {
  picture_ = picture;
  setPixmap(QPixmap::fromImage(platform::QImageFromBitmap(picture_)));
}

void ThumbImage::showMessage(const std::string& text) {
  // Emptied so that picture() does not go on reporting a design that is no longer shown.
  picture_ = {};
  setText(QString::fromStdString(text));
}

void ThumbImage::setCaption(const std::string& name) {
  // The full name is kept apart from the shortened one, because the shortening depends on the
  // width and is done again from the full name at each resize.
  captionText_ = QString::fromStdString(name);
  caption_.setText(caption_.fontMetrics().elidedText(captionText_, Qt::ElideMiddle, width() - 6));
  caption_.setVisible(!captionText_.isEmpty());
}

// The caption sits on a light strip at the foot of the box, readable over
// any design.
void ThumbImage::resizeEvent(QResizeEvent* event) {
  FittedTextLabel::resizeEvent(event);
  caption_.setAlignment(Qt::AlignCenter);
  caption_.setAutoFillBackground(true);
  QPalette strip = caption_.palette();
  strip.setColor(QPalette::Window, QColor(255, 255, 255, 215));
  strip.setColor(QPalette::WindowText, Qt::black);
  caption_.setPalette(strip);
  // One line of text plus two pixels, set against the bottom edge; in a box lower than that the
  // strip starts at the top.
  const int h = caption_.fontMetrics().height() + 2;
  caption_.setGeometry(0, std::max(0, height() - h), width(), h);
  // Shortens the name again for the new width.
  setCaption(captionText_.toStdString());
}

void ThumbImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onClick) {
    // An exception must not escape into Qt's event handling, so the click runs guarded; this also
    // covers the onClick handlers, which are set without a guard of their own.
    platform::Guarded(onClick);
    // A press that closed the browser keeps the rest of its click (a double
    // click's second press) off the canvas below.
    if (!window()->isVisible()) platform::SwallowRestOfClick();
    return;
  }
  FittedTextLabel::mousePressEvent(event);
}

DesignBrowserDialog::DesignBrowserDialog(EditorState& state, QWidget* parent) : QDialog(parent), state_(state) {
  platform::SetDialogFrame(*this, platform::DialogButtons::None, platform::DialogPlace::At(82, 94));
  setWindowTitle("Click on a Label to Open...");
  setFixedSize(kClientWidth, kClientHeight);
  placeControls();
  connectHandlers();
}

std::optional<DesignPick> DesignBrowserDialog::run() {
  // Cleared so that a showing closed without a click cannot return the pick of an earlier one.
  pick_.reset();
  platform::ShowModal(*this);
  return std::exchange(pick_, std::nullopt);
}

void DesignBrowserDialog::placeControls() {
  QFont uiFont = font();
  uiFont.setPixelSize(13);
  setFont(uiFont);
  // Long page texts ("247 - 250 of 250") wrap onto a second line.
  pageLabel.setGeometry(420, 3, 74, 34);
  pageLabel.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pageLabel.setWordWrap(true);
  previousButton.setGeometry(416, 90, 75, 25);
  previousButton.setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  nextButton.setGeometry(416, 138, 75, 25);
  nextButton.setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  cancelButton.setGeometry(414, 248, 75, 25);
  cancelButton.setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  for (int k = 0; k < kBrowserSlots; ++k)
    images()[k]->setGeometry(kSlotPlaces[k].x(), kSlotPlaces[k].y(), kSlotWidth, kSlotHeight);
}

void DesignBrowserDialog::connectHandlers() {
  using platform::GuardedSlot;
  connect(&previousButton, &QPushButton::clicked, this, GuardedSlot([this] { onPreviousClicked(); }));
  connect(&nextButton, &QPushButton::clicked, this, GuardedSlot([this] { onNextClicked(); }));
  connect(&cancelButton, &QPushButton::clicked, this, GuardedSlot([this] { onCancelClicked(); }));
  thumb1.onClick = [this] { onThumb1Clicked(); };
  thumb2.onClick = [this] { onThumb2Clicked(); };
  thumb3.onClick = [this] { onThumb3Clicked(); };
  thumb4.onClick = [this] { onThumb4Clicked(); };
}

void DesignBrowserDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The list is built at each showing and not in the constructor, so designs saved since the last
  // showing appear when the dialog is used again.
  platform::Guarded([this] { onShow(); });
}

void DesignBrowserDialog::onShow() {
  // The window (placed at (82, 94) on every showing by its frame; the client
  // height makes the outer height 330 under a usual title bar) and its four
  // boxes, as on every showing.
  for (int k = 0; k < kBrowserSlots; ++k)
    images()[k]->setGeometry(kSlotPlaces[k].x(), kSlotPlaces[k].y(), kSlotWidth, kSlotHeight);
  setWindowTitle("Click on a Label to Open...");
  // The placeholders are dropped too, so a picture that could not be read last time is tried
  // again.
  emptySlot_.reset();
  unknownTemplate_.reset();

  EditorState& state = state_;
  LabelFilesState& files = LabelFileVariables(state);
  files.SavedFileList = FindSavedLabels(state.AppDir);
  // With no saved designs this is -1, the index before the first file.
  files.LastFileIndex = static_cast<int>(files.SavedFileList.size()) - 1;
  FirstBrowserPage(files);
  ShowPage();
}

void DesignBrowserDialog::ShowPage() {
  LabelFilesState& files = LabelFileVariables(state_);
  // Every slot starts as openable with the empty placeholder; showDesign then withdraws those it
  // cannot offer. This also clears what the previous page left behind.
  files.SlotOpenable.fill(true);
  for (ThumbImage* box : images()) {
    box->setCaption({});
    showDataPicture(*box, emptySlot_, "a920.bmp");
  }
  for (int k = 0; k < kBrowserSlots; ++k) {
    const int entry = files.PageFirst + k;
    // The last page may be short: with PageFirst 4 and PageLast 5, slots 0 and 1 get designs while
    // 2 and 3 keep the placeholder. The list's own bounds are tested as well, since the range is
    // stored apart from the list.
    if (entry <= files.PageLast && entry >= 0 &&
        entry < static_cast<int>(files.SavedFileList.size()))
      showDesign(k, files.SavedFileList[static_cast<std::size_t>(entry)]);
  }
  pageLabel.setText(QString::fromStdString(BrowserPageText(files)));
}

void DesignBrowserDialog::showDesign(int slot, const std::string& entry) {
  EditorState& state = state_;
  LabelFilesState& files = LabelFileVariables(state);
  ThumbImage& box = *images()[slot];
  box.setCaption(DisplayName(FileNameOf(entry)));
  const std::optional<ThumbSize> size = OfferedThumbSize(state, FileNameOf(entry));
  // The 1 by 1 fallback only keeps the stored size positive; the box of an unknown template gets
  // its fixed size just below.
  files.ThumbWidth = size ? size->width : 1;
  files.ThumbHeight = size ? size->height : 1;
  box.resize(InSlot(files.ThumbWidth, files.ThumbHeight));
  if (!size) {
    box.resize(kUnknownWidth, kUnknownHeight);
    files.SlotOpenable[slot] = false;
    showDataPicture(box, unknownTemplate_, "a921.bmp");
    return;
  }
  // Decoded at about the thumbnail's size: no full-size copy of a large design.
  std::int64_t designWidth = 0, designHeight = 0;
  // Besides choosing the reduction, this catches the size the file declares. withFields needs that
  // size because the decoded bitmap may be much smaller than the design the fields were placed on.
  const auto thumbnail = [&](std::int64_t width, std::int64_t height) {
    designWidth = width;
    designHeight = height;
    return codecs::FactorToShow(width, height, files.ThumbWidth, files.ThumbHeight);
  };
  std::string error;
  const std::optional<gdi::Bitmap> design = codecs::ReadBmpFile(state.AppDir + entry, error, thumbnail);
  if (design) {
    box.showPicture(withFields(*design, entry, designWidth, designHeight));
  } else {
    // The slot says what is wrong and cannot be opened; the page goes on.
    files.SlotOpenable[slot] = false;
    box.showMessage(error);
  }
}

// A design made of fields shows them, with their templates; a fields file
// that cannot be read leaves the picture as it is (Open says why).
gdi::Bitmap DesignBrowserDialog::withFields(const gdi::Bitmap& design, const std::string& entry,
                                            std::int64_t width, std::int64_t height) {
  const EditorState& state = state_;
  const std::optional<std::size_t> index = OfferedTemplateOfFile(state, FileNameOf(entry));
  const std::optional<LabelTemplate> t = index ? OfferedTemplate(state, *index) : std::nullopt;
  // Without a template there is no label height to turn point sizes into pixels, so the plain
  // picture is shown.
  if (!t) return design;
  const DesignFields found = ReadDesignFields(state.AppDir + entry, static_cast<int>(width),
                                              static_cast<int>(height), InchesOf(*t));
  if (found.fields.empty()) return design;
  return ThumbnailWithFields(design, found.fields, static_cast<int>(width), static_cast<int>(height), t->Height);
}

void DesignBrowserDialog::showDataPicture(ThumbImage& box, std::optional<DataPicture>& cache,
                                          const char* name) {
  if (!cache) {
    // The cache is filled before the read, so a failure is remembered with its message and the
    // file is not tried again for each empty slot and page.
    cache.emplace();
    cache->picture = codecs::ReadBmpFile(state_.AppDir + name, cache->error);
  }
  if (cache->picture) {
    box.showPicture(*cache->picture);
  } else {
    box.showMessage(cache->error);
  }
}

void DesignBrowserDialog::onPreviousClicked() {
  // Paging only moves the range in the shared state; the boxes change when ShowPage reads it.
  PreviousBrowserPage(LabelFileVariables(state_));
  ShowPage();
}

void DesignBrowserDialog::onNextClicked() {
  NextBrowserPage(LabelFileVariables(state_));
  ShowPage();
}

void DesignBrowserDialog::onCancelClicked() { reject(); }

void DesignBrowserDialog::onThumbClicked(int slot) {
  EditorState& state = state_;
  LabelFilesState& files = LabelFileVariables(state);
  // An unreadable design or one of unknown template ignores the click, and the browser stays open.
  if (!files.SlotOpenable[slot]) return;
  const int entry = files.PageFirst + slot;
  // A click on an empty slot fails this test and closes the browser with no pick, so run returns
  // nothing.
  if (entry <= files.PageLast && entry < static_cast<int>(files.SavedFileList.size())) {
    const std::string& chosen = files.SavedFileList[static_cast<std::size_t>(entry)];
    // chosen refers into SavedFileList, which closeBrowser clears, so the pick must take its copy
    // before that call.
    pick_ = DesignPick{chosen, TemplateOfFileWithProducts(state, FileNameOf(chosen))};
  }
  // accept does not pass through reject, so the clean-up is called here as well.
  closeBrowser();
  accept();
}

void DesignBrowserDialog::reject() {
  closeBrowser();
  QDialog::reject();
}

void DesignBrowserDialog::closeBrowser() {
  // pick_ is left alone, because run takes it after the dialog has closed.
  LabelFileVariables(state_).SavedFileList.clear();
  emptySlot_.reset();
  unknownTemplate_.reset();
}

}  // namespace vellix
