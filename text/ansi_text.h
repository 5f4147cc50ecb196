#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vellix {

// Text is kept as single-byte characters of Windows code page 1252.

// The code-page byte of a Unicode character; nothing when the code page
// cannot hold it.
std::optional<unsigned char> AnsiCharOf(char32_t codePoint);

// Unicode text in the code page, characters it cannot hold left out, cut
// after `maxLength` bytes.
std::string AnsiFromCodePoints(std::u32string_view text, std::size_t maxLength);

// Code-page text as Unicode.
std::u32string CodePointsFromAnsi(std::string_view text);

}  // namespace vellix
