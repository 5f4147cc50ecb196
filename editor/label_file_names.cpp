/*
 * Builds, splits and checks the file names of saved designs, and searches the user folder for
 * them. The first K divides the template number from the name, so a number holding a K would be
 * split in the wrong place; SavedLabelPath joins its parts without checking them, which leaves
 * both checks to be made before it. Listing and prefix search share one walk of the folder. Case
 * is folded for ASCII letters only.
 */
#include "editor/label_file_names.h"
#include "editor/label_template.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>


namespace vellix {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxNameLength = 100;
constexpr std::string_view kIllegalNameCharacters = ":\\+|/.*?><=";

// Bytes outside A to Z pass unchanged, so UTF-8 sequences stay intact and the locale plays no
// part.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
  return lower;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && LowerCase(text.substr(0, prefix.size())) == LowerCase(prefix);
}

// Characters, not bytes: a UTF-8 sequence counts once.
std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // Bytes of the form 10xxxxxx continue a sequence and are skipped: C3 A9 counts as one
    // character.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool IsIllegalNameCharacter(char c) {
  // Without the cast, bytes from 128 up would be negative where char is signed and would count as
  // control characters.
  return static_cast<unsigned char>(c) < 32 || kIllegalNameCharacters.find(c) != std::string_view::npos;
}

// The regular files of the user folder whose names pass `keep`.
template <class Keep>
std::vector<std::string> UserFolderFiles(const std::string& appDir, Keep keep) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(fs::path(appDir) / std::string(kUserFolder), ec);
  // Errors arrive in ec instead of being thrown: a folder that cannot be opened gives no names,
  // and a failed step ends the walk with those found so far.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::error_code typeError;
    // A file whose type cannot be read counts as not regular and is left out.
    if (keep(name) && it->is_regular_file(typeError)) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

std::string SavedLabelPath(const std::string& appDir, std::string_view number,
                           std::string_view name) {
  return appDir + std::string(kUserFolder) + std::string(number) + "K" + std::string(name) + ".BMP";
}

std::string_view FileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string TemplateNumberOfFile(std::string_view fileName) {
  const std::string upper = UpperCaseNumber(fileName);
  return upper.substr(0, upper.find('K'));
}

std::string DisplayName(std::string_view fileName) {
  // The size test keeps the subtraction from wrapping below zero; a name under four characters
  // gives empty text.
  std::string_view shown = fileName.substr(0, fileName.size() >= 4 ? fileName.size() - 4 : 0);
  const std::size_t k = shown.find_first_of("kK");
  // Searched after the extension is cut, so a K there does not count. Later ones stay:
  // "5260KKite.BMP" gives "Kite".
  if (k != std::string_view::npos) shown.remove_prefix(k + 1);
  return std::string(shown);
}

std::string LabelWindowTitle(std::string_view fileName) {
  return "[" + DisplayName(fileName) + "] -- Vellix";
}

std::string CheckLabelFileName(std::string_view name) {
  // 99 characters still pass, and so does an empty name.
  if (CharacterCount(name) >= kMaxNameLength) return "File name too long.";
  for (const char c : name) {
    if (IsIllegalNameCharacter(c))
      return "Illegal character: [" + std::string(1, c) + "] val = " +
             std::to_string(static_cast<unsigned char>(c)) + " no save!";
  }
  return {};
}

std::string CheckNumberForFileName(std::string_view number) {
  const bool usable = std::none_of(number.begin(), number.end(), [](char c) {
    return c == 'K' || c == 'k' || IsIllegalNameCharacter(c);
  });
  if (usable) return {};
  return "The template number \"" + std::string(number) +
         "\" cannot be part of a file name. Choose another template with New... first.";
}

bool IsBmpFileName(std::string_view fileName) {
  return fileName.size() >= 4 && LowerCase(fileName.substr(fileName.size() - 4)) == ".bmp";
}

std::vector<std::string> FindSavedLabels(const std::string& appDir, std::size_t limit) {
  // Sorted by name without regard to case, as the desktop's file dialogs
  // list them; equal names in other cases keep a fixed order.
  std::vector<std::pair<std::string, std::string>> keyed;
  // The name is moved only inside emplace_back, after LowerCase has read it for the key.
  for (std::string& name : UserFolderFiles(appDir, IsBmpFileName))
    keyed.emplace_back(LowerCase(name), std::move(name));
  std::sort(keyed.begin(), keyed.end());
  // Cut after sorting, so the limit keeps the first names in sorted order, not in the folder's
  // order.
  if (keyed.size() > limit) keyed.resize(limit);
  std::vector<std::string> entries;
  entries.reserve(keyed.size());
  for (auto& [key, name] : keyed) entries.push_back(std::string(kUserFolder) + name);
  return entries;
}

bool AnySavedLabelStartsWith(const std::string& appDir, std::string_view prefix) {
  // An empty prefix matches every BMP file name.
  return !UserFolderFiles(appDir, [prefix](std::string_view name) {
            return IsBmpFileName(name) && StartsWithNoCase(name, prefix);
          }).empty();
}

}  // namespace vellix
