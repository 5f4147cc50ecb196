/*
 * Shows the name of the PDF file beside a button that runs `onChoose`; both are children of the
 * dialog, and showFile shows or hides them together.
 */
#include "printing/pdf_file_row.h"

#include <QFile>
#include <QFileInfo>

#include "platform/ui/error.h"

namespace vellix {
namespace {

constexpr int kLabelWidth = 130;

}  // namespace

PdfFileRow::PdfFileRow(QWidget& dialog) {
  fileLabel.setParent(&dialog);
  chooseButton.setParent(&dialog);
  chooseButton.setToolTip("Choose the PDF file the labels are printed to");
  QObject::connect(&chooseButton, &QPushButton::clicked, &dialog, platform::GuardedSlot([this] {
                     // The callback is looked up at the click, so it may be set after the row is
                     // built.
                     if (onChoose) onChoose();
                   }));
  showFile({});
}

void PdfFileRow::showFile(const std::string& path) {
  shown_ = !path.empty();
  const QString name = QFile::decodeName(path.c_str());
  const QString shortName = QFileInfo(name).fileName();
  const QString text = "To " + shortName;
  // Eliding in the middle keeps the start of the name and its extension; the tooltip has the full
  // path.
  fileLabel.setText(shown_ ? fileLabel.fontMetrics().elidedText(text, Qt::ElideMiddle, kLabelWidth) : QString());
  fileLabel.setToolTip(name);
  fileLabel.setVisible(shown_);
  chooseButton.setVisible(shown_);
}

void PdfFileRow::place(int y) {
  fileLabel.setGeometry(226, y + 3, kLabelWidth, 17);
  chooseButton.setGeometry(358, y, 72, 23);
}

}  // namespace vellix
