#include "templates/product_index.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string_view>
#include <system_error>

#include "platform/files/atomic_file.h"
#include "templates/template_line.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;

// The header: a name, the byte order and the format's version. A change to
// what the index holds changes the version, so an older index is rebuilt.
constexpr char kMagic[] = "vellix product index\n";
constexpr std::uint32_t kByteOrder = 0x01020304;
constexpr std::uint32_t kVersion = 1;
// The fields encoded below are every field of these records: a field added
// to them must be added to the index (and the version raised).
static_assert(sizeof(LabelTemplate) == 192 && sizeof(LabelLayout) == 24 && sizeof(SheetPaper) == 48,
              "the template record changed: encode the new field in the product index");

// The largest layouts of a product, as the reader reads them.
constexpr std::uint32_t kMaxLayouts = 64;

class Writer {
 public:
  template <typename T>
  void put(T value) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    bytes_.insert(bytes_.end(), p, p + sizeof value);
  }
  void put(const std::string& s) {
    put(static_cast<std::uint32_t>(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
  }
  void append(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads what Writer wrote; once anything is out of bounds every further read
// fails too, so a caller checks ok() at the end.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  template <typename T>
  T get() {
    T value{};
    if (!take(sizeof value)) return value;
    std::memcpy(&value, bytes_.data() + at_ - sizeof value, sizeof value);
    return value;
  }
  std::string text(std::size_t maxBytes) {
    const auto size = get<std::uint32_t>();
    if (size > maxBytes || !take(size)) return fail(), std::string{};
    return {reinterpret_cast<const char*>(bytes_.data() + at_ - size), size};
  }
  // A length in inches: finite, 0 to the largest sheet.
  float length() {
    const auto v = get<float>();
    if (!(std::isfinite(v) && v >= -1e-3f && v <= kMaxSheetInches)) fail();
    return v;
  }
  // A count of rows or columns.
  int count() {
    const auto v = get<std::int32_t>();
    if (v < 1 || v > kMaxRowsOrColumns) fail();
    return v;
  }
  std::span<const std::uint8_t> bytes(std::size_t n) {
    if (!take(n)) return {};
    return bytes_.subspan(at_ - n, n);
  }
  void fail() { ok_ = false; }
  bool ok() const { return ok_; }
  bool atEnd() const { return at_ == bytes_.size(); }

 private:
  bool take(std::size_t n) {
    if (!ok_ || bytes_.size() - at_ < n) return ok_ = false;
    at_ += n;
    return true;
  }
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

void PutLayout(Writer& w, const LabelLayout& g) {
  for (const float v : {g.HSpace, g.VSpace, g.LeftMargin, g.TopMargin}) w.put(v);
  w.put<std::int32_t>(g.Rows);
  w.put<std::int32_t>(g.Columns);
}

// Gaps may be below 0 by the overlap the reader allows, never below minus a
// label; the reader's bounds on the sheet as a whole follow in SheetProblem.
LabelLayout GetLayout(Reader& r) {
  LabelLayout g;
  for (float* v : {&g.HSpace, &g.VSpace}) {
    *v = r.get<float>();
    if (!(std::isfinite(*v) && std::abs(*v) <= kMaxSheetInches)) r.fail();
  }
  g.LeftMargin = r.length();
  g.TopMargin = r.length();
  g.Rows = r.count();
  g.Columns = r.count();
  return g;
}

void PutSheet(Writer& w, const LabelTemplate& t) {
  w.put(t.Number);
  w.put(t.Description);
  for (const float v : {t.Width, t.Height, t.Diameter, t.HoleDiameter}) w.put(v);
  w.put<std::int32_t>(t.Shape);
  PutLayout(w, SheetLayouts(t).front());
  w.put(static_cast<std::uint32_t>(t.MoreLayouts.size()));
  for (const LabelLayout& g : t.MoreLayouts) PutLayout(w, g);
  w.put<std::uint8_t>(t.Paper.has_value());
  if (t.Paper) {
    w.put(t.Paper->Name);
    w.put(t.Paper->WidthMm);
    w.put(t.Paper->HeightMm);
  }
}

bool IsProductShape(int shape) {
  for (const int s : {kShapeSquared, kShapeRound, kShapeRounded, kShapeOval, kShapeDisc})
    if (shape == s) return true;
  return false;
}

std::optional<SheetPaper> GetPaper(Reader& r) {
  const auto has = r.get<std::uint8_t>();
  if (has > 1) r.fail();
  if (has != 1) return std::nullopt;
  SheetPaper paper;
  paper.Name = r.text(kMaxProductText);
  paper.WidthMm = r.get<double>();
  paper.HeightMm = r.get<double>();
  constexpr double kMmPerInch = 25.4;
  for (const double mm : {paper.WidthMm, paper.HeightMm})
    if (!(mm >= kMinLabelInches * kMmPerInch - 1e-6 && mm <= kMaxSheetInches * kMmPerInch + 1e-6)) r.fail();
  return paper;
}

LabelTemplate GetSheet(Reader& r) {
  LabelTemplate t;
  t.Number = r.text(kMaxProductText);
  t.Description = r.text(3 * kMaxProductText + 2);
  for (float* v : {&t.Width, &t.Height, &t.Diameter, &t.HoleDiameter}) *v = r.length();
  t.Shape = r.get<std::int32_t>();
  if (!IsProductShape(t.Shape)) r.fail();
  t = LayoutSheet(t, GetLayout(r));
  const auto more = r.get<std::uint32_t>();
  if (more >= kMaxLayouts) r.fail();
  for (std::uint32_t i = 0; r.ok() && i < more; ++i) t.MoreLayouts.push_back(GetLayout(r));
  t.Paper = GetPaper(r);
  if (r.ok() && !SheetProblem(t).empty()) r.fail();
  return t;
}

void PutEntry(Writer& w, const ProductFileEntry& e) {
  for (const std::string* s : {&e.brand, &e.part, &e.description, &e.equivalentOf, &e.problem}) w.put(*s);
  w.put<std::uint8_t>(e.sheet.has_value());
  if (e.sheet) PutSheet(w, *e.sheet);
}

ProductFileEntry GetEntry(Reader& r) {
  ProductFileEntry e;
  for (std::string* s : {&e.brand, &e.part, &e.description, &e.equivalentOf, &e.problem})
    *s = r.text(kMaxProductFileBytes);
  const auto has = r.get<std::uint8_t>();
  if (has > 1) r.fail();
  if (has == 1) {
    // A product with a sheet has passed the reader's checks of its texts.
    if (!e.problem.empty() || !e.equivalentOf.empty()) r.fail();
    for (const std::string* s : {&e.brand, &e.part, &e.description})
      if (s->size() > kMaxProductText) r.fail();
    if (r.ok()) e.sheet = GetSheet(r);
  }
  return e;
}

struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// One file of an index: its key, and its products still encoded (a part of
// the index's bytes, or of a payload made for it).
struct IndexedSlice {
  std::string path;
  FileStamp stamp;
  std::span<const std::uint8_t> payload;
};

// The fewest bytes an entry takes: five empty texts and no sheet.
constexpr std::size_t kLeastEntryBytes = 5 * sizeof(std::uint32_t) + 1;

std::vector<std::uint8_t> EncodePayload(const ProductFile& file) {
  Writer w;
  w.put(static_cast<std::uint32_t>(file.entries.size()));
  for (const ProductFileEntry& e : file.entries) PutEntry(w, e);
  return w.take();
}

std::optional<ProductFile> DecodePayload(std::span<const std::uint8_t> payload) {
  Reader r(payload);
  const auto count = r.get<std::uint32_t>();
  if (count > payload.size() / kLeastEntryBytes) return std::nullopt;
  ProductFile file;
  file.entries.reserve(count);
  for (std::uint32_t j = 0; r.ok() && j < count; ++j) file.entries.push_back(GetEntry(r));
  if (!r.ok() || !r.atEnd()) return std::nullopt;
  return file;
}

std::vector<std::uint8_t> EncodeSlices(const std::vector<IndexedSlice>& slices) {
  Writer w;
  for (const char c : std::string_view(kMagic)) w.put(c);
  w.put(kByteOrder);
  w.put(kVersion);
  w.put(static_cast<std::uint32_t>(slices.size()));
  for (const IndexedSlice& slice : slices) {
    w.put(slice.path);
    w.put(slice.stamp.size);
    w.put(slice.stamp.modifiedNs);
    w.put(static_cast<std::uint32_t>(slice.payload.size()));
    w.append(slice.payload);
  }
  return w.take();
}

// The files of an index, their payloads not yet decoded; nothing when its
// header or its frame is not what this program writes.
std::optional<std::vector<IndexedSlice>> DecodeSlices(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxProductIndexBytes) return std::nullopt;
  Reader r(bytes);
  for (const char c : std::string_view(kMagic))
    if (r.get<char>() != c) return std::nullopt;
  if (r.get<std::uint32_t>() != kByteOrder || r.get<std::uint32_t>() != kVersion) return std::nullopt;
  const auto count = r.get<std::uint32_t>();
  std::vector<IndexedSlice> slices;
  for (std::uint32_t i = 0; r.ok() && i < count; ++i) {
    IndexedSlice slice;
    slice.path = r.text(4096);
    slice.stamp.size = r.get<std::uint64_t>();
    slice.stamp.modifiedNs = r.get<std::int64_t>();
    if (slice.stamp.size > kMaxProductFileBytes) r.fail();
    slice.payload = r.bytes(r.get<std::uint32_t>());
    slices.push_back(std::move(slice));
  }
  if (!r.ok() || !r.atEnd()) return std::nullopt;
  return slices;
}

std::optional<FileStamp> StampOf(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  const auto modified = fs::last_write_time(path, ec);
  if (ec) return std::nullopt;
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch());
  return FileStamp{size, static_cast<std::int64_t>(ns.count())};
}

void WriteIndexFile(const std::string& indexPath, const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() > kMaxProductIndexBytes) return;
  std::error_code ec;
  fs::create_directories(fs::path(indexPath).parent_path(), ec);
  std::string error;
  files::WriteFileBytes(indexPath, bytes, error);
}

}  // namespace

