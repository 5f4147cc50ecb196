/*
 * Builds the chart by running the fill panel's swatch painter once per fill on a small bitmap of
 * its own, then copying the middle of each into place. The painter takes its colours from the
 * editor state, so a guard object holds the sample colours there for the whole run and puts the
 * user's back on leaving, by an exception too.
 */
#include "shapes/fill_chooser_chart.h"

#include <exception>

#include "editor/editor_state.h"
#include "platform/gdi/dc.h"
#include "shapes/fill_swatch.h"

namespace vellix {
namespace {

constexpr int kSquare = 23;
constexpr gdi::Color kSampleFore = 0xFF0000;  // blue
constexpr gdi::Color kSampleBack = 0xFFFFFF;
constexpr gdi::Color kUnreadable = 0x808080;

// Puts the sample colours in force for the swatch painter, and the user's
// colours back afterwards.
class SampleColours {
 public:
  explicit SampleColours(EditorState& state)
      : state_(state), primary_(state.PrimaryColor), secondary_(state.SecondaryColor) {
    state.PrimaryColor = kSampleFore;
    state.SecondaryColor = kSampleBack;
  }
  ~SampleColours() {
    state_.PrimaryColor = primary_;
    state_.SecondaryColor = secondary_;
  }
  SampleColours(const SampleColours&) = delete;
  SampleColours& operator=(const SampleColours&) = delete;

 private:
  EditorState& state_;
  gdi::Color primary_, secondary_;
};

}  // namespace

gdi::Bitmap FillChartPicture(EditorState& state) {
  const SampleColours colours(state);
  gdi::Bitmap chart(kChartWidth, kChartHeight, gdi::kBlack);
  gdi::DeviceContext out(chart);
  // Fill 10, for example, is column 2, row 1, so its square starts at (70, 39).
  for (int fill = 0; fill < 40; ++fill) {
    gdi::Bitmap swatch(kSwatchBox.width() + 1, kSwatchBox.height() + 1, kSampleBack);
    try {
      gdi::DeviceContext dc(swatch);
      ShowFillSwatch(state, dc, fill);
    } catch (const std::exception&) {
      // A failed tile costs only its own square; the loop goes on.
      swatch.fill(kUnreadable);
    }
    // The inside of the swatch, clear of its outline.
    out.BitBlt(8 + 31 * (fill % 8), 8 + 31 * (fill / 8), kSquare, kSquare, swatch, 2, 2, gdi::Rop3::SrcCopy);
  }
  return chart;
}

}  // namespace vellix
