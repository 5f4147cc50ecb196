#pragma once
// A private CUPS scheduler for one test: its own configuration, spool, logs
// and Unix socket in a fresh folder, queues writing to files there. Nothing
// of the system's printing service is used or touched. Programs reach it
// through CUPS_SERVER (environment()).
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/temp_dir.h"

namespace vellix::testing_support {

class PrivateCups {
 public:
  PrivateCups() : dir_("vellix-cups-") {
    // The filters run as the scheduler's user, who must reach the spool.
    ::chmod(dir_.str().c_str(), 0755);
    for (const char* name : {"spool", "spool/tmp", "cache", "state", "log", "run", "out", "ppd"})
      dir_.mkdir(name);
    ::chmod((dir_.path() / "out").c_str(), 0777);
    WriteConfiguration();
    Start();
  }
  ~PrivateCups() { Stop(); }
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  // Empty when the scheduler runs, else why it does not.
  const std::string& problem() const { return problem_; }
  std::string socket() const { return (dir_.path() / "run/cups.sock").string(); }
  std::filesystem::path output(const std::string& queue) const { return dir_.path() / "out" / (queue + ".out"); }
  std::string pageLog() const { return ReadFileBytes(dir_.path() / "log/page_log"); }
  std::string errorLog() const { return ReadFileBytes(dir_.path() / "log/error_log"); }
  const TempDir& folder() const { return dir_; }

  // The system's environment with CUPS_SERVER pointing here.
  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CUPS_SERVER", QString::fromStdString(socket()));
    return env;
  }

  // Runs a CUPS command against this scheduler; its output, or nothing when it failed.
  std::optional<std::string> Run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
      return std::nullopt;
    return process.readAllStandardOutput().toStdString();
  }

  // Adds an enabled queue of that driver model writing to output(name),
  // with lpadmin options such as "media-default=iso_a4_210x297mm".
  bool AddQueue(const std::string& name, const std::string& model, const QStringList& options = {}) {
    QStringList arguments{"-p", QString::fromStdString(name), "-E", "-v",
                          QString::fromStdString("file:" + output(name).string()), "-m",
                          QString::fromStdString(model)};
    for (const QString& option : options) arguments << "-o" << option;
    return Run("lpadmin", arguments).has_value();
  }

  // Waits until the scheduler has no job left to print (at most a minute).
  bool WaitIdle() const {
    for (int i = 0; i < 600; ++i) {
      const std::optional<std::string> jobs = Run("lpstat", {"-o"});
      if (jobs && jobs->empty()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

 private:
  void WriteConfiguration() {
    const std::string d = dir_.str();
    dir_.write("cupsd.conf",
               "Listen " + socket() + "\n"
               "LogLevel warn\n"
               "PageLogFormat %p %j %T %P %C %{job-name} %{media}\n"
               "WebInterface No\nBrowsing No\nDefaultAuthType None\n"
               "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
               "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
    // As root the filters run as lp; anyone else runs them as themselves.
    const std::string user = ::getuid() == 0 ? "User lp\nGroup lp\n" : "";
    dir_.write("cups-files.conf",
               "FileDevice Yes\nServerRoot " + d + "\nRequestRoot " + d + "/spool\nTempDir " + d +
                   "/spool/tmp\nCacheDir " + d + "/cache\nStateDir " + d + "/state\n"
                   "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n" + user +
                   "ErrorLog " + d + "/log/error_log\nAccessLog " + d + "/log/access_log\n"
                   "PageLog " + d + "/log/page_log\nPrintcap " + d + "/printcap\n");
  }

  void Start() {
    const char* cupsd = "/usr/sbin/cupsd";
    if (::access(cupsd, X_OK) != 0) {
      problem_ = "cupsd is not installed (Debian package cups-daemon)";
      return;
    }
    scheduler_.setProgram(cupsd);
    scheduler_.setArguments({"-f", "-c", QString::fromStdString(dir_.str() + "/cupsd.conf"), "-s",
                             QString::fromStdString(dir_.str() + "/cups-files.conf")});
    scheduler_.setProcessChannelMode(QProcess::MergedChannels);
    scheduler_.start();
    if (!scheduler_.waitForStarted(10000)) {
      problem_ = "cupsd cannot be started";
      return;
    }
    for (int i = 0; i < 200; ++i) {
      if (scheduler_.state() != QProcess::Running) break;
      if (const auto state = Run("lpstat", {"-r"}); state && state->find("not") == std::string::npos) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    scheduler_.waitForFinished(100);
    problem_ = "cupsd did not start: " + scheduler_.readAll().toStdString() + errorLog();
  }

  void Stop() {
    if (scheduler_.state() == QProcess::NotRunning) return;
    scheduler_.terminate();
    if (!scheduler_.waitForFinished(10000)) {
      scheduler_.kill();
      scheduler_.waitForFinished(5000);
    }
  }

  TempDir dir_;
  QProcess scheduler_;
  std::string problem_;
};

}  // namespace vellix::testing_support
