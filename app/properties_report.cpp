#include "app/properties_report.h"

#include "editor/editor_state.h"
#include "templates/product_database.h"

namespace vellix {

std::string PropertiesReport(const LabelTemplate& t, int bitmapWidth, int bitmapHeight,
                             char separator) {
  const auto number = [separator](double v) { return GeneralNumberText(v, separator); };
  const std::string crlf = "\r\n";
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
         "Shape: " + ShapeName(t.Shape) + crlf + crlf +
         "screen X dimension: " + std::to_string(bitmapWidth) + crlf +
         "screen Y dimension: " + std::to_string(bitmapHeight) + crlf +
         "DPI (X): " + number(bitmapWidth / static_cast<double>(t.Width)) + crlf +
         "DPI (Y): " + number(bitmapHeight / static_cast<double>(t.Height));
}

std::string PropertiesReport(const EditorState& state) {
  std::string report = PropertiesReport(state.CurrentTemplate, state.CanvasBitmap.width(),
                                        state.CanvasBitmap.height());
  report += "\r\n";
  for (const std::string& line : ProductDatabaseReport(state.ProductDatabase)) report += "\r\n" + line;
  return report;
}

}  // namespace vellix
