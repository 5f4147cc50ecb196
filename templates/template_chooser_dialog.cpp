/*
 * Shows a modal list of templates with a filter box above it and a sketch of the selected sheet on
 * the left. Each showing clears the filter, takes any pending products, refills the model and
 * selects a row; the sketch is then drawn into a bitmap that painting only copies. Rows shift as
 * the filter changes, so a selection is carried, and finally returned, as an offered index rather
 * than a row number.
 */
#include "templates/template_chooser_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <optional>
#include <utility>

#include "editor/editor_state.h"
#include "platform/ui/cursor.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/modal.h"
#include "platform/ui/qimage_convert.h"
#include "templates/offered_templates.h"
#include "templates/product_loading.h"
#include "templates/sheet_sketch.h"

namespace vellix {
namespace {

gdi::Color FaceColor(const QWidget& widget) {
  const QColor c = widget.palette().color(QPalette::Button);
  return gdi::Rgb(c.red(), c.green(), c.blue());
}

// The page outline has the ground's colour, so only the page's white sets it apart. A Letter page
// spans x 30 to 200 upright and 5 to 225 on its side, within the 225-pixel area.
SketchStyle ChooserStyle(gdi::Color face) { return {{30, 5}, {5, 20}, face, face}; }

}  // namespace

TemplateChooserDialog::TemplateChooserDialog(EditorState& state, QWidget* parent) : QDialog(parent), state_(state) {
  // Resizable, so it may be maximised too; it has a close box as the import does.
  platform::SetDialogFrame(*this, platform::DialogButtons::CloseAndMaximize, platform::DialogPlace::ScreenCentre());
  setWindowTitle("Choose Label Type");
  setMinimumSize(kClientWidth, kClientHeight);
  resize(kClientWidth, kClientHeight);
  sketch_.reset(kSketchAreaWidth, kClientHeight, FaceColor(*this));
  // Must come before connectHandlers(): setModel gives the view a new selection model, and
  // currentChanged is connected on that object.
  templateList.setModel(&model_);
  placeControls();
  connectHandlers();
}

// The result comes from chosen_, not from the dialog's result code. It is cleared first and set
// only by onOkClicked(), so cancelling, closing or accepting with no template selected returns
// nothing.
std::optional<std::size_t> TemplateChooserDialog::run() {
  chosen_.reset();
  platform::ShowModal(*this);
  return std::exchange(chosen_, std::nullopt);
}

void TemplateChooserDialog::placeControls() {
  QFont listFont = font();
  listFont.setPixelSize(13);
  filterBox.setFont(listFont);
  filterBox.setGeometry(234, 5, 393, 21);
  filterBox.setPlaceholderText("Filter: brand, number or description");
  filterBox.setClearButtonEnabled(true);
  templateList.setFont(listFont);
  templateList.setGeometry(234, 30, 393, 157);
  // Every row is one line of the same height, so a list of many thousand
  // rows is laid out without measuring them.
  templateList.setUniformItemSizes(true);
  templateList.setSelectionMode(QAbstractItemView::SingleSelection);
  templateList.setEditTriggers(QAbstractItemView::NoEditTriggers);
  okButton.setGeometry(250, 194, 75, 25);
  okButton.setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  okButton.setDefault(true);
  cancelButton.setGeometry(334, 194, 75, 25);
  cancelButton.setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  setTabOrder(&filterBox, &templateList);
  setTabOrder(&templateList, &okButton);
  setTabOrder(&okButton, &cancelButton);
}

void TemplateChooserDialog::connectHandlers() {
  using platform::GuardedSlot;
  connect(templateList.selectionModel(), &QItemSelectionModel::currentChanged, this,
          GuardedSlot([this] { onTemplateSelected(); }));
  connect(&templateList, &QListView::doubleClicked, this, GuardedSlot([this] { onOkClicked(); }));
  connect(&filterBox, &QLineEdit::textChanged, this, GuardedSlot([this] { onFilterChanged(); }));
  connect(&okButton, &QPushButton::clicked, this, GuardedSlot([this] { onOkClicked(); }));
  connect(&cancelButton, &QPushButton::clicked, this, GuardedSlot([this] { onCancelClicked(); }));
  // Up and down in the filter box move through the list.
  filterBox.installEventFilter(this);
}

bool TemplateChooserDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &filterBox && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        // The list handles the key while the focus stays in the filter box, so typing can go on;
        // returning true keeps the line edit from handling it as well.
        QCoreApplication::sendEvent(&templateList, event);
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TemplateChooserDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);  // the dialog frame centres it before its first showing
  platform::Guarded([this] { onActivate(); });
}

