/*
 * Runs the fill chooser and puts its outcome into the editor state. Each showing sets the window's
 * height for the current tool, lists the textures anew and draws chart and thumbnails into a
 * single picture. A press on that picture is turned into a choice and closes the dialog, while the
 * page buttons only move the bounds and redraw. FillPanelClick wraps all this: it opens the
 * chooser, loads a chosen texture, and only then changes the fill and repaints the swatch.
 */
#include "shapes/fill_styles_dialog.h"

#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <optional>
#include <utility>

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "editor/import_state.h"
#include "editor/tool_ids.h"
#include "platform/codecs/picture_decoder.h"
#include "platform/gdi/dc.h"
#include "platform/ui/click_swallow.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "platform/ui/qimage_convert.h"
#include "shapes/fill_chooser_chart.h"
#include "shapes/fill_chooser_pages.h"
#include "shapes/fill_swatch.h"
#include "templates/label_canvas.h"
#include "text/text_entry.h"

namespace vellix {
namespace {

constexpr int kImageHeight = 371;
constexpr int kThumbnail = 54;
constexpr int kTextureFill = 40;

gdi::Color ButtonFace(const QWidget& widget) {
  const QColor c = widget.palette().color(QPalette::Button);
  return gdi::Rgb(c.red(), c.green(), c.blue());
}

}  // namespace

ChooserImage::ChooserImage(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ChooserImage::showPicture(const gdi::Bitmap& picture) {
  picture_ = picture;
  setPixmap(QPixmap::fromImage(platform::QImageFromBitmap(picture)));
}

void ChooserImage::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // The handler may be unset. Guarded wraps it because exceptions must not pass through Qt's event
  // code.
  if (onPress) platform::Guarded([&] { onPress(at.x(), at.y()); });
  // The press closed the chooser: the rest of its click (a double click's
  // second press) must not flood the canvas below.
  if (!window()->isVisible()) platform::SwallowRestOfClick();
}

FillChooserDialog::FillChooserDialog(EditorState& state, QWidget* parent) : QDialog(parent), state_(state) {
  platform::SetDialogFrame(*this, platform::DialogButtons::Close, platform::DialogPlace::At(82, 100));
  setWindowTitle("FillStyles");
  setFixedSize(kClientWidth, kClientHeight);
  chooserPicture.setGeometry(0, 0, kClientWidth, kImageHeight);
  previousPageButton.setGeometry(8, 191, 24, 124);
  nextPageButton.setGeometry(225, 191, 24, 124);
  chooserPicture.onPress = [this](int x, int y) { onChooserPressed(x, y); };
  connect(&previousPageButton, &QPushButton::clicked, this,
          platform::GuardedSlot([this] { onPreviousPageClicked(); }));
  connect(&nextPageButton, &QPushButton::clicked, this,
          platform::GuardedSlot([this] { onNextPageClicked(); }));
}

void FillChooserDialog::onShow() {
  // Its frame puts it at (82, 100) on every showing.
  const bool floodFill = state_.CurrentTool == tool::kFloodFill;
  // The flood fill's 130 rows take in the chart's first four rows, whose squares end above y =
  // 124. The fifth row starts at y = 132, so it falls outside along with the page buttons and
  // thumbnails.
  setFixedSize(kClientWidth, floodFill ? kFloodFillHeight : kClientHeight);
  platform::PlaceDialogAgain(*this);  // the new size must not move the frame
}

void FillChooserDialog::onActivate() {
  EditorState& state = state_;
  // Painted once and kept: its colours are fixed samples, so a change of the user's colours does
  // not make it stale. The texture list is different, as a choice empties it, and must be built on
  // every showing.
  if (chart_.empty()) chart_ = FillChartPicture(state);
  BuildTextureList(state);
  platform::ProcessMessages();
  DrawTexturePage();
}

void FillChooserDialog::DrawTexturePage() {
  const ImportState& import = ImportVariables(state_);
  gdi::Bitmap picture(kClientWidth, kImageHeight, ButtonFace(*this));
  gdi::DeviceContext dc(picture);
  if (!chart_.empty()) dc.BitBlt(0, 0, chart_.width(), chart_.height(), chart_, 0, 0, gdi::Rop3::SrcCopy);
  // Without textures the last index is -1, so the bounds are 0 and -1 and the loop does not run.
  for (int i = import.TextureFirstShown; i <= import.TextureLastShown; ++i) {
    if (i < 0 || i >= static_cast<int>(import.TextureList.size())) break;
    std::string error;
    const auto texture = codecs::DecodePictureFile(import.TextureList[static_cast<std::size_t>(i)], error);
    if (!texture) continue;  // an unreadable texture leaves its slot empty
    const gdi::Point at = TextureSlotOrigin(i - import.TextureFirstShown);
    // Textures are cropped to their top-left 54 x 54 pixels, not scaled; smaller ones leave the
    // rest of the slot in the button colour.
    dc.BitBlt(at.x, at.y, std::min(texture->width(), kThumbnail), std::min(texture->height(), kThumbnail),
              *texture, 0, 0, gdi::Rop3::SrcCopy);
  }
  chooserPicture.showPicture(picture);
}

// The choice is cleared first, so closing the window without a press returns nothing rather than
// an earlier pick.
std::optional<FillChoice> FillChooserDialog::run() {
  choice_.reset();
  platform::ShowModal(*this);
  return std::exchange(choice_, std::nullopt);
}

void FillChooserDialog::onChooserPressed(int x, int y) {
  // This also empties the texture list, so the dialog has to close afterwards even when nothing
  // was chosen.
  choice_ = ChooseFillAt(state_, x, y);
  // The dialog's own result code is not used; run() reads choice_ instead, so rejecting does not
  // discard the pick.
  QDialog::reject();
}

void FillChooserDialog::onPreviousPageClicked() {
  PreviousTexturePage(ImportVariables(state_));
  DrawTexturePage();
}

void FillChooserDialog::onNextPageClicked() {
  NextTexturePage(ImportVariables(state_));
  DrawTexturePage();
}

void FillChooserDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] {
    // Size and place come first, then the contents.
    onShow();
    onActivate();
  });
}

