// The merge in the main window: the Field tool and the overlay, Insert
// Barcode, the Merge dialog and the print dialog's one label per record,
// driven through their controls with scripted dialogs and message boxes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <memory>

#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "editor/tool_ids.h"
#include "labels/label_files.h"
#include "merge/field_tool.h"
#include "merge_fixture.h"
#include "platform/barcode/symbol_bitmap.h"
#include "platform/codecs/bmp.h"
#include "platform/ui/cursor.h"
#include "platform/ui/modal.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/zbar.h"

namespace vellix {
namespace {

// Opens the main window on a temporary directory and adds the helpers these tests share. The main,
// dialogs and messages they use come from the base fixture. A modal dialog is answered by a
// ScopedModalScript, which has to be in place before the action that opens the dialog; most tests
// give each script its own block so that it is gone before the next one starts.
class MergeWindow : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override { OpenMainWindow(dir.appDir()); }

  // A click is a drag that ends where it began, so the tool sees a press and a release without
  // movement between them.
  void Click(gdi::Point at) { Drag(at, at); }
  // Setting a combo box's index from code does not emit activated, which stands for the user's
  // choice, so the signal is sent by hand. The text choice is clicked first, since the tool list
  // is picked from after it; the first test checks that entry 6 really is Field.
  void ChooseFieldTool() {
    main->toolBar.textChoice.click();
    main->toolBar.toolList.setCurrentIndex(6);
    emit main->toolBar.toolList.activated(6);
  }
  // The panel as the window shows it: the canvas with the overlay over it.
  QImage Shown() { return main->canvasPanel.grab().toImage(); }
  // Pixels of the shown panel over the canvas box that are not white.
  int InkShown(const gdi::Rect& box) {
    // Grabs once and reads every pixel from that image, because each Shown() renders the panel
    // anew. Canvas pixel (x, y) lies at (x + kBorder, y + kBorder) in the grab, and the box's
    // right and bottom edges are left out.
    const QImage shown = Shown();
    int ink = 0;
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x)
        if (shown.pixelColor(x + CanvasPanel::kBorder, y + CanvasPanel::kBorder) != Qt::white) ++ink;
    return ink;
  }
  // Returns the path even when the write fails; the failed expectation then marks the test, and
  // whatever reads the file meets the missing or partial picture.
  std::string SaveCanvasTo(const std::string& name) {
    const std::string path = (dir.path() / name).string();
    std::string error;
    EXPECT_TRUE(codecs::WriteBmpFile(path, CanvasPicture(main->state()), error)) << error;
    return path;
  }

  testing_support::TempDir dir{"vellix-merge-window-"};
};

