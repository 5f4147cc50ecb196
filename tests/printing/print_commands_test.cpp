// Three products of the product database Debian installs, each chosen in
// the template chooser, started with New, designed and printed to a PDF
// through the Print command: every label lands where the database's own
// geometry says, read here from its files independently of the program's
// reader.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <filesystem>
#include <optional>
#include <string>

#include "editor/canvas_surface.h"
#include "editor/editor_state.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_printer.h"
#include "printing/print_commands.h"
#include "printing/print_dialog.h"
#include "templates/chooser_commands.h"
#include "templates/product_database.h"
#include "templates/template_chooser_dialog.h"
#include "tests/support/blank_label_editor.h"
#include "tests/support/label_boxes.h"
#include "tests/support/pdf_page.h"

namespace vellix {
namespace {

constexpr gdi::Color kDesign = 0xC04020;

// A length of the database's files in inches (mm, in, pt or none).
double Inches(const QString& text) {
  static const struct {
    const char* unit;
    double inches;
  } kUnits[] = {{"mm", 1 / 25.4}, {"in", 1.0}, {"pt", 1 / 72.0}};
  for (const auto& u : kUnits)
    if (text.endsWith(u.unit)) return text.chopped(2).toDouble() * u.inches;
  return text.toDouble() / 72;
}

struct Grid {
  int nx = 0, ny = 0;
  double w = 0, h = 0, x0 = 0, y0 = 0, dx = 0, dy = 0;
};

// The grid of brand and part as the database's files write it, following
// an equivalent to its part.
std::optional<Grid> DatabaseGrid(const QString& brand, const QString& part) {
  for (const QString& name : QDir(kSystemProductFolder).entryList({"*-templates.xml"})) {
    QFile file(QDir(kSystemProductFolder).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    QXmlStreamReader xml(&file);
    bool inside = false;
    Grid grid;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) continue;
      const QXmlStreamAttributes a = xml.attributes();
      if (xml.name() == QLatin1String("Template")) {
        inside = a.value("brand") == brand && a.value("part") == part;
        if (inside && a.hasAttribute("equiv")) return DatabaseGrid(brand, a.value("equiv").toString());
      } else if (inside && xml.name() == QLatin1String("Label-rectangle")) {
        grid.w = Inches(a.value("width").toString());
        grid.h = Inches(a.value("height").toString());
      } else if (inside && xml.name() == QLatin1String("Label-round")) {
        grid.w = grid.h = 2 * Inches(a.value("radius").toString());
      } else if (inside && xml.name() == QLatin1String("Layout")) {
        grid.nx = a.value("nx").toInt();
        grid.ny = a.value("ny").toInt();
        grid.x0 = Inches(a.value("x0").toString());
        grid.y0 = Inches(a.value("y0").toString());
        grid.dx = Inches(a.value("dx").toString());
        grid.dy = Inches(a.value("dy").toString());
        return grid;
      }
    }
  }
  return std::nullopt;
}

class ProductPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::is_directory(kSystemProductFolder))
      GTEST_SKIP() << "the product database is not installed (Debian package glabels-data)";
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty())
        << "pdftoppm is missing: install poppler-utils";
    testing_support::SetUpBlankLabel(state, dir.path().toStdString() + "/",
                                     {"5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3"});
    state.ProductDatabase = ReadProductDatabase(kSystemProductFolder);
    state.MarginMode = 3;  // No Print: nothing is squeezed, on a PDF nothing needs to be
    state.ShowMarginWarning = 1;
  }

  // Picks the product in the chooser by typing its brand and part number,
  // starts a design on it and fills it; then prints the whole sheet.
  testing_support::PdfPage chooseAndPrint(const std::string& typed, const std::string& number) {
    bool found = false;
    {
      const platform::ScopedModalScript pick([&](QDialog&) {
        templateChooser.filterBox.setText(QString::fromStdString(typed));
        for (int row = 0; row < templateChooser.rowCount(); ++row) {
          if (templateChooser.rowText(row).startsWith(QString::fromStdString(number + "   "))) {
            templateChooser.setCurrentRow(row);
            found = true;
          }
        }
        templateChooser.okButton.click();
      });
      NewCommand(state, templateChooser, window);
    }
    EXPECT_TRUE(found) << number;
    EXPECT_EQ(state.CurrentTemplate.Number, number);
    {
      CanvasDC dc(state.CanvasWindow);
      dc->FillRect({0, 0, state.CanvasWidth, state.CanvasHeight}, gdi::Brush::Solid(kDesign));
    }
    const QString pdf = dir.filePath(QString::fromStdString(number) + ".pdf");
    printer.printToFile(pdf.toStdString());
    const platform::ScopedModalScript ok([](QDialog& d) { static_cast<PrintDialog&>(d).okButton.click(); });
    EXPECT_TRUE(RunPrintCommand(state, printDialog, printer));
    return testing_support::RenderPdfPage(pdf, pdf + ".page");
  }

  void expectWhereTheDatabaseSays(const testing_support::PdfPage& page, const QString& brand,
                                  const QString& part) {
    const std::optional<Grid> g = DatabaseGrid(brand, part);
    ASSERT_TRUE(g) << part.toStdString();
    testing_support::ExpectLabelBoxes(page, testing_support::GridBoxes(g->nx, g->ny, g->w, g->h, g->x0, g->y0, g->dx, g->dy),
                                      (brand + " " + part).toStdString());
  }

  QTemporaryDir dir;
  EditorState state;
  TemplateChooserDialog templateChooser{state};
  PrintDialog printDialog{state};
  platform::QtPrinter printer{dir.filePath("unused.pdf").toStdString()};
  MainWindowLink window{[] { return CanvasSize{1000, 700}; }, {}, {}};
  platform::ScriptedMessages messages;
};

TEST_F(ProductPrinting, ThreeProductsLandWhereTheDatabaseSays) {
  // Rounded rectangles on Letter, through an equivalent part.
  const testing_support::PdfPage shipping = chooseAndPrint("avery 8163", "AVERY-8163");
  EXPECT_EQ(shipping.width, 612);
  EXPECT_EQ(shipping.height, 792);
  expectWhereTheDatabaseSays(shipping, "Avery", "8163");
  // Squared labels to every edge of an A4 sheet.
  const testing_support::PdfPage address = chooseAndPrint("zweckform 3474", "ZWEC_FORM-3474");
  EXPECT_EQ(address.width, 595);
  EXPECT_EQ(address.height, 842);
  expectWhereTheDatabaseSays(address, "Zweckform", "3474");
  // Round labels.
  const testing_support::PdfPage round = chooseAndPrint("avery 5294", "AVERY-5294");
  EXPECT_EQ(round.width, 612);
  expectWhereTheDatabaseSays(round, "Avery", "5294");
  EXPECT_TRUE(messages.shown().empty()) << messages.last().text;
}

}  // namespace
}  // namespace vellix
