/*
 * Decides which paper and orientation a label sheet prints on and sets the printer accordingly. A
 * sheet's reach is worked out in two ways, from the near margins alone (LabelsExtent) or with them
 * repeated on the far sides (MirroredExtent), and compared in inches with the paper turned as the
 * sheet prints. PaperForSheet picks a paper from these; ChoosePage puts a paper chosen on the
 * printer, then the product's own, ahead of it. PreparePaper applies the choice and warns when the
 * labels do not fit. Papers are stored narrow side first, so the direction lives only in the
 * orientation.
 */
#include "printing/paper_choice.h"

#include <langinfo.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "printing/printer_paper.h"
#include "printing/sheet_printing.h"

namespace vellix {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMaxPaperMm = 5000;

// Changes ASCII letters only, so the result does not depend on the locale and other bytes pass
// through.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A number for messages: up to two decimals, no spare zeros.
std::string Short(double v) {
  char text[48];
  // The point is there even for whole numbers, which stops the stripping of zeros: "210.00" ends
  // as "210" and "215.90" as "215.9".
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::optional<DefaultPaper> DefaultNamed(std::string_view name) {
  const std::string n = Lower(name);
  if (n == "a4") return DefaultPaper::A4;
  if (n == "letter") return DefaultPaper::Letter;
  return std::nullopt;
}

// The first word of libpaper's file that is not a comment.
std::string FirstWord(std::string_view text) {
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string word;
    // Blank lines yield no word and comment lines one starting with '#'; both are passed over.
    // Only the first word of a line is looked at.
    if (words >> word && word[0] != '#') return word;
  }
  return {};
}

std::string FileText(const char* path) {
  std::ifstream in(path);
  std::string text;
  // Reading up to a NUL takes in a whole text file. A file that cannot be opened leaves the text
  // empty, which later counts as no answer.
  std::getline(in, text, '\0');
  return text.substr(0, 4096);
}

// The page as the sheet prints on it, in inches.
struct Page {
  double across = 0;
  double down = 0;
};
Page Turned(const PaperSize& paper, platform::Orientation o) {
  // Letter is 8.5 x 11 inches upright; Landscape swaps this to 11 across and 8.5 down.
  const Page portrait{paper.widthMm / kMmPerInch, paper.heightMm / kMmPerInch};
  return o == platform::Orientation::Landscape ? Page{portrait.down, portrait.across} : portrait;
}

bool Fits(const SheetExtent& need, const Page& page, double slack) {
  // The slack widens the page on both axes, so a sheet that exactly fills its paper is not refused
  // over rounding.
  return need.across <= page.across + slack && need.down <= page.down + slack;
}

// A product's margins are known on every side, so its labels need only lie
// on the paper; a catalogue sheet's far margins are taken as its near ones.
bool Holds(const PaperSize& paper, const LabelTemplate& t, platform::Orientation o) {
  // A paper without a known size counts as holding the sheet, so no warning is raised about it.
  if (paper.widthMm <= 0 || paper.heightMm <= 0) return true;
  return Fits(t.Paper ? LabelsExtent(t) : MirroredExtent(t), Turned(paper, o), kPaperFitInches);
}

// Looser than Holds for a sheet without a product paper, since the far margins are left out.
bool LabelsLieOn(const PaperSize& paper, const LabelTemplate& t, platform::Orientation o) {
  return Fits(LabelsExtent(t), Turned(paper, o), kPaperFitInches);
}

// How far the mirrored sheet reaches past a paper on which its labels lie,
// when that is no more than kUnevenMarginInches; nothing otherwise.
std::optional<double> NearMiss(const PaperSize& paper, const LabelTemplate& t) {
  const Page page = Turned(paper, SheetOrientation(t));
  const SheetExtent mirrored = MirroredExtent(t);
  if (!Fits(LabelsExtent(t), page, kPaperFitInches) || !Fits(mirrored, page, kUnevenMarginInches))
    return std::nullopt;
  // The larger of the two overshoots: a mirrored sheet of 8.6 x 11.05 inches on Letter misses by
  // 0.1, provided the limits above let it through.
  return std::max(mirrored.across - page.across, mirrored.down - page.down);
}

std::optional<double> Millimetres(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double v = 0;
  // from_chars takes a point as the decimal sign in every locale, and the fixed format refuses
  // exponents. Comparing `end` refuses trailing text, so "210,5" fails at the comma.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  // The negated comparison also refuses NaN, which from_chars can read from text.
  if (ec != std::errc() || end != text.data() + text.size() || !(v >= kMinPaperMm) || v > kMaxPaperMm)
    return std::nullopt;
  return v;
}

// The name keeps the order given while the sides are sorted: 300 by 100 is named "300 x 100 mm"
// and stored as 100 wide and 300 high.
PaperSize OwnSize(double acrossMm, double downMm) {
  const std::string name = Short(acrossMm) + " x " + Short(downMm) + " mm";
  return {name, std::min(acrossMm, downMm), std::max(acrossMm, downMm)};
}

}  // namespace