TEST_F(MergeWindow, TheFieldToolDrawsBoxesOverThePictureWithoutTouchingIt) {
  ChooseFieldTool();
  ASSERT_EQ(main->toolBar.toolList.currentText(), "Field");
  ASSERT_EQ(main->state().CurrentTool, tool::kField);
  // Both pictures are kept as copies, taken before any field exists, so that every later
  // comparison is with the untouched canvas.
  const gdi::Bitmap pixels = main->state().CanvasWindow.pixels();
  const gdi::Bitmap snapshot = main->state().Snapshot.picture();
  const gdi::Rect box{40, 30, 500, 200};
  // The box must start blank, or the ink counted in it later would prove nothing about the
  // overlay.
  EXPECT_EQ(InkShown(box), 0);
  int shown = 0;
  {
    platform::ScopedModalScript fill([&](QDialog& d) {
      auto& form = dynamic_cast<FieldDialog&>(d);
      ++shown;
      EXPECT_FALSE(form.deletebutton.isVisible());
      form.textedit.setPlainText("Hello\nWorld");
      form.okbutton.click();
    });
    Drag({box.left, box.top}, {box.right, box.bottom});
  }
  ASSERT_EQ(shown, 1);
  // A reference, not a copy, so the checks further down see the fields as they are after each
  // drag, edit and delete.
  const MergeState& merge = MergeVariables(main->state());
  ASSERT_EQ(merge.Fields.size(), 1u);
  EXPECT_EQ(merge.Fields[0].box, box);
  EXPECT_EQ(merge.Fields[0].text, "Hello\nWorld");
  EXPECT_EQ(merge.Fields[0].color, main->state().PrimaryColor);
  EXPECT_TRUE(main->state().CanvasDirty);
  // The overlay shows the text; the canvas and its snapshot are as they were.
  EXPECT_GT(InkShown(box), 200);
  EXPECT_EQ(main->state().CanvasWindow.pixels(), pixels);
  EXPECT_EQ(main->state().Snapshot.picture(), snapshot);

  // A drag from inside the box moves the field, kept on the canvas.
  Drag({100, 100}, {150, 90});
  // The move adds the drag's offset to every edge: +50 and -10 turn {40, 30, 500, 200} into {90,
  // 20, 550, 190}.
  EXPECT_EQ(merge.Fields[0].box, (gdi::Rect{90, 20, 550, 190}));
  // An offset of -600 both ways would take the box off the canvas, so it stops at the top left
  // corner and keeps its size of 460 by 170.
  Drag({100, 100}, {-500, -500});
  EXPECT_EQ(merge.Fields[0].box, (gdi::Rect{0, 0, 460, 170}));
  EXPECT_EQ(main->state().CanvasWindow.pixels(), pixels);

  // A click on the box edits the field; Delete removes it.
  {
    platform::ScopedModalScript remove([&](QDialog& d) {
      auto& form = dynamic_cast<FieldDialog&>(d);
      EXPECT_TRUE(form.deletebutton.isVisibleTo(&form));
      EXPECT_EQ(form.textedit.toPlainText(), "Hello\nWorld");
      form.deletebutton.click();
    });
    // The point lies inside the box where the last drag left it, {0, 0, 460, 170}, so the click
    // opens that field instead of starting a new one.
    Click({100, 100});
  }
  EXPECT_TRUE(merge.Fields.empty());
  EXPECT_EQ(InkShown(box), 0);

  // The Delete key removes the field the tool chose last.
  {
    platform::ScopedModalScript fill([&](QDialog& d) {
      auto& form = dynamic_cast<FieldDialog&>(d);
      form.barcodeChoice.click();
      form.dataedit.setText("ABC-1");
      form.okbutton.click();
    });
    // No field is left, so this drag draws a new box, though it covers ground the old one stood
    // on.
    Drag({10, 10}, {300, 120});
  }
  ASSERT_EQ(merge.Fields.size(), 1u);
  EXPECT_EQ(merge.Fields[0].kind, FieldKind::Barcode);
  main->commands.DeleteFieldKey();
  EXPECT_TRUE(merge.Fields.empty());
  EXPECT_EQ(main->state().CanvasWindow.pixels(), pixels);
}

TEST_F(MergeWindow, TheFieldDialogRefusesAnEmptyTextAndBarcodeDataItsSymbologyRefuses) {
  ChooseFieldTool();
  platform::ScopedModalScript fill([&](QDialog& d) {
    auto& form = dynamic_cast<FieldDialog&>(d);
    // An empty text is answered with a message box and leaves the dialog open, while bad barcode
    // data below greys OK and is explained in a label. That is why exactly one message is expected
    // at the end.
    form.okbutton.click();  // nothing typed
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.focusWidget(), &form.textedit) << "the text box takes the typing again";
    form.barcodeChoice.click();
    ShowSymbology(form.symbologycombo, barcode::Symbology::Ean13);
    form.dataedit.setText("12AB");
    EXPECT_FALSE(form.okbutton.isEnabled());
    EXPECT_NE(form.problemlabel.text().indexOf("Invalid character"), -1) << form.problemlabel.text().toStdString();
    form.dataedit.setText("${Code}");  // filled from each record: checked when it prints
    EXPECT_TRUE(form.okbutton.isEnabled());
    form.cancelbutton.click();
  });
  Drag({10, 10}, {300, 120});
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.last().text, "Enter the text the field shows.");
  EXPECT_TRUE(MergeVariables(main->state()).Fields.empty());
}

