// Feeds arbitrary bytes to the rules for the names of saved designs. The
// input is a file name; split at its first NUL it is also a template number
// and a typed name, and whatever the checks let through must make a file
// whose name leads back to that template and shows that name.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/label_file_names.h"
#include "templates/template_catalogue.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckFileName(std::string_view fileName) {
  const std::string number = vellix::TemplateNumberOfFile(fileName);
  Check(number.size() <= fileName.size());
  Check(number.find('K') == std::string::npos);
  const std::string shown = vellix::DisplayName(fileName);
  Check(shown.size() <= fileName.size());
  Check(vellix::LabelWindowTitle(fileName) == "[" + shown + "] -- Vellix");
  const std::vector<std::string> catalogue = {"5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3",
                                              number + ",Fuzzed,1,1,0,0,0,0,1,1,1"};
  const std::optional<std::size_t> found = vellix::TemplateOfFile(catalogue, fileName);
  // The second line's number is cut at a comma and to 15 characters, so it
  // matches only numbers without a comma that fit.
  if (number.size() <= 15 && number.find(',') == std::string::npos) Check(found.has_value());
  const std::string check = vellix::CheckLabelFileName(fileName);
  if (!check.empty())
    Check(check == "File name too long." || check.rfind("Illegal character: [", 0) == 0);
  (void)vellix::IsBmpFileName(fileName);
}

// A number and a name that pass the checks round-trip through the path.
void CheckSavedPath(std::string_view number, std::string_view name) {
  if (!vellix::CheckLabelFileName(name).empty() || !vellix::CheckNumberForFileName(number).empty())
    return;
  const std::string path = vellix::SavedLabelPath("/app/", number, name);
  const std::string_view fileName = vellix::FileNameOf(path);
  Check(path == "/app/user/" + std::string(fileName));
  Check(vellix::IsBmpFileName(fileName));
  Check(vellix::TemplateNumberOfFile(fileName) == vellix::UpperCaseNumber(number));
  Check(vellix::DisplayName(fileName) == name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckFileName(text);
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) CheckSavedPath(text.substr(0, nul), text.substr(nul + 1));
  return 0;
}
