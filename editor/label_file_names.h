#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellix {

// Names of saved designs. A design is the file AppDir + "user/" + template
// number + "K" + name + ".BMP"; the part before the first K (either case)
// names its template, the part after it is what the title shows.

// The folder of saved designs, relative to AppDir.
inline constexpr std::string_view kUserFolder = "user/";
// The most designs the browser lists.
constexpr std::size_t kMaxSavedLabels = 250;

// AppDir + "user/" + number + "K" + name + ".BMP".
std::string SavedLabelPath(const std::string& appDir, std::string_view number,
                           std::string_view name);

// The file name of a path: everything after its last '/'.
std::string_view FileNameOf(std::string_view path);

// The template number a file name carries: the name in upper case up to its
// first K ("5260kInvoice.bmp" -> "5260"); a name without K gives all of it.
std::string TemplateNumberOfFile(std::string_view fileName);

// What the title shows of a file: the name less its four-character
// extension, from after its first k or K ("5260KInvoice.BMP" -> "Invoice").
// A name without k or K is shown whole, less its extension.
std::string DisplayName(std::string_view fileName);

// "[" + display name + "] -- Vellix".
std::string LabelWindowTitle(std::string_view fileName);

// The name check of Save As: empty when the name is acceptable, else the
// message to show. 100 characters or more give "File name too long."; the
// first control character or one of : \ + | / . * ? > < = gives
// "Illegal character: [c] val = code no save!".
std::string CheckLabelFileName(std::string_view name);

// Whether a template number can start a design's file name: no K (which
// would end it early) and nothing the name check refuses. Empty when it can,
// else the message to show.
std::string CheckNumberForFileName(std::string_view number);

// Whether a file name matches the mask "*.bmp", without regard to case.
bool IsBmpFileName(std::string_view fileName);

// The designs of AppDir + "user/": "user/" + file name for each regular file
// matching *.bmp (any case), sorted by name without regard to case, at most
// `limit`. A missing folder holds none.
std::vector<std::string> FindSavedLabels(const std::string& appDir,
                                         std::size_t limit = kMaxSavedLabels);

// Whether any design in AppDir + "user/" has a file name that starts with
// `prefix` (without regard to case) and matches *.bmp.
bool AnySavedLabelStartsWith(const std::string& appDir, std::string_view prefix);

}  // namespace vellix
