#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "app/settings_file.h"
#include "templates/label_canvas.h"

namespace vellix {

struct EditorState;

// The executable's full path (from /proc/self/exe); empty when unknown.
std::string ExecutablePath();

// The directory of an executable path, ending in '/': "/opt/vellix/vellix" ->
// "/opt/vellix/". A path without '/' gives "./". The whole path is used,
// however long.
std::string AppDirOf(std::string_view exePath);

// Where a program whose directory is `programDir` finds its shipped data
// files: beside it (a build tree or an unpacked folder) or, installed as
// PREFIX/bin/vellix, in PREFIX/share/vellix/. Empty when neither holds the
// catalogue "b1.kdt".
std::string ShippedDataDir(std::string_view programDir);

// The user's data folder: $XDG_DATA_HOME/vellix/ when that variable holds an
// absolute path, else $HOME/.local/share/vellix/; empty without either.
std::string UserDataDir();

// Copies every file under `shippedDir` (subfolders too) that `userDir` does
// not have yet, creating `userDir` as needed; what is there already is never
// overwritten. The file named `skipName` at the top (the executable of an
// unpacked folder) is left out. Each copy is written beside its target and
// renamed into place, so an interrupted start leaves no half-written file.
// False, with a message in `error`, when something could not be copied.
bool SeedUserDataDir(const std::string& shippedDir, const std::string& userDir,
                     std::string_view skipName, std::string& error);

// AppDir for a program in `programDir` (ending in '/'). The program's own
// folder when it holds the shipped data and `programDirWritable`, or when no
// shipped data is found at all; otherwise `userDataDir`, seeded from the
// shipped data. When the user's folder cannot be made, the shipped data
// folder, so the program still starts with its data (saving then reports
// the folder it cannot write).
std::string ChooseAppDir(const std::string& programDir, bool programDirWritable,
                         const std::string& userDataDir, std::string_view exeName);

// ChooseAppDir for the running program's directory and the user's folder.
std::string ResolveAppDir(std::string_view exePath);

// Removes the partial files of writes that were killed half-way (a crash,
// kill -9, a power cut) on file systems without unnamed files, from the
// folders the program writes: AppDir, its user/ and print/ folders. Only our
// own names, only files older than a minute (files::RemoveStalePartialFiles).
void RemoveStalePartials(const std::string& appDir);

// The start-up work of MainWindow.onCreate that is not window work, in its
// order: clears CurrentLabelFile; builds ColorTable and LabelPalette;
// computes AppDir from `exePath` (ResolveAppDir), removes stale partial
// files there (RemoveStalePartials) and finds the product database's folder
// (ProductDatabaseFolder); puts every variable's start-up value in
// force (FontFace "Arial", FirstActivation, the two colours, tool, text and
// border state, RotationAngle 45, the built-in CurrentTemplate, empty
// the snapshot, TextureBitmap, TemplateCatalogue and FoundFiles,
// RepaintPending cleared); seeds the random numbers from the clock.
// CanvasWindow (the canvas panel's pixels and its repaint hook) is kept.
// The window does the rest: maximise, hide modifierList and modifierLabel, disable
// saveItem and saveAsItem, register the cursors, install AppActivate, fill
// fontList and the tool list.
void InitEditorState(EditorState& state, std::string_view exePath);

// The window's parts of the first activation. Each may be left empty
// (tests); clientSize then counts as 0 by 0.
struct FirstActivationHooks {
  std::function<void()> processMessages;               // let pending messages run
  std::function<CanvasSize()> clientSize;              // main window's client size now
  std::function<void(const CanvasPanelBounds&)> placeCanvasPanel;  // canvasPanel's bounds
  std::function<void()> uncheckSettingsItems;          // untick compressionItem..3, showWarningItem
  std::function<void(const SettingsMenuTicks&)> checkSettingsItems;  // after reading settings
};

// MainWindow.onActivate: the first-activation step, once (later calls do
// nothing), in its order:
//  1. let pending messages run;
//  2. FitCanvas to the client size and place the panel;
//  3. clear FirstActivation; let pending messages run;
//  4. untick the settings items;
//  5. DrawBlankLabel; let pending messages run;
//  6. the snapshot saved, then restored;
//  7. read the product database (which never fails: a file it cannot read
//     costs only its own products), then load the catalogue from AppDir +
//     "b1.kdt";
//  8. read the settings file and tick its items.
// A catalogue or settings file that cannot be read throws platform::Error
// out of step 7 or 8 with the message for the window's error handler; the
// rest of the step is skipped (an empty catalogue, or no item ticked) and,
// FirstActivation being cleared already, it is not tried again.
void RunFirstActivation(EditorState& state, const FirstActivationHooks& hooks);

}  // namespace vellix
