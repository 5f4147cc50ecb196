#pragma once
#include <cstdint>

#include "platform/gdi/color.h"

namespace gdi {

// Binary raster operations (SetROP2), numbered as GDI numbers them.
enum class Rop2 : int {
  Black = 1, NotMergePen, MaskNotPen, NotCopyPen, MaskPenNot, Not, XorPen, NotMaskPen,
  MaskPen, NotXorPen, Nop, MergeNotPen, CopyPen, MergePenNot, MergePen, White
};

// A binary raster operation with a fixed pen colour, as an and / xor pair:
// the result is (d & a) ^ x for every destination d. Bit (2p + d) of
// (code - 1) is the result bit, so where the pen bit is 1 the result is
// bit 4 when d is 0 and bit 8 when d is 1 (and bits 1 and 2 where it is 0):
// x is the result for d = 0, a the bits where d = 1 changes it.
struct RopMasks {
  Color a = 0;
  Color x = 0;
  Color apply(Color d) const { return (d & a) ^ x; }
};

inline RopMasks Rop2Masks(Rop2 op, Color p) {
  const unsigned t = static_cast<unsigned>(op) - 1;
  auto all = [](unsigned bit) { return bit ? Color{0xFFFFFF} : Color{0}; };
  const Color on0 = all(t & 4), on1 = all(t & 8), off0 = all(t & 1), off1 = all(t & 2);
  const Color x = (p & on0) | (~p & off0);
  const Color a = (p & (on0 ^ on1)) | (~p & (off0 ^ off1));
  return {a & 0xFFFFFF, x & 0xFFFFFF};
}

// Result of a binary raster operation on pen colour p and destination d.
inline Color ApplyRop2(Rop2 op, Color p, Color d) { return Rop2Masks(op, p).apply(d); }

// Ternary raster operations for blits, with GDI's codes.
enum class Rop3 : std::uint32_t {
  SrcCopy = 0x00CC0020,
  SrcPaint = 0x00EE0086,
  SrcAnd = 0x008800C6,
  SrcInvert = 0x00660046,
  SrcErase = 0x00440328,
  NotSrcCopy = 0x00330008,
  NotSrcErase = 0x001100A6,
  MergeCopy = 0x00C000CA,
  MergePaint = 0x00BB0226,
  PatCopy = 0x00F00021,
  PatPaint = 0x00FB0A09,
  PatInvert = 0x005A0049,
  DstInvert = 0x00550009,
  Blackness = 0x00000042,
  Whiteness = 0x00FF0062,
};

// Result of a ternary raster operation on pattern p, source s and destination d:
// bit (4p + 2s + d) of the operation's index byte is the result bit.
inline Color ApplyRop3(Rop3 op, Color p, Color s, Color d) {
  switch (op) {
    case Rop3::SrcCopy: return s;
    case Rop3::SrcAnd: return s & d;
    case Rop3::SrcPaint: return s | d;
    case Rop3::SrcInvert: return s ^ d;
    case Rop3::PatCopy: return p;
    default: break;
  }
  const unsigned t = (static_cast<std::uint32_t>(op) >> 16) & 0xFF;
  Color r = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if (!(t & (1u << i))) continue;
    const Color mp = (i & 4) ? p : ~p, ms = (i & 2) ? s : ~s, md = (i & 1) ? d : ~d;
    r |= mp & ms & md;
  }
  return r & 0xFFFFFF;
}

}  // namespace gdi
