// vellix_soak [gestures] [seed]
//
// Drives the real main window under the offscreen platform with random tool
// gestures (mode, tool, size, modifier, fill and colours chosen, a press,
// one to eight moves, a release) and, every fifty gestures or so, a random
// Edit command, snapshot or scissors marquee. Dialogs the tools open are
// answered by a script, message boxes by a scripted user. Resident memory is
// printed every thousand gestures; the run fails when it grows by more than
// 20 MB after the first thousand.
#include <QDialog>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <random>
#include <string>

#include "app/main_window.h"
#include "app/main_window_dialogs.h"
#include "canvas/marquee.h"
#include "canvas/tool_palette.h"
#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "editor/tool_ids.h"
#include "platform/ui/application.h"
#include "platform/ui/error.h"
#include "platform/ui/message_script.h"
#include "platform/ui/modal.h"
#include "shapes/fill_styles.h"
#include "templates/label_canvas.h"

namespace {

using namespace vellix;

constexpr long kAllowedGrowthKb = 20 * 1024;

// VmRSS and VmHWM of this process, in kB.
struct Memory {
  long rssKb = 0;
  long peakKb = 0;
};

Memory ReadMemory() {
  Memory m;
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") status >> m.rssKb;
    else if (key == "VmHWM:") status >> m.peakKb;
    status.ignore(1 << 12, '\n');
  }
  return m;
}

// The user in front of the dialogs: text for the text input dialog, Cancel
// for every other one.
void AnswerDialog(Dialogs& dialogs, std::mt19937& random, QDialog& dialog) {
  if (&dialog == &dialogs.textInput) {
    static const char* const kTexts[] = {"A", "Soak", "Hello, world", "Wide text across the label",
                                         ""};
    dialogs.textInput.textBox.setText(kTexts[random() % std::size(kTexts)]);
    dialogs.textInput.onOkClicked();
  } else {
    dialog.reject();
  }
}

class Soak {
 public:
  Soak(MainWindow& main, unsigned seed) : main_(main), state_(main.state()), random_(seed) {}

  int below(int n) { return n <= 0 ? 0 : static_cast<int>(random_() % static_cast<unsigned>(n)); }
  std::mt19937& random() { return random_; }

  // One gesture: the tool bar settings, then press, moves, release.
  void gesture() {
    if (below(4) == 0) chooseMode();
    if (below(2) == 0) chooseTool();
    if (below(3) == 0) chooseSize();
    if (below(4) == 0) chooseModifier();
    if (below(3) == 0) state_.FillStyle = below(kFillStyleCount);
    if (below(3) == 0) state_.PrimaryColor = randomColor();
    if (below(3) == 0) state_.SecondaryColor = randomColor();
    const Qt::MouseButton button = below(5) == 0 ? Qt::RightButton : Qt::LeftButton;
    auto [x, y] = point();
    ++toolUse[state_.CurrentTool];
    platform::Guarded([&] { main_.onCanvasMouseDown(button, x, y); });
    for (int moves = 1 + below(8); moves > 0; --moves) {
      std::tie(x, y) = point();
      platform::Guarded([&] { main_.onCanvasMouseMove(x, y); });
    }
    std::tie(x, y) = point();
    platform::Guarded([&] { main_.onCanvasMouseUp(button, x, y); });
  }

  // One Edit command, snapshot or marquee.
  void command() {
    switch (below(10)) {
      case 0: command(&WindowCommands::onUndoChosen); break;
      case 1: command(&WindowCommands::onClearChosen); break;
      case 2: command(&WindowCommands::onCopyChosen); break;
      case 3: command(&WindowCommands::onPasteChosen); break;
      case 4: command(&WindowCommands::onFlipChosen); break;
      case 5: command(&WindowCommands::onMirrorChosen); break;
      case 6: command(&WindowCommands::onMonochromeChosen); break;
      case 7:
        platform::Guarded([this] { state_.Snapshot.save(state_.CanvasWindow, state_.Merge.Fields); });
        break;
      case 8: platform::Guarded([this] { state_.Snapshot.restore(state_.CanvasWindow); }); break;
      default: marquee(); break;
    }
  }

 private:
  void command(void (WindowCommands::*handler)()) {
    platform::Guarded([&] { (main_.commands.*handler)(); });
  }
  void run(void (MainToolBar::*handler)()) {
    platform::Guarded([&] { (main_.toolBar.*handler)(); });
  }

