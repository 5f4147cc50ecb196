/*
 * Checks how a wanted page or label size becomes one of a print queue's papers, a custom size or
 * no match. Each table row pairs a media list and custom range with a request, and a single
 * parameterised test passes it to MatchMedia and compares the kind of fit and the paper chosen.
 * The whole-word rule for part numbers, which some label rows depend on, is also tested alone
 * through NameCarriesPart. All sizes are in points.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/printer_media.h"

namespace {

using platform::CustomMediaRange;
using platform::Media;
using platform::MediaFit;
using platform::MediaMatch;
using platform::MediaRequest;

// A point is 1/72 inch: 210 mm becomes 595.28 pt, which has to match a paper listed as 595.
constexpr double kPtPerMm = 72.0 / 25.4;

// Papers as a generic PostScript printer lists them (points).
const std::vector<Media> kOffice = {
    {"Letter", "US Letter", 612, 792}, {"Legal", "US Legal", 612, 1008},
    {"A3", "A3", 842, 1191},           {"A4", "A4", 595, 842},
    {"A5", "A5", 420, 595},            {"Env10", "Envelope #10", 297, 684}};

// Some of a label printer's media, the same stock listed twice as drivers do.
const std::vector<Media> kLabelWriter = {
    {"w154h64", "11351 Jewelry Label", 154, 64},
    {"w79h252", "30252 Address", 79, 252},
    {"w79h252.1", "30320 Address", 79, 252},
    {"w36h144", "99017 Suspension File", 36, 144},
    {"w80h144", "30376 Hanging File Insert", 80, 144},
    {"w54h144", "11355 Multi-Purpose", 54, 144},
    {"w167h288", "30256 Shipping", 167, 288}};

// A page of a sheet, and one label a page of a product.
MediaRequest Page(double w, double h) { return {w, h, false, {}}; }
// The flag marks a label, which gets a wider tolerance than a page: the rows accept 1.9 mm (about
// 5.4 pt) off for a label, but refuse 2 pt for a page. An empty part means no part number is
// known.
MediaRequest Label(double w, double h, std::string part) { return {w, h, true, std::move(part)}; }

const CustomMediaRange kNoCustom{};
// Letter is beyond this range whichever way it is turned, as 612 and 792 both exceed 161.28. A
// label of 141.7 x 566.9 pt is within it.
const CustomMediaRange kLabelCustom{true, 10, 10, 161.28, 7680};

struct MatchCase {
  const char* what;
  // Points at one of the lists above, which must outlive the test run; rows share a list instead
  // of copying it.
  const std::vector<Media>* media;
  CustomMediaRange custom;
  MediaRequest request;
  MediaFit fit;
  // Empty for both None and Custom, since neither picks a listed paper.
  std::optional<std::string> key;  // the paper chosen, when one is listed
};

class MediaMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MediaMatching, ChoosesTheQueuesPaper) {
  const MatchCase& c = GetParam();
  const MediaMatch match = platform::MatchMedia(*c.media, c.custom, c.request);
  EXPECT_EQ(match.fit, c.fit) << c.what;
  // An ASSERT, so that the index is not dereferenced below when the match has none.
  ASSERT_EQ(match.index.has_value(), c.key.has_value()) << c.what;
  if (c.key) {
    EXPECT_EQ((*c.media)[*match.index].key, *c.key) << c.what;
  }
}

// Smallest goes by area among papers that hold the request: 283.46 x 419.53 gets Env10 (297 x 684
// = 203148) before A5 (420 x 595 = 249900). For 597 x 842, A4 is too narrow and Letter too short,
// so Legal wins over A3. A label of 14 x 51 mm is 39.7 x 144.6 pt: its size alone matches w36h144,
// but part 30376 overrides that and gives Named. Its 80 x 144 stock is 0.6 pt short, so holding a
// label allows some tolerance too.
INSTANTIATE_TEST_SUITE_P(
    Cases, MediaMatching,
    ::testing::Values(
        MatchCase{"Letter asked, Letter listed", &kOffice, kNoCustom, Page(612, 792), MediaFit::Same, "Letter"},
        // 215.9 x 279.4 mm and 210 x 297 mm, as the program asks for them.
        MatchCase{"Letter in mm", &kOffice, kNoCustom, Page(215.9 * kPtPerMm, 279.4 * kPtPerMm), MediaFit::Same,
                  "Letter"},
        MatchCase{"A4 in mm (595.28 pt)", &kOffice, kNoCustom, Page(210 * kPtPerMm, 297 * kPtPerMm),
                  MediaFit::Same, "A4"},
        MatchCase{"1 pt off is the same", &kOffice, kNoCustom, Page(596, 841), MediaFit::Same, "A4"},
        MatchCase{"2 pt off is not: the smallest that holds it", &kOffice, kNoCustom, Page(597, 842),
                  MediaFit::Smallest, "Legal"},
        MatchCase{"a page listed turned", &kOffice, kNoCustom, Page(792, 612), MediaFit::Same, "Letter"},
        MatchCase{"a small page: the smallest paper, by area", &kOffice, kNoCustom, Page(283.46, 419.53),
                  MediaFit::Smallest, "Env10"},
        MatchCase{"bigger than all, no custom size", &kOffice, kNoCustom, Page(900, 1300), MediaFit::None,
                  std::nullopt},
        MatchCase{"bigger than all, custom size taken", &kLabelWriter, kLabelCustom, Page(100, 400),
                  MediaFit::Custom, std::nullopt},
        MatchCase{"beyond the custom range", &kLabelWriter, kLabelCustom, Page(612, 792), MediaFit::None,
                  std::nullopt},
        MatchCase{"nothing asked", &kOffice, kNoCustom, Page(0, 0), MediaFit::None, std::nullopt},
        // Label printers.
        MatchCase{"a label 2 mm off each way", &kLabelWriter, kNoCustom,
                  Label(80 + 1.9 * kPtPerMm, 144 - 1.9 * kPtPerMm, ""), MediaFit::Same, "w80h144"},
        MatchCase{"the part number decides between equal stock", &kLabelWriter, kNoCustom,
                  Label(28 * kPtPerMm, 89 * kPtPerMm, "30320"), MediaFit::Same, "w79h252.1"},
        MatchCase{"without it the first listed", &kLabelWriter, kNoCustom, Label(28 * kPtPerMm, 89 * kPtPerMm, ""),
                  MediaFit::Same, "w79h252"},
        MatchCase{"a label wider than high on media listed upright", &kLabelWriter, kNoCustom,
                  Label(89 * kPtPerMm, 28 * kPtPerMm, "30252"), MediaFit::Same, "w79h252"},
        MatchCase{"media listed wider than high", &kLabelWriter, kNoCustom,
                  Label(22.6 * kPtPerMm, 54.3 * kPtPerMm, "11351"), MediaFit::Same, "w154h64"},
        // The database's 14 x 51 mm against the driver's 80 x 144 pt stock,
        // though another stock is within 2 mm of it.
        MatchCase{"the product's own media holds the label", &kLabelWriter, kNoCustom,
                  Label(14 * kPtPerMm, 51 * kPtPerMm, "30376"), MediaFit::Named, "w80h144"},
        MatchCase{"a part number inside a longer one is not it", &kLabelWriter, kNoCustom,
                  Label(14 * kPtPerMm, 51 * kPtPerMm, "3037"), MediaFit::Same, "w36h144"},
        MatchCase{"no media of the label: the smallest that holds it", &kLabelWriter, kLabelCustom,
                  Label(50 * kPtPerMm, 90 * kPtPerMm, "99999"), MediaFit::Smallest, "w167h288"},
        MatchCase{"a label too big for every media: custom", &kLabelWriter, kLabelCustom,
                  Label(50 * kPtPerMm, 200 * kPtPerMm, "99999"), MediaFit::Custom, std::nullopt}));

// Spaces, brackets, hyphens and the ends of the name may border a part number; another digit on
// either side makes it a different number.
TEST(MediaNames, CarryThePartNumberAsAWholeWord) {
  EXPECT_TRUE(platform::NameCarriesPart("30376 Hanging File Insert", "30376"));
  EXPECT_TRUE(platform::NameCarriesPart("Label (30376)", "30376"));
  EXPECT_TRUE(platform::NameCarriesPart("w80h144-30376", "30376"));
  EXPECT_FALSE(platform::NameCarriesPart("303760 Other", "30376"));
  EXPECT_FALSE(platform::NameCarriesPart("130376", "30376"));
  // An empty part must not match, or a label without a number would seem to be named by every
  // paper.
  EXPECT_FALSE(platform::NameCarriesPart("30376", ""));
}

}  // namespace