TEST_F(MergeWindow, InsertBarcodeRefusesBadDataAndDropsSymbolsThatScan) {
  ASSERT_TRUE(testing_support::HaveZbar()) << "zbarimg is missing: install zbar-tools";
  {
    platform::ScopedModalScript refuse([&](QDialog& d) {
      auto& form = dynamic_cast<BarcodeDialog&>(d);
      ShowSymbology(form.symbologycombo, barcode::Symbology::Ean13);
      // Each case fails for its own reason. In the second, 590123412345 gives 5+0+2+4+2+4 = 17 and
      // three times 9+1+3+1+3+5 = 66, together 83, so the check digit must be 7 and not 8.
      for (const auto& [data, reason] : {std::pair{"59012341234A", "Invalid character"},
                                        std::pair{"5901234123458", "Invalid check digit '8', expecting '7'"},
                                        std::pair{"123", "EAN-13 takes 12 digits"}}) {
        form.dataedit.setText(data);
        EXPECT_FALSE(form.okbutton.isEnabled()) << data;
        EXPECT_NE(form.problemlabel.text().indexOf(reason), -1) << form.problemlabel.text().toStdString();
      }
      form.okbutton.click();  // disabled: nothing happens
      form.cancelbutton.click();
    });
    main->commands.onBarcodeChosen();
  }
  // Had a refused symbol got through, the floating image tool would be chosen now, waiting to
  // place it.
  EXPECT_NE(main->state().CurrentTool, tool::kFloatingImage);

  // Every readable symbology makes the whole round: choose, place, scan, undo. The undo matters to
  // the next turn too, since a symbol left on the canvas would be scanned along with the new one.
  for (const auto& c : testing_support::kZbarReadable) {
    SCOPED_TRACE(c.scanned);
    const gdi::Bitmap before = main->state().CanvasWindow.pixels();
    {
      platform::ScopedModalScript choose([&](QDialog& d) {
        auto& form = dynamic_cast<BarcodeDialog&>(d);
        ShowSymbology(form.symbologycombo, c.symbology);  // its sample data comes with it
        // A failed ASSERT here returns from the lambda only; the checks after the command still
        // run.
        ASSERT_TRUE(form.okbutton.isEnabled()) << form.problemlabel.text().toStdString();
        form.okbutton.click();
      });
      main->commands.onBarcodeChosen();
    }
    ASSERT_EQ(main->state().CurrentTool, tool::kFloatingImage);
    EXPECT_EQ(main->state().CanvasWindow.pixels(), before);  // placed by the user, not yet
    // Drops the floating symbol in the middle of the canvas, and only from this moment is it part
    // of the picture that is saved and scanned.
    Click({main->state().CanvasWidth / 2, main->state().CanvasHeight / 2});
    EXPECT_EQ(testing_support::DecodeSymbols(SaveCanvasTo("canvas.bmp")),
              std::vector<std::string>{c.scanned});
    main->commands.onUndoChosen();
    EXPECT_EQ(main->state().CanvasWindow.pixels(), before);
  }
}