void TemplateChooserDialog::onActivate() {
  {
    // Blocked so that clearing does not run onFilterChanged() before the products are in and the
    // model is refilled.
    const QSignalBlocker quiet(&filterBox);
    filterBox.clear();
  }
  awaitProducts();
  model_.refill(state_);
  selectTemplateInUse();
  // Called directly because currentChanged is not emitted when the current index stays the same,
  // and the sketch must be drawn on each showing.
  onTemplateSelected();
  filterBox.setFocus();
  // Only the first showing fits the size to the content; later ones keep the size the user gave
  // the dialog. Placing follows the resize because the position depends on the new size.
  if (!sized_) {
    sized_ = true;
    resize(fittingSize());
    platform::PlaceDialogAgain(*this);
  }
}

void TemplateChooserDialog::awaitProducts() {
  EditorState& state = state_;
  if (ProductDatabaseBusy(state)) {
    // Opened before the products are read: say so while waiting for them.
    model_.showNote(kReadingProductsText);
    // repaint() draws at once; an update() would wait for the event loop, which the wait below
    // holds up.
    templateList.repaint();
    platform::SetWaitCursor();
    AwaitProductDatabase(state);
    platform::RestoreAppCursor();
  }
  // Runs a deferred read here, or takes one that has already finished; after the wait above
  // nothing is pending and this does nothing.
  AwaitProductDatabase(state);
}

void TemplateChooserDialog::onFilterChanged() {
  // Taken before the filter changes, while the row still means the old list. If offered index 40
  // moves from row 40 to row 2, row 2 becomes current; if it is filtered out, the first row does,
  // or none when no template is left.
  const std::optional<std::size_t> before = model_.offeredIndex(currentRow());
  model_.setFilter(filterBox.text().toStdString());
  const int kept = before ? model_.rowOf(*before) : -1;
  setCurrentRow(kept >= 0 ? kept : (model_.templateRows() > 0 ? 0 : -1));
  onTemplateSelected();
}

QString TemplateChooserDialog::rowText(int row) const {
  return model_.data(model_.index(row), Qt::DisplayRole).toString();
}

// A row that holds no template, such as a note, counts as no selection and gives -1.
int TemplateChooserDialog::currentRow() const {
  const QModelIndex current = templateList.currentIndex();
  return current.isValid() && model_.offeredIndex(current.row()) ? current.row() : -1;
}

void TemplateChooserDialog::setCurrentRow(int row) {
  if (row < 0 || !model_.offeredIndex(row)) {
    templateList.setCurrentIndex({});
    templateList.clearSelection();
    return;
  }
  const QModelIndex index = model_.index(row);
  templateList.setCurrentIndex(index);
  templateList.scrollTo(index);
}

// Redraws the whole sketch bitmap and asks for a repaint of just that area; paintEvent() then
// copies it. Letter is used when no paperOf callback is set.
void TemplateChooserDialog::onTemplateSelected() {
  const EditorState& state = state_;
  gdi::DeviceContext dc(sketch_);
  const SketchStyle style = ChooserStyle(FaceColor(*this));
  // A line that does not read as a template shows an empty page.
  std::optional<LabelTemplate> t;
  if (const std::optional<std::size_t> offered = model_.offeredIndex(currentRow()))
    t = OfferedTemplate(state, *offered);
  if (t) {
    DrawSheetSketch(dc, kClientHeight, *t, style, paperOf ? paperOf(*t) : kLetterInches);
  } else {
    DrawBlankSheetSketch(dc, kClientHeight, style);
  }
  update(0, 0, kSketchAreaWidth, kClientHeight);
}

// Also reached by a double click in the list. With no template selected the dialog still closes,
// leaving chosen_ empty.
void TemplateChooserDialog::onOkClicked() {
  if (const std::optional<std::size_t> offered = model_.offeredIndex(currentRow()))
    chosen_ = offered;
  accept();
}

void TemplateChooserDialog::onCancelClicked() { reject(); }

void TemplateChooserDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.drawImage(0, 0, platform::QImageFromBitmap(sketch_));
}

}  // namespace vellix
