#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellix {

struct EditorState;
struct LabelFilesState;

// The saved-label browser's pages: four slots, PageFirst..PageLast of the
// entries 0..LastFileIndex. Pages are not aligned on fours: with ten files
// Next shows 1-4, 5-8, then 7-10, then 1-4 again.

constexpr int kBrowserSlots = 4;

// PageFirst 0, PageLast the smaller of LastFileIndex and 3.
void FirstBrowserPage(LabelFilesState& files);
// "Next": four on; else the last four; from the last entry back to the first page.
void NextBrowserPage(LabelFilesState& files);
// "Previous": four back; else the last four (or the first page when there are
// no more than four).
void PreviousBrowserPage(LabelFilesState& files);
// "first - last of count", counting from 1: "7 - 10 of 10".
std::string BrowserPageText(const LabelFilesState& files);

// The size of a thumbnail, the label's proportions in at most 200 pixels.
struct ThumbSize {
  int width = 1;
  int height = 1;
  friend bool operator==(const ThumbSize&, const ThumbSize&) = default;
};

// The thumbnail of a design: for the template its file name carries
// (TemplateOfFile), 200 across and Round(200 / Width * Height) down when the
// label is at least as wide as high, else 200 down; nothing when the template
// is not in the catalogue or its size does not read as two positive numbers.
std::optional<ThumbSize> ThumbSizeFor(const std::vector<std::string>& catalogue,
                                      std::string_view fileName);
// The same among every template offered (offered_templates.h): the
// catalogue's, then the product database's.
std::optional<ThumbSize> OfferedThumbSize(EditorState& state, std::string_view fileName);

}  // namespace vellix