TEST_F(MergeWindow, TheMergeDialogShowsTheListAndAMalformedFileChangesNothing) {
  const std::string good = (dir.path() / "list.csv").string();
  const std::string bad = (dir.path() / "bad.csv").string();
  testing_support::WriteFileBytes(good, testing_support::AddressCsv(45));
  testing_support::WriteFileBytes(bad, "Name,City\nAnna,Leeds\n\"Bo,York\n");
  MergeState& merge = MergeVariables(main->state());
  merge.Fields = {testing_support::AddressField()};
  // The list has no Phone column, so the dialog must point it out as unknown while accepting Name.
  merge.Fields[0].text = "${Name} ${Phone}";
  {
    platform::ScopedModalScript read([&](QDialog& d) {
      auto& form = dynamic_cast<MergeDialog&>(d);
      form.pathedit.setText(QString::fromStdString(good));
      form.readbutton.click();
      EXPECT_EQ(form.countlabel.text(), "45 records, 4 columns");
      EXPECT_EQ(form.columnlist.count(), 4);
      EXPECT_NE(form.unknownlabel.text().indexOf("${Phone}"), -1);
      form.nextbutton.click();
      form.nextbutton.click();
      // The preview moves in the window's own state while the dialog is still open: two steps from
      // record 0 reach 2.
      EXPECT_EQ(MergeVariables(main->state()).PreviewRecord, 2);
      form.okbutton.click();
    });
    main->commands.onMergeChosen();
  }
  ASSERT_TRUE(merge.Data);
  EXPECT_EQ(merge.Data->records.size(), 45u);
  EXPECT_EQ(merge.PreviewRecord, 2);
  const std::vector<std::string>* shown = ShownRecord(main->state());
  ASSERT_TRUE(shown);
  // PreviewRecord counts from 0 and NameOf from 1, so record 2 carries the third name.
  EXPECT_EQ((*shown)[0], testing_support::NameOf(3));

  {
    platform::ScopedModalScript malformed([&](QDialog& d) {
      auto& form = dynamic_cast<MergeDialog&>(d);
      form.pathedit.setText(QString::fromStdString(bad));
      form.readbutton.click();
      // OK after the failed read must keep the list that was there before, with its path and its
      // preview record, and not replace it with nothing.
      form.okbutton.click();
    });
    main->commands.onMergeChosen();
  }
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.last().text, "Cannot use " + bad + " as a data list: line 3: a quoted value is not closed.");
  ASSERT_TRUE(merge.Data);
  EXPECT_EQ(merge.Data->path, good);
  EXPECT_EQ(merge.PreviewRecord, 2);

  // Cancel puts back what was chosen; No List leaves none.
  {
    platform::ScopedModalScript cancel([&](QDialog& d) {
      auto& form = dynamic_cast<MergeDialog&>(d);
      form.nolistbutton.setFocus();
      // Moves the preview on by one, so that Cancel has a change to put back; without this step
      // the check for 2 would hold even if Cancel restored nothing.
      form.nextbutton.click();
      form.cancelbutton.click();
    });
    main->commands.onMergeChosen();
  }
  EXPECT_EQ(merge.PreviewRecord, 2);
  {
    platform::ScopedModalScript none([&](QDialog& d) { dynamic_cast<MergeDialog&>(d).nolistbutton.click(); });
    main->commands.onMergeChosen();
  }
  EXPECT_FALSE(merge.Data);
}

// OK is the default button of the field and barcode dialogs; the merge
// dialog has none, so Enter in its path box reads the list and it stays open.
TEST_F(MergeWindow, EnterTakesOkInTheFieldAndBarcodeDialogsAndReadsTheListInTheMergeDialog) {
  // Sends the key straight to the widget given, so it does not depend on which one has the focus.
  // The field dialog gets it itself, because its text box would take Return as a new line; the
  // merge dialog gets it through the path box.
  const auto enter = [](QWidget& w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &press);
  };
  ChooseFieldTool();
  {
    platform::ScopedModalScript type([&](QDialog& d) {
      auto& form = dynamic_cast<FieldDialog&>(d);
      form.textedit.setPlainText("Hello");
      ASSERT_TRUE(form.okbutton.isDefault());  // else Enter may press the colour button and open its dialog
      enter(form);
      EXPECT_FALSE(form.isVisible());
    });
    Drag({10, 10}, {300, 120});
  }
  EXPECT_EQ(MergeVariables(main->state()).Fields.size(), 1u);

  const std::string list = (dir.path() / "list.csv").string();
  testing_support::WriteFileBytes(list, testing_support::AddressCsv(3));
  {
    platform::ScopedModalScript read([&](QDialog& d) {
      auto& form = dynamic_cast<MergeDialog&>(d);
      form.pathedit.setText(QString::fromStdString(list));
      enter(form.pathedit);
      EXPECT_TRUE(form.isVisible());
      EXPECT_EQ(form.countlabel.text(), "3 records, 4 columns");
      form.cancelbutton.click();
    });
    main->commands.onMergeChosen();
  }
  // The list was read but the dialog was then cancelled, so nothing may have been kept from it.
  EXPECT_FALSE(MergeVariables(main->state()).Data);

  {
    platform::ScopedModalScript take([&](QDialog& d) {
      auto& form = dynamic_cast<BarcodeDialog&>(d);
      ASSERT_TRUE(form.okbutton.isDefault());
      // No data is typed: the symbology shown at the start brings its sample data, which is enough
      // for OK to be taken.
      enter(form);
    });
    main->commands.onBarcodeChosen();
  }
  EXPECT_EQ(main->state().CurrentTool, tool::kFloatingImage);
}

