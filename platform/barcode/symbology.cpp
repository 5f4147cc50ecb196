/*
 * Holds one constant table that describes the symbologies and answers lookups by id and by name
 * from it. The functions share no other state, so a new symbology needs an enum value and a row
 * here, and the order of the rows is the order callers list them in.
 */
#include "platform/barcode/symbology.h"

namespace barcode {
namespace {

// Module widths: EAN/UPC 0.33 mm at 100 % magnification, ITF-14 0.495 mm
// (its smallest for outer cartons), the postal codes at their pitch of
// about 22 bars to the inch, the others as printers of labels use them.
constexpr SymbologyInfo kSymbologies[] = {
    {Symbology::Code128, "code128", "Code 128", true, "Vellix-128", true, 0.25f, false, false},
    {Symbology::Gs1_128, "gs1-128", "GS1-128", true, "[01]09501101530003", true, 0.25f, false, false},
    {Symbology::Ean13, "ean13", "EAN-13", true, "590123412345", true, 0.33f, false, false},
    {Symbology::Ean8, "ean8", "EAN-8", true, "5901234", true, 0.33f, false, false},
    {Symbology::UpcA, "upca", "UPC-A", true, "01234567890", true, 0.33f, false, false},
    {Symbology::UpcE, "upce", "UPC-E", true, "0123456", true, 0.33f, false, false},
    {Symbology::Code39, "code39", "Code 39", true, "VELLIX-39", true, 0.25f, false, false},
    {Symbology::Itf14, "itf14", "ITF-14", true, "1234567890123", true, 0.495f, false, false},
    {Symbology::Qr, "qr", "QR Code", false, "https://example.org/vellix", false, 0.5f, true, true},
    {Symbology::DataMatrix, "datamatrix", "Data Matrix", false, "Vellix", false, 0.5f, true, false},
    {Symbology::Pdf417, "pdf417", "PDF417", false, "Vellix", false, 0.25f, false, false},
    {Symbology::Aztec, "aztec", "Aztec", false, "Vellix", false, 0.5f, false, false},
    {Symbology::Code93, "code93", "Code 93", true, "VELLIX-93", true, 0.25f, false, false},
    {Symbology::Codabar, "codabar", "Codabar", true, "A40156B", true, 0.25f, false, false},
    {Symbology::Interleaved2of5, "i2of5", "Interleaved 2 of 5", true, "12345670", true, 0.25f, false, false},
    {Symbology::Msi, "msi", "MSI Plessey", true, "1234567", true, 0.25f, false, false},
    {Symbology::Isbn, "isbn", "ISBN (EAN-13)", true, "9780306406157", true, 0.33f, false, false},
    {Symbology::UspsIntelligentMail, "usps-imail", "USPS Intelligent Mail", false, "01234567094987654321",
     false, 0.58f, false, false},
    {Symbology::Postnet, "postnet", "POSTNET", false, "12345", false, 0.58f, false, false},
};

}  // namespace

// The view is of static storage, so it and references into it stay valid for the life of the
// program.
std::span<const SymbologyInfo> Symbologies() { return kSymbologies; }

// Searches by id instead of indexing by the enum's value, so rows may be reordered without
// breaking it.
const SymbologyInfo& InfoOf(Symbology s) {
  for (const SymbologyInfo& info : kSymbologies)
    if (info.id == s) return info;
  // An id without a row gets the first row, Code 128, so the returned reference is always bound to
  // a real entry.
  return kSymbologies[0];
}

// The match is exact and case-sensitive, and against the name, not the title: "qr" finds the QR
// Code row, while "QR" and "QR Code" find nothing.
std::optional<Symbology> SymbologyNamed(std::string_view name) {
  for (const SymbologyInfo& info : kSymbologies)
    if (info.name == name) return info.id;
  return std::nullopt;
}

}  // namespace barcode
