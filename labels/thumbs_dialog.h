#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/gdi/bitmap.h"
#include "platform/ui/fitted_text_label.h"

namespace vellix {

struct EditorState;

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

// The design picked in the browser: its file, relative to AppDir, and the
// offered index of its template (none when no template is known).
struct DesignPick {
  std::string file;
  std::optional<std::size_t> templateIndex;
};

// The saved-label browser: the designs of the user folder as thumbnails,
// four at a time; a click opens one.
class DesignBrowserDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows and changes.
  EditorState& state_;


 public:
  explicit DesignBrowserDialog(EditorState& state, QWidget* parent = nullptr);

  // Shows the browser modally: the design clicked, or nothing when it was
  // closed without a pick.
  std::optional<DesignPick> run();

  static constexpr int kClientWidth = 496;
  static constexpr int kClientHeight = 304;

  // --- handlers ---
  // Lists AppDir + "user/*.bmp" (any case, at most 250) and shows the first page.
  void onShow();
  void onThumb1Clicked() { onThumbClicked(0); }
  void onThumb2Clicked() { onThumbClicked(1); }
  void onThumb3Clicked() { onThumbClicked(2); }
  void onThumb4Clicked() { onThumbClicked(3); }
  void onPreviousClicked();  // "Previous"
  void onNextClicked();  // "Next"
  void onCancelClicked();  // "Cancel"

  // Shows the page PageFirst..PageLast. A design's box takes its thumbnail
  // size; a design whose template is unknown shows a921.bmp at 128 by 64 and
  // cannot be opened; a file that is not a readable bitmap shows why in its
  // box and cannot be opened either; an empty slot shows a920.bmp.
  void ShowPage();

  // --- controls ---
  ThumbImage thumb1{this};
  ThumbImage thumb2{this};
  ThumbImage thumb3{this};
  ThumbImage thumb4{this};
  QLabel pageLabel{this};
  QPushButton previousButton{"Previous", this};
  QPushButton nextButton{"Next", this};
  QPushButton cancelButton{"Cancel", this};

  std::array<ThumbImage*, 4> images() { return {&thumb1, &thumb2, &thumb3, &thumb4}; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Escape and closing: as Cancel.
  void reject() override;

 private:
  gdi::Bitmap withFields(const gdi::Bitmap& design, const std::string& entry, std::int64_t width,
                         std::int64_t height);
  void placeControls();
  void connectHandlers();
  void onThumbClicked(int slot);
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
  std::optional<DesignPick> pick_;
};

}  // namespace vellix
