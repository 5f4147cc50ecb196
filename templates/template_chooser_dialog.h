#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <cstddef>
#include <functional>
#include <optional>

#include "platform/gdi/bitmap.h"
#include "editor/label_template.h"
#include "templates/sketch_paper.h"
#include "templates/template_list_model.h"

namespace vellix {

struct EditorState;

// The template chooser: one offered template (a catalogue template, or a
// product of the product database after them), with a filter box above the
// list and a to-scale sketch of the selected sheet on the left.
class TemplateChooserDialog : public QDialog {
  Q_OBJECT
  // The editor state the dialog shows and changes.
  EditorState& state_;


 public:
  explicit TemplateChooserDialog(EditorState& state, QWidget* parent = nullptr);

  // Shows the chooser modally: the chosen template's offered index
  // (offered_templates.h; its catalogue index for a catalogue template), or
  // nothing when none was chosen.
  std::optional<std::size_t> run();

  static constexpr int kClientWidth = 637;
  static constexpr int kClientHeight = 232;
  // What the list shows when nothing is offered.
  static constexpr const char* kEmptyCatalogueText = TemplateListModel::kNoTemplatesText;
  // The busy line the list shows while the product database is still read.
  static constexpr const char* kReadingProductsText = "Reading the label products...";

  // --- handlers ---
  // One row per offered template (number, three spaces, description), the
  // filter emptied, the template in use (else the first row) selected and
  // sketched.
  void onActivate();
  // Sketches the selected row; runs on every change of selection.
  void onTemplateSelected();
  // The filter's text changed: the list keeps the matching rows, the first
  // of them selected (the one selected before, when it still shows).
  void onFilterChanged();
  // OK: the result is the selected row's offered index (nothing when no
  // template is selected). Closes.
  void onOkClicked();
  // Cancel: closes with no result.
  void onCancelClicked();

  // The list's rows: how many (a note row counts), a row's text, the
  // selected row (-1 for none) and selecting one.
  int rowCount() const { return model_.rowCount(); }
  QString rowText(int row) const;
  int currentRow() const;
  void setCurrentRow(int row);

  // The sketch area as last drawn: 225 by 232 pixels.
  const gdi::Bitmap& sketch() const { return sketch_; }

  // --- controls ---
  QLineEdit filterBox{this};
  QListView templateList{this};
  QPushButton okButton{"OK", this};
  QPushButton cancelButton{"&Cancel", this};
  // The paper a sheet prints on, for the sketch (Letter unless set).
  std::function<PaperInches(const LabelTemplate&)> paperOf;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeControls();
  // Takes the product database, with the busy line while it is read.
  void awaitProducts();
  void connectHandlers();
  // The dialog may be resized; the list takes the room (template_chooser_size.cpp).
  void layoutControls();
  QSize fittingSize() const;
  void selectTemplateInUse();
  bool sized_ = false;  // sized to its rows once; the user's size stays after
  std::optional<std::size_t> chosen_;

  TemplateListModel model_;
  gdi::Bitmap sketch_;
};

}  // namespace vellix
