// The playback loop, the record table and the records that set up state:
// save and restore, the window and viewport, modes and colours.
#include <algorithm>
#include <array>

#include "platform/wmf/player_impl.h"
#include "platform/wmf/record_types.h"

namespace wmf {

namespace {

// One row of the dispatch table. run() checks minWords before it calls the handler, so a handler
// can read that many words without a check of its own.
struct RecordHandler {
  std::uint16_t function;
  std::size_t minWords;  // parameter words the record needs at least
  Player::Handler handler;
};

// Sorted by function number.
constexpr auto kHandlers = std::to_array<RecordHandler>({
    {kSaveDc, 0, &Player::onSaveDc},
    {kRealizePalette, 0, &Player::onIgnored},
    {kSetPalEntries, 0, &Player::onIgnored},
    {kCreatePalette, 0, &Player::onCreatePalette},
    {kSetBkMode, 1, &Player::onSetBkMode},
    {kSetMapMode, 1, &Player::onSetMapMode},
    {kSetRop2, 1, &Player::onSetRop2},
    {kSetRelAbs, 0, &Player::onIgnored},
    {kSetPolyFillMode, 1, &Player::onSetPolyFillMode},
    {kSetStretchBltMode, 1, &Player::onSetStretchBltMode},
    {kSetTextCharExtra, 0, &Player::onIgnored},
    {kRestoreDc, 1, &Player::onRestoreDc},
    {kInvertRegion, 1, &Player::onInvertRegion},
    {kPaintRegion, 1, &Player::onPaintRegion},
    {kSelectClipRegion, 1, &Player::onSelectClipRegion},
    {kSelectObject, 1, &Player::onSelectObject},
    {kSetTextAlign, 1, &Player::onSetTextAlign},
    {kResizePalette, 0, &Player::onIgnored},
    {kDibCreatePatternBrush, 2, &Player::onDibCreatePatternBrush},
    {kSetLayout, 0, &Player::onIgnored},
    {kDeleteObject, 1, &Player::onDeleteObject},
    {kCreatePatternBrush, 0, &Player::onCreatePatternBrush},
    {kSetBkColor, 2, &Player::onSetBkColor},
    {kSetTextColor, 2, &Player::onSetTextColor},
    {kSetTextJustification, 0, &Player::onIgnored},
    {kSetWindowOrg, 2, &Player::onSetWindowOrg},
    {kSetWindowExt, 2, &Player::onSetWindowExt},
    {kSetViewportOrg, 2, &Player::onSetViewportOrg},
    {kSetViewportExt, 2, &Player::onSetViewportExt},
    {kOffsetWindowOrg, 2, &Player::onOffsetWindowOrg},
    {kOffsetViewportOrg, 2, &Player::onOffsetViewportOrg},
    {kLineTo, 2, &Player::onLineTo},
    {kMoveTo, 2, &Player::onMoveTo},
    {kOffsetClipRgn, 2, &Player::onOffsetClipRgn},
    {kFillRegion, 2, &Player::onFillRegion},
    {kSetMapperFlags, 0, &Player::onIgnored},
    {kSelectPalette, 1, &Player::onSelectPalette},
    {kCreatePenIndirect, 5, &Player::onCreatePen},
    {kCreateFontIndirect, 9, &Player::onCreateFont},
    {kCreateBrushIndirect, 4, &Player::onCreateBrush},
    {kPolygon, 1, &Player::onPolygon},
    {kPolyline, 1, &Player::onPolyline},
    {kScaleWindowExt, 4, &Player::onScaleWindowExt},
    {kScaleViewportExt, 4, &Player::onScaleViewportExt},
    {kExcludeClipRect, 4, &Player::onExcludeClipRect},
    {kIntersectClipRect, 4, &Player::onIntersectClipRect},
    {kEllipse, 4, &Player::onEllipse},
    {kFloodFill, 4, &Player::onFloodFill},
    {kRectangle, 4, &Player::onRectangle},
    {kSetPixel, 4, &Player::onSetPixel},
    {kAnimatePalette, 0, &Player::onIgnored},
    {kTextOut, 1, &Player::onTextOut},
    {kPolyPolygon, 1, &Player::onPolyPolygon},
    {kExtFloodFill, 5, &Player::onExtFloodFill},
    {kRoundRect, 6, &Player::onRoundRect},
    {kPatBlt, 6, &Player::onPatBlt},
    {kEscape, 0, &Player::onIgnored},
    {kCreateRegion, 11, &Player::onCreateRegion},
    {kArc, 8, &Player::onArc},
    {kPie, 8, &Player::onPie},
    {kChord, 8, &Player::onChord},
    {kDibBitBlt, 8, &Player::onDibBitBlt},
    {kExtTextOut, 4, &Player::onExtTextOut},
    {kDibStretchBlt, 10, &Player::onDibStretchBlt},
    {kSetDibToDev, 9, &Player::onSetDibToDev},
    {kStretchDib, 11, &Player::onStretchDib},
});

// HandlerOf searches by halves and needs this order; a row in the wrong place fails to compile.
// Two rows with the same number would pass, but only the first would ever be found.
static_assert(std::is_sorted(kHandlers.begin(), kHandlers.end(),
                             [](const RecordHandler& a, const RecordHandler& b) { return a.function < b.function; }));

// The search gives the first row whose number is not less than `function`, which may be a
// different record, hence the comparison afterwards. Null means the table has no such record.
const RecordHandler* HandlerOf(std::uint16_t function) {
  const auto it = std::lower_bound(kHandlers.begin(), kHandlers.end(), function,
                                   [](const RecordHandler& h, std::uint16_t f) { return h.function < f; });
  return it != kHandlers.end() && it->function == function ? &*it : nullptr;
}

// Fills the four digits from the right: for 0x0F1E, i = 0 writes E at index 5 and i = 3 writes 0
// at index 2.
std::string Hex(std::uint16_t v) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string s = "0x0000";
  for (int i = 0; i < 4; ++i) s[5 - i] = kDigits[(v >> (4 * i)) & 0xF];
  return s;
}

// SaveDC deeper than this is refused; real metafiles nest a few levels.
constexpr std::size_t kMaxSavedStates = 1024;

}  // namespace

