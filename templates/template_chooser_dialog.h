#pragma once
#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include "platform/gdi/bitmap.h"

namespace vellix {

// The template chooser: one catalogue template, with a to-scale sketch of
// its sheet on the left. The caller sets DialogMode to 999 and reads it
// afterwards: 999 when nothing was chosen, else the chosen catalogue index.
class Tpickone : public QDialog {
  Q_OBJECT

 public:
  explicit Tpickone(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 437;
  static constexpr int kClientHeight = 232;
  // What the list shows when the catalogue holds no template.
  static constexpr const char* kEmptyCatalogueText = "The catalogue holds no templates.";

  // --- handlers ---
  // One line per catalogue template (number, three spaces, description);
  // the first selected and sketched.
  void FormActivate();
  // Sketches the selected line; runs on every change of selection.
  void ListBox1Click();
  // OK: DialogMode := the selected line's index (untouched when none is).
  void BitBtn1Click();
  // Cancel: closes, DialogMode untouched.
  void BitBtn2Click();

  // The sketch area as last drawn: 225 by 232 pixels.
  const gdi::Bitmap& sketch() const { return sketch_; }

  // --- controls ---
  QListWidget ListBox1{this};
  QPushButton BitBtn1{"OK", this};
  QPushButton BitBtn2{"&Cancel", this};

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void placeControls();
  void connectHandlers();

  gdi::Bitmap sketch_;
};

}  // namespace vellix
