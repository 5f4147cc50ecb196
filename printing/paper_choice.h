#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/label_template.h"
#include "platform/ui/printer.h"
#include "templates/sketch_paper.h"

namespace vellix {

// The paper a label sheet prints on. A product of the product database
// prints on the paper it names, in the orientation it names, on a PDF and on
// a printer alike; a catalogue sheet, which names none, gets the paper
// guessed from its extent. A printer is asked for that paper and takes its
// own that matches, or keeps its paper when none holds the sheet. The paper
// the user chose (set-up dialog, --paper) comes before both, with a warning
// when it cannot hold the sheet.

using platform::PaperSize;

// Letter, A4, Legal, A5 and A3, in the order they are tried.
const std::vector<PaperSize>& StandardPapers();

// The standard paper of a name, letter case ignored ("letter", "A4").
std::optional<PaperSize> StandardPaper(std::string_view name);

// How far a sheet may reach past its paper and still be held by it.
constexpr double kPaperFitInches = 0.02;

// The room a sheet needs, its margins mirrored on the far sides: across =
// columns x width + gaps + 2 x left margin, down = rows x height + gaps +
// 2 x top margin, in inches.
struct SheetExtent {
  double across = 0;
  double down = 0;
};
SheetExtent MirroredExtent(const LabelTemplate& t);
// The room the labels themselves take from the paper's corner: the far
// edges of the last column and row.
SheetExtent LabelsExtent(const LabelTemplate& t);

// How much more than kPaperFitInches a sheet with uneven margins may reach
// past Letter or A4, mirrored, and still be made for it.
constexpr double kUnevenMarginInches = 0.2;

// Whether a paper holds a sheet: each extent within kPaperFitInches of the
// paper's side, the paper turned as the sheet prints (landscape for a sheet
// wider than high, SheetOrientation). An unknown paper (no size) holds it.
bool PaperHolds(const PaperSize& paper, const LabelTemplate& t);

// The system's default paper where both Letter and A4 would do: the name in
// $PAPERSIZE, else the first word of /etc/papersize (as Debian's libpaper
// keeps it), else the locale's paper (LC_PAPER). A source that names neither
// Letter nor A4 is passed over; none at all gives Letter.
enum class DefaultPaper { Letter, A4 };
DefaultPaper SystemDefaultPaper();
// The same from the sources' contents (empty when a source is missing);
// `localeWidthMm` is the locale's paper width (0 when unknown).
DefaultPaper DefaultPaperFrom(std::string_view environment, std::string_view papersizeFile,
                              int localeWidthMm);

// The paper a sheet is made for, in this order:
//  1. Letter or A4, whichever holds it (PaperHolds); `preferred` decides
//     where both do;
//  2. Letter or A4 on which the labels lie (LabelsExtent within
//     kPaperFitInches) and which the mirrored sheet misses by at most
//     kUnevenMarginInches (real sheets often have a narrower far margin:
//     such an A4 sheet is not a Legal one); the nearer where both are;
//  3. the first of Legal, A5, A3 that holds it;
//  4. a page of its own size (its mirrored extent, named like "100 x 150 mm").
PaperSize PaperForSheet(const LabelTemplate& t, DefaultPaper preferred);

// The paper a sheet is made for as the sketches draw it: its sides in
// inches, upright.
PaperInches SketchPaperForSheet(const LabelTemplate& t);

// The paper of a page size typed as WxHmm ("100x150mm", "100 x 150 mm"),
// both sides at least kMinPaperMm and at most 5000 mm.
constexpr double kMinPaperMm = 1.0;
std::optional<PaperSize> PaperOfSize(std::string_view text);

// The text of the warning for a paper that cannot hold a sheet.
std::string PaperTooSmallWarning(const PaperSize& paper, const LabelTemplate& t);
// The same for the paper turned as given.
std::string PaperTooSmallWarning(const PaperSize& paper, const LabelTemplate& t, platform::Orientation o);

// A product's own paper as the printer takes it (portrait sides), and the
// orientation it names: landscape when it is wider than high.
PaperSize ProductPaper(const SheetPaper& paper);
platform::Orientation ProductOrientation(const SheetPaper& paper);

// The page a sheet is printed on: its paper (none: the printer keeps its
// own) and orientation.
struct PageChoice {
  std::optional<PaperSize> paper;
  platform::Orientation orientation = platform::Orientation::Portrait;
};

// The page for a sheet on this printer, in this order: the paper chosen for
// the run, else a product's own paper, else on a PDF the paper the sheet is
// made for (PaperForSheet), else none. A product keeps its own orientation
// on any paper; a catalogue sheet is turned as it is wider or higher
// (SheetOrientation), and a PDF page of its own size the way it holds it.
PageChoice ChoosePage(const LabelTemplate& t, const platform::Printer& printer);

// The longest side of a PDF page: 200 inches, the most a PDF viewer draws.
constexpr double kMaxPdfPageMm = 200 * 25.4;

// Before a job: turns the printer and sets the paper as ChoosePage says; a
// printer without a paper chosen for the run is then asked for the sheet's
// paper (requestPaper, PrinterPaperRequest). A PDF page longer than
// kMaxPdfPageMm is refused (platform::Error). When the paper cannot hold the
// sheet's labels, the warning box says so first; printing then goes on as
// the margin mode says. Returns whether the labels lie on the paper.
bool PreparePaper(const LabelTemplate& t, platform::Printer& printer);

}  // namespace vellix
