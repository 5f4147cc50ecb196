#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/product_templates.h"

namespace vellix {

struct EditorState;

// The product database: the label-product descriptions that Debian's
// glabels-data package installs for Linux label programs, read where it is
// installed (never copied). Each file "*-templates.xml" holds <Template>
// elements with a brand, a part number, a description and one label shape
// with its layouts, or an equivalent (equiv) of another part of the same
// brand. Every product of one label shape is offered: a rectangle
// (squared, or rounded when it has a corner radius), a round label, an
// ellipse (round when its width equals its height, else oval) or a CD/DVD
// disc with its hole, in one or several layouts, on the paper it names
// (a standard one, or "Other" of its own size). Lengths must read and stay
// within the catalogue's bounds (SheetProblem), with no gap below 0; a
// product that breaks them, or whose texts are longer than kMaxProductText
// bytes, is left out with the reason.

// Where Debian installs the database.
inline constexpr char kSystemProductFolder[] = "/usr/share/libglabels-3.0/templates";

// Where this run reads the database: $VELLIX_PRODUCTS when it is set (empty:
// no database), else kSystemProductFolder.
std::string ProductDatabaseFolder();

// The longest brand, part or description of a product offered.
constexpr std::size_t kMaxProductText = 400;

// The largest database file read.
constexpr std::size_t kMaxProductFileBytes = std::size_t{8} << 20;

// A product's template number, which a design's file name can carry: the
// brand and the part number joined by a hyphen, letters in capitals, digits
// and hyphens kept, and every run of other characters (spaces, points,
// brackets, slashes, commas, and the letter K, which would end the number in
// a file name) written as one underscore: Avery 5160 -> AVERY-5160, Avery
// 3274.1 -> AVERY-3274_1, Zweckform 3474 -> ZWEC_FORM-3474, Online Labels
// OL9600 (main label) -> ONLINE_LABELS-OL9600_MAIN_LABEL_. The number depends
// on the brand and part alone, so it stays the same from one start (and one
// release of the database) to the next.
std::string ProductNumber(std::string_view brand, std::string_view part);

// A length as the database writes it, in inches: a number and a unit, pt
// (also when there is none), in, mm, cm or pc; an empty value, or a unit
// alone ("in"), is 0, as the database's own readers take it. Nothing for anything else.
std::optional<double> ProductLengthInches(std::string_view text);

// What one file holds: its products in document order, equivalents still
// naming their part; empty with a reason when it is not a well-formed
// product file.
struct ProductFileEntry {
  std::string brand, part, description;
  std::string equivalentOf;              // the part this one is an equivalent of
  std::optional<LabelTemplate> sheet;    // its sheet, with its paper, when it can be printed
  std::string problem;                   // why it cannot, when it has no sheet and is no equivalent
};
struct ProductFile {
  std::vector<ProductFileEntry> entries;
  std::string error;  // why the file is skipped; empty when it was read
};
ProductFile ParseProductFile(std::string_view xml);

// Reads every "*-templates.xml" of a folder, in file-name order: the
// products offered (numbered by ProductNumber, equivalents after the part
// they name; a number met a second time is left out), the count of those
// left out, the files skipped and why. A missing folder is no database.
ProductDatabaseState ReadProductDatabase(const std::string& folder);

// Fills state.ProductDatabase from its Folder (nothing when it is empty).
void LoadProductDatabase(EditorState& state);

// What the Properties report says of the database: where it is and how many
// products it offers, how many it leaves out, and each file skipped.
std::vector<std::string> ProductDatabaseReport(const ProductDatabaseState& database);

}  // namespace vellix
