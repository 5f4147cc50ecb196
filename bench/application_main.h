#pragma once
// The main of a benchmark that needs an application object: Qt's offscreen
// platform unless QT_QPA_PLATFORM names another, the application made
// before any benchmark runs, then Google Benchmark's usual run.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

namespace bench {

struct RunOptions {
  benchmark::BenchmarkReporter* reporter = nullptr;  // none: the console's
  bool rejectUnknownArguments = false;               // exit 1 on an argument neither Qt nor the library knows
};

// `App` is the application class (platform::Application, QGuiApplication).
template <class App>
int ApplicationMain(int argc, char** argv, const RunOptions& options = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  App app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (options.rejectUnknownArguments && benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (options.reporter)
    benchmark::RunSpecifiedBenchmarks(options.reporter);
  else
    benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
