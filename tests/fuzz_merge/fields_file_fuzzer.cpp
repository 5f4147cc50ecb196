// Feeds arbitrary text to the fields file reader, for a design whose size
// the first two bytes give. A file it takes has only boxes inside the design
// and non-empty templates, and reads back the same from what the writer
// makes of it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fields/fields_file.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int width = 1 + data[0] * 4;
  const int height = 1 + data[1] * 2;
  // 100 pixels an inch, so boxes in in and mm are read too.
  const vellix::DesignInches inches{width / 100.0, height / 100.0};
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  const vellix::FieldsResult read = vellix::ParseFields(text, width, height, inches);
  if (const auto* error = std::get_if<vellix::FieldsFileError>(&read)) {
    Check(!error->reason.empty() && error->line >= 1);
    return 0;
  }
  const auto& fields = std::get<std::vector<vellix::MergeField>>(read);
  for (const vellix::MergeField& f : fields) {
    Check(f.box.left >= 0 && f.box.top >= 0 && f.box.right <= width && f.box.bottom <= height);
    Check(f.box.left < f.box.right && f.box.top < f.box.bottom);
    Check(!f.text.empty());
  }
  const vellix::FieldsResult again = vellix::ParseFields(vellix::FormatFields(fields), width, height, inches);
  Check(again.index() == 0 && std::get<0>(again) == fields);
  return 0;
}
