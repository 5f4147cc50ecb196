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

// A label shape element and its first layout, as read.
struct ShapeRead {
  std::string kind;
  QXmlStreamAttributes attributes;
  int layouts = 0;
  QXmlStreamAttributes layout;
};

ShapeRead ReadShape(QXmlStreamReader& xml) {
  ShapeRead shape;
  shape.kind = xml.name().toString().toStdString();
  shape.attributes = xml.attributes();
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("Layout") && ++shape.layouts == 1) shape.layout = xml.attributes();
    xml.skipCurrentElement();
  }
  return shape;
}

// The label's size and corner shape, when a catalogue line can hold it.
struct LabelRead {
  double width = 0, height = 0;
  int shape = kShapeSquared;
};

std::optional<LabelRead> LabelOf(const ShapeRead& s) {
  if (s.kind == "Label-rectangle") {
    const auto w = LengthAttribute(s.attributes, "width");
    const auto h = LengthAttribute(s.attributes, "height");
    const auto round = LengthAttribute(s.attributes, "round");
    if (!w || !h || !round) return std::nullopt;
    return LabelRead{*w, *h, *round > 0 ? kShapeRounded : kShapeSquared};
  }
  if (s.kind == "Label-round") {
    const auto r = LengthAttribute(s.attributes, "radius");
    if (!r) return std::nullopt;
    return LabelRead{2 * *r, 2 * *r, kShapeRound};
  }
  if (s.kind == "Label-ellipse") {
    const auto w = LengthAttribute(s.attributes, "width");
    const auto h = LengthAttribute(s.attributes, "height");
    if (!w || !h || std::fabs(*w - *h) > 1e-9) return std::nullopt;
    return LabelRead{*w, *h, kShapeRound};
  }
  return std::nullopt;  // CD and DVD labels (with their hole), and anything else
}

std::optional<LabelTemplate> SheetOf(const ShapeRead& s) {
  if (s.layouts != 1) return std::nullopt;
  const std::optional<LabelRead> label = LabelOf(s);
  const std::optional<int> nx = ParseInteger(Attribute(s.layout, "nx"));
  const std::optional<int> ny = ParseInteger(Attribute(s.layout, "ny"));
  const auto x0 = LengthAttribute(s.layout, "x0");
  const auto y0 = LengthAttribute(s.layout, "y0");
  const auto dx = LengthAttribute(s.layout, "dx");
  const auto dy = LengthAttribute(s.layout, "dy");
  if (!label || !nx || !ny || !x0 || !y0 || !dx || !dy) return std::nullopt;
  LabelTemplate t;
  t.Width = static_cast<float>(label->width);
  t.Height = static_cast<float>(label->height);
  // The gaps: the pitch less the label; a single column or row has none.
  t.HSpace = *nx > 1 ? static_cast<float>(*dx - label->width) : 0.0f;
  t.VSpace = *ny > 1 ? static_cast<float>(*dy - label->height) : 0.0f;
  t.LeftMargin = static_cast<float>(*x0);
  t.TopMargin = static_cast<float>(*y0);
  t.Rows = *ny;
  t.Columns = *nx;
  t.Shape = label->shape;
  if (!SheetProblem(t).empty()) return std::nullopt;
  for (const float v : {t.Width, t.Height, t.HSpace, t.VSpace, t.LeftMargin, t.TopMargin})
    if (!std::isfinite(v)) return std::nullopt;
  return t;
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
  if (entry.equivalentOf.empty() && shapes == 1) entry.sheet = SheetOf(first);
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
      if (entry.equivalentOf.empty()) parts.emplace(ProductKey(entry.brand, entry.part), &entry);

  std::set<std::string> numbers;
  for (const ProductFile& file : files) {
    for (const ProductFileEntry& entry : file.entries) {
      const ProductFileEntry* base = &entry;
      if (!entry.equivalentOf.empty()) {
        const auto found = parts.find(ProductKey(entry.brand, entry.equivalentOf));
        base = found == parts.end() ? nullptr : found->second;
      }
      const std::string number = ProductNumber(entry.brand, entry.part);
      if (!base || !base->sheet || entry.brand.empty() || entry.part.empty() ||
          !numbers.insert(number).second) {
        ++database.LeftOut;
        continue;
      }
      ProductTemplate product;
      product.Sheet = *base->sheet;
      product.Sheet.Number = number;
      product.Sheet.Description = DescriptionOf(entry.brand, entry.part, base->description);
      product.Brand = entry.brand;
      product.Part = entry.part;
      product.Description = base->description;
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
      "Products left out: " + std::to_string(database.LeftOut) +
          " (layouts a catalogue line cannot hold)"};
  for (const SkippedProductFile& skipped : database.SkippedFiles)
    lines.push_back("Skipped: " + skipped.Path + ": " + skipped.Reason);
  return lines;
}

}  // namespace vellix
