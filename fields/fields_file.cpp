/*
 * Turns the text of a fields file into merge fields and back. Reading goes line by line: a section
 * heading opens a field, a table picks the function that applies each key to it, and the next
 * heading or the end of the text closes it with checks that need the whole section. The first
 * error ends the reading and comes back with its line number. Writing spells out the same keys in
 * a fixed order, so the parsing and formatting functions have to agree on names, escapes and
 * number forms.
 */
#include "fields/fields_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "platform/files/atomic_file.h"
#include "platform/files/printable_text.h"

namespace vellix {
namespace {

// The error texts of ApplySize, ApplySpacing and ApplyModule spell these limits out as digits, so
// a changed limit needs its text changed too.
constexpr float kMaxPointSize = 999;
constexpr float kMinSpacing = 0.5f;
constexpr float kMinModuleMm = 0.05f;
constexpr float kMaxModuleMm = 5;
constexpr float kMaxSpacing = 5;

// A carriage return is cut only at the end, which lets lines ending in CR LF read like those
// ending in LF alone.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string Unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
      out += s[i + 1] == 'n' ? '\n' : '\\';
      // Skips the second character of the pair, so that it cannot start another escape: \\n
      // becomes a backslash and the letter n, not a line break.
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Keeps a value on one line of the file. Backslashes are doubled as well, since a literal
// backslash followed by n would otherwise come back from Unescape as a line break.
std::string Escape(std::string_view s) {
  std::string out;
  for (const char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

// Runs of blanks and commas count as one separator, so "10, 20" gives two words and an empty
// string gives none. The words are views into `s` and live no longer than its text.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < s.size()) {
    const std::size_t start = s.find_first_not_of(" \t,", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = s.find_first_of(" \t,", start);
    words.push_back(s.substr(start, end == std::string_view::npos ? end : end - start));
    at = end == std::string_view::npos ? s.size() : end;
  }
  return words;
}

// Succeeds only if the whole of `s` is the number: "12px", " 12" and "+12" fail. For floating
// types from_chars also accepts "inf" and "nan", which is why the callers test isfinite. After a
// failure `out` may still have been changed, as with the 12 of "12px".
template <class T>
bool ParseNumber(std::string_view s, T& out) {
  const char* end = s.data() + s.size();
  const auto result = std::from_chars(s.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

// --- the keys: what each does with its value; an error comes back as text ---

using Problem = std::optional<std::string>;
using Apply = Problem (*)(MergeField&, std::string_view value);

// One of a box's numbers: a whole number of design pixels, or a length
// with "in" or "mm" (turned into pixels when the section ends, as the
// design's pixels per inch are then known).
Problem ReadBoxLength(std::string_view word, int& pixels, BoxLength& length) {
  // An empty unit is what marks a side as plain pixels for ResolveBoxLengths and FormatBoxLength.
  length = {};
  for (const std::string_view unit : {"in", "mm"}) {
    if (!word.ends_with(unit)) continue;
    const std::string_view number = word.substr(0, word.size() - unit.size());
    double value = 0;
    if (number.empty() || !ParseNumber(number, value) || !std::isfinite(value))
      return "box takes lengths such as 0.25in or 6.5mm; \"" + std::string(word) + "\" is not one";
    length.unit = std::string(unit);
    // The number is kept as text, so that an unmoved side is written back just as it was typed:
    // "0.250in" does not turn into "0.25in".
    length.text = std::string(number);
    return std::nullopt;
  }
  // Parsing into an int refuses fractions: "12.5" stops at the point and fails.
  if (!ParseNumber(word, pixels))
    return "box takes four whole numbers of design pixels, or lengths with in or mm: left top right bottom";
  return std::nullopt;
}

// Sides given with a unit stay 0 in the box until Finish resolves them, so the box must not be
// judged or used before then.
Problem ApplyBox(MergeField& f, std::string_view v) {
  const std::vector<std::string_view> parts = Words(v);
  int n[4] = {};
  if (parts.size() != 4) return "box takes four numbers: left top right bottom";
  for (int i = 0; i < 4; ++i)
    if (Problem problem = ReadBoxLength(parts[i], n[i], f.boxLengths[i])) return problem;
  f.box = {n[0], n[1], n[2], n[3]};
  return std::nullopt;
}

// Serves the text, data and file keys alike. ParseFields recognises a template key by comparing
// the rule's function with this one, so a template key with another function would lose its line
// number in errors.
Problem ApplyTemplate(MergeField& f, std::string_view v) {
  f.text = Unescape(v);
  return std::nullopt;
}

Problem ApplyFont(MergeField& f, std::string_view v) {
  if (v.empty()) return "font names no face";
  f.font = std::string(v);
  return std::nullopt;
}

Problem ApplySize(MergeField& f, std::string_view v) {
  float size = 0;
  if (!ParseNumber(v, size) || !std::isfinite(size) || size <= 0 || size > kMaxPointSize)
    return "size takes a number of points above 0 and at most 999";
  f.size = size;
  return std::nullopt;
}

Problem ApplyStyle(MergeField& f, std::string_view v) {
  // The line states the whole style, so words it leaves out are off. An empty value is valid and
  // means plain, which is what StyleText yields when no flag is set.
  f.bold = f.italic = f.underline = false;
  for (const std::string_view word : Words(v)) {
    if (word == "bold") f.bold = true;
    else if (word == "italic") f.italic = true;
    else if (word == "underline") f.underline = true;
    else return "style takes bold, italic and underline, not \"" + std::string(word) + "\"";
  }
  return std::nullopt;
}

Problem ApplyColor(MergeField& f, std::string_view v) {
  unsigned value = 0;
  // Allows one to eight digits after the $; the value test below then refuses anything above 24
  // bits. "$FF" gives 255 and "$00FFFFFF" passes, but "$01000000" does not.
  if (v.size() < 2 || v.size() > 9 || v[0] != '$') return "color takes a colour such as $0000FF";
  const std::string_view digits = v.substr(1);
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || value > 0xFFFFFF)
    return "color takes a colour such as $0000FF";
  f.color = value;
  return std::nullopt;
}

Problem ApplyAlign(MergeField& f, std::string_view v) {
  if (v == "left") f.align = FieldAlign::Left;
  else if (v == "center" || v == "centre") f.align = FieldAlign::Center;
  else if (v == "right") f.align = FieldAlign::Right;
  else return "align takes left, center or right";
  return std::nullopt;
}

// This is the fit of a text section; a picture's fit key has other words and goes to
// ApplyPictureFit.
Problem ApplyFit(MergeField& f, std::string_view v) {
  if (v == "shrink") f.shrink = true;
  else if (v == "none") f.shrink = false;
  else return "fit takes shrink or none";
  return std::nullopt;
}

Problem ApplyVAlign(MergeField& f, std::string_view v) {
  if (v == "top") f.valign = FieldVAlign::Top;
  else if (v == "middle") f.valign = FieldVAlign::Middle;
  else if (v == "bottom") f.valign = FieldVAlign::Bottom;
  else return "valign takes top, middle or bottom";
  return std::nullopt;
}

Problem ApplySpacing(MergeField& f, std::string_view v) {
  float spacing = 0;
  if (!ParseNumber(v, spacing) || !std::isfinite(spacing) || spacing < kMinSpacing || spacing > kMaxSpacing)
    return "spacing takes a factor from 0.5 to 5, such as 1.2";
  f.spacing = spacing;
  return std::nullopt;
}

Problem ApplyWrap(MergeField& f, std::string_view v) {
  if (v == "on") f.wrap = true;
  else if (v == "off") f.wrap = false;
  else return "wrap takes on or off";
  return std::nullopt;
}

Problem ApplyEmpty(MergeField& f, std::string_view v) {
  if (v == "keep") f.dropEmpty = false;
  else if (v == "drop") f.dropEmpty = true;
  else return "empty takes keep or drop";
  return std::nullopt;
}

Problem ApplyRotate(MergeField& f, std::string_view v) {
  int degrees = 0;
  if (!ParseNumber(v, degrees) || (degrees != 0 && degrees != 90 && degrees != 180 && degrees != 270))
    return "rotate takes 0, 90, 180 or 270 (degrees counter-clockwise)";
  f.rotation = degrees;
  return std::nullopt;
}

Problem ApplySymbology(MergeField& f, std::string_view v) {
  const auto s = barcode::SymbologyNamed(v);
  if (!s) {
    std::string names;
    // The names come from the barcode table itself, so the message follows when a symbology is
    // added there.
    for (const auto& info : barcode::Symbologies()) names += " " + std::string(info.name);
    return "unknown symbology \"" + std::string(v) + "\"; it is one of" + names;
  }
  f.symbology = *s;
  return std::nullopt;
}

// On a barcode the text key is a switch for the readable line; the template stands under data.
Problem ApplyHumanReadable(MergeField& f, std::string_view v) {
  if (v == "on") f.humanReadable = true;
  else if (v == "off") f.humanReadable = false;
  else return "text takes on or off on a barcode";
  return std::nullopt;
}

Problem ApplyModule(MergeField& f, std::string_view v) {
  float mm = 0;
  if (v == "fill") {
    // 0 stands for fill. A number from the file cannot collide with it, as the smallest accepted
    // is 0.05, and FormatFields turns it back into the word.
    f.moduleMm = 0;
    return std::nullopt;
  }
  if (!ParseNumber(v, mm) || !std::isfinite(mm) || mm < kMinModuleMm || mm > kMaxModuleMm)
    return "module takes the module width in millimetres, from 0.05 to 5, or fill";
  f.moduleMm = mm;
  return std::nullopt;
}

// The letters are matched in upper case only. There is no word for the Default level: FormatFields
// expresses it by leaving the key out.
Problem ApplyEcc(MergeField& f, std::string_view v) {
  static constexpr std::pair<std::string_view, barcode::ErrorCorrection> kLevels[] = {
      {"L", barcode::ErrorCorrection::L}, {"M", barcode::ErrorCorrection::M},
      {"Q", barcode::ErrorCorrection::Q}, {"H", barcode::ErrorCorrection::H}};
  for (const auto& [name, level] : kLevels) {
    if (v != name) continue;
    f.ecc = level;
    return std::nullopt;
  }
  return "ecc takes L, M, Q or H";
}

Problem ApplyGs1(MergeField& f, std::string_view v) {
  if (v == "on") f.gs1 = true;
  else if (v == "off") f.gs1 = false;
  else return "gs1 takes on or off";
  return std::nullopt;
}

Problem ApplyPictureFit(MergeField& f, std::string_view v) {
  if (v == "contain") f.fit = PictureFit::Contain;
  else if (v == "cover") f.fit = PictureFit::Cover;
  else if (v == "stretch") f.fit = PictureFit::Stretch;
  else return "fit takes contain, cover or stretch on a picture";
  return std::nullopt;
}

struct KeyRule {
  FieldKind kind;
  std::string_view key;
  Apply apply;
};

// Kind and key together pick the row, so "fit" and "text" can mean different things in different
// sections. Each pair appears once, and the order of rows does not matter. A key added here also
// needs a line in FormatFields: once known it no longer goes to otherKeys, and it would vanish
// when the file is saved.
constexpr KeyRule kKeys[] = {
    {FieldKind::Text, "box", ApplyBox},
    {FieldKind::Text, "text", ApplyTemplate},
    {FieldKind::Text, "font", ApplyFont},
    {FieldKind::Text, "size", ApplySize},
    {FieldKind::Text, "style", ApplyStyle},
    {FieldKind::Text, "color", ApplyColor},
    {FieldKind::Text, "align", ApplyAlign},
    {FieldKind::Text, "fit", ApplyFit},
    {FieldKind::Text, "valign", ApplyVAlign},
    {FieldKind::Text, "spacing", ApplySpacing},
    {FieldKind::Text, "wrap", ApplyWrap},
    {FieldKind::Text, "empty", ApplyEmpty},
    {FieldKind::Text, "rotate", ApplyRotate},
    {FieldKind::Barcode, "box", ApplyBox},
    {FieldKind::Barcode, "symbology", ApplySymbology},
    {FieldKind::Barcode, "data", ApplyTemplate},
    {FieldKind::Barcode, "text", ApplyHumanReadable},
    {FieldKind::Barcode, "color", ApplyColor},
    {FieldKind::Picture, "box", ApplyBox},
    {FieldKind::Picture, "file", ApplyTemplate},
    {FieldKind::Picture, "fit", ApplyPictureFit},
    {FieldKind::Barcode, "module", ApplyModule},
    {FieldKind::Barcode, "ecc", ApplyEcc},
    {FieldKind::Barcode, "gs1", ApplyGs1},
};

// Null means the key is unknown for this kind, even if another kind has it; ParseFields then keeps
// the line in otherKeys instead of failing.
const KeyRule* FindKey(FieldKind kind, std::string_view key) {
  for (const KeyRule& rule : kKeys)
    if (rule.kind == kind && rule.key == key) return &rule;
  return nullptr;
}

// FormatFields writes these headings, so they must match the ones ParseFields compares against.
const char* SectionName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Barcode: return "[barcode]";
    case FieldKind::Picture: return "[picture]";
    case FieldKind::Text: break;
  }
  return "[text]";
}

// Used for wording errors; it has to name the key that kKeys maps to ApplyTemplate for the same
// kind.
const char* TemplateKey(FieldKind kind) {
  switch (kind) {
    case FieldKind::Barcode: return "data";
    case FieldKind::Picture: return "file";
    case FieldKind::Text: break;
  }
  return "text";
}

const char* PictureFitText(PictureFit fit) {
  switch (fit) {
    case PictureFit::Cover: return "cover";
    case PictureFit::Stretch: return "stretch";
    case PictureFit::Contain: break;
  }
  return "contain";
}

// One section being read.
struct Section {
  MergeField field;
  int line = 0;                   // of its "[...]" line
  // 0 means the key has not been read, which is free for this because lines count from 1.
  int boxLine = 0, templateLine = 0;
  // Holds unknown keys too, so those may not repeat within a section either.
  std::unordered_set<std::string> keysSeen;
};

constexpr double kMmPerInch = 25.4;
// Lengths far beyond any design are refused before they become pixels.
constexpr double kMaxLengthPixels = 1e9;

// The box's lengths with units as design pixels: the design's size in
// pixels over the label's size in inches, across for left and right,
// down for top and bottom.
Problem ResolveBoxLengths(MergeField& f, int width, int height, DesignInches inches) {
  int* const sides[4] = {&f.box.left, &f.box.top, &f.box.right, &f.box.bottom};
  for (int i = 0; i < 4; ++i) {
    BoxLength& length = f.boxLengths[i];
    if (length.unit.empty()) continue;
    // Sides run left, top, right, bottom, so even indexes are measured across the label and odd
    // ones down it.
    const bool across = i % 2 == 0;
    const double labelInches = across ? inches.width : inches.height;
    // Written as a negation so that a NaN size is refused along with zero and negative ones,
    // before the division.
    if (!(labelInches > 0))
      return std::string("a box in in or mm needs the label's size, which is not known here; give it in design pixels");
    // With a design 800 pixels wide on a 4 inch label this is 200 pixels per inch, so 0.25in
    // becomes 50. For millimetres it is 200 / 25.4 = 7.874, and 6.5mm becomes 51.18, rounded to
    // 51.
    const double perInch = (across ? width : height) / labelInches;
    length.pixelsPerUnit = length.unit == "mm" ? perInch / kMmPerInch : perInch;
    double value = 0;
    // The result needs no check: ReadBoxLength stored this text only after it had parsed as a
    // finite number.
    ParseNumber(std::string_view(length.text), value);
    const double pixels = std::round(value * length.pixelsPerUnit);
    // Must come before the cast, because converting a double outside the range of int is
    // undefined. The negated comparison also refuses NaN and infinity.
    if (!(std::abs(pixels) < kMaxLengthPixels)) return std::string("the box lies far outside the design");
    // Remembers the pixels the text stood for; FormatBoxLength compares against them to see
    // whether the side has moved.
    length.pixels = *sides[i] = static_cast<int>(pixels);
  }
  return std::nullopt;
}

// Closes a section. The order counts: the box must exist before its lengths are resolved, and the
// lengths must be pixels before area and bounds are tested. Each error points to the line that
// caused it, or to the heading when the key is absent.
std::optional<FieldsFileError> Finish(Section& s, int width, int height, DesignInches inches) {
  MergeField& f = s.field;
  const std::string name = SectionName(f.kind);
  if (s.boxLine == 0) return FieldsFileError{s.line, "the " + name + " section has no box"};
  if (Problem problem = ResolveBoxLengths(f, width, height, inches)) return FieldsFileError{s.boxLine, *problem};
  const gdi::Rect& b = f.box;
  // The test sees rounded pixels, so two different lengths that fall on the same pixel also count
  // as no area.
  if (b.left >= b.right || b.top >= b.bottom)
    return FieldsFileError{s.boxLine, "the box has no area: left must be less than right, top "
                                      "less than bottom"};
  // A box may touch the edges: right may equal the width and bottom the height. Among the errors
  // made in this code, only this one sets the third member.
  if (b.left < 0 || b.top < 0 || b.right > width || b.bottom > height)
    return FieldsFileError{s.boxLine,
                           "the box lies outside the design (" + std::to_string(width) + " x " +
                               std::to_string(height) + " pixels)",
                           true};
  const char* templateKey = TemplateKey(f.kind);
  // An empty template and an absent one are refused alike; templateLine tells which of them it was
  // and so which line to report.
  if (f.text.empty())
    return FieldsFileError{s.templateLine ? s.templateLine : s.line,
                           "the " + name + " section's " + templateKey + " is empty"};
  return std::nullopt;
}

// One of a box's numbers as it was read: the same text while it still
// stands for the same pixels, else the pixels in its unit again (3
// decimals for inches, 2 for millimetres).
std::string FormatBoxLength(int pixels, const BoxLength& length) {
  if (length.unit.empty() || !(length.pixelsPerUnit > 0)) return std::to_string(pixels);
  // Avoids drift: a side that was not moved keeps its typed digits however often the file is read
  // and saved.
  if (pixels == length.pixels) return length.text + length.unit;
  char buffer[48];
  // At 200 pixels per inch a side moved to 53 becomes 0.265in, and one moved to 60 gives "0.300"
  // here.
  std::snprintf(buffer, sizeof buffer, "%.*f", length.unit == "mm" ? 2 : 3, pixels / length.pixelsPerUnit);
  // Trailing zeros go first and then a bare point: "0.300" ends as "0.3" and "2.000" as "2". The
  // point is what stops the loop, so "100.000" keeps the zeros of its 100.
  std::string text = buffer;
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  return text + length.unit;
}

std::string FormatBox(const MergeField& f) {
  const int sides[4] = {f.box.left, f.box.top, f.box.right, f.box.bottom};
  std::string out;
  for (int i = 0; i < 4; ++i) out += (i ? " " : "") + FormatBoxLength(sides[i], f.boxLengths[i]);
  return out;
}

// The price of exactness is that a typed 1.2 is saved as 1.20000005, the nine-digit form of the
// nearest float.
std::string FormatNumber(float v) {
  char buffer[32];
  // Nine digits read back as the very same float.
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(v));
  return buffer;
}

// The mask keeps the number within the 24 bits that ApplyColor accepts. The digits are the plain
// hexadecimal value, so 255 is written as $0000FF and reads back as 255.
std::string FormatColor(gdi::Color c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "$%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return buffer;
}

std::string StyleText(const MergeField& f) {
  std::string out;
  // The first pair is spelled out because it gives the list its element type; the braces after it
  // cannot.
  for (const auto& [on, word] : {std::pair{f.bold, "bold"}, {f.italic, "italic"}, {f.underline, "underline"}}) {
    if (!on) continue;
    if (!out.empty()) out += ' ';
    out += word;
  }
  return out;
}

const char* AlignText(FieldAlign a) {
  switch (a) {
    case FieldAlign::Center: return "center";
    case FieldAlign::Right: return "right";
    case FieldAlign::Left: break;
  }
  return "left";
}

const char* VAlignText(FieldVAlign a) {
  switch (a) {
    case FieldVAlign::Middle: return "middle";
    case FieldVAlign::Bottom: return "bottom";
    case FieldVAlign::Top: break;
  }
  return "top";
}

}  // namespace

