// One label per record to PDF: the 5160 sheet, a CSV of addresses, a text
// field of three merged lines and a Code 128 barcode of one column, for 100,
// 1 000 and 10 000 records. Vellix is timed in the process (reading the list
// included) and as `vellix print --merge`; when Debian's gLabels is
// installed, its batch printer (glabels-3-batch) prints the same sheet from
// the same list side by side, and the run ends with the time and size
// ratios. Without it, those benchmarks are skipped with a message. A second
// design (name badges) adds wrapped text, an empty line left out and a
// photo from a column of five, for both programs.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "application_main.h"
#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "fields/data_list.h"
#include "glabels_sheet.h"
#include "merge/merge_printing.h"
#include "platform/codecs/bmp.h"
#include "platform/ui/qt_printer.h"
#include "templates/label_canvas.h"

namespace {

using vellix::EditorState;

// The design's canvas, 2.625 by 1 inch, and its fields in its pixels.
constexpr int kWidth = 1000;
constexpr int kHeight = 381;
const char* const kFields =
    "# Vellix fields 1\n"
    "[text]\nbox = 30 15 970 230\ntext = ${Name}\\n${Street}\\n${City}\n"
    "font = Liberation Sans\nsize = 10\nstyle = bold\n"
    "[barcode]\nbox = 30 236 970 370\nsymbology = code128\ndata = ${SKU}\n";

// The design with the features address labels and name badges use: a
// text field that wraps and leaves out an empty second street line, a
// picture field naming one of five photos, and the Code 128 barcode.
const char* const kFeatureFields =
    "# Vellix fields 1\n"
    "[picture]\nbox = 30 15 250 230\nfile = ${Photo}\nfit = cover\n"
    "[text]\nbox = 270 15 970 230\ntext = ${Name}\\n${Street2}\\n${Street}, ${City}\n"
    "font = Liberation Sans\nsize = 10\nstyle = bold\nfit = shrink\nwrap = on\nempty = drop\nvalign = middle\n"
    "[barcode]\nbox = 30 236 970 370\nsymbology = code128\ndata = ${SKU}\n";

// The same objects for gLabels: its image object takes the photo's file
// from the column, its text wraps at the box's width by itself.
const char* const kGlabelsFeatureObjects =
    "  <Objects id=\"0\" rotate=\"False\">\n"
    "    <Object-image x=\"0.079in\" y=\"0.039in\" w=\"0.578in\" h=\"0.564in\" field=\"Photo\" "
    "a0=\"1\" a1=\"0\" a2=\"0\" a3=\"1\" a4=\"0\" a5=\"0\"/>\n"
    "    <Object-text x=\"0.709in\" y=\"0.039in\" w=\"1.837in\" h=\"0.564in\" justify=\"Left\" "
    "valign=\"Center\" auto_shrink=\"False\" a0=\"1\" a1=\"0\" a2=\"0\" a3=\"1\" a4=\"0\" a5=\"0\">\n"
    "      <Span font_family=\"Liberation Sans\" font_size=\"10\" font_weight=\"Bold\" "
    "font_italic=\"False\" color=\"0x000000ff\" line_spacing=\"1\"><Field name=\"Name\"/><NL/>"
    "<Field name=\"Street2\"/><NL/><Field name=\"Street\"/>, <Field name=\"City\"/></Span>\n"
    "    </Object-text>\n"
    "    <Object-barcode x=\"0.079in\" y=\"0.619in\" w=\"2.467in\" h=\"0.352in\" "
    "backend=\"gnu-barcode\" style=\"Code128\" text=\"True\" checksum=\"True\" "
    "color=\"0x000000ff\" field=\"SKU\" a0=\"1\" a1=\"0\" a2=\"0\" a3=\"1\" a4=\"0\" a5=\"0\"/>\n"
    "  </Objects>\n"
    "  <Merge type=\"Text/Comma/Line1Keys\" src=\"LIST\"/>\n"
    "</Glabels-document>\n";

// The same objects for gLabels, on its 5160 sheet (GlabelsDocumentStart):
// the text and barcode boxes at the same places in inches.
const char* const kGlabelsObjects =
    "  <Objects id=\"0\" rotate=\"False\">\n"
    "    <Object-text x=\"0.079in\" y=\"0.039in\" w=\"2.467in\" h=\"0.564in\" justify=\"Left\" "
    "valign=\"Top\" auto_shrink=\"False\" a0=\"1\" a1=\"0\" a2=\"0\" a3=\"1\" a4=\"0\" a5=\"0\">\n"
    "      <Span font_family=\"Liberation Sans\" font_size=\"10\" font_weight=\"Bold\" "
    "font_italic=\"False\" color=\"0x000000ff\" line_spacing=\"1\"><Field name=\"Name\"/><NL/>"
    "<Field name=\"Street\"/><NL/><Field name=\"City\"/></Span>\n"
    "    </Object-text>\n"
    "    <Object-barcode x=\"0.079in\" y=\"0.619in\" w=\"2.467in\" h=\"0.352in\" "
    "backend=\"gnu-barcode\" style=\"Code128\" text=\"True\" checksum=\"True\" "
    "color=\"0x000000ff\" field=\"SKU\" a0=\"1\" a1=\"0\" a2=\"0\" a3=\"1\" a4=\"0\" a5=\"0\"/>\n"
    "  </Objects>\n"
    "  <Merge type=\"Text/Comma/Line1Keys\" src=\"LIST\"/>\n"
    "</Glabels-document>\n";

// The files of one run, in a folder of its own.
class MergeFiles {
 public:
  MergeFiles() {
    std::string error;
    codecs::WriteBmpFile(path("5160KAddress.BMP"), gdi::Bitmap(kWidth, kHeight, gdi::kWhite), error);
    std::ofstream(path("5160KAddress.fields")) << kFields;
    codecs::WriteBmpFile(path("5160KBadge.BMP"), gdi::Bitmap(kWidth, kHeight, gdi::kWhite), error);
    std::ofstream(path("5160KBadge.fields")) << kFeatureFields;
    for (int k = 0; k < 5; ++k) {
      gdi::Bitmap photo(400, 300, 0x203040u * static_cast<unsigned>(k + 1));
      for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) photo.row(y)[x] += static_cast<gdi::Color>((x * y) % 64);
      codecs::WriteBmpFile(path("photo" + std::to_string(k) + ".bmp"), photo, error);
    }
  }
  std::string path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

