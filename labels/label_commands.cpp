/*
 * Runs the New, Save, Save As and Open commands on the shared EditorState, keeping
 * CurrentLabelFile, the window title and the canvas snapshot in step. CurrentLabelFile decides
 * where a save goes: Save writes there when CanSaveInPlace agrees and otherwise hands over to Save
 * As, which chooses a new path. Open replaces the template, canvas, fields and data list in a
 * fixed order, because later steps use the template and canvas size set by earlier ones.
 */
#include "labels/label_commands.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "editor/label_file_names.h"
#include "editor/label_files_state.h"
#include "editor/merge_state.h"
#include "fields/fields_file.h"
#include "labels/design_fields.h"
#include "labels/label_files.h"
#include "labels/thumbs_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "templates/template_catalogue.h"
#include "templates/template_line.h"
#include "text/text_input_dialog.h"

namespace vellix {
namespace {

void Warn(const std::string& text) {
  platform::MessageBox(platform::MessageKind::Warning, text, platform::MessageButtons::Ok);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool ReplaceConfirmed() {
  return platform::MessageBox(platform::MessageKind::Confirmation,
                              "You have a file by this name. Do you want to replace it?",
                              platform::MessageButtons::YesNo) == platform::MessageResult::Yes;
}

}  // namespace

void NewDesignCommand(EditorState& state, TemplateChooserDialog& templateChooser,
                      const MainWindowLink& window) {
  // When NewCommand returns false, the current file and title stay, so Save still writes the
  // design they name.
  if (!NewCommand(state, templateChooser, window)) return;
  state.CurrentLabelFile.clear();
  SetWindowTitle(window, kUntitledWindowTitle);
}

bool CanSaveInPlace(const EditorState& state) {
  // The file's template number is compared with the upper-cased current one, so lower case in
  // CurrentTemplate.Number does not force a Save As.
  return !state.CurrentLabelFile.empty() &&
         TemplateNumberOfFile(FileNameOf(state.CurrentLabelFile)) ==
             UpperCaseNumber(state.CurrentTemplate.Number);
}

void SaveCommand(EditorState& state, TextInputDialog& textInput, const MainWindowLink& window) {
  // Taken before the choice below, so the snapshot is current before Save As puts its dialog over
  // the canvas.
  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  if (CanSaveInPlace(state)) {
    WriteLabelFile(state);
  } else {
    SaveAsCommand(state, textInput, window);
  }
}

void SaveAsCommand(EditorState& state, TextInputDialog& textInput, const MainWindowLink& window) {
  std::optional<std::string> entered;
  {
    // The inner scope ends before the name is checked, so the canvas is back before any warning or
    // question appears.
    DialogOverCanvas over(state, PendingEvents::Leave);
    entered = textInput.run(TextInputJob::FileName);
  }
  if (!entered || entered->empty()) return;
  const std::string& name = *entered;
  // Both checks run, but only the first refusal is shown, the one about the name before the one
  // about the template number.
  for (const std::string& refusal :
       {CheckLabelFileName(name), CheckNumberForFileName(state.CurrentTemplate.Number)}) {
    if (!refusal.empty()) return Warn(refusal);
  }
  const std::string previous = state.CurrentLabelFile;
  // WriteLabelFile is given no path of its own, so the new one must be in the state before the
  // call; `previous` undoes this on No or on a failed write.
  state.CurrentLabelFile = SavedLabelPath(state.AppDir, state.CurrentTemplate.Number, name);
  if (FileExists(state.CurrentLabelFile) && !ReplaceConfirmed()) {
    state.CurrentLabelFile = previous;
    return;
  }
  try {
    WriteLabelFile(state);
  } catch (...) {
    // Nothing was written: Save keeps writing the design the title names.
    state.CurrentLabelFile = previous;
    throw;
  }
  // Reached only after a successful write, so the title never names a design that was not saved.
  SetWindowTitle(window, LabelWindowTitle(FileNameOf(state.CurrentLabelFile)));
}

void OpenCommand(EditorState& state, DesignBrowserDialog& designBrowser, const MainWindowLink& window) {
  // One result is enough to know there is something to browse.
  if (FindSavedLabels(state.AppDir, 1).empty()) {
    platform::MessageBox(platform::MessageKind::Information, "There are no saved labels available.",
                         platform::MessageButtons::Ok, "Vellix");
    return;
  }
  std::string path;
  LabelPicture read;
  DesignFields fields;
  {
    // Every way out of the scope repaints the panel and puts the snapshot
    // back: no pick, a file that cannot be read, or the opened design.
    DialogOverCanvas over(state, PendingEvents::Leave);
    const std::optional<DesignPick> pick = designBrowser.run();
    // A pick without a known template is treated like no pick, since there would be no template to
    // load.
    if (!pick || !pick->templateIndex) return;
    // The design and its template are read before anything changes, so a
    // file that cannot be read leaves the template, the canvas and the title
    // as they were.
    path = state.AppDir + pick->file;
    read = ReadLabelPicture(path);
    // The boxes are for the file's own size, which the pixels may not have.
    LoadTemplate(state, *pick->templateIndex);
    // Must follow LoadTemplate: InchesOf needs the opened design's template to turn lengths in in
    // or mm into pixels.
    fields = ReadDesignFields(path, read.fileWidth, read.fileHeight, InchesOf(state.CurrentTemplate));
    state.CurrentLabelFile = path;
    FitCanvasToWindow(state, window);
    platform::ProcessMessages();
    DrawLabelPicture(state, read.pixels);
    // Must follow FitCanvasToWindow, because the boxes are scaled to the canvas size of the new
    // template.
    SetDesignFields(state, ScaleFields(std::move(fields.fields), read.fileWidth, read.fileHeight,
                                       state.CanvasWidth, state.CanvasHeight));
    // Saved before `over` goes out of scope; otherwise its restore would bring back the previous
    // design's canvas.
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  }
  SetWindowTitle(window, LabelWindowTitle(FileNameOf(path)));
  // PlanFieldsSave compares this path to ask before overwriting the unread file; a successful read
  // clears what an earlier design left here.
  MergeVariables(state).UnreadFieldsFile = fields.problem.empty() ? std::string() : FieldsPathFor(path);
  if (!fields.problem.empty()) Warn(FieldsProblemText(path, fields));
  // Called even after a fields problem: `fields` then has no merge settings, and the call still
  // drops the previous design's list.
  if (const std::string listProblem = ChooseDesignList(state, fields, path); !listProblem.empty())
    Warn(listProblem);
}

}  // namespace vellix
