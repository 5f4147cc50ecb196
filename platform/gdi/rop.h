#pragma once
#include <cstdint>

#include "platform/gdi/color.h"

namespace gdi {

// Binary raster operations (SetROP2), numbered as GDI numbers them.
enum class Rop2 : int {
  Black = 1, NotMergePen, MaskNotPen, NotCopyPen, MaskPenNot, Not, XorPen, NotMaskPen,
  MaskPen, NotXorPen, Nop, MergeNotPen, CopyPen, MergePenNot, MergePen, White
};

// Result of a binary raster operation on pen colour p and destination d.
// Bit (2p + d) of (code - 1) is the result bit, applied to all 24 bits at once.
inline Color ApplyRop2(Rop2 op, Color p, Color d) {
  switch (op) {
    case Rop2::CopyPen: return p;
    case Rop2::XorPen: return p ^ d;
    case Rop2::Not: return ~d & 0xFFFFFF;
    default: break;
  }
  const unsigned t = static_cast<unsigned>(op) - 1;
  Color r = 0;
  if (t & 1) r |= ~p & ~d;
  if (t & 2) r |= ~p & d;
  if (t & 4) r |= p & ~d;
  if (t & 8) r |= p & d;
  return r & 0xFFFFFF;
}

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
