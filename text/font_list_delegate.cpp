#include "text/font_list_delegate.h"

#include <QPainter>

#include "platform/gdi/font_list.h"

namespace vellix {

bool DrawsLatinLetters(const QString& family) {
  return gdi::FamilyHasLatinLetters(family.toStdString());
}

QFont FontListDelegate::ItemFont(const QString& family, const QFont& listFont) {
  QFont font = listFont;
  // A face without Latin letters (dingbats, Greek symbols) would show its
  // name as pictures: it is named in the list's own face.
  if (DrawsLatinLetters(family)) font.setFamily(family);
  font.setPixelSize(kTextPixels);
  // A face whose lines are taller than an item (Thai, some scripts) is
  // drawn smaller, so its name is not cut at the item's foot.
  while (font.pixelSize() > kSmallestTextPixels && QFontMetrics(font).height() > kItemHeight + 1)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

void FontListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette& colours = option.palette;
  painter->save();
  painter->fillRect(option.rect, selected ? colours.highlight() : colours.base());
  const QString name = index.data(Qt::DisplayRole).toString();
  const QFont font = ItemFont(name, option.font);
  painter->setFont(font);
  painter->setPen(selected ? colours.highlightedText().color() : QColor(Qt::black));
  const QRect text = option.rect.adjusted(2, 0, 0, 0);
  painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, name);
  painter->restore();
}

QSize FontListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  // Only the width comes from the standard delegate; 16 pixels leave room for the 13-pixel text.
  return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
}

}  // namespace vellix