  // The list of `records` addresses, written once.
  std::string list(int records) {
    const std::string file = path("list" + std::to_string(records) + ".csv");
    if (QFileInfo::exists(QString::fromStdString(file))) return file;
    std::ofstream out(file);
    out << "Name,Street,City,SKU\n";
    for (int i = 1; i <= records; ++i)
      out << "Person " << i << ",\"" << i << " Oak Lane, Flat 2\",Town " << i % 97 << ",SKU-" << 100000 + i << "\n";
    return file;
  }
  // The list for the badges: a photo of five for each, every other record
  // without a second street line.
  std::string featureList(int records) {
    const std::string file = path("badges" + std::to_string(records) + ".csv");
    if (QFileInfo::exists(QString::fromStdString(file))) return file;
    std::ofstream out(file);
    out << "Name,Street2,Street,City,SKU,Photo\n";
    for (int i = 1; i <= records; ++i)
      out << "Person " << i << " of the Vellix benchmark badges," << (i % 2 ? "Building " + std::to_string(i) : "")
          << ",\"" << i << " Oak Lane, Flat 2\",Town " << i % 97 << ",SKU-" << 100000 + i << ","
          << path("photo" + std::to_string(i % 5) + ".bmp") << "\n";
    return file;
  }
  std::string glabelsDocument(int records, bool features = false) {
    const std::string file = path((features ? "badges" : "merge") + std::to_string(records) + ".glabels");
    std::string text = bench::GlabelsDocumentStart("5160", "Address") +
                       (features ? kGlabelsFeatureObjects : kGlabelsObjects);
    text.replace(text.find("LIST"), 4, features ? featureList(records) : list(records));
    std::ofstream(file) << text;
    return file;
  }