TEST_F(MergeWindow, ThePrintDialogOffersOneLabelPerRecordWhileAListIsChosen) {
  PrintDialog& printDialog = dialogs->printDialog;
  MergePrintOptions& merge = dialogs->mergePrintOptions;
  {
    // First without a list: the per-record choice is hidden and the dialog keeps its plain height,
    // so the same dialog can be compared once a list is there.
    platform::ScopedModalScript look([&](QDialog&) {
      EXPECT_FALSE(merge.perRecordChoice.isVisibleTo(&printDialog));
      EXPECT_EQ(printDialog.height(), PrintDialog::kClientHeight);
      printDialog.cancelButton.click();
    });
    platform::ShowModal(printDialog);
  }
  // Puts a list of two records straight into the state, since the print dialog needs only to find
  // one chosen, whatever way it got there.
  MergeVariables(main->state()).Data = DataList{"list.csv", {"Name"}, {{"A"}, {"B"}}, {2, 3}, {}};
  {
    platform::ScopedModalScript choose([&](QDialog&) {
      EXPECT_TRUE(merge.perRecordChoice.isVisibleTo(&printDialog));
      EXPECT_EQ(printDialog.height(), PrintDialog::kClientHeight + MergePrintOptions::kExtraHeight);
      // The start row and the other per-record boxes belong to that choice, and the ordinary
      // copies box is greyed once it is taken, so that a single number of copies applies.
      EXPECT_FALSE(merge.startRowBox.isEnabled());
      merge.perRecordChoice.click();
      EXPECT_TRUE(merge.startRowBox.isEnabled());
      EXPECT_FALSE(printDialog.copiesBox.isEnabled());
      // The check is made as the text changes: row 11 of 10 gives the message and the box falls
      // back to 1, so the later 3 starts from a legal value.
      merge.startRowBox.setText("11");  // the sheet has 10 rows
      EXPECT_EQ(messages.last().text, "Illegal row.");
      EXPECT_EQ(merge.startRowBox.text(), "1");
      merge.startRowBox.setText("3");
      merge.startColumnBox.setText("2");
      merge.copiesEachBox.setText("4");
      // The second entry of the order list is the one that fills the sheet by columns, as
      // ByColumns shows below.
      merge.orderList.setCurrentIndex(1);
      printDialog.okButton.click();
    });
    const std::optional<PrintDialogChoice> chosen = printDialog.run();
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(std::holds_alternative<PerRecord>(*chosen));
  }
  const MergePrintChoice& c = MergeVariables(main->state()).PrintChoice;
  EXPECT_EQ(c.StartRow, 3);
  EXPECT_EQ(c.StartColumn, 2);
  EXPECT_EQ(c.Copies, 4);
  EXPECT_TRUE(c.ByColumns);
}

