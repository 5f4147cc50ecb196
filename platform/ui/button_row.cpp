/*
 * Fills a new, parentless layout with the caller's widgets; the caller must install it in a dialog
 * or delete it.
 */
#include "platform/ui/button_row.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

namespace platform {

QHBoxLayout* OkCancelRow(QPushButton& ok, QPushButton& cancel, QWidget* left, OkDefault okDefault) {
  auto* row = new QHBoxLayout;
  if (left) row->addWidget(left);
  row->addStretch();
  ok.setIcon(ok.style()->standardIcon(QStyle::SP_DialogOkButton));
  // `No` leaves the button's default flag as it was rather than clearing it.
  if (okDefault == OkDefault::Yes) ok.setDefault(true);
  cancel.setIcon(cancel.style()->standardIcon(QStyle::SP_DialogCancelButton));
  row->addWidget(&ok);
  row->addWidget(&cancel);
  return row;
}

}  // namespace platform
