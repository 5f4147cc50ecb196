#include "text/font_list_delegate.h"

#include <QPainter>

#include "platform/gdi/font_list.h"

namespace vellix {

bool DrawsLatinLetters(const QString& family) {
  return gdi::FamilyHasLatinLetters(family.toStdString());
}

void FontListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette& colours = option.palette;
  painter->save();
  painter->fillRect(option.rect, selected ? colours.highlight() : colours.base());
  const QString name = index.data(Qt::DisplayRole).toString();
  QFont font = option.font;
  // A face without Latin letters (dingbats, Greek symbols) would show its
  // name as pictures: it is named in the list's own face.
  if (DrawsLatinLetters(name)) font.setFamily(name);
  font.setPixelSize(kTextPixels);
  painter->setFont(font);
  painter->setPen(selected ? colours.highlightedText().color() : QColor(Qt::black));
  const QRect text = option.rect.adjusted(2, 0, 0, 0);
  painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, name);
  painter->restore();
}

QSize FontListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
}

}  // namespace vellix
