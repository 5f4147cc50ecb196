// A rubber-band drag across a large canvas: 400 moves, each erasing the
// previous band and drawing the next; and the line, rectangle and ellipse
// previews dragged across a 3840 x 2160 canvas. The counters give the bytes pushed to
// the screen per move, beside what a repaint of the whole canvas would push:
// the surface's dirty rectangles, and what the canvas panel actually paints
// when it is on screen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <cstdint>

#include "application_main.h"
#include "app/canvas_panel.h"
#include "canvas/canvas_mouse.h"
#include "editor/editor_state.h"
#include "editor/tool_ids.h"
#include "platform/ui/application.h"

namespace {

using namespace vellix;

constexpr int kWidth = 3840;
constexpr int kHeight = 1400;
constexpr int kMoves = 400;
constexpr double kBytesPerPixel = 4;
constexpr double kWholeCanvasBytes = kBytesPerPixel * kWidth * kHeight;

void PrepareCanvas(EditorState& state) {
  state.CanvasWidth = kWidth + 2;
  state.CanvasHeight = kHeight + 2;
  state.Snapshot.reset(state.CanvasWidth, state.CanvasHeight);
  state.CanvasWindow.resizeClient(kWidth, kHeight);
  state.CurrentTool = tool::kScissors;
}

// The pointer's path: from near the top-left corner to near the bottom-right,
// so the band grows to almost the whole canvas.
gdi::Point PathPoint(int move) {
  return {20 + move * (kWidth - 60) / kMoves, 10 + move * (kHeight - 30) / kMoves};
}

// One drag; `afterMove` runs after each move (the event loop, for the panel).
template <class AfterMove>
void DragOnce(CanvasContext& c, AfterMove&& afterMove) {
  const gdi::Point start = PathPoint(0);
  CanvasPress(c, Qt::LeftButton, start.x, start.y);
  for (int m = 1; m <= kMoves; ++m) {
    const gdi::Point p = PathPoint(m);
    CanvasMove(c, p.x, p.y);
    afterMove();
  }
  // The band is erased by hand, not by a release: the release would mark
  // the selection and snapshot the canvas, which is no part of a move.
  CanvasMove(c, start.x, start.y);
  afterMove();
  c.canvas.ButtonDown = false;
}

// The dirty rectangles the canvas surface reports while the band moves.
void BM_RubberBandDragDirtyRects(benchmark::State& bench) {
  EditorState state;
  PrepareCanvas(state);
  const CanvasHooks hooks;
  CanvasContext c{state, hooks};
  double bytes = 0;
  state.CanvasWindow.onChanged = [&](const gdi::Rect& r) {
    bytes += kBytesPerPixel * r.width() * r.height();
  };
  for (auto _ : bench) DragOnce(c, [] {});
  state.CanvasWindow.onChanged = nullptr;
  const double moves = static_cast<double>(bench.iterations()) * (kMoves + 1);
  bench.counters["bytes_per_move"] = bytes / moves;
  bench.counters["whole_canvas_bytes"] = kWholeCanvasBytes;
  bench.counters["moves"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RubberBandDragDirtyRects)->Unit(benchmark::kMillisecond);

// Counts the pixels of every paint event the panel gets: the rectangles
// asked for, and the box around them (what a panel painting the event's
// rect() pushes).
class PaintCounter : public QObject {
 public:
  // Shows `panel` for a width x height canvas (and its border), lets its
  // first paint pass, and counts from then on, while the counter lives.
  PaintCounter(QWidget& panel, int width, int height) : panel_(panel) {
    panel.setGeometry(0, 0, width + 2, height + 2);
    panel.show();
    QCoreApplication::processEvents();
    panel.installEventFilter(this);
  }
  ~PaintCounter() override { panel_.removeEventFilter(this); }
  PaintCounter(const PaintCounter&) = delete;
  PaintCounter& operator=(const PaintCounter&) = delete;

  double regionBytes = 0;
  double boxBytes = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const auto* paint = static_cast<QPaintEvent*>(event);
      for (const QRect& r : paint->region()) regionBytes += kBytesPerPixel * r.width() * r.height();
      boxBytes += kBytesPerPixel * paint->rect().width() * paint->rect().height();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& panel_;
};

// The panel on screen, the event loop run after each move as the program
// runs it: what the panel's paint events cover.
void BM_RubberBandDragPanelPaint(benchmark::State& bench) {
  EditorState state;
  CanvasPanel panel(state.CanvasWindow);
  PrepareCanvas(state);
  PaintCounter counter(panel, kWidth, kHeight);
  const CanvasHooks hooks;
  CanvasContext c{state, hooks};
  for (auto _ : bench) DragOnce(c, [] { QCoreApplication::processEvents(); });
  const double moves = static_cast<double>(bench.iterations()) * (kMoves + 1);
  bench.counters["region_bytes_per_move"] = counter.regionBytes / moves;
  bench.counters["box_bytes_per_move"] = counter.boxBytes / moves;
  bench.counters["whole_canvas_bytes"] = kWholeCanvasBytes;
}
BENCHMARK(BM_RubberBandDragPanelPaint)->Unit(benchmark::kMillisecond);

// --- line, rectangle and ellipse previews beside the band ---

// The previews on a 3840 x 2160 canvas on screen, as the program runs them:
// a drag from the top-left corner to the bottom-right one, so the last
// figure spans the whole canvas, with the event loop (the panel's paint)
// after each move. The time per move is the figure to watch.
constexpr int kPreviewWidth = 3840;
constexpr int kPreviewHeight = 2160;
constexpr int kPreviewMoves = 200;

gdi::Point PreviewPoint(int move) {
  return {2 + move * (kPreviewWidth - 4) / kPreviewMoves, 2 + move * (kPreviewHeight - 4) / kPreviewMoves};
}

// The editor given a 3840 x 2160 canvas and the previewed tool chosen.
EditorState& PreparePreview(EditorState& state, int tool) {
  state.CanvasWidth = kPreviewWidth + 2;
  state.CanvasHeight = kPreviewHeight + 2;
  state.Snapshot.reset(state.CanvasWidth, state.CanvasHeight);
  state.CanvasWindow.resizeClient(kPreviewWidth, kPreviewHeight);
  state.CurrentTool = tool;
  return state;
}

// One move of the drag, then the event loop, which paints the panel.
void MoveTo(CanvasContext& c, gdi::Point p) {
  CanvasMove(c, p.x, p.y);
  QCoreApplication::processEvents();
}

const char* ToolName(std::int64_t tool) {
  return tool == tool::kPlainLine ? "line" : tool == tool::kRectangle ? "rectangle" : "ellipse";
}

// Seconds per move (shown as, for example, 1.5m for 1.5 ms).
benchmark::Counter TimePerMove(int movesPerIteration) {
  return benchmark::Counter(movesPerIteration,
                            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The line, rectangle and ellipse tools, one run of a preview benchmark each.
void ForEachPreviewTool(benchmark::internal::Benchmark* b) {
  b->ArgName("tool")->Arg(tool::kPlainLine)->Arg(tool::kRectangle)->Arg(tool::kEllipse);
  b->Unit(benchmark::kMillisecond);
}

// The canvas of a preview benchmark on screen, its paints counted, and the
// mouse handlers' context on it.
struct PreviewRig {
  explicit PreviewRig(std::int64_t tool)
      : panel(PreparePreview(state, static_cast<int>(tool)).CanvasWindow),
        counter(panel, kPreviewWidth, kPreviewHeight), c{state, hooks} {}
  EditorState state;
  CanvasPanel panel;
  PaintCounter counter;
  const CanvasHooks hooks;
  CanvasContext c;
};

void BM_ShapePreviewDrag(benchmark::State& bench) {
  PreviewRig rig(bench.range(0));
  CanvasContext& c = rig.c;
  for (auto _ : bench) {
    const gdi::Point start = PreviewPoint(0);
    CanvasPress(c, Qt::LeftButton, start.x, start.y);
    QCoreApplication::processEvents();
    for (int m = 1; m <= kPreviewMoves; ++m) MoveTo(c, PreviewPoint(m));
    // Back to the start erases the figure; no release, which would draw it.
    MoveTo(c, start);
    c.canvas.ButtonDown = false;
  }
  const double moves = static_cast<double>(bench.iterations()) * (kPreviewMoves + 1);
  bench.counters["time_per_move"] = TimePerMove(kPreviewMoves + 1);
  bench.counters["region_bytes_per_move"] = rig.counter.regionBytes / moves;
  bench.SetLabel(ToolName(bench.range(0)));
}
BENCHMARK(BM_ShapePreviewDrag)->Apply(ForEachPreviewTool);

// The worst moves: the figure already spans the whole canvas and the mouse
// moves a pixel at a time in the far corner, so every move erases a
// full-size outline and draws another.
void BM_FullSizePreviewMoves(benchmark::State& bench) {
  PreviewRig rig(bench.range(0));
  CanvasContext& c = rig.c;
  const gdi::Point start = PreviewPoint(0), corner = PreviewPoint(kPreviewMoves);
  CanvasPress(c, Qt::LeftButton, start.x, start.y);
  MoveTo(c, corner);
  constexpr int kMovesPerIteration = 20;
  for (auto _ : bench)
    for (int m = 0; m < kMovesPerIteration; ++m) MoveTo(c, {corner.x - m % 2, corner.y - m % 2});
  MoveTo(c, start);
  c.canvas.ButtonDown = false;
  bench.counters["time_per_move"] = TimePerMove(kMovesPerIteration);
  bench.SetLabel(ToolName(bench.range(0)));
}
BENCHMARK(BM_FullSizePreviewMoves)->Apply(ForEachPreviewTool);

}  // namespace

int main(int argc, char** argv) {
  return bench::ApplicationMain<platform::Application>(argc, argv, {.rejectUnknownArguments = true});
}
