/*
 * Exercises the barcode encoder from data text to pixels. Encode gives a symbol, at times with a
 * warning, or an error; the tests then measure its bars and captions in modules, redraw it with
 * WithBarHeight or turn it into pixels with RenderBitmap. One test goes outside the encoder
 * altogether: it writes the bitmap to a file and compares what zbarimg reads there with the
 * expected text. ASSERT stands before a symbol is dereferenced, because a failed ASSERT leaves the
 * test while a failed EXPECT goes on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/barcode/barcode.h"
#include "platform/barcode/symbol_bitmap.h"
#include "platform/codecs/bmp.h"
#include "tests/support/temp_dir.h"
#include "tests/support/zbar.h"

namespace barcode {
namespace {

using vellix::testing_support::DecodeSymbols;
using vellix::testing_support::HaveZbar;
using vellix::testing_support::TempDir;

// One round trip: data goes into Encode, and scanned is the reader's type name, a colon and the
// text it read. The two differ where a check digit is added: 590123412345 weighted 1, 3, 1, 3 sums
// to 17 + 66 = 83, so 7 completes it to 90. A ten-digit ISBN comes back as an EAN-13 with 978 in
// front and a new check digit, and an ITF-14 comes back under the general I2/5 name.
struct ScanCase {
  Symbology symbology;
  std::string data;
  std::string scanned;  // as zbarimg reports it
};

// Every symbology zbar reads, with the check digits zint adds.
const ScanCase kScanCases[] = {
    {Symbology::Code128, "ABC-123 x", "CODE-128:ABC-123 x"},
    {Symbology::Gs1_128, "[01]09501101530003", "CODE-128:0109501101530003"},
    {Symbology::Ean13, "590123412345", "EAN-13:5901234123457"},
    {Symbology::Ean13, "5901234123457", "EAN-13:5901234123457"},
    {Symbology::Ean8, "5901234", "EAN-8:59012344"},
    {Symbology::Ean8, "59012344", "EAN-8:59012344"},
    {Symbology::UpcA, "012345678905", "UPC-A:012345678905"},
    {Symbology::UpcE, "01234565", "UPC-E:01234565"},
    {Symbology::UpcA, "01234567890", "UPC-A:012345678905"},
    {Symbology::UpcE, "0123456", "UPC-E:01234565"},
    {Symbology::Code39, "CODE 39-$", "CODE-39:CODE 39-$"},
    {Symbology::Itf14, "1234567890123", "I2/5:12345678901231"},
    {Symbology::Qr, "https://example.org/a?b=1", "QR-Code:https://example.org/a?b=1"},
    {Symbology::Code93, "VELLIX-93", "CODE-93:VELLIX-93"},
    {Symbology::Codabar, "A40156B", "Codabar:A40156B"},
    {Symbology::Interleaved2of5, "12345670", "I2/5:12345670"},
    {Symbology::Isbn, "0306406152", "EAN-13:9780306406157"},
    {Symbology::Ean13, "590123412345+12", "EAN-13:5901234123457"},
    {Symbology::Qr, "\xE6\x97\xA5\xE6\x9C\xAC M\xC3\xBCller", "QR-Code:\xE6\x97\xA5\xE6\x9C\xAC M\xC3\xBCller"},
};

// Needs the zbarimg program; where it is missing the test fails rather than being skipped, so a
// machine without it cannot pass unnoticed.
TEST(Barcode, EverySymbolZbarReadsScansFromItsBitmap) {
  ASSERT_TRUE(HaveZbar()) << "zbarimg is missing: install zbar-tools";
  TempDir dir("vellix-barcode-");
  for (const ScanCase& c : kScanCases) {
    for (const int module : {2, 3}) {
      SCOPED_TRACE(std::string(InfoOf(c.symbology).name) + " " + c.data + " at " +
                   std::to_string(module) + " px");
      const Encoded e = Encode(c.symbology, c.data);
      ASSERT_TRUE(e.symbol) << e.error;
      const gdi::Bitmap picture = RenderBitmap(*e.symbol, module, 0x400000);
      // The same file name serves every case and module size, so each picture has to be decoded
      // before the next one overwrites it.
      const std::string file = (dir.path() / "symbol.bmp").string();
      std::string error;
      ASSERT_TRUE(codecs::WriteBmpFile(file, picture, error)) << error;
      const std::vector<std::string> found = DecodeSymbols(file);
      // Exactly one symbol must be found before found[0] is read; an empty result would otherwise
      // be indexed out of range.
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0], c.scanned);
    }
  }
}

TEST(Barcode, QuietZonesAndHumanReadableTextAreInsideTheSymbol) {
  const Encoded code128 = Encode(Symbology::Code128, "ABC");
  ASSERT_TRUE(code128.symbol);
  const Symbol& s = *code128.symbol;
  // Code 128 needs ten modules of white on either side.
  float left = s.width, right = 0;
  // The loop narrows left and right to the outermost bar edges; left starts at the full width and
  // right at 0 so that the first bar replaces both.
  for (const Bar& bar : s.bars) {
    left = std::min(left, bar.x);
    right = std::max(right, bar.x + bar.width);
  }
  EXPECT_GE(left, 10.0f);
  EXPECT_LE(right, s.width - 10.0f);
  ASSERT_EQ(s.captions.size(), 1u);
  EXPECT_EQ(s.captions[0].text, "ABC");
  // Vertical positions grow downwards, so a baseline larger than the bar height puts the text
  // below the bars.
  EXPECT_GT(s.captions[0].baseline, s.barHeight);

  const Encoded bare = Encode(Symbology::Code128, "ABC", {.humanReadable = false});
  ASSERT_TRUE(bare.symbol);
  EXPECT_TRUE(bare.symbol->captions.empty());
  // Without its caption the symbol must also give up the room the text took, not just leave it
  // blank.
  EXPECT_LT(bare.symbol->height, s.height);
}

TEST(Barcode, ALinearSymbolTakesTheBarHeightAsked) {
  const Encoded tall = Encode(Symbology::Code128, "ABC", {.humanReadable = true, .barHeight = 80});
  const Encoded low = Encode(Symbology::Code128, "ABC", {.humanReadable = true, .barHeight = 20});
  ASSERT_TRUE(tall.symbol && low.symbol);
  EXPECT_FLOAT_EQ(tall.symbol->barHeight, 80);
  // Only the bars may grow: 80 - 20 = 60 modules of extra height, with the part beside the bars,
  // checked next, the same in both.
  EXPECT_NEAR(tall.symbol->height - low.symbol->height, 60, 0.01);
  EXPECT_FLOAT_EQ(HeightBesideBars(*tall.symbol), HeightBesideBars(*low.symbol));
  EXPECT_EQ(tall.symbol->width, low.symbol->width);
}

// Every linear symbology, EAN and UPC with guard bars reaching down.
struct StretchCase {
  Symbology symbology;
  const char* data;
};
// ITF-14 and data with a "+" add-on have no place in this table: WithBarHeight returns nothing for
// them, and the loop below takes that as a failure.
const StretchCase kStretchCases[] = {
    {Symbology::Code128, "SKU-100001"},      {Symbology::Gs1_128, "[01]09501101530003"},
    {Symbology::Ean13, "590123412345"},      {Symbology::Ean8, "5901234"},
    {Symbology::UpcA, "01234567890"},        {Symbology::UpcE, "0123456"},
    {Symbology::Code39, "VELLIX-39"},
    {Symbology::Code93, "VELLIX-93"},        {Symbology::Codabar, "A40156B"},
    {Symbology::Interleaved2of5, "12345670"}, {Symbology::Msi, "1234567"},
    {Symbology::Isbn, "9780306406157"},
};

// Stretching is a shortcut for encoding again, so both ways must agree in every bar and caption. A
// change to how Encode lays out a linear symbol therefore has to be matched in WithBarHeight.
TEST(Barcode, ALinearSymbolStretchedToABarHeightIsTheSymbolEncodedAtIt) {
  for (const StretchCase& c : kStretchCases) {
    for (const bool text : {true, false}) {
      // No bar height is given here, so the stretch starts from the default one and has to reach
      // both lower and much taller bars.
      const Encoded first = Encode(c.symbology, c.data, {.humanReadable = text});
      ASSERT_TRUE(first.symbol) << c.data << ": " << first.error;
      for (const float bars : {8.0f, 8.7f, 31.25f, 50.0f, 123.4567f, 2000.0f}) {
        SCOPED_TRACE(std::string(c.data) + (text ? " with text, bars " : ", bars ") + std::to_string(bars));
        const Encoded direct = Encode(c.symbology, c.data, {.humanReadable = text, .barHeight = bars});
        const std::optional<Symbol> stretched = WithBarHeight(*first.symbol, bars);
        ASSERT_TRUE(stretched && direct.symbol);
        // Horizontal values are compared exactly because stretching must not touch them; vertical
        // ones are computed by different routes and may differ by rounding, hence the 1e-4 below.
        EXPECT_EQ(stretched->width, direct.symbol->width);
        EXPECT_EQ(stretched->barHeight, direct.symbol->barHeight);
        EXPECT_NEAR(stretched->height, direct.symbol->height, 1e-4);
        // The counts must match first, since the loop indexes both lists with the same i.
        ASSERT_EQ(stretched->bars.size(), direct.symbol->bars.size());
        for (std::size_t i = 0; i < stretched->bars.size(); ++i) {
          const Bar &a = stretched->bars[i], &b = direct.symbol->bars[i];
          EXPECT_EQ(a.x, b.x);
          EXPECT_EQ(a.width, b.width);
          EXPECT_NEAR(a.y, b.y, 1e-4) << "bar " << i;
          EXPECT_NEAR(a.height, b.height, 1e-4) << "bar " << i;
        }
        ASSERT_EQ(stretched->captions.size(), direct.symbol->captions.size());
        for (std::size_t i = 0; i < stretched->captions.size(); ++i) {
          EXPECT_EQ(stretched->captions[i].x, direct.symbol->captions[i].x);
          EXPECT_NEAR(stretched->captions[i].baseline, direct.symbol->captions[i].baseline, 1e-4);
          EXPECT_EQ(stretched->captions[i].text, direct.symbol->captions[i].text);
        }
      }
    }
  }
}

TEST(Barcode, ASymbolWithPartsBesideItsBarsIsNotStretched) {
  // A matrix; bearer bars; add-ons, whose bars zint keeps at least half a
  // module high.
  for (const auto& [symbology, data] : {std::pair{Symbology::Qr, "Vellix"}, std::pair{Symbology::Itf14, "1234567890123"},
                                        std::pair{Symbology::Ean13, "590123412345+12"},
                                        std::pair{Symbology::UpcA, "01234567890+12345"}}) {
    const Encoded e = Encode(symbology, data);
    ASSERT_TRUE(e.symbol) << data;
    // 30 lies between the 8 and 2000 modules that the stretch test accepts, so it is the symbol's
    // make-up that is refused here, not the height.
    EXPECT_FALSE(WithBarHeight(*e.symbol, 30)) << data;
  }
  const Encoded code = Encode(Symbology::Code128, "ABC");
  ASSERT_TRUE(code.symbol);
  // Code 128 can be stretched, so here the height of 0 alone causes the refusal.
  EXPECT_FALSE(WithBarHeight(*code.symbol, 0));
}

// Data that must give no symbol. The reason is searched for inside the error, so the wording
// around it may change without breaking the test.
struct RefusalCase {
  Symbology symbology;
  std::string data;
  std::string reason;  // a part of the message
};

TEST(Barcode, DataTheSymbologyRefusesGivesItsReason) {
  // The rows cover wrong characters, wrong check digits, wrong lengths, empty data and GS1 data
  // without its AI brackets. The 9000 letters exceed the 4296 alphanumeric characters that the
  // largest QR code holds.
  const RefusalCase cases[] = {
      {Symbology::Ean13, "59012341234A", "Invalid character"},
      {Symbology::Ean13, "5901234123458", "Invalid check digit '8', expecting '7'"},
      {Symbology::Ean13, "5901234", "EAN-13 takes 12 digits"},
      {Symbology::Ean8, "590123412345", "EAN-8 takes 7 digits"},
      {Symbology::UpcA, "0123456789012345", "too long"},
      {Symbology::Itf14, "12345678901234567", "too long"},
      {Symbology::Itf14, "15400141288764", "Invalid check digit '4', expecting '3'"},
      {Symbology::Code128, "", "no data"},
      {Symbology::Gs1_128, "0109501101530003", "AI"},
      {Symbology::Qr, std::string(9000, 'A'), "too long"},
  };
  for (const RefusalCase& c : cases) {
    // Cutting the data to 20 characters keeps the 9000-letter case from flooding the failure
    // message.
    SCOPED_TRACE(std::string(InfoOf(c.symbology).name) + " " + c.data.substr(0, 20));
    const Encoded e = Encode(c.symbology, c.data);
    EXPECT_FALSE(e.symbol);
    EXPECT_NE(e.error.find(c.reason), std::string::npos) << e.error;
  }
}

// EAN and UPC take their own lengths only (zint would make an EAN-13 of 8
// digits, or turn a UPC-E of number system 9 into one of system 0), and a
// check digit given is checked.
TEST(Barcode, EanAndUpcTakeTheirLengthsAndCheckTheirCheckDigits) {
  // The expected check digits can be worked out by hand: for UPC-A 01234567890, three times the
  // digits in odd places is 60 and the others add 25, so 85 needs a 5. UPC-E 0123456 takes its
  // digit from the UPC-A it stands for, 01234500006: 36 + 9 = 45, again 5.
  const RefusalCase cases[] = {
      {Symbology::Ean8, "59012341", "Invalid check digit '1', expecting '4'"},
      {Symbology::Ean8, "590123", "EAN-8 takes 7 digits, or 8 with the check digit; 6 digits are too short"},
      {Symbology::UpcA, "0123456789", "UPC-A takes 11 digits, or 12 with the check digit"},
      {Symbology::UpcA, "012345678901", "Invalid check digit '1', expecting '5'"},
      {Symbology::UpcE, "12345", "UPC-E takes 6 digits, 7 with the number system (0 or 1) first"},
      {Symbology::UpcE, "9123456", "UPC-E's number system, its first digit, is 0 or 1, not 9"},
      {Symbology::UpcE, "91234565", "is 0 or 1, not 9"},
      {Symbology::UpcE, "01234561", "Invalid check digit '1', expecting '5'"},
      {Symbology::Ean13, "590123412345+1", "an add-on after \"+\" takes 2 or 5 digits"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(std::string(InfoOf(c.symbology).name) + " " + c.data);
    const Encoded e = Encode(c.symbology, c.data);
    EXPECT_FALSE(e.symbol);
    EXPECT_NE(e.error.find(c.reason), std::string::npos) << e.error;
  }
  // With or without its check digit, an EAN-8 is the same EAN-8.
  const Encoded seven = Encode(Symbology::Ean8, "5901234"), eight = Encode(Symbology::Ean8, "59012344");
  ASSERT_TRUE(seven.symbol && eight.symbol) << eight.error;
  // For 5901234 the weights 3, 1, 3, 1 give 46, so the added check digit is 4, the one written out
  // in the longer form.
  EXPECT_EQ(seven.symbol->bars, eight.symbol->bars);
  // Number system 1 is UPC-E's other one (zbar reads only system 0).
  EXPECT_TRUE(Encode(Symbology::UpcE, "1234565").symbol);
}

// A symbol zint makes with a warning breaks its standard: it is kept with
// the warning, which is then what stands against using it.
TEST(Barcode, ZintsWarningsAreKeptWithTheSymbol) {
  // The GTIN's first 13 digits, weighted 3 and 1 in turn, sum to 47, so its last digit should be
  // 3. Unlike a wrong EAN check digit, which is an error, this one still yields a symbol.
  const Encoded badGtin = Encode(Symbology::Gs1_128, "[01]09501101530004");
  ASSERT_TRUE(badGtin.symbol);
  EXPECT_NE(badGtin.warning.find("Bad checksum '4', expected '3'"), std::string::npos) << badGtin.warning;
  // problem() gives the warning when there is a symbol, the error when there is none, as the last
  // line of this test checks, and an empty string when nothing is wrong.
  EXPECT_EQ(badGtin.problem(), badGtin.warning);
  const Encoded good = Encode(Symbology::Gs1_128, "[01]09501101530003");
  ASSERT_TRUE(good.symbol);
  EXPECT_EQ(good.problem(), "");
  // Text beyond Latin-1 goes into a QR code as UTF-8, said by its ECI.
  EXPECT_EQ(Encode(Symbology::Qr, "\xE6\x97\xA5\xE6\x9C\xAC").problem(), "");
  EXPECT_EQ(Encode(Symbology::Ean8, "59012341").problem(), Encode(Symbology::Ean8, "59012341").error);
}

// A higher error-correction level makes a larger QR code of the same data;
// GS1 mode takes GS1 data in QR and Data Matrix; symbologies without text
// print none.
TEST(Barcode, QrAndDataMatrixTakeTheirLevelAndGs1Mode) {
  const std::string data = "https://example.org/vellix/a/longer/path";
  const Encoded low = Encode(Symbology::Qr, data, {.ecc = ErrorCorrection::L});
  const Encoded high = Encode(Symbology::Qr, data, {.ecc = ErrorCorrection::H});
  ASSERT_TRUE(low.symbol && high.symbol);
  // The data is the same, so the extra width can only come from the added error-correction
  // codewords.
  EXPECT_GT(high.symbol->width, low.symbol->width);
  for (const Symbology s : {Symbology::Qr, Symbology::DataMatrix}) {
    EXPECT_TRUE(Encode(s, "[01]09501101530003", {.gs1 = true}).symbol) << InfoOf(s).name;
    // AI 01 takes exactly 14 digits; this value has 13, so GS1 mode must refuse it.
    EXPECT_FALSE(Encode(s, "[01]0950110153000", {.gs1 = true}).symbol) << InfoOf(s).name;
  }
  for (const SymbologyInfo& info : Symbologies()) {
    const Encoded e = Encode(info.id, info.sample);
    ASSERT_TRUE(e.symbol) << info.name;
    // Captions are on by default, so the table's humanReadable flag must say exactly which
    // symbologies print text.
    EXPECT_EQ(!e.symbol->captions.empty(), info.humanReadable) << info.name;
    EXPECT_GT(info.moduleMm, 0.2f) << info.name;
  }
}

// Data as users write it: a full 14-digit GTIN for ITF-14 (its check digit
// checked and left to zint), GS1 AIs in the printed (01) notation.
TEST(Barcode, TheUsualWritingsOfTheSameDataGiveTheSameSymbol) {
  // In the first row the written form carries its check digit: 1540014128876 weighted 3 and 1 sums
  // to 97, so 3 follows. In the second only the brackets around the AI differ.
  const struct {
    Symbology symbology;
    const char* written;
    const char* plain;
  } cases[] = {{Symbology::Itf14, "15400141288763", "1540014128876"},
               {Symbology::Gs1_128, "(01)09501101530003", "[01]09501101530003"}};
  for (const auto& c : cases) {
    const Encoded written = Encode(c.symbology, c.written), plain = Encode(c.symbology, c.plain);
    ASSERT_TRUE(written.symbol) << c.written << ": " << written.error;
    ASSERT_TRUE(plain.symbol) << c.plain << ": " << plain.error;
    EXPECT_EQ(written.symbol->bars, plain.symbol->bars) << c.written;
  }
}

TEST(Barcode, EverySymbologyHasANameTheFieldsFileReadsBack) {
  // Adding or removing a symbology means changing this count along with the table.
  EXPECT_EQ(Symbologies().size(), 19u);
  for (const SymbologyInfo& info : Symbologies()) {
    // The name must lead back to the same id, or a symbology stored by name would be read back as
    // another one or none.
    EXPECT_EQ(SymbologyNamed(info.name), info.id);
    const Encoded e = Encode(info.id, info.sample);
    EXPECT_TRUE(e.symbol) << info.name << ": " << e.error;
  }
  // Names have to match the table's spelling; the enumerator's spelling is not accepted, and an
  // unknown name gives no value.
  EXPECT_FALSE(SymbologyNamed("Code128"));
  EXPECT_FALSE(SymbologyNamed("maxicode"));
}

TEST(Barcode, BitmapBarsFallOnWholePixels) {
  const Encoded e = Encode(Symbology::Code128, "Vellix", {.humanReadable = false});
  ASSERT_TRUE(e.symbol);
  const gdi::Bitmap picture = RenderBitmap(*e.symbol, 2, gdi::kBlack);
  // Symbol widths are in modules, so at 2 pixels per module the picture is twice as wide, quiet
  // zones included.
  EXPECT_EQ(picture.width(), static_cast<int>(e.symbol->width * 2));
  // Across a row through the bars every run of one colour is a whole number
  // of modules: an even number of pixels.
  const int y = picture.height() / 2;
  // Starts at 1 because the pixel at x = 0 already belongs to the first run, while the loop
  // compares from x = 1 on.
  int run = 1;
  for (int x = 1; x < picture.width(); ++x) {
    if (picture.at(x, y) == picture.at(x - 1, y)) {
      ++run;
      continue;
    }
    // A bar three modules wide must cover 6 pixels; a run of 5 or 7 would mean that an edge was
    // rounded off the module grid.
    EXPECT_EQ(run % 2, 0) << "at x " << x;
    run = 1;
  }
}

}  // namespace
}  // namespace barcode
