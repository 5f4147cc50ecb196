/*
 * Keeps the product database read behind a single future in the editor state. Starting or
 * deferring a read fills that future and taking the result empties it, so a valid future means
 * products not yet taken. Lookups settle for a catalogue line when one matches, and only otherwise
 * take the pending products and search again.
 */
#include "templates/product_loading.h"

#include <chrono>
#include <future>

#include "editor/editor_state.h"
#include "editor/label_file_names.h"
#include "templates/offered_templates.h"
#include "templates/product_index.h"

namespace vellix {
namespace {

std::future<ProductDatabaseState> ReadLater(EditorState& state, std::launch how) {
  // The other thread gets its own copies: it touches nothing of the state.
  return std::async(how, [folder = state.ProductDatabase.Folder, index = ProductIndexPath()] {
    return ReadProductDatabaseIndexed(folder, index);
  });
}

}  // namespace

void StartProductDatabaseRead(EditorState& state) {
  state.ProductDatabaseReading = ReadLater(state, std::launch::async);
}

void DeferProductDatabaseRead(EditorState& state) {
  state.ProductDatabaseReading = ReadLater(state, std::launch::deferred);
}

bool ProductDatabasePending(const EditorState& state) { return state.ProductDatabaseReading.valid(); }

// A deferred read reports future_status::deferred rather than timeout, so it is pending but not
// busy.
bool ProductDatabaseBusy(const EditorState& state) {
  return ProductDatabasePending(state) &&
         state.ProductDatabaseReading.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

void AwaitProductDatabase(EditorState& state) {
  if (ProductDatabasePending(state)) state.ProductDatabase = state.ProductDatabaseReading.get();
}

void ReadProductDatabaseNow(EditorState& state) {
  // Letting go of a std::async future waits for its running thread to end; a deferred read is
  // dropped without having run.
  state.ProductDatabaseReading = {};
  state.ProductDatabase = ReadProductDatabaseIndexed(state.ProductDatabase.Folder, ProductIndexPath());
}

std::optional<std::size_t> FindTemplateWithProducts(EditorState& state, std::string_view number) {
  if (ProductDatabasePending(state)) {
    // With 10 catalogue lines, index 3 is returned at once, while index 10 or no match goes on to
    // take the products.
    if (const auto line = FindOfferedTemplate(state, number); line && *line < state.TemplateCatalogue.size())
      return line;
    AwaitProductDatabase(state);
  }
  return FindOfferedTemplate(state, number);
}

std::optional<std::size_t> TemplateOfFileWithProducts(EditorState& state, std::string_view fileName) {
  return FindTemplateWithProducts(state, TemplateNumberOfFile(fileName));
}

}  // namespace vellix
