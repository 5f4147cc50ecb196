#pragma once
#include <QStyledItemDelegate>

namespace vellix {

// Draws each entry of the font list fontList in its own typeface: the item
// rectangle filled with the list's brush (the selection colour for the
// selected entry), the name at (left + 2, top) in that face, 13 pixels high;
// a face without Latin letters is named in the list's own face, and one
// whose lines are taller than an item is drawn smaller. Items are a fixed 16
// pixels high.
class FontListDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  static constexpr int kItemHeight = 16;
  static constexpr int kTextPixels = 13;
  static constexpr int kSmallestTextPixels = 9;

  // The font an entry's name is drawn in.
  static QFont ItemFont(const QString& family, const QFont& listFont);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Whether a font family has the Latin letters, so its name can be shown in it.
bool DrawsLatinLetters(const QString& family);

}  // namespace vellix
