#include "platform/gdi/text_shaping.h"

#include <fribidi.h>
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace gdi {

namespace {

struct HbFontDone {
  void operator()(hb_font_t* f) const { hb_font_destroy(f); }
};
struct HbBufferDone {
  void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};

// One run of one embedding level, its keys already in visual order.
struct Run {
  FriBidiLevel level;
  std::u32string keys;
};

// The glyphs of text[start, start + length) shaped right to left, the rest
// of the text given as context so that letters join across the run's ends.
std::u32string ShapeRightToLeft(hb_font_t* font, const std::vector<std::uint32_t>& text,
                                std::size_t start, std::size_t length) {
  const std::unique_ptr<hb_buffer_t, HbBufferDone> buffer(hb_buffer_create());
  hb_buffer_add_utf32(buffer.get(), text.data(), static_cast<int>(text.size()),
                      static_cast<unsigned>(start), static_cast<int>(length));
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_RTL);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font, buffer.get(), nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
  std::u32string keys;
  for (unsigned i = 0; i < count; ++i) keys.push_back(kGlyphKey + info[i].codepoint);
  return keys;
}

// Rule L2 on whole runs: from the highest level down to the lowest odd one,
// every stretch of runs at that level or above is reversed.
void ToVisualOrder(std::vector<Run>& runs) {
  // Levels are small signed numbers; "no odd level" is one above any level.
  int highest = 0, lowestOdd = std::numeric_limits<int>::max();
  for (const Run& r : runs) {
    highest = std::max<int>(highest, r.level);
    if (r.level % 2) lowestOdd = std::min<int>(lowestOdd, r.level);
  }
  for (int level = highest; level >= lowestOdd; --level)
    for (auto it = runs.begin(); it != runs.end();) {
      if (it->level < level) {
        ++it;
        continue;
      }
      auto end = std::find_if(it, runs.end(), [&](const Run& r) { return r.level < level; });
      std::reverse(it, end);
      it = end;
    }
}

}  // namespace

bool HasRightToLeft(std::u32string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char32_t c) { return FRIBIDI_IS_RTL(fribidi_get_bidi_type(c)); });
}

std::u32string DisplayOrder(std::u32string text, FT_Face face, Paragraph paragraph) {
  if (!face || !HasRightToLeft(text)) return text;
  const std::vector<std::uint32_t> chars(text.begin(), text.end());
  const auto n = static_cast<FriBidiStrIndex>(chars.size());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> levels(chars.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType direction =
      paragraph == Paragraph::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction,
                                           levels.data()))
    return text;
  const std::unique_ptr<hb_font_t, HbFontDone> font(hb_ft_font_create_referenced(face));
  std::vector<Run> runs;
  for (std::size_t i = 0; i < chars.size();) {
    std::size_t end = i;
    while (end < chars.size() && levels[end] == levels[i]) ++end;
    Run run{levels[i], {}};
    if (levels[i] % 2)
      run.keys = ShapeRightToLeft(font.get(), chars, i, end - i);
    else
      run.keys.assign(text.begin() + static_cast<std::ptrdiff_t>(i),
                      text.begin() + static_cast<std::ptrdiff_t>(end));
    runs.push_back(std::move(run));
    i = end;
  }
  ToVisualOrder(runs);
  std::u32string keys;
  for (const Run& r : runs) keys += r.keys;
  return keys;
}

}  // namespace gdi
