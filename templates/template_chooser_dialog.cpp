#include "templates/template_chooser_dialog.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <optional>

#include "editor/editor_state.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/qimage_convert.h"
#include "templates/sheet_sketch.h"
#include "templates/template_field.h"
#include "templates/template_line.h"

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
  setFixedSize(kClientWidth, kClientHeight);
  sketch_.reset(kSketchAreaWidth, kClientHeight, FaceColor(*this));
  placeControls();
  connectHandlers();
}

void Tpickone::placeControls() {
  QFont listFont = font();
  listFont.setPixelSize(13);
  ListBox1.setFont(listFont);
  ListBox1.setGeometry(234, 5, 193, 167);
  BitBtn1.setGeometry(250, 194, 75, 25);
  BitBtn1.setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BitBtn1.setDefault(true);
  BitBtn2.setGeometry(334, 194, 75, 25);
  BitBtn2.setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
}

void Tpickone::connectHandlers() {
  using platform::GuardedSlot;
  connect(&ListBox1, &QListWidget::currentRowChanged, this, GuardedSlot([this] { ListBox1Click(); }));
  connect(&BitBtn1, &QPushButton::clicked, this, GuardedSlot([this] { BitBtn1Click(); }));
  connect(&BitBtn2, &QPushButton::clicked, this, GuardedSlot([this] { BitBtn2Click(); }));
}

void Tpickone::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  platform::Guarded([this] { FormActivate(); });
}

void Tpickone::FormActivate() {
  const std::vector<std::string>& catalogue = Editor().TemplateCatalogue;
  {
    const QSignalBlocker quiet(&ListBox1);
    ListBox1.clear();
    for (const std::string& line : catalogue) {
      const std::string text = TemplateField(line, 1) + "   " + TemplateField(line, 2);
      ListBox1.addItem(QString::fromStdString(text));
    }
    if (catalogue.empty()) {
      auto* note = new QListWidgetItem(kEmptyCatalogueText, &ListBox1);
      note->setFlags(Qt::NoItemFlags);
    }
  }
  ListBox1.setCurrentRow(catalogue.empty() ? -1 : 0);
  ListBox1Click();
}

void Tpickone::ListBox1Click() {
  const std::vector<std::string>& catalogue = Editor().TemplateCatalogue;
  const int row = ListBox1.currentRow();
  gdi::DeviceContext dc(sketch_);
  const SketchStyle style = ChooserStyle(FaceColor(*this));
  // A line that does not read as a template shows an empty page.
  std::optional<LabelTemplate> t;
  if (row >= 0 && static_cast<std::size_t>(row) < catalogue.size())
    t = ParseTemplateLine(catalogue[static_cast<std::size_t>(row)]);
  if (t) {
    DrawSheetSketch(dc, kClientHeight, *t, style);
  } else {
    DrawBlankSheetSketch(dc, kClientHeight, style);
  }
  update(0, 0, kSketchAreaWidth, kClientHeight);
}

void Tpickone::BitBtn1Click() {
  const int row = ListBox1.currentRow();
  if (row >= 0 && static_cast<std::size_t>(row) < Editor().TemplateCatalogue.size())
    Editor().DialogMode = row;
  accept();
}

void Tpickone::BitBtn2Click() { reject(); }

void Tpickone::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.drawImage(0, 0, platform::QImageFromBitmap(sketch_));
}

}  // namespace vellix
