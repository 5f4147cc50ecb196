#pragma once
#include <QStyledItemDelegate>

namespace vellix {

// Draws each entry of the font list fontList in its own typeface: the item
// rectangle filled with the list's brush (the selection colour for the
// selected entry), the name at (left + 2, top) in that face, 13 pixels high.
// Items are a fixed 16 pixels high.
class FontListDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  static constexpr int kItemHeight = 16;
  static constexpr int kTextPixels = 13;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace vellix
