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
    case Symbology::Code93: return BARCODE_CODE93;
    case Symbology::Codabar: return BARCODE_CODABAR;
    case Symbology::Interleaved2of5: return BARCODE_C25INTER;
    case Symbology::Msi: return BARCODE_MSI_PLESSEY;
    case Symbology::Isbn: return BARCODE_ISBNX;
    case Symbology::UspsIntelligentMail: return BARCODE_USPS_IMAIL;
    case Symbology::Postnet: return BARCODE_POSTNET;
  }
  return BARCODE_CODE128;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The lengths an EAN or UPC symbology takes, the last with its check digit.
// zint makes EAN-8, EAN-13 or an add-on alone from one symbology by the
// length of the digits and turns a UPC-E of another number system into
// one of system 0; each of ours takes its own lengths only.
struct DigitRule {
  Symbology symbology;
  std::size_t shortest, longest;
  const char* refusal;
};
constexpr DigitRule kDigitRules[] = {
    {Symbology::Ean13, 12, 13, "EAN-13 takes 12 digits, or 13 with the check digit"},
    {Symbology::Ean8, 7, 8, "EAN-8 takes 7 digits, or 8 with the check digit"},
    {Symbology::UpcA, 11, 12, "UPC-A takes 11 digits, or 12 with the check digit"},
    {Symbology::UpcE, 6, 8,
     "UPC-E takes 6 digits, 7 with the number system (0 or 1) first, or 8 with the check digit "
     "last"},
};

const DigitRule* DigitRuleOf(Symbology s) {
  for (const DigitRule& rule : kDigitRules)
    if (rule.symbology == s) return &rule;
  return nullptr;
}

// EAN and UPC data is the main number, then "+" and a 2- or 5-digit add-on
// if any.
struct EanParts {
  std::string_view main, addOn;
};
EanParts SplitAddOn(std::string_view data) {
  const std::size_t plus = data.find('+');
  if (plus == std::string_view::npos) return {data, {}};
  return {data.substr(0, plus), data.substr(plus + 1)};
}

std::string DigitProblem(Symbology s, std::string_view data) {
  const DigitRule* rule = DigitRuleOf(s);
  if (!rule) return {};
  const EanParts parts = SplitAddOn(data);
  if (data.find('+') != std::string_view::npos &&
      (!AllDigits(parts.addOn) || (parts.addOn.size() != 2 && parts.addOn.size() != 5)))
    return "an add-on after \"+\" takes 2 or 5 digits";
  if (!AllDigits(parts.main)) return {};  // zint names the character it refuses
  const std::size_t n = parts.main.size();
  if (n < rule->shortest || n > rule->longest)
    return std::string(rule->refusal) + "; " + std::to_string(n) + (n == 1 ? " digit is" : " digits are") +
           (n < rule->shortest ? " too short" : " too long");
  if (s == Symbology::UpcE && n >= 7 && parts.main[0] != '0' && parts.main[0] != '1')
    return std::string("UPC-E's number system, its first digit, is 0 or 1, not ") + parts.main[0];
  return {};
}

// The zint symbology: EAN data with its check digit goes to the symbology
// that checks it, so that 8 digits make an EAN-8.
int ZintIdFor(Symbology s, std::string_view data) {
  const DigitRule* rule = DigitRuleOf(s);
  if ((s == Symbology::Ean8 || s == Symbology::Ean13) && SplitAddOn(data).main.size() == rule->longest)
    return BARCODE_EANX_CHK;
  return ZintIdOf(s);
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
  if (s != Symbology::Itf14 || data.size() != 14 || !AllDigits(data)) return {std::string(data), {}};
  const char expected = Gs1CheckDigit(data.substr(0, 13));
  if (data[13] != expected)
    return {{}, std::string("Invalid check digit '") + data[13] + "', expecting '" + expected + "'"};
  return {std::string(data.substr(0, 13)), {}};
}

constexpr int kUtf8Eci = 26;

