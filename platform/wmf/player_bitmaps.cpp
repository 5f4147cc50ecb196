// Records that paint bitmaps and patterns into rectangles.
#include <algorithm>
#include <cstdlib>

#include "platform/wmf/player_impl.h"

namespace wmf {

namespace {

constexpr int kDibPaletteColors = 1;

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

// The pixel count a DIB's header declares, before anything is decoded.
std::int64_t DeclaredPixels(std::span<const std::uint8_t> dib) {
  if (dib.size() < 12) return 0;
  if (U32(dib, 0) == 12) return std::int64_t{dib[4] | (dib[5] << 8)} * (dib[6] | (dib[7] << 8));
  const auto side = [&](std::size_t at) { return std::abs(std::int64_t{static_cast<std::int32_t>(U32(dib, at))}); };
  return side(4) * side(8);
}

// A destination from a logical corner and logical extents; a mapping that
// mirrors keeps the sign, so the blit mirrors too.
gdi::Rect SignedRect(const Mapping& m, int x, int y, int w, int h) {
  const gdi::Point a = m.toDevice(x, y), b = m.toDevice(x + w, y + h);
  return {a.x, a.y, b.x, b.y};
}

}  // namespace

std::optional<Dib> Player::decodeDib(std::span<const std::uint8_t> bytes) {
  const std::int64_t pixels = DeclaredPixels(bytes);
  if (pixels > options_.maxBitmapPixels - bitmapPixels_) {
    problem("The metafile's bitmaps are too large to draw.");
    return std::nullopt;
  }
  std::string error;
  auto dib = DecodePackedDib(bytes, options_.bitmapLimits, error);
  if (!dib) {
    problem(error);
    return std::nullopt;
  }
  bitmapPixels_ += pixels;
  return dib;
}

// Source rows of StretchDIBits and SetDIBitsToDevice count from the
// bitmap's last row when it is stored bottom-up.
void Player::drawDib(const Dib& dib, gdi::Rect dest, int sx, int sy, int sw, int sh, std::uint32_t rop,
                     bool fromBottom) {
  if (fromBottom && dib.bottomUp) sy = dib.bitmap.height() - sy - sh;
  dc_.StretchBlt(dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, dib.bitmap, sx, sy, sw, sh,
                 static_cast<gdi::Rop3>(rop));
}

bool Player::onPatBlt(const ParamReader& p) {
  const gdi::Rect r = SignedRect(mapping_, p.i16(5), p.i16(4), p.i16(3), p.i16(2)).normalized();
  dc_.PatBlt(r.left, r.top, r.width(), r.height(), static_cast<gdi::Rop3>(p.u32(0)));
  return true;
}

bool Player::onStretchDib(const ParamReader& p) {
  if (p.u16(2) == kDibPaletteColors) return problem("A bitmap with palette indices cannot be drawn.");
  const auto dib = decodeDib(p.bytesFrom(11));
  if (!dib) return false;
  drawDib(*dib, SignedRect(mapping_, p.i16(10), p.i16(9), p.i16(8), p.i16(7)), p.i16(6), p.i16(5), p.i16(4),
          p.i16(3), p.u32(0), true);
  return true;
}

// Without a bitmap (the record is just its fixed words and one reserved
// word) the operation uses only the pattern and the destination.
bool Player::onDibStretchBlt(const ParamReader& p) {
  if (p.words() == 11) {
    const gdi::Rect r = SignedRect(mapping_, p.i16(10), p.i16(9), p.i16(8), p.i16(7)).normalized();
    dc_.PatBlt(r.left, r.top, r.width(), r.height(), static_cast<gdi::Rop3>(p.u32(0)));
    return true;
  }
  const auto dib = decodeDib(p.bytesFrom(10));
  if (!dib) return false;
  drawDib(*dib, SignedRect(mapping_, p.i16(9), p.i16(8), p.i16(7), p.i16(6)), p.i16(5), p.i16(4), p.i16(3),
          p.i16(2), p.u32(0), false);
  return true;
}

bool Player::onDibBitBlt(const ParamReader& p) {
  if (p.words() == 9) {
    const gdi::Rect r = SignedRect(mapping_, p.i16(8), p.i16(7), p.i16(6), p.i16(5)).normalized();
    dc_.PatBlt(r.left, r.top, r.width(), r.height(), static_cast<gdi::Rop3>(p.u32(0)));
    return true;
  }
  const auto dib = decodeDib(p.bytesFrom(8));
  if (!dib) return false;
  const int w = p.i16(5), h = p.i16(4);
  drawDib(*dib, SignedRect(mapping_, p.i16(7), p.i16(6), w, h), p.i16(3), p.i16(2), w, h, p.u32(0), false);
  return true;
}

// SetDIBitsToDevice: the bitmap unscaled, in logical units.
bool Player::onSetDibToDev(const ParamReader& p) {
  if (p.u16(0) == kDibPaletteColors) return problem("A bitmap with palette indices cannot be drawn.");
  const auto dib = decodeDib(p.bytesFrom(9));
  if (!dib) return false;
  const int w = p.i16(6), h = p.i16(5);
  drawDib(*dib, SignedRect(mapping_, p.i16(8), p.i16(7), w, h), p.i16(4), p.i16(3), w, h,
          static_cast<std::uint32_t>(gdi::Rop3::SrcCopy), true);
  return true;
}

}  // namespace wmf
