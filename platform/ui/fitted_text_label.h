#pragma once
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QString>

namespace platform {

// A label whose text always shows whole: wrapped at spaces, or anywhere
// inside a word too long for a line (a long path), in the label's font or,
// when that does not fit the label's height, in the largest smaller one (down
// to kSmallestTextPixels) that does. A picture shows as in any label.
class FittedTextLabel : public QLabel {
  Q_OBJECT

 public:
  explicit FittedTextLabel(QWidget* parent = nullptr);

  // The font the text is drawn in now.
  QFont fittedFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect textBox() const;  // inside the frame and the margin
};

constexpr int kSmallestTextPixels = 7;

// The height `text` takes wrapped to `width` in `font` (at spaces, or
// anywhere in a word longer than a line).
int WrappedTextHeight(const QString& text, const QFont& font, int width);

// `font` at the largest pixel size, from its own down to
// kSmallestTextPixels, at which `text` wrapped to `box`'s width fits its
// height; the smallest when none does.
QFont FittingFont(const QString& text, QFont font, QSize box);

}  // namespace platform