 private:
  QTemporaryDir dir_;
};

MergeFiles& Files() {
  static MergeFiles files;
  return files;
}

double FileSize(const std::string& path) {
  return static_cast<double>(QFileInfo(QString::fromStdString(path)).size());
}

void BM_VellixMerge(benchmark::State& bench) {
  const int records = static_cast<int>(bench.range(0));
  const std::string list = Files().list(records);
  EditorState state;
  state.CurrentTemplate = {"5160", "Address Label", 2.625f, 1, 0.125f, 0, 0.188f, 0.5f, 10, 3, 3};
  state.CanvasWidth = kWidth;
  state.CanvasHeight = kHeight;
  state.Snapshot = vellix::CanvasSnapshot(gdi::Bitmap(kWidth, kHeight, gdi::kWhite));
  state.MarginMode = 1;
  std::ifstream fields(Files().path("5160KAddress.fields"));
  const std::string pdf = Files().path("vellix.pdf");
  platform::QtPrinter printer(Files().path("unused.pdf"));
  printer.qprinter().setPageSize(QPageSize(QPageSize::Letter));
  printer.printToFile(pdf);
  vellix::MergeState& merge = vellix::MergeVariables(state);
  merge.Fields = {};
  {
    vellix::MergeField text;
    text.box = {30, 15, 970, 230};
    text.text = "${Name}\n${Street}\n${City}";
    text.font = "Liberation Sans";
    text.size = 10;
    text.bold = true;
    vellix::MergeField code;
    code.kind = vellix::FieldKind::Barcode;
    code.box = {30, 236, 970, 370};
    code.text = "${SKU}";
    merge.Fields = {text, code};
  }
  int pages = 0;
  for (auto _ : bench) {
    auto read = vellix::ReadDataList(list);
    merge.Data = std::get<vellix::DataList>(std::move(read));
    std::vector<std::size_t> all(merge.Data->records.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    pages = vellix::PrintMerge(state, all, {}, printer, {});
  }
  bench.counters["pdf_bytes"] = FileSize(pdf);
  bench.counters["pages"] = pages;
}
BENCHMARK(BM_VellixMerge)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)
    ->Iterations(3)->UseRealTime();

// A program run to its end; false when it failed.
bool Run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(program, arguments);
  return process.waitForFinished(1800000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

void RunVellixCommandLine(benchmark::State& bench, const std::string& design, const std::string& list,
                          const std::string& pdf) {
  // US Letter, the paper of the sheet, as gLabels prints it.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LC_ALL", "en_US.UTF-8");
  for (auto _ : bench) {
    if (!Run(VELLIX_EXECUTABLE, {"print", QString::fromStdString(Files().path(design)),
                                 "--merge", QString::fromStdString(list), "--margins", "compression",
                                 "--pdf", QString::fromStdString(pdf)},
             env)) {
      bench.SkipWithError("vellix print --merge failed");
      return;
    }
  }
  bench.counters["pdf_bytes"] = FileSize(pdf);
}

void BM_VellixCommandLine(benchmark::State& bench) {
  const int records = static_cast<int>(bench.range(0));
  RunVellixCommandLine(bench, "5160KAddress.BMP", Files().list(records), Files().path("vellix-cli.pdf"));
}
BENCHMARK(BM_VellixCommandLine)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)
    ->Iterations(3)->UseRealTime();

// The badges: wrapped text, an empty line left out, a photo from a column.
void BM_VellixFeatures(benchmark::State& bench) {
  const int records = static_cast<int>(bench.range(0));
  RunVellixCommandLine(bench, "5160KBadge.BMP", Files().featureList(records), Files().path("vellix-badges.pdf"));
}
BENCHMARK(BM_VellixFeatures)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)
    ->Iterations(3)->UseRealTime();

