#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "templates/product_database.h"

namespace vellix {

// A parsed index of the product database, kept in the user's cache folder so
// that a run after the first reads one file instead of parsing every product
// file. Each file's products are kept under its path, size and modification
// time; a file whose three do not match is read again. It is only a cache:
// an index that is missing, damaged, written by another version or machine,
// or larger than kMaxProductIndexBytes is ignored and written anew, and every
// value it gives is checked as the reader checks the database's own.

// The largest index read or written.
constexpr std::size_t kMaxProductIndexBytes = std::size_t{64} << 20;

// One product file as the index keeps it.
struct IndexedProductFile {
  std::string Path;
  std::uint64_t Size = 0;
  std::int64_t ModifiedNs = 0;  // modification time, nanoseconds of the file clock
  ProductFile File;
};

// Where the index lives: $XDG_CACHE_HOME/vellix/products.index when that is
// an absolute path, else ~/.cache/vellix/products.index; empty when neither
// is known (no index is kept).
std::string ProductIndexPath();

// The index's bytes, and back; nothing when the bytes are not an index this
// program wrote or any value in it is out of bounds.
std::vector<std::uint8_t> EncodeProductIndex(const std::vector<IndexedProductFile>& files);
std::optional<std::vector<IndexedProductFile>> DecodeProductIndex(std::span<const std::uint8_t> bytes);

// ReadProductDatabase through the index at `indexPath`: files whose path,
// size and modification time match an indexed one are taken from it, the
// others read and parsed; when anything differs the index is written again
// (atomically, so a reader never sees half of one; a failure to write it is
// no failure to read the database). An empty path reads with no index.
ProductDatabaseState ReadProductDatabaseIndexed(const std::string& folder, const std::string& indexPath);

}  // namespace vellix
