/*
 * Turns a text script of drawing operations into finished bitmaps, one line at a time. ReplayCases
 * wraps each line in a Tokens reader, whose first word either opens a case, closes it or goes to
 * Operation, which draws on the current Replay. Pens, brushes, modes, clip and source bitmap set
 * by one operation stay in that Replay for the later ones, so the order of lines matters, and the
 * next case starts from a new Replay. Parsing helpers report bad input by throwing BadLine, which
 * ReplayCases turns into an error text with the line number.
 */
#include "tools/gdireplay/case_replay.h"

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/gdi/dc.h"

namespace gdireplay {

namespace {

// Derives from runtime_error, not logic_error, so the handlers around std::stoi and std::stoul,
// which catch logic_error, don't swallow it.
struct BadLine : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Tokens {
 public:
  // Everything from the first '#' is dropped as a comment. Without one, find returns npos and
  // substr keeps the whole line.
  explicit Tokens(const std::string& line) : in_(line.substr(0, line.find('#'))) {}
  std::optional<std::string> next() {
    std::string t;
    if (in_ >> t) return t;
    return std::nullopt;
  }
  std::string word() {
    auto t = next();
    if (!t) throw BadLine("missing word");
    return *t;
  }
  int number() {
    const std::string t = word();
    try {
      // stoi stops at the first character it can't use, so "12px" would yield 12. Comparing the
      // used length (2) with the token length (4) rejects it.
      std::size_t used = 0;
      const int v = std::stoi(t, &used);
      if (used != t.size()) throw BadLine("bad number " + t);
      return v;
    } catch (const std::logic_error&) {
      // Reached for both invalid_argument (no digits) and out_of_range (too large for int).
      throw BadLine("bad number " + t);
    }
  }
  gdi::Color color() {
    std::string t = word();
    // The '$' prefix is optional: "$FF" and "FF" give the same value. A '#' prefix can't work
    // here, since Tokens cuts the line there.
    if (!t.empty() && t[0] == '$') t.erase(0, 1);
    try {
      return static_cast<gdi::Color>(std::stoul(t, nullptr, 16));
    } catch (const std::logic_error&) {
      throw BadLine("bad colour " + t);
    }
  }

