#pragma once
#include <string>
#include <string_view>

namespace vellix {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF).
bool IsUtf8(std::string_view bytes);

// Windows-1252 text as UTF-8; the five codes the code page leaves undefined
// keep their own value.
std::string Windows1252ToUtf8(std::string_view bytes);

// Text of a data file as UTF-8: a UTF-8 byte-order mark is dropped, UTF-8
// is kept, anything else is read as Windows-1252, line by line (a line of
// well-formed UTF-8 in such a file is kept as UTF-8).
std::string DecodeText(std::string_view bytes);

}  // namespace vellix
