/*
 * Moves the browser's window of entries forward and back by changing PageFirst and PageLast in the
 * shared LabelFilesState, and works out thumbnail sizes. The paging functions rely on
 * LastFileIndex being set beforehand and fall back to FirstBrowserPage when no other page fits.
 * Both thumbnail lookups find a template by file name and end in ThumbSizeOf, which scales the
 * longer side to 200 pixels.
 */
#include "labels/browser_paging.h"

#include <algorithm>
#include <cmath>

#include "editor/editor_state.h"
#include "editor/label_file_names.h"
#include "editor/label_files_state.h"
#include "templates/number_text.h"
#include "templates/offered_templates.h"
#include "templates/product_loading.h"
#include "templates/template_catalogue.h"
#include "templates/template_field.h"

namespace vellix {
namespace {

constexpr int kThumbLength = 200;

// Rejects a missing, infinite, NaN, zero or negative length, so ScaledLength never divides by
// zero.
bool UsableLength(const std::optional<float>& v) { return v && std::isfinite(*v) && *v > 0; }

// Round(q * other) with q = 200 / size held as a 4-byte float, kept within
// 1 .. 200 pixels.
int ScaledLength(float size, float other) {
  const float q = static_cast<float>(kThumbLength) / size;
  const double scaled = std::nearbyint(static_cast<double>(q) * other);
  // A very thin label still gets one pixel: 10 by 0.01 gives q = 20 and 0.2, which rounds to 0 and
  // is raised to 1.
  return static_cast<int>(std::clamp(scaled, 1.0, static_cast<double>(kThumbLength)));
}

std::optional<ThumbSize> ThumbSizeOf(std::optional<float> width, std::optional<float> height) {
  if (!UsableLength(width) || !UsableLength(height)) return std::nullopt;
  // The longer side is passed as `size`, so the other comes out at 200 or less: 4 by 1.5 gives q =
  // 50 and 200 x 75.
  if (*width >= *height) return ThumbSize{kThumbLength, ScaledLength(*width, *height)};
  return ThumbSize{ScaledLength(*height, *width), kThumbLength};
}

}  // namespace

void FirstBrowserPage(LabelFilesState& files) {
  files.PageFirst = 0;
  // With LastFileIndex -1 this sets PageLast to -1, and BrowserPageText reads "1 - 0 of 0".
  files.PageLast = std::min(files.LastFileIndex, kBrowserSlots - 1);
}

void NextBrowserPage(LabelFilesState& files) {
  if (files.PageLast + kBrowserSlots <= files.LastFileIndex) {
    files.PageFirst += kBrowserSlots;
    files.PageLast += kBrowserSlots;
  } else if (files.PageLast < files.LastFileIndex) {
    files.PageLast = files.LastFileIndex;
    files.PageFirst = files.LastFileIndex - (kBrowserSlots - 1);
    if (files.PageFirst < 0) FirstBrowserPage(files);
  } else {
    FirstBrowserPage(files);
  }
}

void PreviousBrowserPage(LabelFilesState& files) {
  // With ten files, Previous from entries 6..9 gives 2..5; from there 2 - 4 is negative, so the
  // next step wraps to 6..9.
  if (files.PageFirst - kBrowserSlots >= 0) {
    files.PageFirst -= kBrowserSlots;
    files.PageLast -= kBrowserSlots;
  } else if (files.LastFileIndex > kBrowserSlots - 1) {
    files.PageLast = files.LastFileIndex;
    files.PageFirst = files.LastFileIndex - (kBrowserSlots - 1);
  } else {
    FirstBrowserPage(files);
  }
}

std::string BrowserPageText(const LabelFilesState& files) {
  return std::to_string(files.PageFirst + 1) + " - " + std::to_string(files.PageLast + 1) +
         " of " + std::to_string(files.LastFileIndex + 1);
}

std::optional<ThumbSize> ThumbSizeFor(const std::vector<std::string>& catalogue,
                                      std::string_view fileName) {
  const std::optional<std::size_t> index = TemplateOfFile(catalogue, fileName);
  if (!index) return std::nullopt;
  const std::string& line = catalogue[*index];
  const std::optional<float> width = ParseDecimal(TemplateField(line, 3));
  const std::optional<float> height = ParseDecimal(TemplateField(line, 4));
  return ThumbSizeOf(width, height);
}

std::optional<ThumbSize> OfferedThumbSize(EditorState& state, std::string_view fileName) {
  const std::optional<std::size_t> index = TemplateOfFileWithProducts(state, fileName);
  if (!index) return std::nullopt;
  // A product's own sheet size takes precedence; other templates have theirs read from the
  // catalogue line.
  if (const ProductTemplate* product = OfferedProduct(state, *index))
    return ThumbSizeOf(product->Sheet.Width, product->Sheet.Height);
  return ThumbSizeFor(state.TemplateCatalogue, fileName);
}

}  // namespace vellix
