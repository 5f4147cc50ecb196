#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vellix {

// A catalogue line is eleven fields joined by single commas: Number,
// Description, Width, Height, HSpace, VSpace, LeftMargin, TopMargin, Rows,
// Columns, Shape. The last field runs to the end of the line, further commas
// included.

constexpr int kTemplateFieldCount = 11;
constexpr std::size_t kMaxTemplateLineLength = 400;

// The most characters field n (1..11) may hold: 40 for the description, 15
// for every other field; 0 for any other n.
std::size_t TemplateFieldLimit(int n);

// Field n (1..11) of a catalogue line, exactly as written (spaces kept). Only
// the first 400 characters of the line are looked at, and a field longer than
// its limit is cut to it. Any other n gives empty text.
std::string TemplateField(std::string_view line, int n);

// Field n of the whole line, neither the line nor the field cut; for readers
// that want to refuse over-long input rather than cut it.
std::string_view RawTemplateField(std::string_view line, int n);

}  // namespace vellix
