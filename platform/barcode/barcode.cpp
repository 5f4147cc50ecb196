#include "platform/barcode/barcode.h"

#include <zint.h>

#include <algorithm>
#include <memory>

namespace barcode {
namespace {

// Data longer than any symbology takes is refused before zint sees it.
constexpr std::size_t kMaxData = 8192;
// Vector output at scale 1 makes a module 2 units wide; at 0.5 it is 1.
constexpr float kModuleScale = 0.5f;

struct SymbolDeleter {
  void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using ZintSymbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

int ZintIdOf(Symbology s) {
  switch (s) {
    case Symbology::Code128: return BARCODE_CODE128;
    case Symbology::Gs1_128: return BARCODE_GS1_128;
    case Symbology::Ean13:
    case Symbology::Ean8: return BARCODE_EANX;
    case Symbology::UpcA: return BARCODE_UPCA;
    case Symbology::UpcE: return BARCODE_UPCE;
    case Symbology::Code39: return BARCODE_CODE39;
    case Symbology::Itf14: return BARCODE_ITF14;
    case Symbology::Qr: return BARCODE_QRCODE;
    case Symbology::DataMatrix: return BARCODE_DATAMATRIX;
    case Symbology::Pdf417: return BARCODE_PDF417;
    case Symbology::Aztec: return BARCODE_AZTEC;
  }
  return BARCODE_CODE128;
}

// zint makes EAN-8, EAN-13 or an add-on alone from one symbology by the
// length of the digits; each of ours takes its own lengths only.
std::string LengthProblem(Symbology s, std::string_view data) {
  const bool digits = !data.empty() && std::all_of(data.begin(), data.end(),
                                                   [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return {};
  const std::size_t n = data.size();
  if (s == Symbology::Ean13 && n != 12 && n != 13)
    return "EAN-13 takes 12 digits, or 13 with the check digit";
  if (s == Symbology::Ean8 && n != 7 && n != 8)
    return "EAN-8 takes 7 digits, or 8 with the check digit";
  return {};
}

// The GS1 check digit of the digits: weights 3 and 1 from the right.
char Gs1CheckDigit(std::string_view digits) {
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const int d = digits[digits.size() - 1 - i] - '0';
    sum += i % 2 == 0 ? 3 * d : d;
  }
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// zint takes ITF-14 without its check digit; a full 14-digit GTIN has it,
// so it is checked here and left off.
struct Prepared {
  std::string data;
  std::string problem;
};
Prepared PrepareData(Symbology s, std::string_view data) {
  const bool digits = std::all_of(data.begin(), data.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (s != Symbology::Itf14 || data.size() != 14 || !digits) return {std::string(data), {}};
  const char expected = Gs1CheckDigit(data.substr(0, 13));
  if (data[13] != expected)
    return {{}, std::string("Invalid check digit '") + data[13] + "', expecting '" + expected + "'"};
  return {std::string(data.substr(0, 13)), {}};
}

CaptionAlign AlignOf(int halign) {
  switch (halign) {
    case 1: return CaptionAlign::Left;
    case 2: return CaptionAlign::Right;
    default: return CaptionAlign::Centre;
  }
}

Symbol SymbolFrom(const zint_symbol& z, Symbology s) {
  Symbol symbol;
  symbol.symbology = s;
  symbol.width = z.vector->width;
  symbol.height = z.vector->height;
  symbol.barHeight = z.height;
  for (const zint_vector_rect* r = z.vector->rectangles; r; r = r->next) {
    // Colour 1..8 paints a special colour; white (8) is a gap, not a bar.
    if (r->colour == 8) continue;
    symbol.bars.push_back({r->x, r->y, r->width, r->height});
  }
  for (const zint_vector_string* t = z.vector->strings; t; t = t->next) {
    symbol.captions.push_back({t->x, t->y, t->fsize, t->width, AlignOf(t->halign),
                               std::string(reinterpret_cast<const char*>(t->text),
                                           static_cast<std::size_t>(t->length))});
  }
  return symbol;
}

}  // namespace

Encoded Encode(Symbology symbology, std::string_view data, const EncodeOptions& options) {
  if (data.empty()) return {std::nullopt, "There is no data to encode."};
  if (data.size() > kMaxData) return {std::nullopt, "The data is too long for any symbol."};
  if (std::string problem = LengthProblem(symbology, data); !problem.empty())
    return {std::nullopt, problem};
  const Prepared prepared = PrepareData(symbology, data);
  if (!prepared.problem.empty()) return {std::nullopt, prepared.problem};
  data = prepared.data;
  ZintSymbol z(ZBarcode_Create());
  if (!z) return {std::nullopt, "Out of memory."};
  z->symbology = ZintIdOf(symbology);
  z->input_mode = UNICODE_MODE;
  // GS1 data in either notation: [01]... or the printed (01)...
  if (symbology == Symbology::Gs1_128)
    z->input_mode = data.starts_with('(') ? GS1_MODE | GS1PARENS_MODE : GS1_MODE;
  z->output_options |= BARCODE_QUIET_ZONES;
  z->show_hrt = options.humanReadable ? 1 : 0;
  z->scale = kModuleScale;
  if (options.barHeight > 0 && InfoOf(symbology).linear) z->height = options.barHeight;
  const int encoded = ZBarcode_Encode(z.get(), reinterpret_cast<const unsigned char*>(data.data()),
                                      static_cast<int>(data.size()));
  if (encoded >= ZINT_ERROR) return {std::nullopt, z->errtxt};
  if (ZBarcode_Buffer_Vector(z.get(), 0) >= ZINT_ERROR || !z->vector)
    return {std::nullopt, z->errtxt};
  return {SymbolFrom(*z, symbology), {}};
}

}  // namespace barcode
