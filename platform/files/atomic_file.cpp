/*
 * Writes files through PendingFile, in the order Begin, WriteAll, Commit, and reads regular files
 * whole under a byte limit. The text forms are thin layers over the byte forms, with a check on
 * reading that turns away UTF-16 and UTF-32. Failures come back as false or an empty optional,
 * with a message naming the file in `error`.
 */
#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/file_io.h"
#include "platform/files/pending_file.h"
#include "platform/files/printable_text.h"

namespace files {

namespace {

std::string Quoted(const std::string& path) { return QuotedName(path) + ". "; }

constexpr const char* kNotRegular = "It is not a regular file.";

}  // namespace

bool WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
  std::optional<PendingFile> file = PendingFile::Begin(path, error);
  if (!file) return false;
  // WriteAll gives back an error number, not a message, so the text is composed here; Begin and
  // Commit are handed `error` themselves.
  if (const int err = WriteAll(file->descriptor(), bytes); err != 0) {
    error = "Cannot write file " + Quoted(path) + Reason(err);
    return false;
  }
  return file->Commit(error);
}

// Works in two passes: every file is written and flushed before the first Commit, so a failure
// while writing returns with none of them committed. A Commit that fails ends the second pass,
// with the files before it already committed.
bool WriteFilesTogether(std::span<const FileToWrite> toWrite, std::string& error) {
  std::vector<PendingFile> pending;
  pending.reserve(toWrite.size());
  for (const FileToWrite& f : toWrite) {
    std::optional<PendingFile> file = PendingFile::Begin(f.path, error);
    if (!file) return false;
    if (const int err = WriteAll(file->descriptor(), f.bytes); err != 0) {
      error = "Cannot write file " + Quoted(f.path) + Reason(err);
      return false;
    }
    if (!file->Flush(error)) return false;
    pending.push_back(std::move(*file));
  }
  for (PendingFile& file : pending)
    if (!file.Commit(error)) return false;
  return true;
}

bool WriteFileText(const std::string& path, std::string_view text, std::string& error) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
  return WriteFileBytes(path, std::span<const std::uint8_t>(data, text.size()), error);
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes,
                                                       std::string& error) {
  // Not blocking on open, so a named pipe without a writer cannot hang us.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  struct stat st {};
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
    error = "Cannot open file " + Quoted(path) + Reason(errno);
    return std::nullopt;
  }
  // Opening a directory read-only succeeds, so no system error is at hand and EISDIR is supplied
  // for the message.
  if (S_ISDIR(st.st_mode)) {
    error = "Cannot open file " + Quoted(path) + Reason(EISDIR);
    return std::nullopt;
  }
  // Devices and pipes are refused at once: /dev/zero never ends.
  if (!S_ISREG(st.st_mode)) {
    error = "Cannot open file " + Quoted(path) + kNotRegular;
    return std::nullopt;
  }
  // Built once for both limit checks: the stated size before reading, and the bytes really
  // received during it.
  const std::string tooLarge = "Cannot read file " + Quoted(path) + "It is larger than " +
                               std::to_string(maxBytes) + " bytes.";
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    error = tooLarge;
    return std::nullopt;
  }
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);

  // The size is only a hint: a file in /proc says 0, another may grow.
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  constexpr std::size_t kChunk = 1 << 16;
  for (;;) {
    // Each round grows the buffer by a chunk, reads into the new part and cuts it back to what
    // arrived. With full reads, 70000 bytes arrive as 65536, then 4464, and a read of 0 ends the
    // loop.
    const std::size_t had = bytes.size();
    bytes.resize(had + kChunk);
    const ssize_t n = ::read(fd.get(), bytes.data() + had, kChunk);
    // An interrupted read delivered nothing; without cutting back, the retry would leave a chunk
    // of zeros inside the data.
    if (n < 0 && errno == EINTR) {
      bytes.resize(had);
      continue;
    }
    if (n < 0) {
      error = "Cannot read file " + Quoted(path) + Reason(errno);
      return std::nullopt;
    }
    bytes.resize(had + static_cast<std::size_t>(n));
    if (n == 0) break;
    // Checked after every chunk, so a file that outgrows its stated size is stopped at most one
    // chunk past the limit.
    if (bytes.size() > maxBytes) {
      error = tooLarge;
      return std::nullopt;
    }
  }
  return bytes;
}

std::optional<std::string> ReadFileText(const std::string& path, std::size_t maxBytes, std::string& error) {
  auto bytes = ReadFileBytes(path, maxBytes, error);
  if (!bytes) return std::nullopt;
  std::string text(bytes->begin(), bytes->end());
  // UTF-32 is tested first, because its little-endian byte order mark, FF FE 00 00, begins with
  // the UTF-16 one, FF FE.
  if (LooksLikeUtf32(text)) {
    error = "Cannot read file " + Quoted(path) + "It looks like UTF-32 text; save it as UTF-8.";
    return std::nullopt;
  }
  if (LooksLikeUtf16(text)) {
    error = "Cannot read file " + Quoted(path) + "It looks like UTF-16 text; save it as UTF-8.";
    return std::nullopt;
  }
  return text;
}

}  // namespace files
