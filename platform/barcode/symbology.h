#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace barcode {

// The symbologies the program offers.
enum class Symbology {
  Code128, Gs1_128, Ean13, Ean8, UpcA, UpcE, Code39, Itf14, Qr, DataMatrix, Pdf417, Aztec
};

struct SymbologyInfo {
  Symbology id;
  std::string_view name;   // as the fields file writes it: zint's name in lower case
  std::string_view title;  // as the dialogs show it
  bool linear;             // bars of one row (their height is free), else a matrix or stack
  std::string_view sample; // data it takes, to start from
};

// Every symbology, in the order the dialogs list them.
std::span<const SymbologyInfo> Symbologies();
const SymbologyInfo& InfoOf(Symbology s);
// The symbology a fields file names; nothing for an unknown name.
std::optional<Symbology> SymbologyNamed(std::string_view name);

}  // namespace barcode
