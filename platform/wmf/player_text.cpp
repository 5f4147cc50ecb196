// Text records, drawn with the context's TextOut in the selected font.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/wmf/player_impl.h"

namespace wmf {

namespace {

constexpr unsigned kEtoOpaque = 0x0002, kEtoClipped = 0x0004, kEtoRtlReading = 0x0080;

// A logical length as device pixels, keeping its sign; a length that is
// not zero stays at least one pixel.
int ScaledLength(int length, double pixels) {
  if (length == 0) return 0;
  const int r = RoundCoordinate(std::abs(pixels));
  return (length < 0 ? -1 : 1) * std::max(1, r);
}

std::string_view Chars(const ParamReader& p, std::size_t word, std::size_t count) {
  const auto bytes = p.bytesFrom(word);
  return {reinterpret_cast<const char*>(bytes.data()), std::min(count, bytes.size())};
}

}  // namespace

void Player::prepareFont() {
  gdi::LogFont f = font_.font;
  f.height = ScaledLength(f.height, mapping_.lengthY(f.height));
  f.width = ScaledLength(f.width, mapping_.lengthX(f.width));
  // A mapping that mirrors one axis turns the text the other way.
  if ((mapping_.lengthX(1) < 0) != (mapping_.lengthY(1) < 0)) {
    f.escapement = -f.escapement;
    f.orientation = -f.orientation;
  }
  dc_.SelectFont(f);
}

bool Player::onTextOut(const ParamReader& p) {
  const std::size_t count = p.u16(0), words = (count + 1) / 2;
  if (!p.has(1 + words + 2)) return problem("A TextOut record holds fewer characters than it says.");
  prepareFont();
  const gdi::Point d = point(p.i16(2 + words), p.i16(1 + words));
  dc_.TextOut(d.x, d.y, Chars(p, 1, count));
  return true;
}

// The optional rectangle fills with the background colour (opaque) or
// clips the text (clipped); right-to-left reading applies to this text
// alone. The character spacing array is not used, the font's own advances
// place the characters.
bool Player::onExtTextOut(const ParamReader& p) {
  const std::size_t count = p.u16(2);
  const unsigned options = p.u16(3);
  const bool hasRect = (options & (kEtoOpaque | kEtoClipped)) != 0;
  const std::size_t textWord = hasRect ? 8 : 4;
  if (!p.has(textWord + (count + 1) / 2))
    return problem("An ExtTextOut record holds fewer characters than it says.");
  const gdi::Rect rect = hasRect ? deviceRect(p.i16(4), p.i16(5), p.i16(6), p.i16(7)) : gdi::Rect{};
  if (options & kEtoOpaque) dc_.FillRect(rect, gdi::Brush::Solid(dc_.bkColor()));
  const std::optional<gdi::Region> clip = clip_;
  if (options & kEtoClipped) {
    const gdi::Region r = gdi::Region::FromRect(rect);
    setClip(clip_ ? clip_->intersected(r) : r);
  }
  prepareFont();
  const gdi::Point d = point(p.i16(1), p.i16(0));
  const unsigned align = dc_.textAlign();
  if (options & kEtoRtlReading) dc_.SetTextAlign(align | gdi::kTaRtlReading);
  dc_.TextOut(d.x, d.y, Chars(p, textWord, count));
  dc_.SetTextAlign(align);
  if (options & kEtoClipped) setClip(clip);
  return true;
}

}  // namespace wmf