  void chooseMode() {
    static void (MainToolBar::*const kModes[])() = {&MainToolBar::onDrawingChosen, &MainToolBar::onShapesChosen,
                                                    &MainToolBar::onTextChosen};
    run(kModes[below(3)]);
  }
  void chooseTool() {
    main_.toolBar.toolList.setCurrentIndex(below(main_.toolBar.toolList.count()));
    run(&MainToolBar::onToolChosen);
  }
  void chooseSize() {
    main_.toolBar.sizeList.setCurrentIndex(below(main_.toolBar.sizeList.count()));
    run(&MainToolBar::onSizeChosen);
  }
  void chooseModifier() {
    if (main_.toolBar.modifierList.isHidden() || main_.toolBar.modifierList.count() == 0) return;
    main_.toolBar.modifierList.setCurrentIndex(below(main_.toolBar.modifierList.count()));
    run(&MainToolBar::onModifierChosen);
  }
  gdi::Color randomColor() {
    const auto& table = state_.ColorTable;
    return below(4) == 0 ? static_cast<gdi::Color>(random_() & 0xFFFFFF) : table[below(table.size())];
  }
  // A canvas point, one in eight outside the canvas.
  std::pair<int, int> point() {
    const int w = state_.CanvasWidth, h = state_.CanvasHeight;
    if (below(8) == 0) return {below(w + 200) - 100, below(h + 200) - 100};
    return {below(w), below(h)};
  }
  // A scissors drag, then the marquee dismissed as the next command would.
  void marquee() {
    run(&MainToolBar::onDrawingChosen);
    for (int i = 0; i < main_.toolBar.toolList.count(); ++i) {
      main_.toolBar.toolList.setCurrentIndex(i);
      run(&MainToolBar::onToolChosen);
      if (state_.CurrentTool == tool::kScissors) break;
    }
    if (state_.CurrentTool == tool::kScissors) gesture_without_settings();
    platform::Guarded([this] { DismissMarquee(state_); });
  }
  void gesture_without_settings() {
    auto [x, y] = point();
    platform::Guarded([&] { main_.onCanvasMouseDown(Qt::LeftButton, x, y); });
    std::tie(x, y) = point();
    platform::Guarded([&] { main_.onCanvasMouseMove(x, y); });
    platform::Guarded([&] { main_.onCanvasMouseUp(Qt::LeftButton, x, y); });
  }

  MainWindow& main_;
  EditorState& state_;
  std::mt19937 random_;

 public:
  std::map<int, long> toolUse;  // gestures per CurrentTool at the press
  long boxes = 0;               // message boxes answered
};

// A writable copy of the build's data folder for AppDir.
std::string CopyDataFolder(const QTemporaryDir& dir) {
  namespace fs = std::filesystem;
  const fs::path target = fs::path(dir.path().toStdString()) / "app";
  fs::copy(VELLIX_SOAK_DATA_DIR, target, fs::copy_options::recursive);
  return target.string() + "/";
}

}  // namespace

int main(int argc, char** argv) {
  const long gestures = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 20240611u;
  if (gestures <= 0) {
    std::fprintf(stderr, "usage: vellix_soak [gestures] [seed]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::Application app(argc, argv);
  app.setApplicationName("Vellix");

  QTemporaryDir dir;
  if (!dir.isValid()) {
    std::fprintf(stderr, "vellix_soak: no temporary folder\n");
    return 2;
  }
  platform::ScriptedMessages messages;
  MainWindow main;
  Dialogs dialogs(main);
  main.state().AppDir = CopyDataFolder(dir);
  main.state().Random.seed(seed);

  Soak soak(main, seed);
  platform::ScopedModalScript script(
      [&](QDialog& dialog) { AnswerDialog(dialogs, soak.random(), dialog); });

  main.show();
  platform::Guarded([&] { main.onActivate(); });
  std::printf("canvas %d x %d, %ld gestures, seed %u\n", main.state().CanvasWidth, main.state().CanvasHeight,
              gestures, seed);

  const auto start = std::chrono::steady_clock::now();
  long rssAtThousand = 0;
  for (long g = 1; g <= gestures; ++g) {
    soak.gesture();
    if (soak.below(50) == 0) soak.command();
    if (g % 1000 == 0 || g == gestures) {
      platform::ProcessMessages();
      soak.boxes += static_cast<long>(messages.shown().size());
      messages.clear();  // the scripted user's record of boxes is not the program's memory
      const Memory m = ReadMemory();
      if (g == 1000 || (rssAtThousand == 0 && g == gestures)) rssAtThousand = m.rssKb;
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::printf("%7ld gestures  %8.1f s  RSS %7ld kB  peak %7ld kB\n", g, s, m.rssKb, m.peakKb);
      std::fflush(stdout);
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const Memory end = ReadMemory();
  std::printf("gestures per tool:");
  for (const auto& [id, count] : soak.toolUse) std::printf(" %d:%ld", id, count);
  std::printf("\nmessage boxes answered %ld\n", soak.boxes);
  const long growth = end.rssKb - rssAtThousand;
  std::printf("gestures %ld  seconds %.1f  gestures/s %.0f\n", gestures, seconds, gestures / seconds);
  std::printf("RSS at 1000 %ld kB  at end %ld kB  growth %ld kB  peak %ld kB\n", rssAtThousand,
              end.rssKb, growth, end.peakKb);
  if (growth > kAllowedGrowthKb) {
    std::printf("FAIL: resident memory grew by more than %ld kB\n", kAllowedGrowthKb);
    return 1;
  }
  return 0;
}
