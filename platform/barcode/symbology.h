#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace barcode {

// The symbologies the program offers.
enum class Symbology {
  Code128, Gs1_128, Ean13, Ean8, UpcA, UpcE, Code39, Itf14, Qr, DataMatrix, Pdf417, Aztec,
  Code93, Codabar, Interleaved2of5, Msi, Isbn, UspsIntelligentMail, Postnet
};

struct SymbologyInfo {
  Symbology id;
  std::string_view name;   // as the fields file writes it: zint's name in lower case
  std::string_view title;  // as the dialogs show it
  bool linear;             // bars of one row (their height is free), else a matrix, stack or postal code
  std::string_view sample; // data it takes, to start from
  bool humanReadable;      // it can print its data as text under the bars
  float moduleMm;          // the module width (X dimension) its standard asks for at its usual size
  bool gs1;                // it can carry GS1 data in a GS1 mode of its own (QR, Data Matrix)
  bool errorCorrection;    // its error-correction level can be chosen (QR: L M Q H)
};

// Every symbology, in the order the dialogs list them.
std::span<const SymbologyInfo> Symbologies();
const SymbologyInfo& InfoOf(Symbology s);
// The symbology a fields file names; nothing for an unknown name.
std::optional<Symbology> SymbologyNamed(std::string_view name);

}  // namespace barcode
