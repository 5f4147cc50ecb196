#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vellix {

// Conversions between numbers and the text the catalogue, the settings file
// and the reports use.

// The decimal separator of the user's number format (LC_NUMERIC).
char RegionalDecimalSeparator();

// A whole 32-bit number: an optional sign and decimal digits, nothing else
// (no spaces). Empty when the text is not such a number.
std::optional<int> ParseInteger(std::string_view text);

// A decimal number as typed: optional sign, digits with one optional decimal
// separator ('.' or `regional`), optional exponent (E or e, optional sign,
// digits); at least one digit before the exponent, no spaces. Empty when the
// text is not such a number or it does not fit a 4-byte float.
std::optional<float> ParseDecimal(std::string_view text,
                                  char regional = RegionalDecimalSeparator());

// The shortest text that reads back as exactly `value`, always with '.'
// whatever the locale: 2.625 -> "2.625", 0.188f -> "0.188", 1 -> "1".
std::string CatalogueNumberText(float value);

// A length in inches as messages and listings show it: three decimals at
// most, no trailing zeros, always '.': 2.625 -> "2.625", 0.78740156 ->
// "0.787", 1 -> "1".
std::string ShortInchesText(float value);

// A number typed in the template editor as it is stored in the catalogue: the
// regional separator becomes '.', and a leading separator gets a "0" before it
// (".5" -> "0.5", "-.5" -> "-0.5"). Other text is kept as typed.
std::string StoredNumberText(std::string_view typed,
                             char regional = RegionalDecimalSeparator());

// The general floating format with up to 15 significant digits and no
// trailing zeros, as reports show a value: 0.188f -> "0.187999993562698",
// 300 / 2.625 -> "114.285714285714", 1 -> "1", 1e-6 -> "1E-6", 1e20 -> "1E20".
std::string GeneralNumberText(double value, char separator = RegionalDecimalSeparator());

}  // namespace vellix