// The Merge dialog names the delimiter it found, reads the file again as
// the user says (another delimiter, no header row), and makes a list of
// numbers instead of a file.
TEST_F(MergeWindow, TheMergeDialogReadsTheListAsToldAndMakesNumbers) {
  const std::string semi = (dir.path() / "semi.csv").string();
  // The last line has one value where the header names two, so it is left out and counted as
  // malformed: of the three lines after the header, two become records.
  testing_support::WriteFileBytes(semi, "Name;City\nAnn;Leeds\nBo;York\nshort\n");
  {
    platform::ScopedModalScript read([&](QDialog& d) {
      auto& form = dynamic_cast<MergeDialog&>(d);
      form.pathedit.setText(QString::fromStdString(semi));
      form.readbutton.click();
      EXPECT_EQ(form.countlabel.text() + form.readinglabel.text(), "2 records, 2 columns, separated by semicolons");
      EXPECT_EQ(form.malformedlabel.text(),
                "1 malformed line is left out; line 4: 1 value, but the first line names 2 columns.");
      // Ticking the box reads the file again without another press of the button. The header line
      // is now a record, making three, the short line is still left out, and the columns are named
      // by number.
      form.noheaderbox.setChecked(true);
      EXPECT_EQ(form.countlabel.text() + form.readinglabel.text(),
                "3 records, 2 columns, separated by semicolons, the first line a record");
      EXPECT_EQ(form.columnlist.item(0)->text(), "${1}");
      // No line has a comma, so each becomes a single value; the short line now fits as well,
      // which makes four records of one column.
      form.delimitercombo.setCurrentIndex(form.delimitercombo.findText("Commas"));
      EXPECT_EQ(form.countlabel.text(), "4 records, 1 column");
      form.okbutton.click();
    });
    main->commands.onMergeChosen();
  }
  const MergeState& merge = MergeVariables(main->state());
  ASSERT_TRUE(merge.Data);
  EXPECT_EQ(merge.Data->delimiter, ',');
  EXPECT_FALSE(merge.Data->header);
  {
    platform::ScopedModalScript numbers([&](QDialog& d) {
      auto& form = dynamic_cast<MergeDialog&>(d);
      EXPECT_EQ(form.delimitercombo.currentText(), "Commas");  // as chosen
      EXPECT_TRUE(form.noheaderbox.isChecked());
      // The leading zeros set the width of the numbers: five of them in steps of 2 run 0098, 0100,
      // 0102, 0104, 0106.
      form.serialstart.setText("0098");
      form.serialcount.setValue(5);
      form.serialstep.setValue(2);
      form.numbersbutton.click();
      EXPECT_EQ(form.countlabel.text() + form.readinglabel.text(), "5 records, 1 column: the numbers from 0098");
      EXPECT_EQ(form.pathedit.text(), "");
      // A start that is no whole number is refused with a message, and OK then keeps the numbers
      // made just before.
      form.serialstart.setText("12x");
      form.numbersbutton.click();
      form.okbutton.click();
    });
    main->commands.onMergeChosen();
  }
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_NE(messages.last().text.find("whole number"), std::string::npos);
  ASSERT_TRUE(merge.Data && merge.Data->serial);
  EXPECT_EQ(merge.Data->records.back()[0], "0106");
}

// The Field dialog sets how the lines sit in the box and says the size
// they print at: the size asked, or smaller when shrink must fit them.
TEST_F(MergeWindow, TheFieldDialogLaysOutTheLinesAndSaysTheSizeTheyPrintAt) {
  ChooseFieldTool();
  // Declared outside the script because the texts are read at two moments, before and after shrink
  // is ticked, and checked once the dialog has closed.
  QString asked, shrunk;
  {
    platform::ScopedModalScript fill([&](QDialog& d) {
      auto& form = dynamic_cast<FieldDialog&>(d);
      // Four lines at 20 points are too much for a box 80 pixels high, so the plain size must be
      // reported as not fitting and the shrunk one must be smaller.
      form.textedit.setPlainText("Ann Lee\nFlat B\nOak Lane\nLeeds");
      form.sizeList.setCurrentText("20");
      asked = form.printedlabel.text();
      form.shrinkbox.setChecked(true);
      shrunk = form.printedlabel.text();
      form.valigncombo.setCurrentIndex(1);
      form.spacingspin.setValue(1.5);
      // The rotation list goes in quarter turns, so entry 3 is 270 degrees.
      form.rotatecombo.setCurrentIndex(3);
      form.wrapbox.setChecked(true);
      form.dropbox.setChecked(true);
      form.okbutton.click();
    });
    Drag({40, 30}, {400, 110});
  }
  EXPECT_TRUE(asked.startsWith("20.0 pt, ")) << asked.toStdString();
  EXPECT_TRUE(asked.contains("mm cap height; the text does not fit its box")) << asked.toStdString();
  EXPECT_FALSE(shrunk.startsWith("20.0 pt")) << shrunk.toStdString();
  EXPECT_FALSE(shrunk.contains("does not fit")) << shrunk.toStdString();
  const MergeState& merge = MergeVariables(main->state());
  ASSERT_EQ(merge.Fields.size(), 1u);
  const MergeField& f = merge.Fields[0];
  EXPECT_EQ(f.valign, FieldVAlign::Middle);
  EXPECT_EQ(f.spacing, 1.5f);
  EXPECT_EQ(f.rotation, 270);
  EXPECT_TRUE(f.shrink && f.wrap && f.dropEmpty);
}