// Names and values from the file are shown escaped (a NUL as \\0), so the
// message survives being passed on as C text and shown on a terminal.
std::string FieldsFileError::message() const {
  return files::PrintableText(line > 0 ? "line " + std::to_string(line) + ": " + reason : reason);
}

// Replaces the extension, or adds one if there is none. A dot counts only after the last slash:
// "a.b/label" becomes "a.b/label.fields", not "a.fields".
std::string FieldsPathFor(const std::string& designPath) {
  const std::size_t slash = designPath.rfind('/');
  const std::size_t dot = designPath.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? designPath.substr(0, dot) : designPath) + ".fields";
}

FieldsResult ParseFields(std::string_view text, int designWidth, int designHeight, DesignInches inches) {
  // Drops a UTF-8 byte order mark, which would otherwise make the header comparison fail.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<MergeField> fields;
  std::optional<Section> section;
  bool inMergeSection = false;
  int lineNumber = 0;
  std::size_t at = 0;
  // The bound is inclusive so that empty text still yields one empty line and fails the header
  // test. After a final line break it costs one more empty line, which is skipped.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = Trim(text.substr(at, end - at));
    at = end + 1;
    ++lineNumber;
    if (lineNumber == 1) {
      if (line != kFieldsHeader)
        return FieldsFileError{1, "the first line is not \"" + std::string(kFieldsHeader) + "\""};
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // A heading of whatever kind, [merge] included, closes the field before it, so that field's
      // errors are reported ahead of an unknown heading.
      if (section) {
        if (auto error = Finish(*section, designWidth, designHeight, inches)) return *error;
        fields.push_back(std::move(section->field));
        // Without this, a [merge] section at the end would leave the moved-from field open, and it
        // would be finished and added a second time.
        section.reset();
      }
      // The merge settings are read on their own (fields/merge_section.h).
      inMergeSection = line == "[merge]";
      if (inMergeSection) continue;
      section.emplace();
      section->line = lineNumber;
      if (line == "[text]") section->field.kind = FieldKind::Text;
      else if (line == "[barcode]") section->field.kind = FieldKind::Barcode;
      else if (line == "[picture]") section->field.kind = FieldKind::Picture;
      else return FieldsFileError{lineNumber, "unknown section " + std::string(line) +
                                                  "; a field is [text], [barcode] or [picture]"};
      continue;
    }
    // Merge settings pass through unchecked, even lines without an equals sign. They are not part
    // of the result either, so a caller that saves the fields has to supply them again.
    if (inMergeSection) continue;
    // The first equals sign splits the line, so a value may contain more of them: "data = a=b"
    // gives "a=b".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
      return FieldsFileError{lineNumber, "expected \"key = value\""};
    const std::string key(Trim(line.substr(0, equals)));
    const std::string_view value = Trim(line.substr(equals + 1));
    if (!section) return FieldsFileError{lineNumber, "\"" + key + "\" stands before the first field's section"};
    if (!section->keysSeen.insert(key).second)
      return FieldsFileError{lineNumber, key + " is given twice in this section"};
    const KeyRule* rule = FindKey(section->field.kind, key);
    if (!rule) {
      // Unknown keys are kept so that saving does not lose them; the cap bounds how many one
      // section can pile up.
      if (section->field.otherKeys.size() >= kMaxOtherKeys)
        return FieldsFileError{lineNumber, "the section has more than " + std::to_string(kMaxOtherKeys) +
                                               " keys that Vellix does not know"};
      section->field.otherKeys.emplace_back(key, std::string(value));
      continue;
    }
    if (Problem problem = rule->apply(section->field, value)) return FieldsFileError{lineNumber, *problem};
    // Set only after the value was accepted; Finish takes a nonzero line as proof that the section
    // has a box.
    if (key == "box") section->boxLine = lineNumber;
    // Comparing the function covers text, data and file at once and leaves out a barcode's text
    // key, which is only a switch.
    if (rule->apply == ApplyTemplate) section->templateLine = lineNumber;
  }
  // The last section has no heading after it to close it. Text with only the header line gives an
  // empty list, not an error.
  if (section) {
    if (auto error = Finish(*section, designWidth, designHeight, inches)) return *error;
    fields.push_back(std::move(section->field));
  }
  return fields;
}

