/*
 * Compares the text of the properties report with exact strings, for a given template and canvas
 * size and for a whole EditorState. The longer overload takes its values as arguments; the one
 * taking a state draws on the current template and the snapshot size, then appends a product
 * database section. Lines end in CR LF, and the last line has no line break after it.
 */
#include <gtest/gtest.h>

#include "app/properties_report.h"
#include "editor/editor_state.h"

namespace vellix {
namespace {

TEST(PropertiesReport, BuiltInTemplateOnA300PixelCanvas) {
  // DPI is canvas pixels over label inches: 300 / 2.625 = 114.285714285714 and 114 / 1 = 114. The
  // left margin shows 0.188 as single precision holds it, printed to 15 significant digits. The
  // last argument fixes the decimal separator.
  EXPECT_EQ(PropertiesReport(BuiltInTemplate(), 300, 114, '.'),
            "Number: 5260\r\n"
            "Description: Mailing Label\r\n"
            "Columns:3\r\n"
            "Rows: 10\r\n"
            "Width: 2.625\r\n"
            "Height: 1\r\n"
            "Left Margin: 0.187999993562698\r\n"
            "Top Margin: 0.5\r\n"
            "Space Between Labels(H): 0.125\r\n"
            "Space Between Labels(V): 0\r\n"
            "Shape: Rounded Rectangle\r\n"
            "\r\n"
            "screen X dimension: 300\r\n"
            "screen Y dimension: 114\r\n"
            "DPI (X): 114.285714285714\r\n"
            "DPI (Y): 114");
}

TEST(PropertiesReport, NamesEachShapeAndNothingForOthers) {
  const struct {
    int shape;
    // Each expected text runs on to the blank line that ends the template section, so a wrong or
    // longer name cannot match by its beginning. Shapes 0 and 4 print an empty name, and only the
    // disc adds diameter lines.
    const char* line;
  } cases[] = {{1, "Shape: Squared\r\n\r\n"},
               {2, "Shape: Round\r\n\r\n"},
               {3, "Shape: Rounded Rectangle\r\n\r\n"},
               {4, "Shape: \r\n\r\n"},
               {kShapeOval, "Shape: Oval\r\n\r\n"},
               {kShapeDisc, "Shape: CD/DVD\r\nDisc Diameter: 0\r\nHole Diameter: 0\r\n\r\n"},
               {0, "Shape: \r\n\r\n"}};
  for (const auto& c : cases) {
    LabelTemplate t = BuiltInTemplate();
    t.Shape = c.shape;
    EXPECT_NE(PropertiesReport(t, 300, 114, '.').find(c.line), std::string::npos) << c.shape;
  }
}

TEST(PropertiesReport, ReadsTheCurrentTemplateAndSnapshot) {
  EditorState state;
  // With a snapshot 608 pixels high, a height of 2 inches gives 608 / 2 = 304 DPI.
  state.CurrentTemplate.Height = 2;
  state.Snapshot.reset(669, 608);
  const std::string report = PropertiesReport(state);
  EXPECT_NE(report.find("screen X dimension: 669\r\nscreen Y dimension: 608\r\n"), std::string::npos);
  EXPECT_NE(report.find("DPI (Y): 304"), std::string::npos);
}

// After the template, what the product database offers, leaves out and
// could not read.
TEST(PropertiesReport, SaysWhatTheProductDatabaseOffersAndSkipped) {
  EditorState state;
  state.Snapshot.reset(300, 114);
  // Built by the other overload, so the checks below pin down only what the database section adds.
  const std::string head = PropertiesReport(state.CurrentTemplate, 300, 114);
  EXPECT_EQ(PropertiesReport(state), head + "\r\n\r\nProduct database: none");
  state.ProductDatabase.Folder = "/usr/share/products";
  state.ProductDatabase.Installed = true;
  state.ProductDatabase.FilesRead = 2;
  // Only the number of products matters to the report, so default ones will do.
  state.ProductDatabase.Products.resize(3);
  state.ProductDatabase.LeftOut = 4;
  state.ProductDatabase.SkippedFiles = {{"/usr/share/products/x-templates.xml", "It is not well-formed XML."}};
  EXPECT_EQ(PropertiesReport(state),
            head +
                "\r\n\r\nProduct database: 3 products from 2 files in /usr/share/products\r\n"
                "Products left out: 4\r\n"
                "Skipped: /usr/share/products/x-templates.xml: It is not well-formed XML.");
}

}  // namespace
}  // namespace vellix
