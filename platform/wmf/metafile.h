#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/geometry.h"

namespace wmf {

// The 22-byte header that clip-art metafiles start with (key 0x9AC6CDD7):
// the picture's bounding box in logical units and how many of them make an
// inch.
struct PlaceableHeader {
  gdi::Rect bounds;
  int unitsPerInch = 0;
};

// One record: its function number and where its parameter words lie in the
// metafile's bytes.
struct Record {
  std::uint16_t function = 0;
  std::size_t offset = 0;  // of the first parameter byte
  std::size_t size = 0;    // parameter bytes (twice the parameter words)
};

// A parsed Windows metafile. Every record lies within `bytes`; the last one
// may be the end-of-file record.
struct Metafile {
  std::optional<PlaceableHeader> placeable;
  int version = 0;
  int objectCount = 0;  // object table size the header declares
  // The logical rectangle that is drawn into the destination: the placeable
  // bounding box, or else the window the records set up before they draw.
  gdi::Rect frame;
  std::vector<std::uint8_t> bytes;
  std::vector<Record> records;

  std::span<const std::uint8_t> params(const Record& r) const {
    return std::span<const std::uint8_t>(bytes).subspan(r.offset, r.size);
  }
  // The picture's own size in pixels at `pixelsPerInch`: the placeable
  // bounding box in inches times the resolution, or for a plain metafile its
  // frame taken as pixels at 96 per inch. Never less than 1 x 1.
  gdi::Size naturalSize(int pixelsPerInch = 96) const;
};

// Metafile files longer than this are refused before they are read.
constexpr std::size_t kMaxMetafileBytes = std::size_t{256} << 20;

// Parses the bytes of a metafile, with or without the placeable header. On
// failure returns nothing and puts a message for the user in `error`.
std::optional<Metafile> ParseMetafile(std::span<const std::uint8_t> bytes, std::string& error);

// Reads and parses a metafile file (at most kMaxMetafileBytes).
std::optional<Metafile> LoadMetafileFile(const std::string& path, std::string& error);

}  // namespace wmf
