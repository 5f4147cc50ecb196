/*
 * Builds the properties text as one string, in two layers. The overload for a template writes its
 * fields, takes from ProductLines the lines that only some templates have, and adds the bitmap's
 * size and resolution. The overload for the editor state feeds it the current template and
 * snapshot, then appends the product database's lines. The number formatter made in the first is
 * handed to ProductLines, so both write the same decimal separator.
 */
#include "app/properties_report.h"

#include "editor/editor_state.h"
#include "templates/product_database.h"

namespace vellix {
namespace {

// What only a product has: the disc's diameters, its further layouts and its
// paper, each line ending in CR LF; nothing for a catalogue line.
template <typename Number>
std::string ProductLines(const LabelTemplate& t, const Number& number) {
  const std::string crlf = "\r\n";
  std::string lines;
  if (t.Shape == kShapeDisc)
    lines += "Disc Diameter: " + number(t.Diameter) + crlf + "Hole Diameter: " + number(t.HoleDiameter) + crlf;
  const std::vector<LabelLayout> layouts = SheetLayouts(t);
  // Starts at index 1, so the first layout gets no line here and index 1 reads "Layout 2". With
  // one layout or none the loop adds nothing.
  for (std::size_t i = 1; i < layouts.size(); ++i) {
    const LabelLayout& l = layouts[i];
    lines += "Layout " + std::to_string(i + 1) + ": " + std::to_string(l.Columns) + " columns, " +
             std::to_string(l.Rows) + " rows, margins " + number(l.LeftMargin) + " x " + number(l.TopMargin) +
             ", spaces " + number(l.HSpace) + " x " + number(l.VSpace) + crlf;
  }
  if (t.Paper)
    lines += "Paper: " + t.Paper->Name + " (" + number(t.Paper->WidthMm) + " x " + number(t.Paper->HeightMm) +
             " mm)" + crlf;
  return lines;
}

}  // namespace

std::string PropertiesReport(const LabelTemplate& t, int bitmapWidth, int bitmapHeight,
                             char separator) {
  const auto number = [separator](double v) { return GeneralNumberText(v, separator); };
  const std::string crlf = "\r\n";
  // ProductLines ends its own lines, so the CR LF after it leaves an empty line before "screen X
  // dimension", with or without product lines. The resolution is pixels over size: 252 pixels
  // across a Width of 2.625 give 96.
  return "Number: " + t.Number + crlf +
         "Description: " + t.Description + crlf +
         "Columns:" + std::to_string(t.Columns) + crlf +
         "Rows: " + std::to_string(t.Rows) + crlf +
         "Width: " + number(t.Width) + crlf +
         "Height: " + number(t.Height) + crlf +
         "Left Margin: " + number(t.LeftMargin) + crlf +
         "Top Margin: " + number(t.TopMargin) + crlf +
         "Space Between Labels(H): " + number(t.HSpace) + crlf +
         "Space Between Labels(V): " + number(t.VSpace) + crlf +
         "Shape: " + ShapeName(t.Shape) + crlf + ProductLines(t, number) + crlf +
         "screen X dimension: " + std::to_string(bitmapWidth) + crlf +
         "screen Y dimension: " + std::to_string(bitmapHeight) + crlf +
         "DPI (X): " + number(bitmapWidth / static_cast<double>(t.Width)) + crlf +
         "DPI (Y): " + number(bitmapHeight / static_cast<double>(t.Height));
}

std::string PropertiesReport(const EditorState& state) {
  std::string report = PropertiesReport(state.CurrentTemplate, state.Snapshot.picture().width(),
                                        state.Snapshot.picture().height());
  // The template's report ends without a line break. This one closes its last line, and the break
  // in front of the first database line then leaves the empty line between the two parts.
  report += "\r\n";
  for (const std::string& line : ProductDatabaseReport(state.ProductDatabase)) report += "\r\n" + line;
  return report;
}

}  // namespace vellix
