// Printing whole sheets of 5260 to PDF as a user does from a shell, timed as
// whole processes: `vellix print` against Debian's gLabels
// (`glabels-3-batch`, when installed), the same sheet geometry with the same
// picture on every label, in 1, 10 and 99 copies. Time and file size.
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

#include "application_main.h"
#include "glabels_sheet.h"
#include "editor/editor_state.h"
#include "platform/codecs/bmp.h"
#include "platform/gdi/dc.h"
#include "platform/ui/qimage_convert.h"
#include "printing/sheet_printing.h"
#include "templates/label_canvas.h"

namespace {

using vellix::EditorState;


// A design as a user might draw it on a 1280-pixel-wide canvas: the blank
// label with coloured shapes and bands on it.
EditorState DesignedState() {
  EditorState state;
  state.CurrentTemplate = vellix::BuiltInTemplate();
  const vellix::CanvasSize size = vellix::CanvasSizeFor(state.CurrentTemplate, 1280, 800);
  state.CanvasWidth = size.width;
  state.CanvasHeight = size.height;
  state.Snapshot = vellix::CanvasSnapshot(gdi::Bitmap(size.width, size.height, gdi::kBlack));
  gdi::DeviceContext dc(state.Snapshot.picture());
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
      state.Snapshot.picture().set(x, y + (x / 7) % 9, gdi::Rgb(x % 256, (x * 3) % 256, y % 256));
    }
  }
  return state;
}

// The design saved as a user's file, named for its template.
QString WriteDesign(const QTemporaryDir& dir) {
  const QString path = dir.filePath("5260KBench.BMP");
  std::string error;
  codecs::WriteBmpFile(path.toStdString(), DesignedState().Snapshot.picture(), error);
  return path;
}

// Runs one program to its end; false when it could not or failed.
bool RunProcess(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(program, arguments);
  return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

void BM_VellixPrintProcess(benchmark::State& bench) {
  QTemporaryDir dir;
  const QString design = WriteDesign(dir);
  const QString pdf = dir.filePath("vellix.pdf");
  const QString copies = QString::number(bench.range(0));
  for (auto _ : bench) {
    if (!RunProcess(VELLIX_PROGRAM, {"print", design, "--copies", copies, "--pdf", pdf})) {
      bench.SkipWithError("vellix print failed");
      return;
    }
  }
  bench.counters["pdf_bytes"] = static_cast<double>(QFileInfo(pdf).size());
}
BENCHMARK(BM_VellixPrintProcess)->ArgName("copies")->Arg(1)->Arg(10)->Arg(99)->Unit(benchmark::kMillisecond)
    ->Iterations(2)->UseRealTime();

// --- gLabels, the same sheet and picture ---

QString GlabelsBatch() { return QStandardPaths::findExecutable("glabels-3-batch"); }

// A gLabels document of the 5260 geometry whose one object is the picture,
// stretched over the whole label.
void WriteGlabelsDocument(const QString& path, const QString& picture) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  QTextStream out(&file);
  out << QString::fromStdString(bench::GlabelsDocumentStart("5260", "Mailing"))
      << "  <Objects id=\"0\" rotate=\"False\">\n"
         "    <Object-image x=\"0in\" y=\"0in\" w=\"2.625in\" h=\"1in\" src=\""
      << picture
      << "\" a0=\"1\" a1=\"0\" a2=\"0\" a3=\"1\" a4=\"0\" a5=\"0\"/>\n"
         "  </Objects>\n</Glabels-document>\n";
}

void BM_GlabelsPrintProcess(benchmark::State& bench) {
  const QString batch = GlabelsBatch();
  if (batch.isEmpty()) {
    bench.SkipWithError("glabels-3-batch is not installed (apt-get install glabels): no comparison");
    return;
  }
  QTemporaryDir dir;
  const QString picture = dir.filePath("design.png");
  platform::QImageFromBitmap(vellix::MakeLabelImage(DesignedState())).save(picture, "PNG");
  const QString document = dir.filePath("sheet.glabels");
  WriteGlabelsDocument(document, picture);
  const QString pdf = dir.filePath("glabels.pdf");
  const QString sheets = QString::number(bench.range(0));
  for (auto _ : bench) {
    if (!RunProcess(batch, {"-o", pdf, "-s", sheets, document})) {
      bench.SkipWithError("glabels-3-batch failed");
      return;
    }
  }
  bench.counters["pdf_bytes"] = static_cast<double>(QFileInfo(pdf).size());
}
BENCHMARK(BM_GlabelsPrintProcess)->ArgName("copies")->Arg(1)->Arg(10)->Arg(99)->Unit(benchmark::kMillisecond)
    ->Iterations(2)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::ApplicationMain<QGuiApplication>(argc, argv); }
