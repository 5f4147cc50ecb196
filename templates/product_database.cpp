#include "templates/product_database.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <variant>
#include <system_error>

#include "editor/editor_state.h"
#include "platform/files/atomic_file.h"
#include "templates/number_text.h"
#include "templates/template_line.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileSuffix = "-templates.xml";

bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
char Upper(unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

// One half of a product number: see ProductNumber.
void AppendNumberCode(std::string_view text, std::string& out) {
  bool inRun = false;
  for (const unsigned char c : text) {
    const bool kept = (IsAsciiLetter(c) && Upper(c) != 'K') || IsAsciiDigit(c) || c == '-';
    if (kept) {
      out += Upper(c);
    } else if (!inRun) {
      out += '_';
    }
    inRun = !kept;
  }
}

constexpr double kMmPerInch = 25.4;
// The least pitch of a grid, as a share of the label.
constexpr double kLeastPitch = 0.5;
// More layouts than this in one product are not read: real ones have two or three.
constexpr std::size_t kMaxProductLayouts = 64;

std::string_view Trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Inches per unit of the database's lengths.
std::optional<double> InchesPer(std::string_view unit) {
  static constexpr std::pair<std::string_view, double> kUnits[] = {
      {"", 1.0 / 72}, {"pt", 1.0 / 72}, {"in", 1.0}, {"mm", 1.0 / 25.4}, {"cm", 1.0 / 2.54},
      {"pc", 12.0 / 72}};
  for (const auto& [name, inches] : kUnits)
    if (unit == name) return inches;
  return std::nullopt;
}

std::string Attribute(const QXmlStreamAttributes& attributes, const char* name) {
  return attributes.value(QLatin1String(name)).toString().toStdString();
}

// A length attribute; an attribute that is not there is 0, as for the
// database's own readers.
std::optional<double> LengthAttribute(const QXmlStreamAttributes& attributes, const char* name) {
  return ProductLengthInches(Attribute(attributes, name));
}

// A label shape element and its layouts, as read.
struct ShapeRead {
  std::string kind;
  QXmlStreamAttributes attributes;
  std::vector<QXmlStreamAttributes> layouts;
};

ShapeRead ReadShape(QXmlStreamReader& xml) {
  ShapeRead shape;
  shape.kind = xml.name().toString().toStdString();
  shape.attributes = xml.attributes();
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("Layout") && shape.layouts.size() < kMaxProductLayouts)
      shape.layouts.push_back(xml.attributes());
    xml.skipCurrentElement();
  }
  return shape;
}

// A sheet read so far, or why the product cannot be offered.
using SheetRead = std::variant<LabelTemplate, std::string>;

std::string LengthProblem(const char* name) {
  return std::string("its ") + name + " is not a length in pt, in, mm, cm or pc";
}

// Reads the lengths named into `out`, or says which one does not read.
std::string ReadLengths(const QXmlStreamAttributes& a,
                        std::initializer_list<std::pair<const char*, double*>> lengths) {
  for (const auto& [name, out] : lengths) {
    const auto v = LengthAttribute(a, name);
    if (!v) return LengthProblem(name);
    *out = *v;
  }
  return {};
}

// The label's size and shape into `t`; why not, when it does not read.
std::string ReadLabel(const ShapeRead& s, LabelTemplate& t) {
  double w = 0, h = 0, r = 0, hole = 0;
  std::string problem;
  if (s.kind == "Label-rectangle") {
    problem = ReadLengths(s.attributes, {{"width", &w}, {"height", &h}, {"round", &r}});
    t.Shape = r > 0 ? kShapeRounded : kShapeSquared;
  } else if (s.kind == "Label-round") {
    problem = ReadLengths(s.attributes, {{"radius", &r}});
    w = h = 2 * r;
    t.Shape = kShapeRound;
  } else if (s.kind == "Label-ellipse") {
    problem = ReadLengths(s.attributes, {{"width", &w}, {"height", &h}});
    // An ellipse as wide as high is a round label, as the catalogue has them.
    t.Shape = std::fabs(w - h) <= 1e-9 ? kShapeRound : kShapeOval;
  } else if (s.kind == "Label-cd") {
    problem = ReadLengths(s.attributes, {{"radius", &r}, {"hole", &hole}, {"width", &w}, {"height", &h}});
    // A disc cut to straight sides names them; one it does not name is the diameter.
    if (!(w > 0)) w = 2 * r;
    if (!(h > 0)) h = 2 * r;
    t.Shape = kShapeDisc;
    t.Diameter = static_cast<float>(2 * r);
    t.HoleDiameter = static_cast<float>(2 * hole);
    if (problem.empty() && !(hole >= 0 && 2 * hole < 2 * r && r <= kMaxSheetInches))
      problem = "its hole is not inside the disc";
  } else {
    return "its label shape <" + s.kind + "> is not one a sheet can print";
  }
  t.Width = static_cast<float>(w);
  t.Height = static_cast<float>(h);
  if (problem.empty() && !(w >= kMinLabelInches && h >= kMinLabelInches && w <= kMaxSheetInches && h <= kMaxSheetInches))
    problem = "its label is not 0.05 to 200 in a side";
  return problem;
}

