#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <string>

#include "platform/gdi/bitmap.h"
#include "editor/product_templates.h"
#include "templates/editor_checks.h"

namespace vellix {

struct EditorState;

// A box showing a label's corner shape: rectangle, rounded rectangle or circle.
class ShapePreview : public QWidget {
  Q_OBJECT

 public:
  explicit ShapePreview(QWidget* parent) : QWidget(parent) {}
  void setShape(int shape);
  int shape() const { return shape_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int shape_ = kShapeRounded;
};

// The template editor: creates a catalogue template, or changes or deletes
// one. Given no template it creates one; a catalogue index edits that
// line; the index of a product of the product database (offered after the
// catalogue) creates a new template with the product's measures filled in. It writes
// the catalogue file itself, one change at a time (ApplyCatalogueChange);
// the template in force and the design never change.
class TemplateEditorDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows and changes.
  EditorState& state_;


 public:
  explicit TemplateEditorDialog(EditorState& state, QWidget* parent = nullptr);

  // Shows the editor modally on `offered` (an offered index, or none to
  // create a template from empty fields).
  void run(std::optional<std::size_t> offered);

  static constexpr int kClientWidth = 568;
  static constexpr int kClientHeight = 315;

  // --- handlers ---
  // Illustration 1; then, editing: caption "Edit Existing Label", the fields
  // from the catalogue line (shown whole, however long), the number fixed,
  // "Delete" shown; creating: caption "Create New Label", all fields empty
  // (a product's measures and name when it comes from the database),
  // "Rounded", no "Delete".
  void onActivate();
  void onTopMarginEntered() { DrawIllustration(1); }
  void onLeftMarginEntered() { DrawIllustration(2); }
  void onWidthEntered() { DrawIllustration(3); }
  void onHeightEntered() { DrawIllustration(4); }
  void onHSpaceEntered() { DrawIllustration(5); }
  void onVSpaceEntered() { DrawIllustration(6); }
  void onSquaredChosen() { shapePreview.setShape(kShapeSquared); }
  void onRoundedChosen() { shapePreview.setShape(kShapeRounded); }
  void onRoundChosen() { shapePreview.setShape(kShapeRound); }
  // Checks, sketches the sheet, asks, then writes the catalogue and closes.
  void onOkClicked();
  void onCancelClicked();
  // Deletes the edited template after one or two questions.
  void onDeleteClicked();

  // Copies AppDir + "a70" + n + ".KDT" onto the black area at (0, 0). A
  // picture that cannot be read is reported once in a showing (the error
  // is thrown); after that the area stays as it is.
  void DrawIllustration(int n);
  // The sheet sketch of the fields as they are, in the black area.
  void DrawSketch(const TemplateEntry& entry);

  // What the fields hold, and putting that back.
  TemplateEntry entry() const;
  void showEntry(const TemplateEntry& entry);

  // The left area as last drawn: 225 by 315 pixels (the black area is the
  // left 200).
  const gdi::Bitmap& picture() const { return picture_; }

  // --- controls ---
  QLabel topMarginLabel{"Page Top Margin", this};
  QLineEdit topMarginBox{this};
  QLabel leftMarginLabel{"Page Left Margin", this};
  QLineEdit leftMarginBox{this};
  QLabel widthLabel{"Horizontal Size", this};
  QLineEdit widthBox{this};
  QLabel heightLabel{"Vertical Size", this};
  QLineEdit heightBox{this};
  QLabel hSpaceLabel{"Horizontal Space", this};
  QLineEdit hSpaceBox{this};
  QLabel vSpaceLabel{"Vertical Space", this};
  QLineEdit vSpaceBox{this};
  QLabel rowsLabel{"# Rows ", this};
  QLineEdit rowsBox{this};
  QLabel columnsLabel{"# Columns ", this};
  QLineEdit columnsBox{this};
  QLabel numberLabel{"Label Number", this};
  QLineEdit numberBox{this};
  QLabel descriptionLabel{"Label Description", this};
  QLineEdit descriptionBox{this};
  QRadioButton squaredChoice{"Squared", this};
  QRadioButton roundedChoice{"Rounded", this};
  QRadioButton roundChoice{"Round", this};
  ShapePreview shapePreview{this};
  QPushButton okButton{"OK", this};
  QPushButton cancelButton{"Cancel", this};
  QPushButton deleteButton{"Delete", this};

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void clearPicture();
  void placeControls();
  void connectHandlers();
  void selectShape(int shape);
  void fillFromCatalogue(std::size_t index);
  void fillFromProduct(const ProductTemplate& product);
  // The catalogue line being edited, as read.
  const std::string& editedLine() const;

  std::array<QLineEdit*, 10> edits_{&topMarginBox, &leftMarginBox, &widthBox, &heightBox, &hSpaceBox,
                                    &vSpaceBox, &rowsBox, &columnsBox, &numberBox, &descriptionBox};
  gdi::Bitmap picture_;
  std::set<int> reportedIllustrations_;  // missing pictures reported in this showing
  std::optional<std::size_t> offered_;    // the template shown; none: a new one
  bool creating_ = true;                  // creating a template (false: editing one)
  std::size_t editedIndex_ = 0;           // the catalogue index being edited
};

}  // namespace vellix
