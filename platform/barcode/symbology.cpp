#include "platform/barcode/symbology.h"

namespace barcode {
namespace {

constexpr SymbologyInfo kSymbologies[] = {
    {Symbology::Code128, "code128", "Code 128", true, "Vellix-128"},
    {Symbology::Gs1_128, "gs1-128", "GS1-128", true, "[01]09501101530003"},
    {Symbology::Ean13, "ean13", "EAN-13", true, "590123412345"},
    {Symbology::Ean8, "ean8", "EAN-8", true, "5901234"},
    {Symbology::UpcA, "upca", "UPC-A", true, "01234567890"},
    {Symbology::UpcE, "upce", "UPC-E", true, "0123456"},
    {Symbology::Code39, "code39", "Code 39", true, "VELLIX-39"},
    {Symbology::Itf14, "itf14", "ITF-14", true, "1234567890123"},
    {Symbology::Qr, "qr", "QR Code", false, "https://example.org/vellix"},
    {Symbology::DataMatrix, "datamatrix", "Data Matrix", false, "Vellix"},
    {Symbology::Pdf417, "pdf417", "PDF417", false, "Vellix"},
    {Symbology::Aztec, "aztec", "Aztec", false, "Vellix"},
};

}  // namespace

std::span<const SymbologyInfo> Symbologies() { return kSymbologies; }

const SymbologyInfo& InfoOf(Symbology s) {
  for (const SymbologyInfo& info : kSymbologies)
    if (info.id == s) return info;
  return kSymbologies[0];
}

std::optional<Symbology> SymbologyNamed(std::string_view name) {
  for (const SymbologyInfo& info : kSymbologies)
    if (info.name == name) return info.id;
  return std::nullopt;
}

}  // namespace barcode
