/*
 * Drives the rotated-text dialog and its preview picture. A ScopedModalScript acts as the user
 * while ShowModal runs the dialog, and calls the timer and button handlers directly, so no test
 * waits for real ticks. The dialog shares TextBuffer and RotationAngle with the editor state: the
 * text is kept only on OK, whereas the angle changes as soon as the bar moves. The last test
 * paints the preview into a bitmap without a dialog.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <functional>
#include <utility>

#include "platform/ui/modal.h"
#include "tests/text/text_fixture.h"
#include "text/rotation_preview.h"
#include "text/rotator_dialog.h"

namespace vellix {
namespace {

using text_test::InkBounds;

class RotatorDialog : public text_test::TextFixture {
 protected:
  RotatedTextDialog rotatedText{state()};
};

TEST_F(RotatorDialog, FirstOpeningFillsOnTheThirdTickLaterOnesOnTheFirst) {
  state().TextBuffer = "Hello";
  state().RotationAngle = 30;
  int ticksBeforeFill = 0;
  {
    platform::ScopedModalScript script([&](QDialog&) {
      EXPECT_TRUE(rotatedText.previewTimer.isActive());
      EXPECT_EQ(rotatedText.previewTimer.interval(), 200);
      // The limit of 10 ends the loop if the text never arrives, so a failure shows as a wrong
      // count instead of a hang.
      while (rotatedText.textBox.text().isEmpty() && ticksBeforeFill < 10) {
        rotatedText.onPreviewTimer();
        ++ticksBeforeFill;
      }
      EXPECT_FALSE(rotatedText.previewTimer.isActive());
      rotatedText.onCancelClicked();
    });
    platform::ShowModal(rotatedText);
  }
  EXPECT_EQ(ticksBeforeFill, 3);
  EXPECT_EQ(state().TextBuffer, "");  // Cancel empties it

  state().TextBuffer = "Again";
  platform::ScopedModalScript script([&](QDialog&) {
    rotatedText.onPreviewTimer();
    EXPECT_EQ(rotatedText.textBox.text(), "Again");
    // The filled-in text is also selected, so that typing replaces it.
    EXPECT_EQ(rotatedText.textBox.selectedText(), "Again");
    EXPECT_EQ(rotatedText.angleBar.value(), 30);
    EXPECT_EQ(rotatedText.angleLabel.text(), QString("30") + QChar(0xB0));
    EXPECT_EQ(rotatedText.windowTitle(), "Text Rotation");
    rotatedText.onOkClicked();
  });
  platform::ShowModal(rotatedText);
  EXPECT_EQ(state().TextBuffer, "Again");
  // The tick count carries on from one showing to the next: three ticks in the first and one in
  // the second make 4.
  EXPECT_EQ(text().RotatorTicks, 4);
}

TEST_F(RotatorDialog, ScrollingSetsTheAngleAtOnceEvenWhenCancelled) {
  platform::ScopedModalScript script([&](QDialog&) {
    // Moving the bar alone must update both the label and RotationAngle; Cancel then leaves the
    // angle at 120, although it empties the text.
    rotatedText.angleBar.setValue(120);
    EXPECT_EQ(rotatedText.angleLabel.text(), QString("120") + QChar(0xB0));
    rotatedText.onCancelClicked();
  });
  platform::ShowModal(rotatedText);
  EXPECT_EQ(state().RotationAngle, 120);
}

TEST_F(RotatorDialog, OkStoresTheTextInTheCodePageCutAt255) {
  platform::ScopedModalScript script([&](QDialog&) {
    rotatedText.textBox.setText(QString(300, 'x') );
    rotatedText.angleBar.setValue(200);
    rotatedText.onOkClicked();
  });
  platform::ShowModal(rotatedText);
  EXPECT_EQ(state().TextBuffer, std::string(255, 'x'));
  EXPECT_EQ(state().RotationAngle, 200);

  platform::ScopedModalScript euro([&](QDialog&) {
    rotatedText.textBox.setText(QString::fromUtf8("5 \u20AC \u4E2D"));
    rotatedText.onOkClicked();
  });
  platform::ShowModal(rotatedText);
  // The euro sign becomes the single byte 0x80, as in Windows-1252, and the Chinese character,
  // which has no place there, is dropped. The space before it stays.
  EXPECT_EQ(state().TextBuffer, "5 \x80 ");
}

// Every way out but OK is Cancel: the text typed is dropped and TextBuffer
// emptied, so the rotated-text tool draws nothing at the click.
TEST_F(RotatorDialog, EscapeAndTheCloseBoxCancelAsTheCancelButtonDoes) {
  const std::pair<const char*, std::function<void(RotatedTextDialog&)>> ways[] = {
      {"Escape", [](RotatedTextDialog& r) { QTest::keyClick(&r, Qt::Key_Escape); }},
      {"close box", [](RotatedTextDialog& r) { r.close(); }},
      {"Cancel", [](RotatedTextDialog& r) { r.cancelButton.click(); }},
  };
  for (const auto& [name, leave] : ways) {
    // Both texts start non-empty and differ, so the checks below can tell an emptied buffer from
    // one that kept the old text or took the new.
    state().TextBuffer = "OLDTEXT";
    platform::ScopedModalScript script([&](QDialog&) {
      rotatedText.textBox.setText("NEWTEXT");
      leave(rotatedText);
      EXPECT_FALSE(rotatedText.isVisible()) << name;
    });
    platform::ShowModal(rotatedText);
    EXPECT_EQ(state().TextBuffer, "") << name;
    EXPECT_EQ(rotatedText.textBox.text(), "") << name;
  }
}

TEST_F(RotatorDialog, EveryShowingGivesTheTextBoxTheFocus) {
  // The first showing ends with the focus on OK. Only the second can therefore show that opening
  // the dialog moves the focus back to the text box.
  for (int showing = 0; showing < 2; ++showing) {
    platform::ScopedModalScript script([&](QDialog&) {
      EXPECT_EQ(rotatedText.focusWidget(), &rotatedText.textBox) << showing;
      rotatedText.okButton.setFocus();  // a click on OK leaves the focus on it
      rotatedText.onOkClicked();
    });
    platform::ShowModal(rotatedText);
  }
}

TEST(RotationPreview, CrossAndExampleTurnAboutTheAnchor) {
  // The panel starts black, so white at its corners shows that the painting fills the background
  // itself.
  gdi::Bitmap panel(kPreviewWidth, kPreviewHeight, gdi::kBlack);
  PaintRotationPreview(panel, 0, 0xFF0000);
  EXPECT_EQ(panel.at(0, 0), gdi::kWhite);
  EXPECT_EQ(panel.at(124, 99), gdi::kWhite);
  // The cross is centred on (62, 50) with arms of 5 pixels: the horizontal one covers x = 57 to 66
  // and the vertical one y = 45 to 54, the end pixels 67 and 55 being left out.
  EXPECT_EQ(panel.at(57, 50), gdi::kBlack);
  EXPECT_EQ(panel.at(67, 50), gdi::kWhite);  // lines leave out their end pixel
  bool blue = false;
  for (gdi::Color c : panel.pixels()) blue |= c == 0xFF0000;
  EXPECT_TRUE(blue);
  const gdi::Rect flat = InkBounds(panel);
  // For ink centred on x = 62, left + right is 2 * 62 = 124; comparing the sum avoids a rounded
  // division.
  EXPECT_NEAR(flat.left + flat.right, 124, 3);
  PaintRotationPreview(panel, 90, 0xFF0000);
  const gdi::Rect up = InkBounds(panel);
  EXPECT_GT(up.height(), up.width());
  // Turned upwards the text leaves the cross's vertical arm free.
  for (int y = 45; y < 55; ++y) EXPECT_EQ(panel.at(62, y), gdi::kBlack) << y;
  EXPECT_EQ(panel.at(62, 55), gdi::kWhite);
  EXPECT_EQ(AngleCaption(45), "45\xB0");
}

}  // namespace
}  // namespace vellix
