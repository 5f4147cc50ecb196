#pragma once
#include <functional>
#include <string>

namespace vellix {

struct EditorState;

// A change the template editor makes to the catalogue file.
struct CatalogueChange {
  enum class Kind { Add, Replace, Delete };
  Kind kind = Kind::Add;
  std::string line;     // Add, Replace: the new line
  std::string oldLine;  // Replace, Delete: the line as this program read it
};

// Applies one change to the catalogue file as it is now, so that a change
// another running Vellix made since this one read the catalogue is kept:
// under an exclusive advisory lock (flock on AppDir, which every instance
// takes for a change) the file is read again, the one change is applied to
// what it holds, the result is written atomically and the lock released.
// TemplateCatalogue then holds what the file holds.
//  - Add: the line goes at the end; refused when its number is in the file
//    by now (the other instance took it).
//  - Replace: the first line equal to `oldLine`, else the first with its
//    number, is replaced; when neither is there any longer (the other
//    instance deleted it), the line is added at the end, so the edit is not
//    lost.
//  - Delete: the first line equal to `oldLine`, else the first with its
//    number, is dropped (blank lines go too, as reading drops them).
// A missing file counts as empty. A file that cannot be read whole (too
// large, unreadable) is never written: platform::Error says why, and the
// file and TemplateCatalogue stay as they are; a failed write throws
// platform::Error with the file message, and the file stays whole.
// Returns empty text when the change was made, else the message of the
// refusal (nothing written). `beforeWrite`, when given, runs between reading
// and writing, with the lock held (tests).
std::string ApplyCatalogueChange(EditorState& state, const CatalogueChange& change,
                                 const std::function<void()>& beforeWrite = {});

}  // namespace vellix
