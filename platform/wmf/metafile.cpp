/*
 * Turns the bytes of a Windows metafile into a Metafile: an optional placeable header, the
 * standard header, then a list of records that point into the bytes by offset. ParseMetafile runs
 * the steps in that order, passing the position `at` from one to the next, and the first failure
 * puts its message in `error` and ends the parse. The frame is worked out last, because without a
 * usable placeable box it comes from the records.
 */
#include "platform/wmf/metafile.h"

#include <algorithm>
#include <cmath>

#include "platform/codecs/picture.h"
#include "platform/files/atomic_file.h"
#include "platform/wmf/record_reader.h"
#include "platform/wmf/record_types.h"

namespace wmf {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableSize = 22;
constexpr std::size_t kHeaderWords = 9;
constexpr int kDefaultUnitsPerInch = 1440;

// These readers take the low byte first, so bytes 34 12 give 0x1234. They check no bounds; each
// caller has to make sure the bytes are there.
std::uint16_t U16(Bytes b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }
std::uint32_t U32(Bytes b, std::size_t at) { return U16(b, at) | (std::uint32_t{U16(b, at + 2)} << 16); }
std::int16_t I16(Bytes b, std::size_t at) { return static_cast<std::int16_t>(U16(b, at)); }

bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// Reads the placeable header, if the file has one. Its checksum is not
// checked: many programs write it wrongly, and nothing depends on it.
bool ReadPlaceable(Bytes b, Metafile& mf, std::size_t& at, std::string& error) {
  // A missing key is no error: `at` stays 0 and ReadHeader decides whether this is a metafile at
  // all.
  if (b.size() < 4 || U32(b, 0) != kPlaceableKey) return true;
  if (b.size() < kPlaceableSize) return Fail(error, "The metafile is truncated in its placeable header.");
  PlaceableHeader h;
  h.bounds = gdi::Rect{I16(b, 6), I16(b, 8), I16(b, 10), I16(b, 12)}.normalized();
  h.unitsPerInch = U16(b, 14);
  mf.placeable = h;
  at = kPlaceableSize;
  return true;
}

bool ReadHeader(Bytes b, Metafile& mf, std::size_t& at, std::string& error) {
  // The subtraction cannot wrap: `at` is 0, or 22 once ReadPlaceable has seen that many bytes.
  if (b.size() - at < kHeaderWords * 2) {
    return Fail(error, mf.placeable ? "The metafile is truncated in its header." : "The file is not a Windows metafile.");
  }
  const std::uint16_t type = U16(b, at);
  const std::uint16_t headerWords = U16(b, at + 2);
  if ((type != 1 && type != 2) || headerWords != kHeaderWords) {
    return Fail(error, "The file is not a Windows metafile.");
  }
  mf.version = U16(b, at + 4);
  mf.objectCount = U16(b, at + 10);
  at += kHeaderWords * 2;
  return true;
}

// Splits the records; each one's size is checked against the bytes left
// before it is taken. Reading stops after the end-of-file record.
bool ReadRecords(Bytes b, Metafile& mf, std::size_t at, std::string& error) {
  while (at < b.size()) {
    const std::size_t left = b.size() - at;
    const std::size_t index = mf.records.size() + 1;
    if (left < 6) {
      return Fail(error, "The metafile is truncated: record " + std::to_string(index) + " is incomplete.");
    }
    const std::uint32_t words = U32(b, at);
    // The size counts the record's own first three words (a 32-bit size and the function number).
    // A smaller value would make the parameter size below wrap, and zero would keep the loop from
    // advancing.
    if (words < 3) {
      return Fail(error, "The metafile is damaged: record " + std::to_string(index) + " has an invalid size (" +
                             std::to_string(words) + " words).");
    }
    // Halving the bytes left, rather than doubling `words`, avoids overflow in 32 bits.
    if (words > left / 2) {
      return Fail(error, "The metafile is truncated: record " + std::to_string(index) + " runs past the end of the file.");
    }
    // A record of 5 words at offset 18 has its function at 22 and 4 parameter bytes from 24; the
    // next record starts at 28.
    const Record r{U16(b, at + 4), at + 6, std::size_t{words} * 2 - 6};
    mf.records.push_back(r);
    at += std::size_t{words} * 2;
    // Bytes after this record are ignored. A file without one is accepted too, if its last record
    // ends exactly at the end of the bytes.
    if (r.function == kEof) break;
  }
  return true;
}

// FindFrame's search goes on past these records and ends at the first one not listed, so a window
// set after that does not count.
bool IsSetupRecord(std::uint16_t f) {
  switch (f) {
    case kSetMapMode: case kSetWindowOrg: case kSetWindowExt: case kSetViewportOrg: case kSetViewportExt:
    case kOffsetWindowOrg: case kScaleWindowExt: case kSaveDc: case kRestoreDc: case kSetBkMode:
    case kSetBkColor: case kSetTextColor: case kSetRop2: case kSetPolyFillMode: case kSetStretchBltMode:
    case kSetTextAlign: case kSetRelAbs: case kSetTextCharExtra: case kSetMapperFlags: case kSetLayout:
    case kCreatePenIndirect: case kCreateBrushIndirect: case kCreateFontIndirect: case kCreatePalette:
    case kDibCreatePatternBrush: case kCreatePatternBrush: case kCreateRegion: case kSelectObject:
    case kSelectPalette: case kRealizePalette: case kDeleteObject: case kEscape: case kMoveTo:
      return true;
    default:
      return false;
  }
}

// For a metafile without a placeable header: the window that its set-up
// records establish before the first drawing record.
bool FindFrame(Metafile& mf, std::string& error) {
  if (mf.placeable && !mf.placeable->bounds.empty()) {
    mf.frame = mf.placeable->bounds;
    return true;
  }
  gdi::Point org;
  std::optional<gdi::Size> ext;
  for (const Record& r : mf.records) {
    if (!IsSetupRecord(r.function)) break;
    const ParamReader p(mf.params(r));
    // Too short to hold two words; parsing goes on, and the player reports such a record when it
    // reaches it.
    if (!p.has(2)) continue;
    // The parameters are stored y first, so word 1 is x. A later record replaces an earlier one:
    // origin (10, 20) with extent 300 x 200 gives a frame from (10, 20) to (310, 220).
    if (r.function == kSetWindowOrg) org = {p.i16(1), p.i16(0)};
    if (r.function == kSetWindowExt) ext = gdi::Size{p.i16(1), p.i16(0)};
  }
  if (!ext || ext->cx == 0 || ext->cy == 0) {
    return Fail(error, "The metafile does not say how large its picture is.");
  }
  mf.frame = gdi::Rect{org.x, org.y, org.x + ext->cx, org.y + ext->cy}.normalized();
  return true;
}

// The limits apply after rounding, so a tiny picture still gets one pixel per side.
int ClampSide(double v) { return static_cast<int>(std::clamp(std::nearbyint(v), 1.0, 65535.0)); }

}  // namespace