void FillPanelClick(EditorState& state, FillChooserDialog& chooser, QWidget& fillPanel) {
  ImportState& import = ImportVariables(state);
  if (state.TextPending) CommitText(state);
  std::optional<FillChoice> choice;
  {
    // The inner block ends this object as soon as the chooser is done, before the texture is
    // decoded or a warning shown.
    DialogOverCanvas over(state, PendingEvents::Leave);
    choice = chooser.run();
  }
  // Nothing chosen keeps the fill in force, whose texture is read again.
  const FillChoice fill = choice.value_or(FillChoice{state.FillStyle, import.TextureFile});
  bool readable = true;
  // Closing the chooser with fill 5 in force gives fill 5 again: no file is read, and the swatch
  // is just repainted.
  if (fill.fill == kTextureFill) {
    std::string error;
    auto texture = codecs::DecodePictureFile(fill.textureFile, error);
    readable = texture.has_value();
    if (texture) {
      // Picture and file name are replaced together, and only after decoding worked, so they keep
      // matching.
      state.TextureBitmap = std::move(*texture);
      import.TextureFile = fill.textureFile;
    } else {
      // A texture that cannot be read is no fill: the one before stays,
      // with its picture, and the swatch goes on showing it.
      platform::MessageBox(platform::MessageKind::Warning, error);
    }
  }
  if (readable) state.FillStyle = fill.fill;
  // Uses the state's fill, not the chosen one, since the two differ after a failed texture.
  // TextureBitmap must be set by now, as the texture swatch is copied from it.
  ShowFillSwatch(state, fillPanel, state.FillStyle);
}

}  // namespace vellix
