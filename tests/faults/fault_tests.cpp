// Every file the program writes (the catalogue, the settings, a design by
// Save As and by Save, a printed PDF) written under each fault. Each time the
// user gets one error box that names the file, the previous file stays whole,
// nothing half-written is left in the folder, and the program's state agrees
// with the disk.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QDialog>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "isolated_run.h"
#include "killed_run.h"
#include "editor/label_files_state.h"
#include "labels/label_commands.h"
#include "labels/thumbs_dialog.h"
#include "platform/codecs/bmp.h"
#include "platform/ui/error.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_printer.h"
#include "printing/sheet_printing.h"
#include "templates/label_canvas.h"
#include "templates/template_catalogue.h"
#include "text/text_input_dialog.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;
using testing_support::Fault;
using testing_support::IsolatedResult;
using testing_support::KillPoint;

constexpr const char* kCatalogue = "5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3\r\n";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().filename() != testing_support::kFillerName) names.insert(it->path().filename());
  return names;
}

// One file the program writes: where it goes, what was there before, and
// the command that writes it, with the checks of the state after it failed.
struct Writer {
  const char* name;
  const char* folder;  // relative to AppDir
  const char* file;    // relative to the folder
  // Runs the command (in the child); the test's messages and state are set.
  std::function<void(class WriterTest&)> command;
};

// The program's folder for one test, an editor with the 5260 canvas, and the
// window link the label commands talk to.
class WriterTest : public ::testing::Test {
 public:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vellix-faults-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    dir_ = pattern;
    // Another user must be able to reach the folder (the read-only file case).
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    EditorState& state = state_;
    state.AppDir = dir_.string() + "/";
    state.TemplateCatalogue = {"5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3"};
    FitCanvas(state, 600, 400);
    DrawBlankLabel(state);
    state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
    window_.clientSize = [] { return CanvasSize{600, 400}; };
    window_.setTitle = [this](const std::string& title) { titles_.push_back(title); };
  }
  void TearDown() override {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(dir_, ignored))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir_, ignored);
  }

  fs::path folder(const Writer& w) const { return dir_ / w.folder; }
  fs::path target(const Writer& w) const { return folder(w) / w.file; }

  EditorState& state() { return state_; }
  const fs::path& dir() const { return dir_; }
  MainWindowLink& window() { return window_; }
  std::vector<std::string>& titles() { return titles_; }
  TextInputDialog& textInput() { return textinpt_; }

 private:
  fs::path dir_;
  EditorState state_;
  MainWindowLink window_;
  std::vector<std::string> titles_;
  TextInputDialog textinpt_{state_};
};

// A design file's bytes: a small blue picture.
std::string DesignBytes() {
  const fs::path scratch = fs::temp_directory_path() / ("vellix-design-" + std::to_string(::getpid()));
  std::string error;
  codecs::WriteBmpFile(scratch.string(), gdi::Bitmap(5, 5, 0xFF0000), error);
  std::string bytes = ReadBytes(scratch);
  fs::remove(scratch);
  return bytes;
}

// Save As "Invoice" over an existing design, answering Yes to the replace
// question, while the design "Old" is open.
void SaveAsInvoice(WriterTest& t) {
  t.state().CurrentLabelFile = t.state().AppDir + "user/5260KOld.BMP";
  platform::ScopedModalScript script([](QDialog& d) {
    auto& dialog = dynamic_cast<TextInputDialog&>(d);
    dialog.textBox.setText("Invoice");
    dialog.okButton.click();
  });
  platform::Guarded([&] { SaveAsCommand(t.state(), t.textInput(), t.window()); });
  EXPECT_EQ(t.state().CurrentLabelFile, t.state().AppDir + "user/5260KOld.BMP")
      << "Save would now write a file the title does not name";
  EXPECT_TRUE(t.titles().empty());
}

// "&Save" of the open design Invoice.
void SaveInvoice(WriterTest& t) {
  const std::string open = t.state().AppDir + "user/5260KInvoice.BMP";
  t.state().CurrentLabelFile = open;
  platform::Guarded([&] { SaveCommand(t.state(), t.textInput(), t.window()); });
  EXPECT_EQ(t.state().CurrentLabelFile, open);
  EXPECT_TRUE(t.titles().empty());
}

void SaveCatalogue(WriterTest& t) {
  t.state().TemplateCatalogue.push_back("A1,New,1,1,0,0,0,0,1,1,1");
  platform::Guarded([&] { SaveTemplateCatalogue(t.state()); });
}

void WriteSettings(WriterTest& t) {
  t.state().MarginMode = 3;
  t.state().ShowMarginWarning = 0;
  platform::Guarded([&] { WriteSettingsFile(t.state()); });
  // The values chosen hold for the rest of the run.
  EXPECT_EQ(t.state().MarginMode, 3);
  EXPECT_EQ(t.state().ShowMarginWarning, 0);
}

void PrintToPdf(WriterTest& t) {
  const std::string file = (t.dir() / "out" / "labels.pdf").string();
  platform::QtPrinter printer((t.dir() / "unused.pdf").string());
  printer.printToFile(file);
  t.state().MarginMode = 1;
  platform::Guarded([&] { PrintSheet(t.state(), WholeSheet{1}, printer); });
  EXPECT_FALSE(printer.printing());
  EXPECT_EQ(printer.destination(), file) << "the next job goes where this one was meant to";
}

const std::vector<Writer> kWriters = {
    {"Catalogue", "", "b1.kdt", SaveCatalogue},
    {"Settings", "", "Vellix.ini", WriteSettings},
    {"SaveAs", "user", "5260KInvoice.BMP", SaveAsInvoice},
    {"Save", "user", "5260KInvoice.BMP", SaveInvoice},
    {"PrintedPdf", "out", "labels.pdf", PrintToPdf},
};

