#pragma once

namespace vellix {

// What the text input dialog asks for: the one line a text tool draws, or
// the name Save As gives a design.
enum class TextInputJob { LabelText, FileName };

}  // namespace vellix
