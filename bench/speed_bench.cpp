// Where the time of a run goes, before and after, side by side in one run:
// whole `vellix` processes (pinned to one core when taskset is there) of an
// earlier build and of this one. The earlier build is named by
// $VELLIX_BEFORE (a built `vellix`, e.g. of a worktree at an older commit);
// without it, its rows are skipped and this build's still run.
//
//   print/{before,after}/{products,no_products}   a 5260 design to PDF, with the
//                                                 installed product database and with none
//   templates/{before,after}/{real,x64}/{first,cached}
//                                                 `vellix templates` on the installed
//                                                 database and on 64 copies of it, with an
//                                                 empty cache folder and with the index kept
//   merge/{before,after}/N                        N records (5160, three merged lines and a
//                                                 Code 128) to PDF: time and PDF bytes
//   encodes/{before,after}                        symbols zint encodes per record in a
//                                                 1 000-record merge (counted in the process)
//   first_activation/{read_in_window,read_beside}/{real,x64}
//                                                 how long the window's first activation
//                                                 holds its thread: reading the database in
//                                                 it, as before, or starting its read
//   deflate/level/L                               the page streams of a 10 000-record merge
//                                                 compressed at zlib level L: time and bytes
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <zlib.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "application_main.h"
#include "program_folder.h"
#include "editor/editor_state.h"
#include "platform/codecs/bmp.h"
#include "platform/ui/application.h"
#include "app/startup.h"
#include "templates/product_database.h"
#include "templates/product_loading.h"

