/*
 * Finds the folder the program works in, fills the editor state and carries out the first
 * activation. ResolveAppDir turns the executable's path into a folder, copying the shipped data to
 * the user's folder when the program's own cannot serve. InitEditorState stores that folder in
 * AppDir, which the catalogue and settings reads in RunFirstActivation depend on, so it must run
 * first. The folder strings end in '/' because file names are simply appended to them.
 */
#include "app/startup.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "app/color_table.h"
#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "platform/files/atomic_file.h"
#include "platform/files/stale_partials.h"
#include "templates/product_database.h"
#include "templates/product_loading.h"
#include "templates/template_catalogue.h"

namespace vellix {

std::string ExecutablePath() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

std::string AppDirOf(std::string_view exePath) {
  const std::size_t slash = exePath.rfind('/');
  if (slash == std::string_view::npos) return "./";
  return std::string(exePath.substr(0, slash + 1));
}

namespace {

namespace fs = std::filesystem;

// Calling an empty std::function throws std::bad_function_call, so hooks left out are skipped
// here.
void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

constexpr const char* kCatalogueName = "b1.kdt";
// 256 shifted left by 20 bits is 268,435,456 bytes, the limit handed to ReadFileBytes for each
// copied file.
constexpr std::size_t kMaxSeedFileBytes = std::size_t{256} << 20;

// The error_code overload makes a folder that cannot be examined count as one without the
// catalogue instead of throwing.
bool HoldsCatalogue(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / kCatalogueName, ec);
}

// Puts paths into one spelling, with "." and ".." resolved in the text alone and a slash at the
// end, so that ChooseAppDir can compare folders as strings.
std::string WithSlash(const fs::path& dir) {
  std::string text = dir.lexically_normal().string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

// An absolute path held by the environment variable `name`, or empty.
std::string AbsoluteEnvPath(const char* name) {
  const char* value = std::getenv(name);
  // The test also turns away an empty value. A relative path would depend on the folder the
  // program was started from.
  if (!value || value[0] != '/') return {};
  return value;
}

// Creating a file in a folder takes both write and search permission, hence the two flags.
bool IsWritableDir(const std::string& dir) { return ::access(dir.c_str(), W_OK | X_OK) == 0; }

// Copies one shipped file to `target`, which does not exist yet.
bool CopyNewFile(const fs::path& source, const fs::path& target, std::string& error) {
  const auto bytes = files::ReadFileBytes(source.string(), kMaxSeedFileBytes, error);
  return bytes && files::WriteFileBytes(target.string(), *bytes, error);
}

}  // namespace

std::string ShippedDataDir(std::string_view programDir) {
  const fs::path dir(programDir);
  if (HoldsCatalogue(dir)) return WithSlash(dir);
  // For "/usr/bin/" the ".." is resolved in the text to "/usr/", which gives "/usr/share/vellix".
  const fs::path installed = (dir / "..").lexically_normal() / "share" / "vellix";
  if (HoldsCatalogue(installed)) return WithSlash(installed);
  return {};
}

std::string UserDataDir() {
  std::string base = AbsoluteEnvPath("XDG_DATA_HOME");
  if (base.empty()) {
    const std::string home = AbsoluteEnvPath("HOME");
    if (home.empty()) return {};
    base = home + "/.local/share";
  }
  return WithSlash(fs::path(base) / "vellix");
}

bool SeedUserDataDir(const std::string& shippedDir, const std::string& userDir,
                     std::string_view skipName, std::string& error) {
  std::error_code ec;
  fs::create_directories(userDir, ec);
  if (ec) {
    error = "Cannot create folder \"" + userDir + "\". " + ec.message();
    return false;
  }
  bool complete = true;
  const fs::path from(shippedDir);
  // The walk ends at the first error of the iterator itself, while a file that fails to copy only
  // marks the result and the walk goes on. If several messages arise, `error` keeps the last.
  for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    const fs::path relative = it->path().lexically_relative(from);
    const fs::path target = fs::path(userDir) / relative;
    std::error_code entryError;
    // A folder is visited before its contents, so it exists in the user's folder by the time its
    // files are copied. The target is looked at without following links, so even a dangling link
    // there is left alone. The name to skip is compared with the whole relative path, so a file of
    // that name in a subfolder is still copied.
    if (it->is_directory(entryError)) {
      fs::create_directories(target, entryError);
    } else if (it->is_regular_file(entryError) && relative != fs::path(skipName) &&
               !fs::exists(fs::symlink_status(target, entryError))) {
      std::string copyError;
      if (!CopyNewFile(it->path(), target, copyError)) {
        error = copyError;
        complete = false;
      }
    }
    if (entryError) {
      error = "Cannot copy \"" + it->path().string() + "\". " + entryError.message();
      complete = false;
    }
  }
  if (ec) {
    error = "Cannot read folder \"" + shippedDir + "\". " + ec.message();
    complete = false;
  }
  return complete;
}