// Reads the context but does not change it yet. The clip region, pen and font are taken here,
// before any record can replace them. Without a placeable header, or with zero units in it,
// picture units count as 96 per inch, which matters only to the fixed map modes.
Player::Player(const Metafile& mf, gdi::DeviceContext& dc, const gdi::Rect& dest, const PlayOptions& options)
    : mf_(mf),
      dc_(dc),
      options_(options),
      mapping_(mf.frame, dest, mf.placeable && mf.placeable->unitsPerInch > 0 ? mf.placeable->unitsPerInch : 96),
      objects_(static_cast<std::size_t>(mf.objectCount)),
      outerClip_(dc.clipRegion()),
      callerPen_(dc.pen()),
      callerFont_(dc.font()) {}

PlayResult Player::run() {
  // Must come before restore(initial), which overwrites the context's state.
  const SavedState callerState = capture();
  SavedState initial;  // GDI's defaults
  // restore() replaces mapping_ as a whole, so the mapping built from the frame and destination
  // has to be carried over; a default one would lose the scale. The remaining defaults are those
  // SavedState starts with.
  initial.mapping = mapping_;
  initial.brush = gdi::Brush::Solid(gdi::kWhite);
  restore(initial);
  for (const Record& r : mf_.records) {
    // The end record stops playback and is counted neither as played nor as skipped.
    if (r.function == kEof) break;
    const RecordHandler* h = HandlerOf(r.function);
    const ParamReader p(mf_.params(r));
    if (!h) {
      // Records this player does not draw (old device-dependent bitmaps and
      // the like) are passed over.
      ++result_.skipped;
      continue;
    }
    // A record that is too short never reaches its handler. Neither that nor a handler returning
    // false ends playback; the loop goes on with the next record.
    const bool ok = p.has(h->minWords) ? (this->*(h->handler))(p)
                                       : problem("A record " + Hex(r.function) + " is too short.");
    // The conditional picks one of the two counters itself, not a copy, and the increment applies
    // to that one.
    ++(ok ? result_.played : result_.skipped);
  }
  restore(callerState);
  // SavedState carries the player's logical pen and font, not the ones selected in the context, so
  // restore() does not bring these two back.
  dc_.SelectPen(callerPen_);
  dc_.SelectFont(callerFont_);
  return result_;
}

// Keeps only the first message and always returns false, so a handler can report and fail in one
// return statement.
bool Player::problem(std::string message) {
  if (result_.firstProblem.empty()) result_.firstProblem = std::move(message);
  return false;
}