// Insert Barcode starts each symbology at its standard module width in
// millimetres, in whole canvas pixels; symbologies without text grey the
// text box; a symbol wider than the preview is shown with whole bars.
TEST_F(MergeWindow, InsertBarcodeSizesTheSymbolInMillimetresOfTheLabel) {
  // The template's width is in inches, so times 25.4 it is millimetres. A canvas of 1000 pixels
  // for a 2.625 inch label, for example, would have 1000 / 66.675, about 15 pixels a millimetre.
  const double pixelsPerMm = main->state().CanvasWidth / (main->state().CurrentTemplate.Width * 25.4);
  {
    platform::ScopedModalScript look([&](QDialog& d) {
      auto& form = dynamic_cast<BarcodeDialog&>(d);
      ShowSymbology(form.symbologycombo, barcode::Symbology::Ean13);
      // Rounded to whole pixels, and at least 1, so a small canvas cannot give a module of no
      // width. At 15 pixels a millimetre, 0.33 mm is 4.95 and becomes 5.
      EXPECT_EQ(form.modulespin.value(), std::max(1, static_cast<int>(std::lround(0.33 * pixelsPerMm))));
      EXPECT_TRUE(form.readablebox.isEnabled());
      EXPECT_FALSE(form.ecccombo.isEnabled());
      ShowSymbology(form.symbologycombo, barcode::Symbology::Qr);
      EXPECT_FALSE(form.readablebox.isEnabled());
      EXPECT_TRUE(form.ecccombo.isEnabled() && form.gs1box.isEnabled());
      form.modulespin.setValue(4);
      EXPECT_NEAR(form.modulemm.value(), 4 / pixelsPerMm, 0.001);
      EXPECT_TRUE(form.printedlabel.text().contains(QString("%1 mm modules").arg(4 / pixelsPerMm, 0, 'f', 2)))
          << form.printedlabel.text().toStdString();
      // Wider than the preview: the largest whole number of pixels a module that fits.
      ShowSymbology(form.symbologycombo, barcode::Symbology::Code128);
      form.dataedit.setText("Vellix 128 A");
      form.modulespin.setValue(6);
      const barcode::Encoded e = barcode::Encode(barcode::Symbology::Code128, form.dataedit.text().toStdString());
      const QPixmap shown = form.preview.pixmap();
      bool whole = false;
      // The preview's width must be the symbol's at some whole module of 1 to 5 pixels. Scaling by
      // a fraction would make bars that should be equal come out uneven; 6 is not tried, because
      // at that size the symbol is too wide.
      for (int m = 1; m < 6; ++m) whole = whole || shown.width() == barcode::BitmapSize(*e.symbol, m).cx;
      EXPECT_TRUE(whole) << shown.width();
      form.cancelbutton.click();
    });
    main->commands.onBarcodeChosen();
  }
}

// A new barcode field starts at its symbology's standard module width and
// follows the symbology chosen; the text box is greyed where there is none.
TEST_F(MergeWindow, ANewBarcodeFieldTakesItsSymbologysModuleWidth) {
  ChooseFieldTool();
  {
    platform::ScopedModalScript fill([&](QDialog& d) {
      auto& form = dynamic_cast<FieldDialog&>(d);
      form.barcodeChoice.click();
      // Read before any symbology is chosen, so this is the width a new barcode field starts with;
      // changing to QR must then replace it with 0.5.
      EXPECT_DOUBLE_EQ(form.modulespin.value(), 0.25);  // Code 128
      ShowSymbology(form.symbologycombo, barcode::Symbology::Qr);
      EXPECT_DOUBLE_EQ(form.modulespin.value(), 0.5);
      EXPECT_FALSE(form.readablebox.isEnabled());
      EXPECT_TRUE(form.modulepixels.text().startsWith("= ")) << form.modulepixels.text().toStdString();
      // The list is searched by the value stored with each entry, not by its place or text, so the
      // test does not depend on the order of the levels.
      form.ecccombo.setCurrentIndex(form.ecccombo.findData(static_cast<int>(barcode::ErrorCorrection::Q)));
      form.dataedit.setText("https://example.org");
      form.okbutton.click();
    });
    Drag({40, 30}, {300, 300});
  }
  const MergeState& merge = MergeVariables(main->state());
  ASSERT_EQ(merge.Fields.size(), 1u);
  EXPECT_EQ(merge.Fields[0].symbology, barcode::Symbology::Qr);
  EXPECT_EQ(merge.Fields[0].moduleMm, 0.5f);
  EXPECT_EQ(merge.Fields[0].ecc, barcode::ErrorCorrection::Q);
}