void RunGlabels(benchmark::State& bench, bool features) {
  const QString batch = QStandardPaths::findExecutable("glabels-3-batch");
  if (batch.isEmpty()) {
    bench.SkipWithError("glabels-3-batch is not installed (apt-get install glabels); no comparison");
    return;
  }
  const int records = static_cast<int>(bench.range(0));
  const std::string document = Files().glabelsDocument(records, features);
  const std::string pdf = Files().path(features ? "glabels-badges.pdf" : "glabels.pdf");
  for (auto _ : bench) {
    if (!Run(batch, {"-o", QString::fromStdString(pdf), QString::fromStdString(document)},
             QProcessEnvironment::systemEnvironment())) {
      bench.SkipWithError("glabels-3-batch failed");
      return;
    }
  }
  bench.counters["pdf_bytes"] = FileSize(pdf);
}

void BM_GlabelsMerge(benchmark::State& bench) { RunGlabels(bench, false); }
BENCHMARK(BM_GlabelsMerge)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)
    ->Iterations(1)->UseRealTime();

void BM_GlabelsFeatures(benchmark::State& bench) { RunGlabels(bench, true); }
BENCHMARK(BM_GlabelsFeatures)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)
    ->Iterations(1)->UseRealTime();

// The console's report, then the ratios of gLabels to Vellix's command line
// for each size: how many times longer it takes and how many times larger
// its PDF is.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      // "BM_VellixMerge/1000/iterations:3/real_time": the benchmark and its records.
      const std::string name = run.benchmark_name();
      const std::size_t slash = name.find('/');
      const std::size_t end = name.find('/', slash + 1);
      const auto bytes = run.counters.find("pdf_bytes");
      results_[std::stoi(name.substr(slash + 1, end - slash - 1))][name.substr(0, slash)] = {
          run.GetAdjustedRealTime(), bytes == run.counters.end() ? 0.0 : bytes->second.value};
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%8s %12s %12s %12s %10s %12s %12s %10s\n", "records", "vellix ms", "vellix cli",
                "glabels ms", "time x", "vellix KB", "glabels KB", "size x");
    for (const auto& [records, by] : results_) {
      const Result v = value(by, "BM_VellixMerge"), c = value(by, "BM_VellixCommandLine"),
                   g = value(by, "BM_GlabelsMerge");
      std::printf("%8d %12.0f %12.0f %12.0f %10.2f %12.1f %12.1f %10.2f\n", records, v.ms, c.ms,
                  g.ms, c.ms > 0 ? g.ms / c.ms : 0.0, c.bytes / 1024, g.bytes / 1024,
                  c.bytes > 0 ? g.bytes / c.bytes : 0.0);
    }
    std::printf("\nwith wrapped text, an empty line left out and a photo from a column:\n");
    std::printf("%8s %12s %12s %10s %12s %12s %10s\n", "records", "vellix cli", "glabels ms", "time x",
                "vellix KB", "glabels KB", "size x");
    for (const auto& [records, by] : results_) {
      const Result c = value(by, "BM_VellixFeatures"), g = value(by, "BM_GlabelsFeatures");
      std::printf("%8d %12.0f %12.0f %10.2f %12.1f %12.1f %10.2f\n", records, c.ms, g.ms,
                  c.ms > 0 ? g.ms / c.ms : 0.0, c.bytes / 1024, g.bytes / 1024, c.bytes > 0 ? g.bytes / c.bytes : 0.0);
    }
    std::printf("(time x, size x: gLabels' over Vellix's command line; 0 where gLabels was not run)\n");
  }

 private:
  struct Result {
    double ms = 0, bytes = 0;
  };
  static Result value(const std::map<std::string, Result>& by, const std::string& name) {
    const auto found = by.find(name);
    return found == by.end() ? Result{} : found->second;
  }
  std::map<int, std::map<std::string, Result>> results_;
};

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  return bench::ApplicationMain<QGuiApplication>(argc, argv, {.reporter = &reporter});
}
