// Printing a whole sheet of 5260 in 10 copies to PDF: time and file size.
// When Debian's gLabels is installed (glabels-3-batch), the same sheet
// geometry with the same picture on every label is printed by it too, side
// by side; its process start-up alone is measured as well, so that the
// printing part of its time can be told apart.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QPageSize>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <string>

#include "editor/editor_state.h"
#include "platform/gdi/dc.h"
#include "platform/ui/qimage_convert.h"
#include "platform/ui/qt_printer.h"
#include "printing/sheet_printing.h"
#include "templates/label_canvas.h"

namespace {

using vellix::EditorState;

constexpr int kCopies = 10;

// A design as a user might draw it on a 1280-pixel-wide canvas: the blank
// label with coloured shapes and bands on it.
EditorState DesignedState() {
  EditorState state;
  state.CurrentTemplate = vellix::BuiltInTemplate();
  const vellix::CanvasSize size = vellix::CanvasSizeFor(state.CurrentTemplate, 1280, 800);
  state.CanvasWidth = size.width;
  state.CanvasHeight = size.height;
  state.CanvasBitmap = gdi::Bitmap(size.width, size.height, gdi::kBlack);
  gdi::DeviceContext dc(state.CanvasBitmap);
  dc.SelectPen(gdi::Pen::Solid(1, gdi::kWhite));
  dc.SelectBrush(gdi::Brush::Solid(gdi::kWhite));
  const int k = std::min(size.width / 8, size.height / 8);
  dc.RoundRect(0, 0, size.width, size.height, k, k);
  const gdi::Color colours[] = {0xFF0000, 0x00A000, 0x0000E0, 0x00C0FF, 0xA000A0};
  for (int i = 0; i < 5; ++i) {
    dc.SelectPen(gdi::Pen::Solid(4, colours[(i + 1) % 5]));
    dc.SelectBrush(gdi::Brush::Solid(colours[i]));
    const int x = 40 + i * (size.width - 120) / 5;
    dc.Ellipse(x, 60 + 20 * i, x + 160, 220 + 20 * i);
  }
  for (int y = 300; y < size.height - 40; y += 30) {
    for (int x = 60; x < size.width - 60; ++x) {
      state.CanvasBitmap.set(x, y + (x / 7) % 9, gdi::Rgb(x % 256, (x * 3) % 256, y % 256));
    }
  }
  return state;
}

void BM_VellixSheetToPdf(benchmark::State& bench) {
  QTemporaryDir dir;
  EditorState state = DesignedState();
  platform::QtPrinter printer(dir.filePath("unused.pdf").toStdString());
  printer.qprinter().setPageSize(QPageSize(QPageSize::Letter));
  const QString file = dir.filePath("vellix.pdf");
  printer.printToFile(file.toStdString());
  for (auto _ : bench) {
    vellix::PrintSheet(state, {1, kCopies, 0}, printer);
  }
  bench.counters["pdf_bytes"] = static_cast<double>(QFileInfo(file).size());
}
BENCHMARK(BM_VellixSheetToPdf)->Unit(benchmark::kMillisecond)->Iterations(10);

// --- gLabels, the same sheet and picture ---

QString GlabelsBatch() { return QStandardPaths::findExecutable("glabels-3-batch"); }

// A gLabels document of the 5260 geometry whose one object is the picture,
// stretched over the whole label.
void WriteGlabelsDocument(const QString& path, const QString& picture, bool withPicture) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  QTextStream out(&file);
  out << "<?xml version=\"1.0\"?>\n"
         "<Glabels-document xmlns=\"http://glabels.org/xmlns/3.0/\">\n"
         "  <Template brand=\"Vellix\" part=\"5260\" size=\"US-Letter\" description=\"Mailing\">\n"
         "    <Meta category=\"label\"/>\n"
         "    <Label-rectangle id=\"0\" width=\"2.625in\" height=\"1in\" round=\"0.125in\">\n"
         "      <Markup-margin size=\"0in\"/>\n"
         "      <Layout nx=\"3\" ny=\"10\" x0=\"0.188in\" y0=\"0.5in\" dx=\"2.75in\" dy=\"1in\"/>\n"
         "    </Label-rectangle>\n"
         "  </Template>\n"
         "  <Objects id=\"0\" rotate=\"False\">\n";
  if (withPicture) {
    out << "    <Object-image x=\"0in\" y=\"0in\" w=\"2.625in\" h=\"1in\" src=\"" << picture
        << "\" a0=\"1\" a1=\"0\" a2=\"0\" a3=\"1\" a4=\"0\" a5=\"0\"/>\n";
  }
  out << "  </Objects>\n</Glabels-document>\n";
}

void RunGlabels(benchmark::State& bench, bool withPicture, int sheets) {
  const QString batch = GlabelsBatch();
  if (batch.isEmpty()) {
    bench.SkipWithError("glabels-3-batch is not installed (apt-get install glabels)");
    return;
  }
  QTemporaryDir dir;
  const QString picture = dir.filePath("design.png");
  platform::QImageFromBitmap(vellix::MakeLabelImage(DesignedState())).save(picture, "PNG");
  const QString document = dir.filePath("sheet.glabels");
  WriteGlabelsDocument(document, picture, withPicture);
  const QString pdf = dir.filePath("glabels.pdf");
  for (auto _ : bench) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(batch, {"-o", pdf, "-s", QString::number(sheets), document});
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
      bench.SkipWithError("glabels-3-batch failed");
      return;
    }
  }
  bench.counters["pdf_bytes"] = static_cast<double>(QFileInfo(pdf).size());
}

void BM_GlabelsSheetToPdf(benchmark::State& bench) { RunGlabels(bench, true, kCopies); }
BENCHMARK(BM_GlabelsSheetToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// gLabels' start-up and an empty sheet: what its time holds besides printing.
void BM_GlabelsEmptySheet(benchmark::State& bench) { RunGlabels(bench, false, 1); }
BENCHMARK(BM_GlabelsEmptySheet)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
