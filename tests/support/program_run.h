#pragma once
// The built program run as a separate process, in a program folder of its
// own and without any display, as a user's shell runs it.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>

namespace vellix::testing_support {

struct ProgramRun {
  int status = -1;  // the exit code; -1 when it did not end in time, -2 when it crashed
  std::string out, err;
};

// Copies the built program (`built`) and the catalogue beside it into `folder`.
inline void CopyProgram(const std::filesystem::path& built, const std::filesystem::path& folder) {
  std::filesystem::copy_file(built, folder / "vellix");
  std::filesystem::copy_file(built.parent_path() / "b1.kdt", folder / "b1.kdt");
}

// Runs `program` with `arguments` in the folder `workingDirectory`, with no
// display to find, waiting at most `timeoutMs` for its end; its environment
// is `env` (the system's unless given).
inline ProgramRun RunWithoutDisplay(const QString& program, const QStringList& arguments,
                                    const QString& workingDirectory, int timeoutMs,
                                    QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(workingDirectory);
  process.start(program, arguments);
  ProgramRun run;
  if (!process.waitForFinished(timeoutMs)) return run;
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

}  // namespace vellix::testing_support
