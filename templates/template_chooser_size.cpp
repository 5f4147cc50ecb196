// The template chooser's size: as wide as its longest row and as tall as its
// rows, within the screen, on its first showing; resizable after, the list
// taking the room.
#include <QGuiApplication>
#include <QScreen>

#include "editor/editor_state.h"
#include "templates/offered_templates.h"
#include "templates/template_chooser_dialog.h"

namespace vellix {
namespace {

constexpr int kListLeft = 234;
constexpr int kListTop = 30;
constexpr int kRightMargin = 10;
constexpr int kBelowList = 45;  // the buttons' strip
constexpr int kFrameAllowance = 40;  // scroll bar and the list's frame
constexpr int kTallest = 560;
constexpr int kMeasuredRows = 2000;

}  // namespace

void TemplateChooserDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  layoutControls();
}

void TemplateChooserDialog::layoutControls() {
  const int listWidth = width() - kListLeft - kRightMargin;
  filterBox.setGeometry(kListLeft, 5, listWidth, 21);
  templateList.setGeometry(kListLeft, kListTop, listWidth, height() - kListTop - kBelowList);
  okButton.move(250, height() - 38);
  cancelButton.move(334, height() - 38);
}

QSize TemplateChooserDialog::fittingSize() const {
  const QFontMetrics metrics(templateList.font());
  // A catalogue of many thousand lines is measured on an even sample of
  // them: the width needs no more, and the first showing stays quick.
  const int step = std::max(1, model_.rowCount() / kMeasuredRows);
  int widest = 0;
  for (int row = 0; row < model_.rowCount(); row += step)
    widest = std::max(widest, metrics.horizontalAdvance(rowText(row)));
  const int rows = model_.rowCount();
  const int rowHeight = std::max(1, templateList.sizeHintForRow(0));
  QSize size(kListLeft + widest + kFrameAllowance + kRightMargin,
             kListTop + rows * rowHeight + kFrameAllowance / 2 + kBelowList);
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QSize room = screen ? screen->availableGeometry().size() * 9 / 10 : QSize(1024, 700);
  return {std::clamp(size.width(), kClientWidth, std::max(kClientWidth, room.width())),
          std::clamp(size.height(), kClientHeight, std::max(kClientHeight, std::min(kTallest, room.height())))};
}

// The list opens on the template the design uses, where it is offered.
void TemplateChooserDialog::selectTemplateInUse() {
  const EditorState& state = state_;
  const std::optional<std::size_t> inUse = FindOfferedTemplate(state, state.CurrentTemplate.Number);
  const int row = inUse ? model_.rowOf(*inUse) : -1;
  setCurrentRow(row >= 0 ? row : (model_.templateRows() > 0 ? 0 : -1));
}

}  // namespace vellix