gdi::Size Metafile::naturalSize(int pixelsPerInch) const {
  if (placeable && !placeable->bounds.empty()) {
    // A box 2880 units wide at 1440 units per inch is 2 inches, or 192 pixels at 96 per inch.
    const int inch = placeable->unitsPerInch > 0 ? placeable->unitsPerInch : kDefaultUnitsPerInch;
    const double scale = static_cast<double>(pixelsPerInch) / inch;
    return {ClampSide(placeable->bounds.width() * scale), ClampSide(placeable->bounds.height() * scale)};
  }
  const double scale = pixelsPerInch / 96.0;
  return {ClampSide(frame.width() * scale), ClampSide(frame.height() * scale)};
}

std::optional<Metafile> ParseMetafile(std::span<const std::uint8_t> bytes, std::string& error) {
  Metafile mf;
  std::size_t at = 0;
  if (!ReadPlaceable(bytes, mf, at, error) || !ReadHeader(bytes, mf, at, error) ||
      !ReadRecords(bytes, mf, at, error)) {
    return std::nullopt;
  }
  // This copy has to come before FindFrame, since params() reads from mf.bytes. It includes the
  // headers, so the record offsets hold for it unchanged.
  mf.bytes.assign(bytes.begin(), bytes.end());
  if (!FindFrame(mf, error)) return std::nullopt;
  return mf;
}

std::optional<Metafile> LoadMetafileFile(const std::string& path, std::string& error) {
  const auto bytes = codecs::ReadInputFile(path, kMaxMetafileBytes, error);
  if (!bytes) return std::nullopt;
  auto mf = ParseMetafile(*bytes, error);
  // Only a parse error gets the path put in front; a read error is passed on as ReadInputFile left
  // it.
  if (!mf) error = "Cannot read metafile \"" + path + "\". " + error;
  return mf;
}

}  // namespace wmf