// The Merge dialog's ticks and records box choose the same records: the
// one follows the other, and OK keeps them for printing.
TEST_F(MergeWindow, TheMergeDialogChoosesRecordsByTickOrRange) {
  const std::string list = (dir.path() / "list.csv").string();
  testing_support::WriteFileBytes(list, testing_support::AddressCsv(6));
  {
    platform::ScopedModalScript choose([&](QDialog& d) {
      auto& form = dynamic_cast<MergeDialog&>(d);
      form.pathedit.setText(QString::fromStdString(list));
      form.readbutton.click();
      ASSERT_EQ(form.recordticks.count(), 6);
      EXPECT_EQ(form.rangeedit.text(), "");
      form.rangeedit.setText("2-4,6");
      // setText does not emit editingFinished, which normally comes with Enter or on leaving the
      // box, so the test sends it to have the range taken over.
      emit form.rangeedit.editingFinished();
      // Records are numbered from 1 and ticks from 0: item 0 is record 1, outside 2-4,6, and item
      // 3 is record 4, inside it.
      EXPECT_EQ(form.recordticks.item(0)->checkState(), Qt::Unchecked);
      EXPECT_EQ(form.recordticks.item(3)->checkState(), Qt::Checked);
      // Item 2 is record 3, the middle of the run 2-4, so unticking it splits the run and the text
      // becomes 2,4,6.
      form.recordticks.item(2)->setCheckState(Qt::Unchecked);
      EXPECT_EQ(form.rangeedit.text(), "2,4,6");
      form.okbutton.click();
    });
    main->commands.onMergeChosen();
  }
  EXPECT_EQ(MergeVariables(main->state()).PrintChoice.Records, (std::vector<RecordRange>{{2, 2}, {4, 4}, {6, 6}}));
  {
    platform::ScopedModalScript bad([&](QDialog& d) {
      auto& form = dynamic_cast<MergeDialog&>(d);
      EXPECT_EQ(form.rangeedit.text(), "2,4,6");
      form.rangeedit.setText("4-2");
      emit form.rangeedit.editingFinished();
      form.cancelbutton.click();
    });
    main->commands.onMergeChosen();
  }
  EXPECT_NE(messages.last().text.find("ends before it starts"), std::string::npos);
  // The refused range and the Cancel after it must leave the three ranges kept by the earlier OK.
  EXPECT_EQ(MergeVariables(main->state()).PrintChoice.Records.size(), 3u);
}

// Deleting a field is a step Undo takes back, the picture with it.
TEST_F(MergeWindow, UndoBringsBackADeletedField) {
  MergeState& merge = MergeVariables(main->state());
  merge.Fields = {testing_support::AddressField(), testing_support::SkuField()};
  EditorState& state = main->state();
  // The fields were put in directly, so the snapshot is saved with them here; otherwise Undo would
  // have no state holding both fields to go back to.
  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  const gdi::Bitmap picture = main->state().CanvasWindow.pixels();
  merge.SelectedField = 0;
  ASSERT_TRUE(DeleteChosenField(main->state()));
  ASSERT_EQ(merge.Fields.size(), 1u);
  main->commands.onUndoChosen();
  ASSERT_EQ(merge.Fields.size(), 2u);
  // The deleted field was the first of the two, and it has to return to that place, not to the end
  // of the list.
  EXPECT_EQ(merge.Fields[0], testing_support::AddressField());
  EXPECT_EQ(main->state().CanvasWindow.pixels(), picture);
}

}  // namespace
}  // namespace vellix
