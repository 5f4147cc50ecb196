#include "shapes/fill_chooser_pages.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "editor/import_state.h"
#include "editor/tool_ids.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_finder.h"
#include "platform/ui/modal.h"

namespace vellix {
namespace {

constexpr int kTextureFill = 40;
constexpr int kLastFloodChooserFill = 31;  // the last pattern

// The last page may be short. An empty list has last index -1, which gives bounds 0 and -1, a page
// with no slots.
void ShowPage(ImportState& import, int first) {
  import.TextureFirstShown = first;
  import.TextureLastShown = std::min(first + kTexturesPerPage - 1, import.TextureLastIndex);
}

// The chart's rows end at these Y; a row holds eight fills.
constexpr int kChartRowEnds[] = {34, 68, 94, 127, 160};

// PickAt has already limited X to 33..224, so the columns are 33..97, 98..160 and 161..224.
int TextureColumn(int x) { return x < 98 ? 0 : (x <= 160 ? 1 : 2); }
int TextureRow(int y) { return y < 221 ? 0 : (y <= 284 ? 1 : 2); }

}  // namespace

void BuildTextureList(EditorState& state) {
  ImportState& import = ImportVariables(state);
  state.FoundFiles.clear();
  // The folder and its subfolders, no deeper and not through links, so that
  // a textures folder that leads to a whole disk costs no more than a look.
  FinderOptions options = MachineFinderOptions();
  options.maxDepth = 1;
  options.maxEntries = kMaxTextureEntries;
  FindFiles(state.FoundFiles, state.AppDir + "textures/", "*.*", options);
  platform::ProcessMessages();
  std::string lines, error;
  for (const std::string& path : state.FoundFiles) lines += path + "\n";
  files::WriteFileText(state.AppDir + "tex.tmp", lines, error);
  import.TextureList = state.FoundFiles;
  import.TextureLastIndex = static_cast<int>(import.TextureList.size()) - 1;
  FirstTexturePage(import);
}

void FirstTexturePage(ImportState& import) { ShowPage(import, 0); }

// With 25 textures the pages run 0..8, 9..17, then 16..24, since a full step would pass index 24.
// The next call returns to 0..8.
void NextTexturePage(ImportState& import) {
  const int last = import.TextureLastIndex;
  if (import.TextureLastShown + kTexturesPerPage <= last) {
    import.TextureFirstShown += kTexturesPerPage;
    import.TextureLastShown += kTexturesPerPage;
  } else if (import.TextureLastShown < last) {
    ShowPage(import, std::max(last - (kTexturesPerPage - 1), 0));
  } else {
    FirstTexturePage(import);
  }
}

// With 25 textures, going back from 16..24 gives 7..15, then 0..8, and from there 16..24 again.
// Nine or fewer stay on the first page.
void PreviousTexturePage(ImportState& import) {
  const int last = import.TextureLastIndex;
  if (import.TextureFirstShown - kTexturesPerPage >= 0) {
    import.TextureFirstShown -= kTexturesPerPage;
    import.TextureLastShown -= kTexturesPerPage;
  } else if (last > kTexturesPerPage - 1 && import.TextureFirstShown == 0) {
    ShowPage(import, last - (kTexturesPerPage - 1));
  } else {
    FirstTexturePage(import);
  }
}

// Slot 5 is column 2, row 1, so (163, 225). The slot is not checked and must be 0..8.
gdi::Point TextureSlotOrigin(int slot) {
  constexpr int kRowY[] = {163, 225, 288};
  return {39 + 62 * (slot % 3), kRowY[slot / 3]};
}

std::optional<ChooserPick> PickAt(int x, int y) {
  std::optional<ChooserPick> pick;
  // The first row end below which Y falls gives the row: (70, 40) is row 1, column 2, fill 10.
  // Gaps between squares count as part of a fill.
  for (int row = 0; row < 5 && y >= 0 && x >= 0; ++row) {
    if (y < kChartRowEnds[row]) {
      pick = ChooserPick{x / 32 + 8 * row, -1};
      break;
    }
  }
  if (x > 32 && x < 225 && y > 163) pick = ChooserPick{kTextureFill, TextureColumn(x) + 3 * TextureRow(y)};
  return pick;
}

std::optional<FillChoice> ChooseFillAt(EditorState& state, int x, int y) {
  ImportState& import = ImportVariables(state);
  std::optional<ChooserPick> pick = PickAt(x, y);
  // For the flood fill the chooser shows only the chart's first four rows;
  // the last pixel rows of its window lie below them and choose nothing.
  if (pick && state.CurrentTool == tool::kFloodFill && pick->fill > kLastFloodChooserFill) pick.reset();
  std::optional<FillChoice> choice;
  if (pick && pick->textureSlot < 0) {
    choice = FillChoice{pick->fill, {}};
  } else if (pick) {
    const int index = import.TextureFirstShown + pick->textureSlot;
    if (index <= import.TextureLastShown && index < static_cast<int>(import.TextureList.size()))
      choice = FillChoice{pick->fill, import.TextureList[static_cast<std::size_t>(index)]};
  }
  import.TextureList.clear();
  import.TextureLastIndex = -1;
  return choice;
}

}  // namespace vellix