// Why a grid's lengths are not those of a sheet that can exist: labels one
// on top of another, or anything past the largest sheet.
std::string GridProblem(const LabelLayout& g, double dx, double dy, const LabelTemplate& t) {
  if (g.Columns < 1 || g.Rows < 1 || g.Columns > kMaxRowsOrColumns || g.Rows > kMaxRowsOrColumns)
    return "a layout has not 1 to " + std::to_string(kMaxRowsOrColumns) + " rows and columns";
  constexpr double kSlack = 1e-6;
  for (const double v : {static_cast<double>(g.LeftMargin), static_cast<double>(g.TopMargin), dx, dy})
    if (!(v >= -kSlack && v <= kMaxSheetInches)) return "a layout's offsets or pitch are not 0 to 200 in";
  // Real sheets are not always measured true: neighbours that overlap by a
  // millimetre are printed as the product says, but not one label on
  // another.
  if ((g.Columns > 1 && dx < kLeastPitch * t.Width) || (g.Rows > 1 && dy < kLeastPitch * t.Height))
    return "a layout's pitch is less than half the label, which puts labels on top of one another";
  return {};
}

// One layout element as a grid of `t`'s label; why not, when it does not read.
std::variant<LabelLayout, std::string> ReadLayout(const QXmlStreamAttributes& a, const LabelTemplate& t) {
  const std::optional<int> nx = ParseInteger(Attribute(a, "nx"));
  const std::optional<int> ny = ParseInteger(Attribute(a, "ny"));
  if (!nx || !ny) return std::string("a layout's nx or ny is not a whole number");
  double x0 = 0, y0 = 0, dx = 0, dy = 0;
  if (std::string problem = ReadLengths(a, {{"x0", &x0}, {"y0", &y0}, {"dx", &dx}, {"dy", &dy}});
      !problem.empty())
    return "a layout's " + problem.substr(4);
  LabelLayout g;
  g.Columns = *nx;
  g.Rows = *ny;
  g.LeftMargin = static_cast<float>(x0);
  g.TopMargin = static_cast<float>(y0);
  // The gaps: the pitch less the label; a single column or row has none.
  g.HSpace = *nx > 1 ? static_cast<float>(dx - t.Width) : 0.0f;
  g.VSpace = *ny > 1 ? static_cast<float>(dy - t.Height) : 0.0f;
  if (std::string problem = GridProblem(g, dx, dy, t); !problem.empty()) return problem;
  return g;
}

SheetRead SheetOf(const ShapeRead& s) {
  LabelTemplate t;
  if (std::string problem = ReadLabel(s, t); !problem.empty()) return problem;
  if (s.layouts.empty()) return std::string("it has no layout");
  for (std::size_t i = 0; i < s.layouts.size(); ++i) {
    auto layout = ReadLayout(s.layouts[i], t);
    if (auto* problem = std::get_if<std::string>(&layout)) return *problem;
    const LabelLayout& g = std::get<LabelLayout>(layout);
    if (i == 0) {
      t = LayoutSheet(t, g);
    } else {
      t.MoreLayouts.push_back(g);
    }
  }
  if (std::string problem = SheetProblem(t); !problem.empty()) return "its sheet is not one that can exist: " + problem;
  return t;
}

// The standard papers a product may name, portrait, in millimetres.
std::optional<SheetPaper> NamedPaper(const std::string& name) {
  static constexpr struct {
    const char* name;
    double width, height;
  } kPapers[] = {{"A3", 297, 420},          {"A4", 210, 297},         {"A5", 148, 210},
                 {"A6", 105, 148},          {"B4", 250, 353},         {"B5", 176, 250},
                 {"SRA3", 320, 450},        {"US-Letter", 215.9, 279.4}, {"US-Legal", 215.9, 355.6},
                 {"US-Executive", 184.15, 266.7}};
  for (const auto& paper : kPapers)
    if (name == paper.name) return SheetPaper{name, paper.width, paper.height};
  return std::nullopt;
}

// The paper a product names: a standard one, or "Other" of its own width
// and height; why not, when it does not read.
std::variant<SheetPaper, std::string> PaperOf(const QXmlStreamAttributes& a) {
  const std::string name = Attribute(a, "size");
  if (name != "Other") {
    if (auto paper = NamedPaper(name)) return *paper;
    return "its paper \"" + name + "\" is not one this program knows";
  }
  double w = 0, h = 0;
  if (std::string problem = ReadLengths(a, {{"width", &w}, {"height", &h}}); !problem.empty())
    return "its paper's " + problem.substr(4);
  if (!(w >= kMinLabelInches && h >= kMinLabelInches && w <= kMaxSheetInches && h <= kMaxSheetInches))
    return std::string("its paper is not 0.05 to 200 in a side");
  return SheetPaper{name, w * kMmPerInch, h * kMmPerInch};
}