std::string ProductIndexPath() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  std::string folder;
  if (cache && cache[0] == '/') {
    folder = cache;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    folder = std::string(home) + "/.cache";
  } else {
    return {};
  }
  return folder + "/vellix/products.index";
}

std::vector<std::uint8_t> EncodeProductIndex(const std::vector<IndexedProductFile>& files) {
  std::vector<IndexedSlice> slices;
  std::vector<std::vector<std::uint8_t>> payloads;
  payloads.reserve(files.size());
  for (const IndexedProductFile& f : files) {
    payloads.push_back(EncodePayload(f.File));
    slices.push_back({f.Path, {f.Size, f.ModifiedNs}, payloads.back()});
  }
  return EncodeSlices(slices);
}

std::optional<std::vector<IndexedProductFile>> DecodeProductIndex(std::span<const std::uint8_t> bytes) {
  const std::optional<std::vector<IndexedSlice>> slices = DecodeSlices(bytes);
  if (!slices) return std::nullopt;
  std::vector<IndexedProductFile> files;
  for (const IndexedSlice& slice : *slices) {
    std::optional<ProductFile> file = DecodePayload(slice.payload);
    if (!file) return std::nullopt;
    files.push_back({slice.path, slice.stamp.size, slice.stamp.modifiedNs, std::move(*file)});
  }
  return files;
}

