#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace files {

// Text from outside the program (a file's line, a file name, an argument)
// made safe to show in a message: valid UTF-8 stays as it is; a NUL byte
// becomes \0, a tab \t, a line end \n or \r, any other control character and
// every byte that is not part of valid UTF-8 \xHH. A backslash stays as it
// is, so showing a shown text again changes nothing. A NUL inside a message
// would cut it off where the message box or terminal meets it; invalid bytes
// would turn into replacement marks.
//   PrintableText("1\0\0\0") == "1\\0\\0\\0";  PrintableText("bad\xffname") == "bad\\xFFname"
std::string PrintableText(std::string_view bytes);

// PrintableText into `out`, of at most `most` bytes: what does not fit is
// left out from the first character or escape that would not fit whole.
// Returns whether all of it fitted.
bool PrintableTextWithin(std::string_view bytes, std::size_t most, std::string& out);

// Whether a file's first bytes look like UTF-16 text: a UTF-16 byte-order
// mark, or a NUL byte in every other place, as plain text in UTF-16 has.
bool LooksLikeUtf16(std::string_view firstBytes);

// Whether they look like UTF-32 text: its byte-order mark, or three NUL
// bytes in most groups of four, as plain text in UTF-32 has. (The mark of
// UTF-32 begins as UTF-16's does, so this is asked first.)
bool LooksLikeUtf32(std::string_view firstBytes);

}  // namespace files