// Whether UTF-8 text holds only code points below 256.
bool Latin1(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) continue;
    if (c != 0xC2 && c != 0xC3) return false;
    ++i;
  }
  return true;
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
  std::size_t rectangles = 0;
  for (const zint_vector_rect* r = z.vector->rectangles; r; r = r->next) ++rectangles;
  symbol.bars.reserve(rectangles);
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
  if (data.empty()) return {std::nullopt, "There is no data to encode.", {}};
  if (data.size() > kMaxData) return {std::nullopt, "The data is too long for any symbol.", {}};
  if (std::string problem = DigitProblem(symbology, data); !problem.empty())
    return {std::nullopt, problem, {}};
  const Prepared prepared = PrepareData(symbology, data);
  if (!prepared.problem.empty()) return {std::nullopt, prepared.problem, {}};
  data = prepared.data;
  ZintSymbol z(ZBarcode_Create());
  if (!z) return {std::nullopt, "Out of memory.", {}};
  z->symbology = ZintIdFor(symbology, data);
  z->input_mode = UNICODE_MODE;
  // GS1 data in either notation: [01]... or the printed (01)...
  if (symbology == Symbology::Gs1_128 || (options.gs1 && InfoOf(symbology).gs1))
    z->input_mode = data.starts_with('(') ? GS1_MODE | GS1PARENS_MODE : GS1_MODE;
  if (InfoOf(symbology).errorCorrection && options.ecc != ErrorCorrection::Default)
    z->option_1 = static_cast<int>(options.ecc);
  // Text beyond Latin-1 is encoded as UTF-8 and says so (ECI 26), where the
  // symbology can say it; zint would otherwise pick Shift JIS unannounced.
  if (!Latin1(data) && ZBarcode_Cap(z->symbology, ZINT_CAP_ECI)) z->eci = kUtf8Eci;
  z->output_options |= BARCODE_QUIET_ZONES;
  z->show_hrt = options.humanReadable && InfoOf(symbology).humanReadable ? 1 : 0;
  z->scale = kModuleScale;
  if (options.barHeight > 0 && InfoOf(symbology).linear) z->height = options.barHeight;
  const int encoded = ZBarcode_Encode(z.get(), reinterpret_cast<const unsigned char*>(data.data()),
                                      static_cast<int>(data.size()));
  if (encoded >= ZINT_ERROR) return {std::nullopt, z->errtxt, {}};
  // A warning says the symbol breaks its standard; an ECI zint adds for
  // text beyond Latin-1 is as the standard wants it.
  const std::string warning = encoded != 0 && encoded != ZINT_WARN_USES_ECI ? z->errtxt : "";
  if (ZBarcode_Buffer_Vector(z.get(), 0) >= ZINT_ERROR || !z->vector)
    return {std::nullopt, z->errtxt, {}};
  return {SymbolFrom(*z, symbology), {}, warning};
}

std::optional<Symbol> WithBarHeight(const Symbol& symbol, float barHeight) {
  if (!InfoOf(symbol.symbology).linear || barHeight <= 0 || symbol.bars.empty()) return std::nullopt;
  // Only bars that all start at the top and reach at least the bars'
  // bottom (guard bars further) are stretched; bearer bars and add-ons,
  // which zint sizes by rules of their own, are encoded again.
  const float top = symbol.bars.front().y;
  for (const Bar& bar : symbol.bars)
    if (bar.y != top || bar.height < symbol.barHeight) return std::nullopt;
  const float bottom = top + symbol.barHeight;
  // In double, each length rounds to float once, as zint's own do.
  const double grow = static_cast<double>(barHeight) - symbol.barHeight;
  const auto grown = [grow](float v) { return static_cast<float>(v + grow); };
  Symbol out = symbol;
  out.barHeight = barHeight;
  out.height = grown(symbol.height);
  for (Bar& bar : out.bars) bar.height = grown(bar.height);
  for (Caption& caption : out.captions)
    if (caption.baseline > bottom) caption.baseline = grown(caption.baseline);
  return out;
}

}  // namespace barcode