// Why a product's brand, part or description is not offered: longer than
// kMaxProductText bytes.
std::string TextProblem(const ProductFileEntry& entry) {
  for (const auto& [what, text] : {std::pair{"brand", &entry.brand}, std::pair{"part number", &entry.part},
                                   std::pair{"description", &entry.description}})
    if (text->size() > kMaxProductText)
      return std::string("its ") + what + " is longer than " + std::to_string(kMaxProductText) + " bytes";
  return {};
}

ProductFileEntry ReadTemplate(QXmlStreamReader& xml) {
  const QXmlStreamAttributes attributes = xml.attributes();
  ProductFileEntry entry;
  entry.brand = Attribute(attributes, "brand");
  entry.part = Attribute(attributes, "part");
  if (entry.brand.empty() && entry.part.empty()) {
    // The older form: name="Brand Part".
    const std::string name = Attribute(attributes, "name");
    const std::size_t space = name.find(' ');
    entry.brand = name.substr(0, space);
    if (space != std::string::npos) entry.part = name.substr(space + 1);
  }
  entry.description = Attribute(attributes, "_description");
  if (entry.description.empty()) entry.description = Attribute(attributes, "description");
  entry.equivalentOf = Attribute(attributes, "equiv");
  int shapes = 0;
  ShapeRead first;
  while (xml.readNextStartElement()) {
    if (xml.name().startsWith(QLatin1String("Label-")) && ++shapes == 1) {
      first = ReadShape(xml);
    } else {
      xml.skipCurrentElement();
    }
  }
  if (!entry.equivalentOf.empty()) return entry;
  entry.problem = TextProblem(entry);
  if (!entry.problem.empty()) return entry;
  if (shapes != 1) {
    entry.problem = shapes == 0 ? "it has no label" : "it has labels of several shapes";
    return entry;
  }
  SheetRead sheet = SheetOf(first);
  auto paper = PaperOf(attributes);
  if (auto* problem = std::get_if<std::string>(&sheet)) {
    entry.problem = *problem;
  } else if (auto* why = std::get_if<std::string>(&paper)) {
    entry.problem = *why;
  } else {
    entry.sheet = std::get<LabelTemplate>(std::move(sheet));
    entry.sheet->Paper = std::get<SheetPaper>(std::move(paper));
  }
  return entry;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string ProductKey(std::string_view brand, std::string_view part) {
  return Lower(brand) + '\n' + Lower(part);
}

std::string DescriptionOf(const std::string& brand, const std::string& part,
                          const std::string& description) {
  std::string text = brand + " " + part;
  if (!Trimmed(description).empty()) text += " " + std::string(Trimmed(description));
  return text;
}

// The product whose sheet an entry prints: itself, or the part its
// equivalent names, followed through any chain of equivalents; why not,
// when the chain ends at no sheet or comes round to itself.
std::variant<const ProductFileEntry*, std::string> EquivalentBase(
    const ProductFileEntry& entry, const std::map<std::string, const ProductFileEntry*>& parts) {
  const ProductFileEntry* at = &entry;
  // A chain longer than there are parts has come round to itself.
  for (std::size_t steps = 0; !at->equivalentOf.empty(); ++steps) {
    if (steps > parts.size()) return std::string("its equivalents come round to itself");
    const auto found = parts.find(ProductKey(at->brand, at->equivalentOf));
    if (found == parts.end())
      return "it is an equivalent of " + at->brand + " " + at->equivalentOf + ", which is not in the database";
    at = found->second;
  }
  if (!at->sheet) return at->problem.empty() ? std::string("it has no sheet") : at->problem;
  return at;
}

// The product files of a folder, by name; a folder that cannot be listed is
// skipped.
std::vector<fs::path> ProductFiles(const std::string& folder, ProductDatabaseState& database) {
  std::vector<fs::path> paths;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= kFileSuffix.size() || !name.ends_with(kFileSuffix)) continue;
    std::error_code typeError;
    if (it->is_regular_file(typeError)) {
      paths.push_back(it->path());
    } else if (it->is_symlink(typeError) && !fs::exists(it->path(), typeError)) {
      database.SkippedFiles.push_back({it->path().string(), "The file it names is missing."});
    } else {
      // A FIFO, device or folder under a product file's name is never read.
      database.SkippedFiles.push_back({it->path().string(), "It is not a regular file."});
    }
  }
  if (ec) database.SkippedFiles.push_back({folder, "The folder cannot be read: " + ec.message() + "."});
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace

std::string ProductDatabaseFolder() {
  const char* folder = std::getenv("VELLIX_PRODUCTS");
  return folder ? folder : kSystemProductFolder;
}

std::string ProductNumber(std::string_view brand, std::string_view part) {
  std::string number;
  AppendNumberCode(brand, number);
  number += '-';
  AppendNumberCode(part, number);
  return number;
}

std::optional<double> ProductLengthInches(std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return 0.0;
  // A unit with no number before it is 0 of it, as an empty value is.
  if (InchesPer(text) && !text.empty()) return 0.0;
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  const std::optional<double> per = InchesPer(Trimmed(text.substr(static_cast<std::size_t>(end - text.data()))));
  if (!per) return std::nullopt;
  return value * *per;
}

ProductFile ParseProductFile(std::string_view bytes) {
  ProductFile file;
  QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (xml.readNextStartElement() && xml.name() != QLatin1String("Glabels-templates")) {
    file.error = "It is not a product file: its first element is <" +
                 xml.name().toString().toStdString() + ">.";
    return file;
  }
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("Template")) {
      file.entries.push_back(ReadTemplate(xml));
    } else {
      xml.skipCurrentElement();
    }
  }
  if (xml.hasError()) {
    file.entries.clear();
    file.error = "It is not well-formed XML: " + xml.errorString().toStdString() + " (line " +
                 std::to_string(xml.lineNumber()) + ").";
  }
  return file;
}

ProductDatabaseState ReadProductDatabase(const std::string& folder) {
  ProductDatabaseState database;
  database.Folder = folder;
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) return database;
  database.Installed = true;

  std::vector<ProductFile> files;
  for (const fs::path& path : ProductFiles(folder, database)) {
    std::string error;
    const auto bytes = files::ReadFileBytes(path.string(), kMaxProductFileBytes, error);
    ProductFile file;
    if (bytes) {
      file = ParseProductFile(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } else {
      file.error = error;
    }
    if (!file.error.empty()) {
      database.SkippedFiles.push_back({path.string(), file.error});
      continue;
    }
    ++database.FilesRead;
    files.push_back(std::move(file));
  }

  // The parts an equivalent may name: the first of each brand and part.
  std::map<std::string, const ProductFileEntry*> parts;
  for (const ProductFile& file : files)
    for (const ProductFileEntry& entry : file.entries)
      parts.emplace(ProductKey(entry.brand, entry.part), &entry);

  std::set<std::string> numbers;
  for (const ProductFile& file : files) {
    for (const ProductFileEntry& entry : file.entries) {
      const std::string number = ProductNumber(entry.brand, entry.part);
      const auto base = EquivalentBase(entry, parts);
      std::string problem = std::holds_alternative<std::string>(base) ? std::get<std::string>(base) : "";
      if (problem.empty() && (entry.brand.empty() || entry.part.empty())) problem = "it has no brand or part number";
      if (problem.empty() && !numbers.insert(number).second) problem = "its number is another product's";
      if (!problem.empty()) {
        database.LeftOutProducts.push_back({number, problem});
        ++database.LeftOut;
        continue;
      }
      const ProductFileEntry& sheet = *std::get<const ProductFileEntry*>(base);
      ProductTemplate product;
      product.Sheet = *sheet.sheet;
      product.Sheet.Number = number;
      product.Sheet.Description = DescriptionOf(entry.brand, entry.part, sheet.description);
      product.Brand = entry.brand;
      product.Part = entry.part;
      product.Description = sheet.description;
      database.Products.push_back(std::move(product));
    }
  }
  return database;
}

void LoadProductDatabase(EditorState& state) {
  state.ProductDatabase = ReadProductDatabase(state.ProductDatabase.Folder);
}

std::vector<std::string> ProductDatabaseReport(const ProductDatabaseState& database) {
  if (database.Folder.empty()) return {"Product database: none"};
  if (!database.Installed) return {"Product database: not installed (" + database.Folder + ")"};
  std::vector<std::string> lines = {
      "Product database: " + std::to_string(database.Products.size()) + " products from " +
          std::to_string(database.FilesRead) + " files in " + database.Folder,
      "Products left out: " + std::to_string(database.LeftOut)};
  // The first few reasons: enough to find a broken file, never a flood.
  constexpr std::size_t kReasonsShown = 10;
  for (std::size_t i = 0; i < database.LeftOutProducts.size() && i < kReasonsShown; ++i)
    lines.push_back("Left out: " + database.LeftOutProducts[i].Number + ": " + database.LeftOutProducts[i].Reason + ".");
  for (const SkippedProductFile& skipped : database.SkippedFiles)
    lines.push_back("Skipped: " + skipped.Path + ": " + skipped.Reason);
  return lines;
}

}  // namespace vellix
