#include "templates/catalogue_update.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include "editor/editor_state.h"
#include "platform/ui/error.h"
#include "templates/editor_checks.h"
#include "templates/template_catalogue.h"
#include "templates/template_field.h"
#include "templates/text_lines.h"

namespace vellix {
namespace {

// An exclusive flock on a folder for as long as it lives. A folder that
// cannot be opened or locked is not locked; the write that follows reports
// what is wrong with it.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// The catalogue as the file holds it now; a missing file is an empty one.
std::vector<std::string> ReadWhole(const std::string& path) {
  if (!Exists(path)) return {};
  try {
    return ReadCatalogueFile(path);
  } catch (const platform::Error& e) {
    throw platform::Error(std::string(e.what()) +
                          " The template catalogue was not changed, since it could not be read "
                          "whole first: writing it would lose its templates.");
  }
}

// The line this program read, else the first with the same number.
std::optional<std::size_t> FindLine(const std::vector<std::string>& lines, const std::string& old) {
  const auto same = std::find(lines.begin(), lines.end(), old);
  if (same != lines.end()) return static_cast<std::size_t>(same - lines.begin());
  return FindTemplate(lines, TemplateField(old, 1));
}

}  // namespace

std::string ApplyCatalogueChange(EditorState& state, const CatalogueChange& change,
                                 const std::function<void()>& beforeWrite) {
  const std::string path = CataloguePath(state.AppDir);
  const FolderLock lock(state.AppDir);
  std::vector<std::string> lines = ReadWhole(path);
  using Kind = CatalogueChange::Kind;
  switch (change.kind) {
    case Kind::Add:
      if (FindTemplate(lines, TemplateField(change.line, 1))) return kNumberUsed;
      lines.push_back(change.line);
      break;
    case Kind::Replace:
      if (const auto at = FindLine(lines, change.oldLine)) {
        lines[*at] = change.line;
      } else {
        lines.push_back(change.line);
      }
      break;
    case Kind::Delete:
      if (const auto at = FindLine(lines, change.oldLine))
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*at));
      break;
  }
  if (beforeWrite) beforeWrite();
  WriteTextLines(path, lines);
  state.TemplateCatalogue = std::move(lines);
  return {};
}

}  // namespace vellix