// Writes the known keys of each kind even where they hold defaults, apart from ecc and gs1, which
// depend on the barcode. The font is written unescaped, matching ApplyFont, which does not
// unescape it.
std::string FormatFields(const std::vector<MergeField>& fields) {
  std::ostringstream out;
  out << kFieldsHeader << "\n";
  for (const MergeField& f : fields) {
    out << "\n" << SectionName(f.kind) << "\n";
    out << "box = " << FormatBox(f) << "\n";
    if (f.kind == FieldKind::Text) {
      out << "text = " << Escape(f.text) << "\n";
      out << "font = " << f.font << "\n";
      out << "size = " << FormatNumber(f.size) << "\n";
      out << "style = " << StyleText(f) << "\n";
      out << "color = " << FormatColor(f.color) << "\n";
      out << "align = " << AlignText(f.align) << "\n";
      out << "fit = " << (f.shrink ? "shrink" : "none") << "\n";
      out << "valign = " << VAlignText(f.valign) << "\n";
      out << "spacing = " << FormatNumber(f.spacing) << "\n";
      out << "wrap = " << (f.wrap ? "on" : "off") << "\n";
      out << "empty = " << (f.dropEmpty ? "drop" : "keep") << "\n";
      out << "rotate = " << f.rotation << "\n";
    } else if (f.kind == FieldKind::Picture) {
      out << "file = " << Escape(f.text) << "\n";
      out << "fit = " << PictureFitText(f.fit) << "\n";
    } else {
      out << "symbology = " << barcode::InfoOf(f.symbology).name << "\n";
      out << "data = " << Escape(f.text) << "\n";
      out << "text = " << (f.humanReadable ? "on" : "off") << "\n";
      out << "color = " << FormatColor(f.color) << "\n";
      out << "module = " << (f.moduleMm > 0 ? FormatNumber(f.moduleMm) : std::string("fill")) << "\n";
      // The letter is picked by the enumerator's number, so L, M, Q and H must be numbered 1 to 4
      // in that order; the dash only fills place 0.
      if (f.ecc != barcode::ErrorCorrection::Default) out << "ecc = " << "-LMQH"[static_cast<int>(f.ecc)] << "\n";
      // ApplyGs1 accepts the key for any symbology, but it is written only for those whose table
      // entry supports it.
      if (barcode::InfoOf(f.symbology).gs1) out << "gs1 = " << (f.gs1 ? "on" : "off") << "\n";
    }
    // Written without Escape because ParseFields stored these values raw; escaping them would
    // double their backslashes with each save.
    for (const auto& [key, value] : f.otherKeys) out << key << " = " << value << "\n";
  }
  return out.str();
}

FieldsResult ReadFieldsFile(const std::string& path, int designWidth, int designHeight, DesignInches inches) {
  std::string error;
  const std::optional<std::string> text = files::ReadFileText(path, kMaxFieldsFileBytes, error);
  if (!text) return FieldsFileError{0, error};
  return ParseFields(*text, designWidth, designHeight, inches);
}

// `more` follows the last field directly, so it should open with its own heading, such as [merge];
// bare key lines would be read as part of that field.
bool WriteFieldsFile(const std::string& path, const std::vector<MergeField>& fields,
                     std::string& error, const std::string& more) {
  return files::WriteFileText(path, FormatFields(fields) + more, error);
}

}  // namespace vellix