const std::vector<PaperSize>& StandardPapers() {
  // The order matters: PaperForSheet takes Letter and A4 by index 0 and 1, then tries the list
  // from front to back, so Legal comes before A3.
  static const std::vector<PaperSize> papers = {
      {"Letter", 215.9, 279.4}, {"A4", 210, 297}, {"Legal", 215.9, 355.6},
      {"A5", 148, 210},         {"A3", 297, 420}};
  return papers;
}

std::optional<PaperSize> StandardPaper(std::string_view name) {
  for (const PaperSize& paper : StandardPapers())
    if (Lower(paper.name) == Lower(name)) return paper;
  return std::nullopt;
}

namespace {

// One extent over every layout of the sheet: the largest of each grid's.
template <typename GridExtent>
SheetExtent OverLayouts(const LabelTemplate& t, GridExtent extent) {
  SheetExtent all;
  for (const LabelLayout& layout : SheetLayouts(t)) {
    const SheetExtent one = extent(LayoutSheet(t, layout));
    // The two maxima may come from different layouts: 8 x 5 and 6 x 10 together need 8 x 10.
    all = {std::max(all.across, one.across), std::max(all.down, one.down)};
  }
  return all;
}

// The margin is counted on both sides and there is one gap fewer than labels. Three columns of
// 2.625 with gaps of 0.125 and a left margin of 0.1875 reach 7.875 + 0.25 + 0.375 = 8.5 inches.
SheetExtent GridMirroredExtent(const LabelTemplate& t) {
  const double columns = t.Columns;
  const double rows = t.Rows;
  return {columns * t.Width + (columns - 1) * t.HSpace + 2.0 * t.LeftMargin,
          rows * t.Height + (rows - 1) * t.VSpace + 2.0 * t.TopMargin};
}

// Counts the near margin once: the same three columns reach 8.3125 inches, where the last label
// ends.
SheetExtent GridLabelsExtent(const LabelTemplate& t) {
  const double columns = t.Columns;
  const double rows = t.Rows;
  return {columns * t.Width + (columns - 1) * t.HSpace + t.LeftMargin,
          rows * t.Height + (rows - 1) * t.VSpace + t.TopMargin};
}

}  // namespace

SheetExtent MirroredExtent(const LabelTemplate& t) {
  if (t.MoreLayouts.empty()) return GridMirroredExtent(t);
  return OverLayouts(t, GridMirroredExtent);
}

bool PaperHolds(const PaperSize& paper, const LabelTemplate& t) {
  return Holds(paper, t, SheetOrientation(t));
}

// The sources are asked in the order of the arguments. A name other than A4 or Letter counts as no
// answer, so "legal" in the environment passes the question on to the file.
DefaultPaper DefaultPaperFrom(std::string_view environment, std::string_view papersizeFile,
                              int localeWidthMm) {
  if (const auto named = DefaultNamed(environment)) return *named;
  if (const auto named = DefaultNamed(FirstWord(papersizeFile))) return *named;
  if (localeWidthMm == 210) return DefaultPaper::A4;
  return DefaultPaper::Letter;
}

