// Feeds arbitrary bytes to the product-database reader as one product file:
// it either reads or says why not, and every product it takes is a sheet a
// catalogue line holds, under a number a design's file name can carry.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "editor/label_file_names.h"
#include "templates/product_database.h"
#include "templates/template_line.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const vellix::ProductFile file = vellix::ParseProductFile(bytes);
  Check(file.error.empty() || file.entries.empty());
  for (const vellix::ProductFileEntry& entry : file.entries) {
    if (entry.sheet) Check(vellix::SheetProblem(*entry.sheet).empty());
    const std::string number = vellix::ProductNumber(entry.brand, entry.part);
    Check(number.find_first_of("Kk/\\,.") == std::string::npos);
    Check(vellix::TemplateNumberOfFile(number + "Kx.BMP") == vellix::UpperCaseNumber(number));
  }
  return 0;
}
