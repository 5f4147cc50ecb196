/*
 * Runs the colour choice of a swatch with a scripted user in the dialog. The script notes what the
 * dialog offered, wipes the canvas and then confirms or cancels; afterwards the tests compare the
 * state colour, the swatch, the canvas and the fill swatches painted. The script has to be in
 * place before ChooseSwatchColor, which gets the dialog.
 */
#include <gtest/gtest.h>

#include <QColorDialog>

#include "canvas/color_swatch.h"
#include "canvas/swatch_color.h"
#include "palette_fixture.h"
#include "platform/ui/modal.h"

namespace vellix {
namespace {

class SwatchColorTest : public testing_support::PaletteFixture {
 protected:
  // The user in the colour dialog: sees its preset, perhaps picks a colour,
  // confirms or cancels. The canvas under the dialog goes white meanwhile.
  platform::ScopedModalScript User(std::optional<QColor> pick, bool confirm) {
    // The choices are captured by value because the script runs after User() has returned.
    return platform::ScopedModalScript([this, pick, confirm](QDialog& d) {
      auto& dialog = static_cast<QColorDialog&>(d);
      preset = dialog.currentColor();
      alpha = dialog.testOption(QColorDialog::ShowAlphaChannel);
      state.CanvasWindow.clearToWhite();
      if (pick) dialog.setCurrentColor(*pick);
      if (confirm)
        dialog.accept();
      else
        dialog.reject();
    });
  }

  QColorDialog colorDialog;
  ColorSwatch primarySwatch{0xFF0000};
  QColor preset;
  // Starts true, so a false value proves that the script ran and found the option off.
  bool alpha = true;
};

TEST_F(SwatchColorTest, AConfirmedChoiceBecomesTheColourAndItsSwatch) {
  PaintPattern();
  const gdi::Bitmap design = pixels();
  const auto user = User(QColor(0x12, 0x34, 0x56), true);
  ChooseSwatchColor(palette, colorDialog, primarySwatch, state.PrimaryColor);
  EXPECT_EQ(preset, QColor(0, 0, 255));
  EXPECT_FALSE(alpha);
  // The state keeps red in the lowest byte, so red 0x12, green 0x34 and blue 0x56 become 0x563412.
  EXPECT_EQ(state.PrimaryColor, 0x563412u);
  EXPECT_EQ(primarySwatch.brushColor(), 0x563412u);
  EXPECT_EQ(pixels(), design);
  EXPECT_EQ(swatches, (std::vector<int>{state.FillStyle}));
}

TEST_F(SwatchColorTest, ACancelledDialogKeepsTheColourButRefreshesEverything) {
  PaintPattern();
  const gdi::Bitmap design = pixels();
  // Green differs from the state's colour, so the swatch turns white only if a cancelled dialog
  // refreshes it too.
  primarySwatch.setBrushColor(0x00FF00);
  const auto user = User(QColor(0x12, 0x34, 0x56), false);
  ChooseSwatchColor(palette, colorDialog, primarySwatch, state.SecondaryColor);
  EXPECT_EQ(preset, QColor(255, 255, 255));
  EXPECT_EQ(state.SecondaryColor, 0xFFFFFFu);
  EXPECT_EQ(primarySwatch.brushColor(), 0xFFFFFFu);
  EXPECT_EQ(pixels(), design);
  EXPECT_EQ(swatches.size(), 1u);
}

}  // namespace
}  // namespace vellix