std::string ChooseAppDir(const std::string& programDir, bool programDirWritable,
                         const std::string& userDataDir, std::string_view exeName) {
  const std::string shipped = ShippedDataDir(programDir);
  if (shipped.empty()) return programDir;
  // Both sides have passed through WithSlash, so equal strings mean the data lies beside the
  // program. An installed program, with its data under share, goes on to the user's folder even if
  // its own folder is writable.
  if (shipped == WithSlash(programDir) && programDirWritable) return programDir;
  if (userDataDir.empty()) return shipped;
  // A file that could not be copied stays missing; the command that needs it
  // reports it then, as it would in the program's own folder.
  std::string error;
  // Runs at each start that gets this far, so a shipped file added later reaches the user's folder
  // too. The executable can be among the files only when the data lies beside it, so only then is
  // its name passed.
  SeedUserDataDir(shipped, userDataDir, shipped == WithSlash(programDir) ? exeName : "", error);
  std::error_code ec;
  // Asks whether the folder exists, not whether the seeding succeeded: a partly filled user folder
  // is still chosen over the shipped one.
  return fs::is_directory(userDataDir, ec) ? userDataDir : shipped;
}

std::string ResolveAppDir(std::string_view exePath) {
  const std::string programDir = AppDirOf(exePath);
  const std::string exeName = fs::path(exePath).filename().string();
  return ChooseAppDir(programDir, IsWritableDir(programDir), UserDataDir(), exeName);
}

void RemoveStalePartials(const std::string& appDir) {
  for (const char* folder : {"", "user", "print"}) files::RemoveStalePartialFiles(appDir + folder);
}

void InitEditorState(EditorState& state, std::string_view exePath) {
  // Every start-up value (CurrentLabelFile empty, FirstActivation set, the
  // built-in template, the colours, tool, text and border state, empty
  // bitmaps and lists) is the member's initialiser; only the canvas window,
  // which belongs to the panel, is carried over.
  CanvasSurface canvasWindow = std::move(state.CanvasWindow);
  // Resets each member, so anything set in the state before this call is lost, apart from the
  // canvas window moved out above.
  state = EditorState{};
  state.CanvasWindow = std::move(canvasWindow);

  // The order matters below: the palette is built from the finished colour table, and the partial
  // files are looked for in the AppDir just found.
  state.ColorTable = BuildColorTable();
  state.LabelPalette = BuildLabelPalette(state.ColorTable);
  state.AppDir = ResolveAppDir(exePath);
  RemoveStalePartials(state.AppDir);
  state.ProductDatabase.Folder = ProductDatabaseFolder();
  state.Random.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

void RunFirstActivation(EditorState& state, const FirstActivationHooks& hooks) {
  if (!state.FirstActivation) return;
  Run(hooks.processMessages);
  const CanvasSize client = hooks.clientSize ? hooks.clientSize() : CanvasSize{};
  const CanvasPanelBounds panel = FitCanvas(state, client.width, client.height);
  if (hooks.placeCanvasPanel) hooks.placeCanvasPanel(panel);
  // Cleared before messages are processed again, so an activation that arrives among them returns
  // at the top instead of starting this work a second time.
  state.FirstActivation = false;
  Run(hooks.processMessages);
  Run(hooks.uncheckSettingsItems);
  DrawBlankLabel(state);
  Run(hooks.processMessages);
  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  state.Snapshot.restore(state.CanvasWindow);
  // Read on another thread while the user starts on the label: nothing
  // needs it until a template is chosen.
  StartProductDatabaseRead(state);
  LoadTemplateCatalogue(state);
  ReadSettingsFile(state);
  if (hooks.checkSettingsItems)
    hooks.checkSettingsItems(TicksForSettings(state.MarginMode, state.ShowMarginWarning));
}

}  // namespace vellix