namespace {

namespace fs = std::filesystem;

enum Build { kBefore, kAfter };

QString Program(Build build) {
  return build == kAfter ? QString(VELLIX_PROGRAM) : qEnvironmentVariable("VELLIX_BEFORE");
}

// The files every row shares, made once.
class Files {
 public:
  Files() {
    std::string error;
    codecs::WriteBmpFile(path("5260KBench.BMP"), gdi::Bitmap(880, 335, 0x40C020), error);
    codecs::WriteBmpFile(path("5160KAddress.BMP"), gdi::Bitmap(1000, 381, gdi::kWhite), error);
    std::ofstream(path("5160KAddress.fields"))
        << "# Vellix fields 1\n"
           "[text]\nbox = 30 15 970 230\ntext = ${Name}\\n${Street}\\n${City}\n"
           "font = Liberation Sans\nsize = 10\nstyle = bold\n"
           "[barcode]\nbox = 30 236 970 370\nsymbology = code128\ndata = ${SKU}\n";
    // 64 copies of every file of the installed database, under names of their own.
    fs::create_directories(path("x64"));
    std::error_code ec;
    for (int copy = 0; copy < 64; ++copy)
      for (fs::directory_iterator it(vellix::kSystemProductFolder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().ends_with("-templates.xml"))
          fs::copy_file(it->path(), path("x64") + "/c" + std::to_string(copy) + "-" + it->path().filename().string(), ec);
  }
  std::string path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
  std::string list(int records) {
    const std::string file = path("list" + std::to_string(records) + ".csv");
    if (fs::exists(file)) return file;
    std::ofstream out(file);
    out << "Name,Street,City,SKU\n";
    for (int i = 1; i <= records; ++i)
      out << "Person " << i << ",\"" << i << " Oak Lane, Flat 2\",Town " << i % 97 << ",SKU-" << 100000 + i << "\n";
    return file;
  }

 private:
  QTemporaryDir dir_;
};

Files& Shared() {
  static Files files;
  return files;
}

// One process run to its end, pinned to one core when it can be.
bool Run(const QString& program, QStringList arguments, const QProcessEnvironment& env) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setStandardOutputFile(QProcess::nullDevice());
  static const QString taskset = QStandardPaths::findExecutable("taskset");
  if (!taskset.isEmpty()) {
    arguments = QStringList{"-c", "1", program} + arguments;
    process.start(taskset, arguments);
  } else {
    process.start(program, arguments);
  }
  return process.waitForFinished(1800000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

// The processor time the finished child processes have used so far, in
// milliseconds: steadier than the wall clock on a busy machine.
double ChildCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Puts the children's processor time per run beside the wall clock.
class ChildCpu {
 public:
  explicit ChildCpu(benchmark::State& run) : run_(run), start_(ChildCpuMs()) {}
  ~ChildCpu() {
    if (run_.iterations() > 0)
      run_.counters["child_cpu_ms"] = (ChildCpuMs() - start_) / static_cast<double>(run_.iterations());
  }
  ChildCpu(const ChildCpu&) = delete;
  ChildCpu& operator=(const ChildCpu&) = delete;

 private:
  benchmark::State& run_;
  double start_;
};

QProcessEnvironment Environment(const std::string& cache) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LC_ALL", "en_US.UTF-8");
  env.insert("XDG_CACHE_HOME", QString::fromStdString(cache));
  return env;
}

bool Skipped(benchmark::State& run, Build build) {
  if (!Program(build).isEmpty()) return false;
  run.SkipWithError("set VELLIX_BEFORE to an earlier build's vellix");
  return true;
}

void BM_Print(benchmark::State& run) {
  const Build build = static_cast<Build>(run.range(0));
  if (Skipped(run, build)) return;
  QProcessEnvironment env = Environment(Shared().path("cache-print"));
  if (run.range(1) == 0) env.insert("VELLIX_PRODUCTS", "");
  const QStringList args = {"print", QString::fromStdString(Shared().path("5260KBench.BMP")), "--pdf",
                            QString::fromStdString(Shared().path("print.pdf"))};
  const ChildCpu cpu(run);
  for (auto _ : run)
    if (!Run(Program(build), args, env)) return run.SkipWithError("vellix print failed");
}
BENCHMARK(BM_Print)->ArgNames({"after", "products"})->ArgsProduct({{kBefore, kAfter}, {1, 0}})
    ->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly()->UseRealTime();

void BM_Templates(benchmark::State& run) {
  const Build build = static_cast<Build>(run.range(0));
  if (Skipped(run, build)) return;
  const bool copies = run.range(1) == 1, cached = run.range(2) == 1;
  const std::string cache = Shared().path("cache-templates-" + std::to_string(copies));
  QProcessEnvironment env = Environment(cache);
  if (copies) env.insert("VELLIX_PRODUCTS", QString::fromStdString(Shared().path("x64")));
  if (cached) Run(Program(build), {"templates"}, env);
  const ChildCpu cpu(run);
  for (auto _ : run) {
    if (!cached) {
      run.PauseTiming();
      fs::remove_all(cache);
      run.ResumeTiming();
    }
    if (!Run(Program(build), {"templates"}, env)) return run.SkipWithError("vellix templates failed");
  }
}
BENCHMARK(BM_Templates)->ArgNames({"after", "x64", "cached"})->ArgsProduct({{kBefore, kAfter}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();

void BM_Merge(benchmark::State& run) {
  const Build build = static_cast<Build>(run.range(0));
  if (Skipped(run, build)) return;
  const int records = static_cast<int>(run.range(1));
  const std::string pdf = Shared().path("merge-" + std::to_string(build) + ".pdf");
  const QStringList args = {"print", QString::fromStdString(Shared().path("5160KAddress.BMP")), "--merge",
                            QString::fromStdString(Shared().list(records)), "--margins", "compression",
                            "--pdf", QString::fromStdString(pdf)};
  const QProcessEnvironment env = Environment(Shared().path("cache-merge"));
  const ChildCpu cpu(run);
  for (auto _ : run)
    if (!Run(Program(build), args, env)) return run.SkipWithError("vellix print --merge failed");
  run.counters["pdf_bytes"] = static_cast<double>(QFileInfo(QString::fromStdString(pdf)).size());
}
BENCHMARK(BM_Merge)->ArgNames({"after", "records"})->ArgsProduct({{kBefore, kAfter}, {1000, 10000, 100000}})
    ->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly()->UseRealTime();

// How many symbols a merge encodes for each record, counted by a library
// preloaded into the process that stands before zint.
void BM_Encodes(benchmark::State& run) {
  const Build build = static_cast<Build>(run.range(0));
  if (Skipped(run, build)) return;
  constexpr int kRecords = 1000;
  const std::string count = Shared().path("encodes-" + std::to_string(build));
  QProcessEnvironment env = Environment(Shared().path("cache-merge"));
  env.insert("LD_PRELOAD", ENCODE_COUNTER);
  env.insert("VELLIX_ENCODE_COUNT", QString::fromStdString(count));
  const QStringList args = {"print", QString::fromStdString(Shared().path("5160KAddress.BMP")), "--merge",
                            QString::fromStdString(Shared().list(kRecords)), "--margins", "compression",
                            "--pdf", QString::fromStdString(Shared().path("encodes.pdf"))};
  for (auto _ : run)
    if (!Run(Program(build), args, env)) return run.SkipWithError("vellix print --merge failed");
  long encodes = -1;
  std::ifstream(count) >> encodes;
  if (encodes < 0) return run.SkipWithError("the encode counter wrote nothing");
  run.counters["encodes_per_record"] = static_cast<double>(encodes) / kRecords;
}
BENCHMARK(BM_Encodes)->ArgName("after")->Arg(kBefore)->Arg(kAfter)->Iterations(1)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The window's first activation with the database where the run puts it:
// read in it, as every start did before, or started beside it.
void BM_FirstActivation(benchmark::State& run) {
  const bool beside = run.range(0) == 1, copies = run.range(1) == 1;
  const std::string folder = copies ? Shared().path("x64") : vellix::kSystemProductFolder;
  setenv("XDG_CACHE_HOME", Shared().path("cache-activation").c_str(), 1);
  const bench::ProgramFolder program;
  vellix::FirstActivationHooks hooks;
  hooks.clientSize = [] { return vellix::CanvasSize{1600, 1100}; };
  for (auto _ : run) {
    run.PauseTiming();
    auto state = std::make_unique<vellix::EditorState>();
    state->AppDir = program.appDir();
    state->ProductDatabase.Folder = beside ? folder : "";
    run.ResumeTiming();
    vellix::RunFirstActivation(*state, hooks);
    if (!beside) {
      vellix::AwaitProductDatabase(*state);  // the read of no folder started
      state->ProductDatabase = vellix::ReadProductDatabase(folder);
    }
    run.PauseTiming();
    vellix::AwaitProductDatabase(*state);
    run.counters["products"] = static_cast<double>(state->ProductDatabase.Products.size());
    state.reset();
    run.ResumeTiming();
  }
}
BENCHMARK(BM_FirstActivation)->ArgNames({"beside", "x64"})->ArgsProduct({{0, 1}, {0, 1}})->Iterations(5)
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();

// The page streams of a merge's PDF, uncompressed.
std::vector<std::string> PageStreams(const std::string& pdf) {
  QFile file(QString::fromStdString(pdf));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  std::vector<std::string> streams;
  for (qsizetype at = bytes.indexOf("stream\n"); at >= 0; at = bytes.indexOf("stream\n", at + 1)) {
    if (at >= 3 && bytes.mid(at - 3, 3) == "end") continue;
    const qsizetype start = at + 7, end = bytes.indexOf("endstream", start);
    if (end < 0) break;
    // A page of labels holds a few hundred kilobytes of drawing.
    std::string out(std::size_t{16} << 20, '\0');
    uLongf size = out.size();
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                   reinterpret_cast<const Bytef*>(bytes.constData() + start), static_cast<uLong>(end - start)) == Z_OK) {
      out.resize(size);
      out.shrink_to_fit();
      streams.push_back(std::move(out));
    }
    at = end;
  }
  return streams;
}

void BM_Deflate(benchmark::State& run) {
  static const std::vector<std::string> streams = [] {
    const std::string pdf = Shared().path("deflate.pdf");
    Run(VELLIX_PROGRAM, {"print", QString::fromStdString(Shared().path("5160KAddress.BMP")), "--merge",
                         QString::fromStdString(Shared().list(10000)), "--margins", "compression", "--pdf",
                         QString::fromStdString(pdf)},
        Environment(Shared().path("cache-merge")));
    return PageStreams(pdf);
  }();
  if (streams.empty()) return run.SkipWithError("no page streams");
  const int level = static_cast<int>(run.range(0));
  double bytes = 0;
  for (auto _ : run) {
    bytes = 0;
    for (const std::string& s : streams) {
      uLongf size = compressBound(static_cast<uLong>(s.size()));
      std::string out(size, '\0');
      compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(s.data()),
                static_cast<uLong>(s.size()), level);
      bytes += static_cast<double>(size);
    }
  }
  run.counters["bytes"] = bytes;
}
BENCHMARK(BM_Deflate)->ArgName("level")->Arg(6)->Arg(4)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::ApplicationMain<platform::Application>(argc, argv); }
