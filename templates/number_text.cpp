/*
 * Reads numbers from text and writes them as text. RegionalDecimalSeparator is the one place that
 * asks for the locale's separator; the other functions take it as an argument or write '.'. The
 * two parsers accept a text only as a whole and otherwise give an empty result, never a partly
 * read value.
 */
#include "templates/number_text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vellix {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

char RegionalDecimalSeparator() {
  const std::lconv* conv = std::localeconv();
  if (conv && conv->decimal_point && conv->decimal_point[0]) return conv->decimal_point[0];
  return '.';
}

std::optional<int> ParseInteger(std::string_view text) {
  // from_chars takes a '-' but no '+', so the plus is dropped here; the test after it keeps "+-5"
  // from being read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
  }
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseDecimal(std::string_view text, char regional) {
  // Checked by hand so that "inf", "nan", hexadecimal and spaces are refused;
  // the separator is made '.' for the conversion itself.
  std::string plain;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  int digits = 0;
  bool separator = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      plain += c;
      ++digits;
    } else if ((c == '.' || c == regional) && !separator) {
      plain += '.';
      separator = true;
    } else {
      break;
    }
  }
  // Stops a lone sign or separator, such as "-" or ".", which holds no digit.
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int expDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++expDigits) plain += text[i];
    if (expDigits == 0) return std::nullopt;
  }
  // The first loop stops at a second separator, so "1.2.3" still has text left here and is
  // refused.
  if (i != text.size()) return std::nullopt;
  float value = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // A number too large for a float, such as 1e99, sets ec and is refused as well.
  if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

std::string ShortInchesText(float value) {
  char text[48];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                       std::chars_format::fixed, 3);
  if (ec != std::errc()) return "?";
  // Three decimals are always written, so stripping zeros stops at the point at the latest:
  // "100.000" becomes "100.", then "100".
  std::string s(text, end);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  // A tiny negative length such as -0.0001 rounds to "-0.000" and is stripped to "-0".
  return s == "-0" ? "0" : s;
}

std::string CatalogueNumberText(float value) {
  char buffer[48];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

std::string StoredNumberText(std::string_view typed, char regional) {
  std::string stored(typed);
  for (char& c : stored)
    if (c == regional) c = '.';
  const std::size_t lead = (!stored.empty() && stored[0] == '-') ? 1 : 0;
  if (stored.size() > lead && stored[lead] == '.')
    stored.insert(stored.begin() + static_cast<std::ptrdiff_t>(lead), '0');
  return stored;
}

std::string GeneralNumberText(double value, char separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  // Fifteen significant digits as d.dddddddddddddde+x, then laid out.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  std::string digits;
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p)
    if (IsDigit(*p)) digits += *p;
  // `p` stands on the 'e', which is always there because NAN and INF returned earlier. The
  // exponent is that of the rounded digits, so a carry is already counted in it.
  const int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int count = static_cast<int>(digits.size());

  std::string out = value < 0 ? "-" : "";
  if (exponent >= -5 && exponent < 15) {
    if (exponent >= 0) {
      // With exponent 2, the digits 114285714285714 split after the third into "114" and
      // "285714285714"; the single digit of 300 is filled up with two zeros instead.
      out += digits.substr(0, std::min(count, exponent + 1));
      if (count <= exponent) out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
      if (count > exponent + 1)
        out += separator + digits.substr(static_cast<std::size_t>(exponent + 1));
    } else {
      out += "0";
      out += separator;
      // For 0.00001 the exponent is -5, so four zeros stand between the separator and the digit 1.
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    }
    return out;
  }
  out += digits[0];
  if (count > 1) out += separator + digits.substr(1);
  out += 'E' + std::to_string(exponent);
  return out;
}

}  // namespace vellix
