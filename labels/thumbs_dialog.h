#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/gdi/bitmap.h"
#include "platform/ui/fitted_text_label.h"

namespace vellix {

// One thumbnail box: shows a picture stretched to its own size, or a message
// in its place (wrapped, and smaller when it needs to be, so all of it
// shows), and reports clicks.
class ThumbImage : public platform::FittedTextLabel {
  Q_OBJECT

 public:
  explicit ThumbImage(QWidget* parent);

  void showPicture(const gdi::Bitmap& picture);
  void showMessage(const std::string& text);
  // The design's name along the box's foot; empty hides it.
  void setCaption(const std::string& name);
  const QString& caption() const { return captionText_; }
  // The picture shown; empty while a message is shown.
  const gdi::Bitmap& picture() const { return picture_; }

  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  gdi::Bitmap picture_;
  QLabel caption_{this};
  QString captionText_;
};

// The saved-label browser: the designs of the user folder as thumbnails,
// four at a time; a click opens one. It returns through the editor state:
// BrowserPicked, ChosenFile (relative to AppDir) and DialogMode (the
// catalogue index of the design's template, kNoTemplate for none).
class Tthumbs : public QDialog {
  Q_OBJECT

 public:
  explicit Tthumbs(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 496;
  static constexpr int kClientHeight = 304;

  // --- handlers ---
  // Lists AppDir + "user/*.bmp" (any case, at most 250) and shows the first page.
  void FormShow();
  void Image1Click() { ImageClick(0); }
  void Image2Click() { ImageClick(1); }
  void Image3Click() { ImageClick(2); }
  void Image4Click() { ImageClick(3); }
  void BitBtn1Click();  // "Previous"
  void BitBtn2Click();  // "Next"
  void BitBtn3Click();  // "Cancel"

  // Shows the page PageFirst..PageLast. A design's box takes its thumbnail
  // size; a design whose template is unknown shows a921.bmp at 128 by 64 and
  // cannot be opened; a file that is not a readable bitmap shows why in its
  // box and cannot be opened either; an empty slot shows a920.bmp.
  void ShowPage();

  // --- controls ---
  ThumbImage Image1{this};
  ThumbImage Image2{this};
  ThumbImage Image3{this};
  ThumbImage Image4{this};
  QLabel Label1{this};
  QPushButton BitBtn1{"Previous", this};
  QPushButton BitBtn2{"Next", this};
  QPushButton BitBtn3{"Cancel", this};

  std::array<ThumbImage*, 4> images() { return {&Image1, &Image2, &Image3, &Image4}; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Escape and closing: as Cancel.
  void reject() override;

 private:
  gdi::Bitmap withFields(const gdi::Bitmap& design, const std::string& entry, std::int64_t width,
                         std::int64_t height);
  void placeControls();
  void connectHandlers();
  void ImageClick(int slot);
  void closeBrowser();
  void showDesign(int slot, const std::string& entry);

  // A data picture beside the program, or why it could not be read.
  struct DataPicture {
    std::optional<gdi::Bitmap> picture;
    std::string error;
  };
  void showDataPicture(ThumbImage& box, std::optional<DataPicture>& cache, const char* name);

  // The two placeholders, a920.bmp and a921.bmp, read once per showing.
  std::optional<DataPicture> emptySlot_;
  std::optional<DataPicture> unknownTemplate_;
};

}  // namespace vellix