// The values are matched to SavedState by position, so their order counts. State added here has to
// be put back in restore() as well, or it would leak out of a SaveDC and RestoreDC pair and into
// the caller's context.
SavedState Player::capture() const {
  return {mapping_,      pen_,            font_,      dc_.brush(),         dc_.bkMode(),
          dc_.bkColor(), dc_.textColor(), dc_.rop2(), dc_.polyFillMode(),  dc_.textAlign(),
          dc_.stretchBltMode(), clip_,    dc_.currentPosition()};
}

// Serves three cases: the defaults before the first record, a RestoreDC record, and the caller's
// state at the end.
void Player::restore(const SavedState& s) {
  mapping_ = s.mapping;
  pen_ = s.pen;
  font_ = s.font;
  dc_.SelectBrush(s.brush);
  dc_.SetBkMode(s.bkMode);
  dc_.SetBkColor(s.bkColor);
  dc_.SetTextColor(s.textColor);
  dc_.SetROP2(s.rop2);
  dc_.SetPolyFillMode(s.polyFillMode);
  dc_.SetTextAlign(s.textAlign);
  dc_.SetStretchBltMode(s.stretchMode);
  setClip(s.clip);
  // The position was read from the context and goes back to it directly, without passing through
  // the mapping that was just restored.
  dc_.MoveTo(s.position.x, s.position.y);
}

// Returning true makes run() count these records as played, with no problem reported.
bool Player::onIgnored(const ParamReader&) { return true; }

bool Player::onSaveDc(const ParamReader&) {
  // A SaveDC record can be as short as 6 bytes yet stores a whole drawing state, so the limit
  // keeps a small file from using up memory.
  if (saved_.size() >= kMaxSavedStates) return problem("The metafile saves its drawing state too often.");
  saved_.push_back(capture());
  return true;
}

// A negative level counts back from the latest SaveDC, a positive one is
// the level of a SaveDC counted from the first.
bool Player::onRestoreDc(const ParamReader& p) {
  const int level = p.i16(0);
  const long long depth = static_cast<long long>(saved_.size());
  // `keep` is both the index of the state to restore and the number left afterwards. With three
  // saved, level -1 gives 2, the latest; level 1 gives 0, the first, and empties the stack; levels
  // 4 and -4 give 3 and -1 and are refused.
  const long long keep = level < 0 ? depth + level : level - 1;
  if (level == 0 || keep < 0 || keep >= depth) return problem("A RestoreDC record names no saved state.");
  // Restore first: the resize destroys this entry along with the later ones.
  restore(saved_[keep]);
  saved_.resize(keep);
  return true;
}

bool Player::onSetMapMode(const ParamReader& p) {
  const int mode = p.u16(0);
  // MapMode numbers its values 1 to 8 as the record does, so the cast is valid after this check. A
  // refused record leaves the earlier mode in force.
  if (mode < 1 || mode > 8) return problem("A SetMapMode record has an unknown mode.");
  mapping_.mode = static_cast<MapMode>(mode);
  return true;
}

bool Player::onSetWindowOrg(const ParamReader& p) {
  // Word 0 is y and word 1 is x, the reverse of the order in the Point. The other origin and
  // extent records are laid out the same way.
  mapping_.windowOrg = {p.i16(1), p.i16(0)};
  return true;
}

bool Player::onSetWindowExt(const ParamReader& p) {
  // Mapping divides by the window extent and treats zero as a factor of 0, which would collapse
  // that axis to a single coordinate in the modes that use extents. The earlier extent stays in
  // force.
  if (p.i16(0) == 0 || p.i16(1) == 0) return problem("A SetWindowExt record has a zero extent.");
  mapping_.windowExt = {p.i16(1), p.i16(0)};
  return true;
}

bool Player::onSetViewportOrg(const ParamReader& p) {
  mapping_.viewportOrg = {p.i16(1), p.i16(0)};
  return true;
}

bool Player::onSetViewportExt(const ParamReader& p) {
  // Here zero would be the numerator of the same factor, with the same collapse.
  if (p.i16(0) == 0 || p.i16(1) == 0) return problem("A SetViewportExt record has a zero extent.");
  mapping_.viewportExt = {p.i16(1), p.i16(0)};
  return true;
}

bool Player::onOffsetWindowOrg(const ParamReader& p) {
  mapping_.windowOrg.x += p.i16(1);
  mapping_.windowOrg.y += p.i16(0);
  return true;
}

