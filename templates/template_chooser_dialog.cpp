#include "templates/template_chooser_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <optional>

#include "editor/editor_state.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/qimage_convert.h"
#include "templates/offered_templates.h"
#include "templates/sheet_sketch.h"

namespace vellix {
namespace {

gdi::Color FaceColor(const QWidget& widget) {
  const QColor c = widget.palette().color(QPalette::Button);
  return gdi::Rgb(c.red(), c.green(), c.blue());
}

SketchStyle ChooserStyle(gdi::Color face) { return {{30, 5}, {5, 20}, face, face}; }

}  // namespace

Tpickone::Tpickone(QWidget* parent) : QDialog(parent) {
  platform::SetDialogFrame(*this, platform::DialogButtons::None, platform::DialogPlace::ScreenCentre());
  setWindowTitle("Choose Label Type");
  setMinimumSize(kClientWidth, kClientHeight);
  resize(kClientWidth, kClientHeight);
  sketch_.reset(kSketchAreaWidth, kClientHeight, FaceColor(*this));
  ListBox1.setModel(&model_);
  placeControls();
  connectHandlers();
}

void Tpickone::placeControls() {
  QFont listFont = font();
  listFont.setPixelSize(13);
  filterbox.setFont(listFont);
  filterbox.setGeometry(234, 5, 393, 21);
  filterbox.setPlaceholderText("Filter: brand, number or description");
  filterbox.setClearButtonEnabled(true);
  ListBox1.setFont(listFont);
  ListBox1.setGeometry(234, 30, 393, 157);
  // Every row is one line of the same height, so a list of many thousand
  // rows is laid out without measuring them.
  ListBox1.setUniformItemSizes(true);
  ListBox1.setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1.setEditTriggers(QAbstractItemView::NoEditTriggers);
  BitBtn1.setGeometry(250, 194, 75, 25);
  BitBtn1.setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BitBtn1.setDefault(true);
  BitBtn2.setGeometry(334, 194, 75, 25);
  BitBtn2.setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  setTabOrder(&filterbox, &ListBox1);
  setTabOrder(&ListBox1, &BitBtn1);
  setTabOrder(&BitBtn1, &BitBtn2);
}

void Tpickone::connectHandlers() {
  using platform::GuardedSlot;
  connect(ListBox1.selectionModel(), &QItemSelectionModel::currentChanged, this,
          GuardedSlot([this] { ListBox1Click(); }));
  connect(&ListBox1, &QListView::doubleClicked, this, GuardedSlot([this] { BitBtn1Click(); }));
  connect(&filterbox, &QLineEdit::textChanged, this, GuardedSlot([this] { filterboxChange(); }));
  connect(&BitBtn1, &QPushButton::clicked, this, GuardedSlot([this] { BitBtn1Click(); }));
  connect(&BitBtn2, &QPushButton::clicked, this, GuardedSlot([this] { BitBtn2Click(); }));
  // Up and down in the filter box move through the list.
  filterbox.installEventFilter(this);
}

bool Tpickone::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &filterbox && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        QCoreApplication::sendEvent(&ListBox1, event);
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Tpickone::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);  // the dialog frame centres it before its first showing
  platform::Guarded([this] { FormActivate(); });
}

void Tpickone::FormActivate() {
  {
    const QSignalBlocker quiet(&filterbox);
    filterbox.clear();
  }
  model_.refill(Editor());
  selectTemplateInUse();
  ListBox1Click();
  filterbox.setFocus();
  if (!sized_) {
    sized_ = true;
    resize(fittingSize());
    platform::PlaceDialogAgain(*this);
  }
}

void Tpickone::filterboxChange() {
  const std::optional<std::size_t> before = model_.offeredIndex(currentRow());
  model_.setFilter(filterbox.text().toStdString());
  const int kept = before ? model_.rowOf(*before) : -1;
  setCurrentRow(kept >= 0 ? kept : (model_.templateRows() > 0 ? 0 : -1));
  ListBox1Click();
}

QString Tpickone::rowText(int row) const {
  return model_.data(model_.index(row), Qt::DisplayRole).toString();
}

int Tpickone::currentRow() const {
  const QModelIndex current = ListBox1.currentIndex();
  return current.isValid() && model_.offeredIndex(current.row()) ? current.row() : -1;
}

void Tpickone::setCurrentRow(int row) {
  if (row < 0 || !model_.offeredIndex(row)) {
    ListBox1.setCurrentIndex({});
    ListBox1.clearSelection();
    return;
  }
  const QModelIndex index = model_.index(row);
  ListBox1.setCurrentIndex(index);
  ListBox1.scrollTo(index);
}

void Tpickone::ListBox1Click() {
  const EditorState& state = Editor();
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

void Tpickone::BitBtn1Click() {
  if (const std::optional<std::size_t> offered = model_.offeredIndex(currentRow()))
    Editor().DialogMode = static_cast<int>(*offered);
  accept();
}

void Tpickone::BitBtn2Click() { reject(); }

void Tpickone::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.drawImage(0, 0, platform::QImageFromBitmap(sketch_));
}

}  // namespace vellix
