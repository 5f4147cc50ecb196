#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <optional>

#include "platform/gdi/bitmap.h"
#include "shapes/fill_chooser_pages.h"

class QWidget;

namespace vellix {

struct EditorState;

// The picture the chooser shows and takes clicks on: the chart at the top,
// the texture thumbnails below.
class ChooserImage : public QLabel {
  Q_OBJECT

 public:
  explicit ChooserImage(QWidget* parent);

  void showPicture(const gdi::Bitmap& picture);
  const gdi::Bitmap& picture() const { return picture_; }

  std::function<void(int x, int y)> onPress;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  gdi::Bitmap picture_;
};

// The fill chooser: the chart of fills 0..39 and pages of texture
// thumbnails for fill 40. A click anywhere chooses (or not) and closes it;
// run() returns the fill chosen, with its file for a texture.
class FillChooserDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows and changes.
  EditorState& state_;


 public:
  explicit FillChooserDialog(EditorState& state, QWidget* parent = nullptr);

  // Shows the chooser modally: the fill clicked, or nothing.
  std::optional<FillChoice> run();

  static constexpr int kClientWidth = 255;
  static constexpr int kClientHeight = 369;
  // The height that shows the chart only, for the flood fill.
  static constexpr int kFloodFillHeight = 130;

  // --- handlers ---
  void onShow();
  void onActivate();
  void onChooserPressed(int x, int y);
  void onPreviousPageClicked();  // the previous page
  void onNextPageClicked();  // the next page

  // Draws the page TextureFirstShown..TextureLastShown under the chart.
  void DrawTexturePage();

  // --- controls ---
  ChooserImage chooserPicture{this};
  QPushButton previousPageButton{"<", this};
  QPushButton nextPageButton{">", this};

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  gdi::Bitmap chart_;
  std::optional<FillChoice> choice_;
};

// MainWindow.onFillPanelClicked: a pending text is committed; the snapshot saved; the chooser
// modally; the canvas panel repainted and the snapshot restored. For the texture
// fill TextureBitmap becomes the picture of TextureFile; one that cannot be
// decoded is warned about and the fill, the texture and its picture stay as
// they were before. Last the panel shows the fill's swatch.
void FillPanelClick(EditorState& state, FillChooserDialog& chooser, QWidget& fillPanel);

}  // namespace vellix
