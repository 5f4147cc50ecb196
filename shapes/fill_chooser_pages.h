#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/gdi/geometry.h"

namespace vellix {

struct EditorState;
struct ImportState;

// The fill chooser's texture page and click map, apart from its window.

// How many textures a page shows: three rows of three.
constexpr int kTexturesPerPage = 9;

// The most folder entries the texture list reads.
constexpr std::size_t kMaxTextureEntries = 10000;

// TextureList := every file in AppDir + "textures/" and in its subfolders
// one level down (any name; folders that are symbolic links are not
// entered; at most kMaxTextureEntries entries read), in the file finder's
// order; the list also goes to AppDir + "tex.tmp", one path a line, written
// whole or not at all (the chooser works from the list in memory, so a
// folder it may not write in changes nothing). Then the first page.
void BuildTextureList(EditorState& state);

// The paging bounds: the first page, the next (the last nine before
// wrapping back), the previous (wrapping to the last nine).
void FirstTexturePage(ImportState& import);
void NextTexturePage(ImportState& import);
void PreviousTexturePage(ImportState& import);

// The top-left corner of thumbnail slot 0..8.
gdi::Point TextureSlotOrigin(int slot);

// What a click at (x, y) on the chooser picks: a fill 0..39 of the chart, or
// the texture slot 0..8 of the page (fill 40); nothing outside both.
struct ChooserPick {
  int fill = 0;
  int textureSlot = -1;  // 0..8 for a texture
};
std::optional<ChooserPick> PickAt(int x, int y);

// A fill chosen in the chooser, with the texture's file for the texture
// fill.
struct FillChoice {
  int fill = 0;
  std::string textureFile;
};

// A click at (x, y): the fill there, and for a texture its file from the
// page shown; an empty slot, or a place that is neither chart nor
// thumbnail, chooses nothing. With the flood fill, whose chooser shows only
// the fills 0..31, nothing else can be chosen. The texture list is then
// freed.
std::optional<FillChoice> ChooseFillAt(EditorState& state, int x, int y);

}  // namespace vellix
