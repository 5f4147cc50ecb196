#include "platform/ui/fitted_text_label.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

namespace {

using platform::FittedTextLabel;

// A message naming a long path without a space in it, as a failed read gives.
const QString kLongMessage = QStringLiteral(
    "Cannot read picture \"/home/someone/pictures/holiday-2023/a-rather-long-file-name-without-spaces.bmp\". "
    "The file is not a picture this program can read (JPEG, GIF, PNG or BMP).");

int InkedRows(QWidget& label) {
  const QImage shot = label.grab().toImage();
  int rows = 0;
  for (int y = 0; y < shot.height(); ++y) {
    bool inked = false;
    for (int x = 0; x < shot.width() && !inked; ++x) inked = qGray(shot.pixel(x, y)) < 128;
    rows += inked;
  }
  return rows;
}

TEST(FittedTextLabel, ALongWordWrapsAndTheWholeTextFitsItsBox) {
  QFont font;
  font.setPixelSize(13);
  // Broken inside the word: the path takes several lines of 160 pixels.
  const int oneLine = platform::WrappedTextHeight("x", font, 160);
  EXPECT_GT(platform::WrappedTextHeight(kLongMessage, font, 160), 5 * oneLine);
  const QFont fitted = platform::FittingFont(kLongMessage, font, {162, 96});
  EXPECT_LT(QFontInfo(fitted).pixelSize(), 13);
  EXPECT_LE(platform::WrappedTextHeight(kLongMessage, fitted, 162), 96);
  // A short text keeps the label's own size.
  EXPECT_EQ(QFontInfo(platform::FittingFont("Native: 30x20", font, {162, 16})).pixelSize(), 13);
}

TEST(FittedTextLabel, PaintsTheMessageDownItsHeightNotCutAtTheRight) {
  FittedTextLabel label;
  QFont font;
  font.setPixelSize(13);
  label.setFont(font);
  label.setGeometry(0, 0, 162, 96);
  QPalette white = label.palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  label.setPalette(white);
  label.setAutoFillBackground(true);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.setText(kLongMessage);
  EXPECT_GT(InkedRows(label), 40);  // many lines, not one cut-off line
  EXPECT_LE(platform::WrappedTextHeight(label.text(), label.fittedFont(), 162), 96);
}

}  // namespace