// The previous file is one its writer may replace (a PDF job replaces only
// a PDF), so the fault is what stops the write.
std::string PreviousBytes(const Writer& w) {
  const std::string name = w.file;
  if (name.ends_with(".BMP")) return DesignBytes();
  if (name.ends_with(".pdf")) return "%PDF-1.4 previous\n%%EOF\n";
  return "previous\r\n";
}

// Besides the target, the folder holds an older design and the catalogue;
// none of them may change.
void WriteOtherFiles(const WriterTest& t, const Writer& w) {
  if (std::string(w.file) != "b1.kdt") WriteBytes(t.dir() / "b1.kdt", kCatalogue);
  WriteBytes(t.dir() / "user" / "5260KOld.BMP", DesignBytes());
}

class FaultTest : public WriterTest, public ::testing::WithParamInterface<std::tuple<int, Fault>> {};

TEST_P(FaultTest, TheUserIsToldAndThePreviousFileStaysWhole) {
  const Writer& w = kWriters[static_cast<std::size_t>(std::get<0>(GetParam()))];
  const Fault fault = std::get<1>(GetParam());
  const std::string previous = PreviousBytes(w);
  fs::create_directories(folder(w));

  const auto prepare = [&] {
    WriteOtherFiles(*this, w);
    if (fault == Fault::TargetIsDirectory) {
      fs::create_directories(target(w));
    } else {
      WriteBytes(target(w), previous);
    }
  };
  const auto act = [&] {
    const std::set<std::string> namesBefore = NamesIn(folder(w));
    const std::string oldDesign = ReadBytes(dir() / "user" / "5260KOld.BMP");
    const std::string catalogue = ReadBytes(dir() / "b1.kdt");
    platform::ScriptedMessages messages;
    w.command(*this);

    ASSERT_FALSE(messages.shown().empty());
    const platform::MessageRequest error = messages.last();
    EXPECT_EQ(error.kind, platform::MessageKind::Error);
    EXPECT_NE(error.text.find(w.file), std::string::npos) << error.text;
    for (const std::string& text : messages.texts())
      EXPECT_EQ(text.find(" saved."), std::string::npos) << "a failure reported as success: " << text;
    if (fault == Fault::TargetIsDirectory) {
      EXPECT_TRUE(fs::is_directory(target(w)));
    } else {
      EXPECT_EQ(ReadBytes(target(w)), previous);
    }
    if (std::string(w.file) != "b1.kdt") {
      EXPECT_EQ(ReadBytes(dir() / "b1.kdt"), catalogue);
    }
    EXPECT_EQ(ReadBytes(dir() / "user" / "5260KOld.BMP"), oldDesign);
    EXPECT_EQ(NamesIn(folder(w)), namesBefore) << "a file was left behind";
    ::testing::Test::RecordProperty("shown", error.text);
    std::printf("[ user sees  ] %s\n", error.text.c_str());
  };
  const std::string readOnlyFile = target(w).string();
  switch (testing_support::RunIsolated(fault, folder(w).string(), readOnlyFile, prepare, act)) {
    case IsolatedResult::Passed: break;
    case IsolatedResult::Failed: ADD_FAILURE() << "see the child's failures above"; break;
    case IsolatedResult::Skipped: GTEST_SKIP() << "this fault cannot be made here";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFileUnderEveryFault, FaultTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(kWriters.size())),
                       ::testing::Values(Fault::ReadOnlyFolder, Fault::FullDisk,
                                         Fault::TargetIsDirectory, Fault::ReadOnlyFile)),
    [](const ::testing::TestParamInfo<std::tuple<int, Fault>>& info) {
      return std::string(kWriters[static_cast<std::size_t>(std::get<0>(info.param))].name) + "_" +
             testing_support::FaultName(std::get<1>(info.param));
    });

// kill -9 in the middle of every write, the writer slowed to one system
// call at a time: killed as soon as its new file is open, or at the very
// call that would give it the target's name. The previous file stays whole
// and nothing new is left in the folder, not even a hidden partial file.
class KilledWriteTest : public WriterTest,
                        public ::testing::WithParamInterface<std::tuple<int, KillPoint>> {};

TEST_P(KilledWriteTest, ThePreviousFileStaysWholeAndNothingIsLeft) {
  const Writer& w = kWriters[static_cast<std::size_t>(std::get<0>(GetParam()))];
  const KillPoint point = std::get<1>(GetParam());
  const std::string previous = PreviousBytes(w);
  fs::create_directories(folder(w));
  WriteOtherFiles(*this, w);
  WriteBytes(target(w), previous);
  const std::set<std::string> namesBefore = NamesIn(folder(w));

  const bool killed = testing_support::RunKilledAt(point, folder(w).string(), namesBefore, [&] {
    platform::ScriptedMessages messages;
    w.command(*this);
  });
  ASSERT_TRUE(killed) << "the writer never reached " << testing_support::KillPointName(point);
  EXPECT_EQ(ReadBytes(target(w)), previous);
  EXPECT_EQ(NamesIn(folder(w)), namesBefore) << "a partial file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    EveryFileKilledHalfWay, KilledWriteTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(kWriters.size())),
                       ::testing::Values(KillPoint::FileOpened, KillPoint::BeforeRename)),
    [](const ::testing::TestParamInfo<std::tuple<int, KillPoint>>& info) {
      return std::string(kWriters[static_cast<std::size_t>(std::get<0>(info.param))].name) + "_" +
             testing_support::KillPointName(std::get<1>(info.param));
    });

}  // namespace
}  // namespace vellix
