#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <set>
#include <string>

#include "platform/gdi/bitmap.h"
#include "editor/product_templates.h"
#include "templates/editor_checks.h"

namespace vellix {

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
// one. DialogMode kNothingChosen creates; a catalogue index edits that
// line; the index of a product of the product database (offered after the
// catalogue) creates a new template with the product's measures filled in. It writes
// the catalogue file itself, one change at a time (ApplyCatalogueChange);
// the template in force and the design never change.
class Taddme : public QDialog {
  Q_OBJECT

 public:
  explicit Taddme(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 568;
  static constexpr int kClientHeight = 315;

  // --- handlers ---
  // Illustration 1; then, editing: caption "Edit Existing Label", the fields
  // from the catalogue line (shown whole, however long), the number fixed,
  // "Delete" shown; creating: caption "Create New Label", all fields empty
  // (a product's measures and name when it comes from the database),
  // "Rounded", no "Delete".
  void FormActivate();
  void Edit1Enter() { DrawIllustration(1); }
  void Edit2Enter() { DrawIllustration(2); }
  void Edit3Enter() { DrawIllustration(3); }
  void Edit4Enter() { DrawIllustration(4); }
  void Edit5Enter() { DrawIllustration(5); }
  void Edit6Enter() { DrawIllustration(6); }
  void RadioButton1Click() { Shape2.setShape(kShapeSquared); }
  void RadioButton2Click() { Shape2.setShape(kShapeRounded); }
  void RadioButton3Click() { Shape2.setShape(kShapeRound); }
  // Checks, sketches the sheet, asks, then writes the catalogue and closes.
  void BitBtn1Click();
  void BitBtn2Click();
  // Deletes the edited template after one or two questions.
  void delbuttonClick();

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
  QLabel Label1{"Page Top Margin", this};
  QLineEdit Edit1{this};
  QLabel Label2{"Page Left Margin", this};
  QLineEdit Edit2{this};
  QLabel Label3{"Horizontal Size", this};
  QLineEdit Edit3{this};
  QLabel Label4{"Vertical Size", this};
  QLineEdit Edit4{this};
  QLabel Label5{"Horizontal Space", this};
  QLineEdit Edit5{this};
  QLabel Label6{"Vertical Space", this};
  QLineEdit Edit6{this};
  QLabel Label7{"# Rows ", this};
  QLineEdit Edit7{this};
  QLabel Label8{"# Columns ", this};
  QLineEdit Edit8{this};
  QLabel Label9{"Label Number", this};
  QLineEdit Edit9{this};
  QLabel Label10{"Label Description", this};
  QLineEdit Edit10{this};
  QRadioButton RadioButton1{"Squared", this};
  QRadioButton RadioButton2{"Rounded", this};
  QRadioButton RadioButton3{"Round", this};
  ShapePreview Shape2{this};
  QPushButton BitBtn1{"OK", this};
  QPushButton BitBtn2{"Cancel", this};
  QPushButton delbutton{"Delete", this};

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void clearPicture();
  void placeControls();
  void connectHandlers();
  void selectShape(int shape);
  void fillFromCatalogue(int index);
  void fillFromProduct(const ProductTemplate& product);
  // The catalogue line being edited, as read.
  const std::string& editedLine() const;

  std::array<QLineEdit*, 10> edits_{&Edit1, &Edit2, &Edit3, &Edit4, &Edit5,
                                    &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
  gdi::Bitmap picture_;
  std::set<int> reportedIllustrations_;  // missing pictures reported in this showing
};

}  // namespace vellix