DefaultPaper SystemDefaultPaper() {
  const char* environment = std::getenv("PAPERSIZE");
  // For this item glibc returns the number itself in place of a string pointer; the value is
  // converted and must not be dereferenced.
  const int localeWidth = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
  return DefaultPaperFrom(environment ? environment : "", FileText("/etc/papersize"), localeWidth);
}

SheetExtent LabelsExtent(const LabelTemplate& t) {
  if (t.MoreLayouts.empty()) return GridLabelsExtent(t);
  return OverLayouts(t, GridLabelsExtent);
}

// Tries Letter and A4 first, then the same two with a narrower far margin, then the rest of the
// list, and last a page of the sheet's own size. The preference counts only when both Letter and
// A4 hold the sheet.
PaperSize PaperForSheet(const LabelTemplate& t, DefaultPaper preferred) {
  const std::vector<PaperSize>& papers = StandardPapers();
  const PaperSize& letterPaper = papers[0];
  const PaperSize& a4Paper = papers[1];
  const bool letter = PaperHolds(letterPaper, t);
  const bool a4 = PaperHolds(a4Paper, t);
  if (letter && a4) return preferred == DefaultPaper::A4 ? a4Paper : letterPaper;
  if (letter) return letterPaper;
  if (a4) return a4Paper;
  // Real sheets often have a far margin a little narrower than the near one.
  const std::optional<double> letterMiss = NearMiss(letterPaper, t);
  const std::optional<double> a4Miss = NearMiss(a4Paper, t);
  // The smaller miss wins and a tie goes to Letter, whatever the preference.
  if (letterMiss && (!a4Miss || *letterMiss <= *a4Miss)) return letterPaper;
  if (a4Miss) return a4Paper;
  for (const PaperSize& paper : papers)
    if (PaperHolds(paper, t)) return paper;
  const SheetExtent need = MirroredExtent(t);
  // A sheet reaching 20 x 30 inches, too large for the papers listed, gets a page named "508 x 762
  // mm".
  return OwnSize(need.across * kMmPerInch, need.down * kMmPerInch);
}

// Reads sizes such as "100 x 150 mm" in either letter case; spaces around the numbers are trimmed
// by Millimetres. A second "x" stays in the last number and makes it fail.
std::optional<PaperSize> PaperOfSize(std::string_view text) {
  std::string lower = Lower(text);
  if (!lower.ends_with("mm")) return std::nullopt;
  lower.resize(lower.size() - 2);
  const std::size_t x = lower.find('x');
  if (x == std::string::npos) return std::nullopt;
  const auto across = Millimetres(std::string_view(lower).substr(0, x));
  const auto down = Millimetres(std::string_view(lower).substr(x + 1));
  if (!across || !down) return std::nullopt;
  return OwnSize(*across, *down);
}

PaperInches SketchPaperForSheet(const LabelTemplate& t) {
  const PaperSize paper = t.Paper ? ProductPaper(*t.Paper) : PaperForSheet(t, SystemDefaultPaper());
  const double a = paper.widthMm / 25.4, b = paper.heightMm / 25.4;
  // Narrow side first whatever the sheet's direction, so a caller has to turn it for a landscape
  // sheet.
  return {std::min(a, b), std::max(a, b)};
}

std::string PaperTooSmallWarning(const PaperSize& paper, const LabelTemplate& t) {
  return PaperTooSmallWarning(paper, t, SheetOrientation(t));
}

std::string PaperTooSmallWarning(const PaperSize& paper, const LabelTemplate& t, platform::Orientation o) {
  // The figures are given as the sheet prints, so in landscape the paper's long side comes first,
  // in line with the two extents.
  const Page page = Turned(paper, o);
  const SheetExtent need = MirroredExtent(t);
  const SheetExtent labels = LabelsExtent(t);
  return "The paper " + paper.name + " (" + Short(page.across) + " x " + Short(page.down) +
         " in) cannot hold the label sheet " + t.Number + ": its labels reach " +
         Short(labels.across) + " x " + Short(labels.down) + " in from the paper's corner (" +
         Short(need.across) + " x " + Short(need.down) +
         " in with the far margins as wide as the near ones). Labels that reach off the paper "
         "are handled as the Margin Handling setting says.";
}