bool Player::onOffsetViewportOrg(const ParamReader& p) {
  mapping_.viewportOrg.x += p.i16(1);
  mapping_.viewportOrg.y += p.i16(0);
  return true;
}

namespace {

// ext * num / den, refused when it would be zero or out of range.
bool ScaleExtent(gdi::Point& ext, const ParamReader& p) {
  // Each denominator comes before its numerator, y before x. The words 2, 1, 2, 3 turn an extent
  // of 1000 x 500 into 1500 x 250.
  const int yDen = p.i16(0), yNum = p.i16(1), xDen = p.i16(2), xNum = p.i16(3);
  if (xDen == 0 || yDen == 0) return false;
  // The product is formed in 64 bits, since an extent near the limit times a 16-bit factor does
  // not fit an int. Division drops the fraction, so 1 * 1 / 2 becomes 0 and is refused below.
  const long long x = 1LL * ext.x * xNum / xDen, y = 1LL * ext.y * yNum / yDen;
  constexpr long long kLimit = 1 << 27;
  // Both axes are checked before `ext` is written, so a refusal never leaves just one of them
  // scaled. Negative results are allowed and flip the axis.
  if (x == 0 || y == 0 || x > kLimit || x < -kLimit || y > kLimit || y < -kLimit) return false;
  ext = {static_cast<int>(x), static_cast<int>(y)};
  return true;
}

}  // namespace

bool Player::onScaleWindowExt(const ParamReader& p) {
  // problem() runs only when the scaling was refused, and its false becomes the result.
  return ScaleExtent(mapping_.windowExt, p) || problem("A ScaleWindowExt record has invalid factors.");
}

bool Player::onScaleViewportExt(const ParamReader& p) {
  return ScaleExtent(mapping_.viewportExt, p) || problem("A ScaleViewportExt record has invalid factors.");
}

bool Player::onSetBkMode(const ParamReader& p) {
  const int mode = p.u16(0);
  if (mode != 1 && mode != 2) return problem("A SetBkMode record has an unknown mode.");
  dc_.SetBkMode(static_cast<gdi::BkMode>(mode));
  return true;
}

bool Player::onSetBkColor(const ParamReader& p) {
  // The colour fills two words, which is why the table asks for 2.
  dc_.SetBkColor(gdi::PixelOf(p.u32(0)));
  return true;
}

bool Player::onSetTextColor(const ParamReader& p) {
  dc_.SetTextColor(gdi::PixelOf(p.u32(0)));
  return true;
}

bool Player::onSetRop2(const ParamReader& p) {
  const int op = p.u16(0);
  // The number is cast straight to the enum, so the range has to be checked first.
  if (op < 1 || op > 16) return problem("A SetROP2 record has an unknown operation.");
  dc_.SetROP2(static_cast<gdi::Rop2>(op));
  return true;
}

bool Player::onSetPolyFillMode(const ParamReader& p) {
  const int mode = p.u16(0);
  if (mode != 1 && mode != 2) return problem("A SetPolyFillMode record has an unknown mode.");
  // Chosen by name rather than by a cast, so this does not depend on how PolyFillMode numbers its
  // values.
  dc_.SetPolyFillMode(mode == 1 ? gdi::PolyFillMode::Alternate : gdi::PolyFillMode::Winding);
  return true;
}

bool Player::onSetStretchBltMode(const ParamReader& p) {
  const int mode = p.u16(0);
  if (mode < 1 || mode > 4) return problem("A SetStretchBltMode record has an unknown mode.");
  dc_.SetStretchBltMode(static_cast<gdi::StretchMode>(mode));
  return true;
}

// Bits outside the mask are dropped rather than refused, so unlike the mode records this one
// cannot fail.
bool Player::onSetTextAlign(const ParamReader& p) {
  // Horizontal, vertical and update-position flags, and right-to-left reading.
  dc_.SetTextAlign(p.u16(0) & (0x1F | gdi::kTaRtlReading));
  return true;
}

// Builds a new Player for each call, so saved states, the object table and the result counts do
// not carry over from one playback to the next.
PlayResult PlayMetafile(const Metafile& metafile, gdi::DeviceContext& dc, const gdi::Rect& dest,
                        const PlayOptions& options) {
  return Player(metafile, dc, dest, options).run();
}

}  // namespace wmf