 private:
  std::istringstream in_;
};

// Finds a keyword in one of the tables below; `what` only names the kind of keyword in the error
// message.
template <class T>
T Lookup(const std::map<std::string, T>& table, const std::string& key, const char* what) {
  auto it = table.find(key);
  if (it == table.end()) throw BadLine(std::string("unknown ") + what + " " + key);
  return it->second;
}

const std::map<std::string, gdi::HatchStyle> kHatches = {
    {"horizontal", gdi::HatchStyle::Horizontal}, {"vertical", gdi::HatchStyle::Vertical},
    {"cross", gdi::HatchStyle::Cross},           {"bdiagonal", gdi::HatchStyle::BDiagonal},
    {"fdiagonal", gdi::HatchStyle::FDiagonal},   {"diagcross", gdi::HatchStyle::DiagCross}};

const std::map<std::string, gdi::Rop3> kRops = {
    {"srccopy", gdi::Rop3::SrcCopy},     {"srcand", gdi::Rop3::SrcAnd},
    {"srcpaint", gdi::Rop3::SrcPaint},   {"srcinvert", gdi::Rop3::SrcInvert},
    {"patcopy", gdi::Rop3::PatCopy},     {"whiteness", gdi::Rop3::Whiteness},
    {"blackness", gdi::Rop3::Blackness}, {"dstinvert", gdi::Rop3::DstInvert}};

const std::map<std::string, gdi::PenStyle> kPenStyles = {{"solid", gdi::PenStyle::Solid},
                                                         {"dash", gdi::PenStyle::Dash},
                                                         {"dot", gdi::PenStyle::Dot},
                                                         {"null", gdi::PenStyle::Null}};

// The source bitmap formulas of the case format, so cases need no input files.
gdi::Color SourcePixel(const std::string& kind, int x, int y, int w, int h) {
  if (kind == "grad") {
    // Scales so the first column gets 0 and the last exactly 255: with w = 5, x = 2 gives 2 * 255
    // / 4 = 127. A width or height of 1 would divide by zero, hence the 0.
    const int r = w > 1 ? x * 255 / (w - 1) : 0;
    const int g = h > 1 ? y * 255 / (h - 1) : 0;
    return gdi::Rgb(r, g, ((x + y) & 1) ? 255 : 0);
  }
  if (kind == "checker") return ((x + y) & 1) ? gdi::kBlack : gdi::kWhite;
  if (kind == "stripes") return (x & 1) ? 0xFF0000 : gdi::kWhite;
  // One black pixel in each 3 by 3 cell, at its centre: (1,1), (4,1), (1,4) and so on.
  if (kind == "dots") return (x % 3 == 1 && y % 3 == 1) ? gdi::kBlack : gdi::kWhite;
  throw BadLine("unknown source " + kind);
}

std::vector<gdi::Point> ReadPoints(Tokens& t) {
  const int n = t.number();
  // Checked before the vector is allocated, because a negative count would convert to a huge
  // unsigned size.
  if (n < 0 || n > 4096) throw BadLine("bad point count");
  std::vector<gdi::Point> pts(n);
  for (auto& p : pts) {
    p.x = t.number();
    p.y = t.number();
  }
  return pts;
}

// One case being replayed: its canvas, context and source bitmap.
struct Replay {
  std::string name;
  gdi::Bitmap canvas;
  std::unique_ptr<gdi::DeviceContext> dc;
  gdi::Bitmap source;
};

void Brush(Replay& r, Tokens& t) {
  const std::string kind = t.word();
  if (kind == "hollow") {
    r.dc->SelectBrush(gdi::Brush::Hollow());
  } else if (kind == "solid") {
    r.dc->SelectBrush(gdi::Brush::Solid(t.color()));
  } else if (kind == "hatch") {
    const auto h = Lookup(kHatches, t.word(), "hatch");
    r.dc->SelectBrush(gdi::Brush::Hatch(h, t.color()));
  } else if (kind == "pattern") {
    // Two declarators in one declaration are evaluated left to right, so the foreground is read
    // first. As two arguments of one call, the order would be unspecified. Operation reads its
    // coordinates the same way.
    const gdi::Color fg = t.color(), bg = t.color();
    gdi::Bitmap tile(8, 8);
    for (int y = 0; y < 8; ++y) {
      const unsigned bits = static_cast<unsigned>(std::stoul(t.word(), nullptr, 16));
      // The highest of the eight bits is the leftmost pixel: a row word of 81 sets x = 0 and x = 7
      // to the foreground and the six between to the background.
      for (int x = 0; x < 8; ++x) tile.set(x, y, (bits & (0x80u >> x)) ? fg : bg);
    }
    r.dc->SelectBrush(gdi::Brush::Pattern(std::move(tile)));
  } else {
    throw BadLine("unknown brush " + kind);
  }
}

// Runs one operation inside an open case. Operands are consumed from `t` in the order they stand
// on the line, so reordering the reads changes the file format.
void Operation(Replay& r, const std::string& op, Tokens& t) {
  gdi::DeviceContext& dc = *r.dc;
  if (op == "fill") {
    // Like checker below, this writes to the bitmap directly, not through the context, so the
    // selected clip region and brush have no effect on it.
    r.canvas.fill(t.color());
  } else if (op == "checker") {
    const gdi::Color a = t.color(), b = t.color();
    const int n = t.number();
    if (n <= 0) throw BadLine("bad checker size");
    for (int y = 0; y < r.canvas.height(); ++y)
      for (int x = 0; x < r.canvas.width(); ++x)
        r.canvas.set(x, y, ((x / n + y / n) & 1) ? b : a);
  } else if (op == "pen") {
    const auto style = Lookup(kPenStyles, t.word(), "pen");
    const int w = t.number();
    dc.SelectPen({style, w, t.color()});
  } else if (op == "brush") {
    Brush(r, t);
  } else if (op == "rop2") {
    const std::string m = t.word();
    // A word other than "xor" and "not" selects CopyPen. The mode, polygon fill and stretch
    // keywords have similar defaults instead of raising BadLine.
    dc.SetROP2(m == "xor" ? gdi::Rop2::XorPen : m == "not" ? gdi::Rop2::Not : gdi::Rop2::CopyPen);
  } else if (op == "bkmode") {
    dc.SetBkMode(t.word() == "transparent" ? gdi::BkMode::Transparent : gdi::BkMode::Opaque);
  } else if (op == "bkcolor") {
    dc.SetBkColor(t.color());
  } else if (op == "polyfillmode") {
    dc.SetPolyFillMode(t.word() == "winding" ? gdi::PolyFillMode::Winding
                                              : gdi::PolyFillMode::Alternate);
  } else if (op == "moveto") {
    const int x = t.number(), y = t.number();
    dc.MoveTo(x, y);
  } else if (op == "lineto") {
    const int x = t.number(), y = t.number();
    dc.LineTo(x, y);
  } else if (op == "rectangle" || op == "ellipse" || op == "cliprect" || op == "clipellipse") {
    // These four share the operand layout left, top, right, bottom, so it is read once before
    // choosing. patblt, by contrast, takes a width and height.
    const int l = t.number(), tp = t.number(), rt = t.number(), b = t.number();
    if (op == "rectangle") dc.Rectangle(l, tp, rt, b);
    if (op == "ellipse") dc.Ellipse(l, tp, rt, b);
    if (op == "cliprect") {
      const auto rgn = gdi::Region::FromRect(l, tp, rt, b);
      dc.SelectClipRgn(&rgn);
    }
    if (op == "clipellipse") {
      const auto rgn = gdi::Region::Ellipse(l, tp, rt, b);
      dc.SelectClipRgn(&rgn);
    }
  } else if (op == "roundrect" || op == "cliproundrect") {
    const int l = t.number(), tp = t.number(), rt = t.number(), b = t.number();
    const int cw = t.number(), ch = t.number();
    if (op == "roundrect") {
      dc.RoundRect(l, tp, rt, b, cw, ch);
    } else {
      const auto rgn = gdi::Region::RoundRect(l, tp, rt, b, cw, ch);
      dc.SelectClipRgn(&rgn);
    }
  } else if (op == "polygon") {
    dc.Polygon(ReadPoints(t));
  } else if (op == "clippolygon") {
    const auto rgn = gdi::Region::Polygon(ReadPoints(t), gdi::PolyFillMode::Alternate);
    dc.SelectClipRgn(&rgn);
  } else if (op == "clipnone") {
    dc.SelectClipRgn(nullptr);
  } else if (op == "patblt") {
    const int l = t.number(), tp = t.number(), w = t.number(), h = t.number();
    dc.PatBlt(l, tp, w, h, Lookup(kRops, t.word(), "rop"));
  } else if (op == "floodfill") {
    const int x = t.number(), y = t.number();
    dc.ExtFloodFill(x, y, t.color(), gdi::FloodFillType::Surface);
  } else if (op == "setpixel") {
    const int x = t.number(), y = t.number();
    dc.SetPixel(x, y, t.color());
  } else if (op == "source") {
    const int w = t.number(), h = t.number();
    // Limits the allocation and keeps the divisions in SourcePixel within small ranges.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) throw BadLine("bad source size");
    const std::string kind = t.word();
    r.source.reset(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) r.source.set(x, y, SourcePixel(kind, x, y, w, h));
  } else if (op == "bitblt") {
    const int dx = t.number(), dy = t.number(), w = t.number(), h = t.number();
    const int sx = t.number(), sy = t.number();
    dc.BitBlt(dx, dy, w, h, r.source, sx, sy, Lookup(kRops, t.word(), "rop"));
  } else if (op == "stretch") {
    const int dx = t.number(), dy = t.number(), w = t.number(), h = t.number();
    const std::string mode = t.word();
    dc.SetStretchBltMode(mode == "coloroncolor"   ? gdi::StretchMode::ColorOnColor
                         : mode == "whiteonblack" ? gdi::StretchMode::WhiteOnBlack
                                                  : gdi::StretchMode::BlackOnWhite);
    // Scales the whole source into the target rectangle, so the line gives no source offset or
    // raster operation, unlike bitblt.
    dc.StretchBlt(dx, dy, w, h, r.source, 0, 0, r.source.width(), r.source.height(),
                  gdi::Rop3::SrcCopy);
  } else {
    throw BadLine("unknown operation " + op);
  }
}

}  // namespace

bool ReplayCases(std::istream& in, const CaseSink& onCase, std::string& error) {
  // Holds a value exactly between a case line and its end line, which is how nesting, stray
  // operations and a missing end are detected.
  std::optional<Replay> current;
  std::string line;
  int lineNo = 0;
  try {
    while (std::getline(in, line)) {
      ++lineNo;
      Tokens t(line);
      const auto op = t.next();
      // Blank and comment lines have no first word, but were already counted, so reported numbers
      // match the file.
      if (!op) continue;
      if (*op == "case") {
        if (current) throw BadLine("case inside case " + current->name);
        current.emplace();
        current->name = t.word();
        const int w = t.number(), h = t.number();
        if (w <= 0 || h <= 0 || w > 16384 || h > 16384) throw BadLine("bad canvas size");
        current->canvas.reset(w, h, gdi::kWhite);
        // Created after the canvas has its final size, since the context is constructed from it.
        current->dc = std::make_unique<gdi::DeviceContext>(current->canvas);
      } else if (!current) {
        throw BadLine("operation outside a case: " + *op);
      } else if (*op == "end") {
        // The picture is passed by reference and destroyed by the reset that follows, so the
        // callback must use or copy it before returning.
        onCase(current->name, current->canvas);
        current.reset();
      } else {
        Operation(*current, *op, t);
      }
    }
  } catch (const BadLine& e) {
    // Cases finished before the bad line have already been delivered and aren't withdrawn.
    error = "line " + std::to_string(lineNo) + ": " + e.what();
    return false;
  }
  // Input that runs out inside a case is an error too, and the unfinished picture is never
  // delivered.
  if (current) {
    error = "case " + current->name + " has no end";
    return false;
  }
  return true;
}

}  // namespace gdireplay