ProductDatabaseState ReadProductDatabaseIndexed(const std::string& folder, const std::string& indexPath) {
  if (indexPath.empty()) return ReadProductDatabase(folder);
  std::string error;
  const std::vector<std::uint8_t> bytes =
      files::ReadFileBytes(indexPath, kMaxProductIndexBytes, error).value_or(std::vector<std::uint8_t>{});
  // Each file's products stay encoded until its file asks for them.
  std::map<std::string, IndexedSlice> indexed;
  for (IndexedSlice& slice : DecodeSlices(bytes).value_or(std::vector<IndexedSlice>{})) {
    std::string path = slice.path;
    indexed.emplace(std::move(path), std::move(slice));
  }
  std::vector<IndexedSlice> kept;
  std::vector<std::vector<std::uint8_t>> read;  // the payloads of files read again
  bool changed = false;
  ProductDatabaseState database = ReadProductDatabase(folder, [&](const std::string& path) {
    const std::optional<FileStamp> stamp = StampOf(path);
    const auto found = indexed.find(path);
    if (stamp && found != indexed.end() && found->second.stamp == *stamp) {
      if (std::optional<ProductFile> file = DecodePayload(found->second.payload)) {
        kept.push_back(found->second);
        return std::move(*file);
      }
    }
    ProductFile file = ReadProductFile(path);
    changed = true;
    // A file that cannot be read is not kept: it is tried again next time.
    if (file.error.empty() && stamp) {
      read.push_back(EncodePayload(file));
      kept.push_back({path, *stamp, read.back()});
    }
    return file;
  });
  if (changed || kept.size() != indexed.size()) WriteIndexFile(indexPath, EncodeSlices(kept));
  return database;
}

}  // namespace vellix
