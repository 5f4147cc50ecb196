// Feeds arbitrary bytes to the data list reader, as a file is read: decoded
// (UTF-8 or Windows-1252), then parsed with commas or tabs as the first byte
// says. A list it takes has records as long as its header, on increasing
// lines, and no more than it allows; an error names a line of the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fields/data_list.h"
#include "fields/text_encoding.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const char delimiter = data[0] & 1 ? '\t' : ',';
  const std::string text =
      vellix::DecodeText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  Check(vellix::IsUtf8(text));
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n') +
                                         std::count(text.begin(), text.end(), '\r'));
  const vellix::DataListResult read = vellix::ParseDataList(text, delimiter);
  if (const auto* error = std::get_if<vellix::DataListError>(&read)) {
    Check(!error->reason.empty() && error->line >= 1 && error->line <= lines);
    return 0;
  }
  const vellix::DataList& list = std::get<vellix::DataList>(read);
  Check(list.records.size() <= vellix::kMaxRecords && list.columns.size() <= vellix::kMaxColumns);
  Check(list.records.size() == list.lines.size());
  int previous = 0;
  for (std::size_t i = 0; i < list.records.size(); ++i) {
    Check(list.records[i].size() == list.columns.size());
    Check(list.lines[i] > previous && list.lines[i] <= lines);
    previous = list.lines[i];
  }
  return 0;
}
