#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "editor/label_template.h"

namespace vellix {

// The label products of the product database (the label-sheet descriptions
// Debian ships for Linux label programs), offered after the catalogue's own
// templates. They are read at start and never written into the catalogue.

// One product: the sheet as a template (Number is the product's template
// number, Description its brand, part number and description) and the
// database's own words for it.
struct ProductTemplate {
  LabelTemplate Sheet;
  std::string Brand;
  std::string Part;
  std::string Description;
};

// A database file that could not be read, and why.
struct SkippedProductFile {
  std::string Path;
  std::string Reason;
};

// A product left out, and why.
struct LeftOutProduct {
  std::string Number;
  std::string Reason;
};

struct ProductDatabaseState {
  std::string Folder;                  // where the database is read from; empty: none
  bool Installed = false;              // the folder was there when it was read
  std::size_t FilesRead = 0;           // files whose products were taken
  std::vector<ProductTemplate> Products;
  std::size_t LeftOut = 0;             // products that cannot be printed
  std::vector<LeftOutProduct> LeftOutProducts;  // each, with the reason
  std::vector<SkippedProductFile> SkippedFiles;
};

}  // namespace vellix
