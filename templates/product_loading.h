#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace vellix {

struct EditorState;

// When the product database is read. A run reads it only when something
// needs it: a template number the catalogue does not hold, the template
// chooser, the templates listing. The window starts reading it on another
// thread once it shows; the command line reads it on first need. Both read
// through the index in the user's cache folder (product_index.h).

// Starts reading state.ProductDatabase.Folder on another thread.
void StartProductDatabaseRead(EditorState& state);
// Leaves it to be read, on the calling thread, when first needed.
void DeferProductDatabaseRead(EditorState& state);
// Whether a read was started or deferred and its products are not taken yet,
// and whether taking them now would wait for the other thread.
bool ProductDatabasePending(const EditorState& state);
bool ProductDatabaseBusy(const EditorState& state);
// Puts the products read into state.ProductDatabase, waiting for the read
// (or reading now, when deferred); nothing when none is pending.
void AwaitProductDatabase(EditorState& state);
// Reads it now, through the index.
void ReadProductDatabaseNow(EditorState& state);

// FindOfferedTemplate and OfferedTemplateOfFile, taking the product database
// first when the catalogue does not hold the number.
std::optional<std::size_t> FindTemplateWithProducts(EditorState& state, std::string_view number);
std::optional<std::size_t> TemplateOfFileWithProducts(EditorState& state, std::string_view fileName);

}  // namespace vellix