PaperSize ProductPaper(const SheetPaper& paper) {
  // The database's names as printers know them.
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"US-Letter", "Letter"}, {"US-Legal", "Legal"}, {"US-Executive", "Executive"}};
  std::string name = paper.Name;
  for (const auto& [database, common] : kNames)
    if (name == database) name = common;
  // "Other" says nothing to a reader, so the size becomes the name.
  if (name == "Other") name = OwnSize(paper.WidthMm, paper.HeightMm).name;
  return {name, std::min(paper.WidthMm, paper.HeightMm), std::max(paper.WidthMm, paper.HeightMm)};
}

platform::Orientation ProductOrientation(const SheetPaper& paper) {
  // Must be taken from the SheetPaper, because ProductPaper sorts the sides and loses the
  // direction. A square paper counts as portrait.
  return paper.WidthMm > paper.HeightMm ? platform::Orientation::Landscape : platform::Orientation::Portrait;
}

// A paper chosen on the printer comes first, then the product's own, then for PDF one picked to
// suit the sheet. Otherwise `paper` stays empty, and PreparePaper leaves the printer's paper
// setting alone and only makes a request.
PageChoice ChoosePage(const LabelTemplate& t, const platform::Printer& printer) {
  PageChoice page;
  page.orientation = t.Paper ? ProductOrientation(*t.Paper) : SheetOrientation(t);
  if (const std::optional<PaperSize> chosen = printer.chosenPaper()) {
    page.paper = chosen;
  } else if (t.Paper) {
    page.paper = ProductPaper(*t.Paper);
  } else if (printer.printsToPdf()) {
    page.paper = PaperForSheet(t, SystemDefaultPaper());
    // A page of the sheet's own size is turned the way the sheet needs it.
    const SheetExtent need = MirroredExtent(t);
    const platform::Orientation own =
        need.across > need.down ? platform::Orientation::Landscape : platform::Orientation::Portrait;
    // Turned only when the sheet fails in the first orientation and fits in the other; if neither
    // works the first one stays.
    if (!Holds(*page.paper, t, page.orientation) && Holds(*page.paper, t, own)) page.orientation = own;
  }
  return page;
}

bool PreparePaper(const LabelTemplate& t, platform::Printer& printer) {
  const PageChoice page = ChoosePage(t, printer);
  // Checked before the printer is changed. The height is the long side, and the small allowance
  // lets a page of exactly the limit pass despite rounding in the conversion from inches.
  if (page.paper && printer.printsToPdf() && page.paper->heightMm > kMaxPdfPageMm + 1e-6)
    throw platform::Error("The page " + page.paper->name + " is longer than 200 inches, the most a PDF page can be.");
  if (printer.orientation() != page.orientation) printer.setOrientation(page.orientation);
  if (page.paper) printer.setPaper(*page.paper);
  // A paper chosen on the printer is the user's decision and is not overridden by a request.
  if (!printer.printsToPdf() && !printer.chosenPaper()) {
    // A printer is asked for the sheet's paper and takes its own that
    // matches (a label printer the media of a one-label page).
    printer.requestPaper(PrinterPaperRequest(t, page.paper ? *page.paper : PaperForSheet(t, SystemDefaultPaper())));
  }
  // A PDF page is exactly what was chosen. A real printer is asked what it has now, since it may
  // have answered the request with a paper of its own.
  const PaperSize paper = page.paper && printer.printsToPdf() ? *page.paper : printer.paper();
  // A sheet whose far margins are narrower than its near ones is held as
  // long as its labels lie on the paper.
  const bool holds = Holds(paper, t, page.orientation) || LabelsLieOn(paper, t, page.orientation);
  if (!holds) platform::MessageBox(platform::MessageKind::Warning, PaperTooSmallWarning(paper, t, page.orientation));
  // The warning stops nothing: the result only tells the caller, who may print on regardless.
  return holds;
}

}  // namespace vellix
