/*
 * Presents the catalogue's lines and the product database's sheets as one list under one index.
 * Catalogue lines come first and products follow, so adding or deleting a line shifts the index of
 * every product; an index must not be kept across such a change.
 */
#include "templates/offered_templates.h"

#include "editor/editor_state.h"
#include "editor/label_file_names.h"
#include "templates/template_catalogue.h"
#include "templates/template_field.h"
#include "templates/template_line.h"

namespace vellix {

std::size_t OfferedCount(const EditorState& state) {
  return state.TemplateCatalogue.size() + state.ProductDatabase.Products.size();
}

const ProductTemplate* OfferedProduct(const EditorState& state, std::size_t index) {
  const std::size_t lines = state.TemplateCatalogue.size();
  const auto& products = state.ProductDatabase.Products;
  // The first test must come first, since `index - lines` is unsigned and would wrap. With 10
  // lines and 4 products, index 12 gives products[2] and 14 gives null.
  if (index < lines || index - lines >= products.size()) return nullptr;
  return &products[index - lines];
}

std::optional<LabelTemplate> OfferedTemplate(const EditorState& state, std::size_t index,
                                             std::string* whyNot) {
  // A line that does not parse still keeps its place in the list; the result is then empty.
  if (index < state.TemplateCatalogue.size())
    return ParseTemplateLine(state.TemplateCatalogue[index], whyNot);
  if (const ProductTemplate* product = OfferedProduct(state, index)) return product->Sheet;
  if (whyNot) *whyNot = "There is no template " + std::to_string(index) + ".";
  return std::nullopt;
}

std::string OfferedText(const EditorState& state, std::size_t index) {
  if (index < state.TemplateCatalogue.size()) {
    const std::string& line = state.TemplateCatalogue[index];
    return TemplateField(line, 1) + "   " + TemplateField(line, 2);
  }
  if (const ProductTemplate* product = OfferedProduct(state, index))
    return product->Sheet.Number + "   " + product->Sheet.Description;
  return {};
}

std::optional<std::size_t> FindOfferedTemplate(const EditorState& state, std::string_view number) {
  // The catalogue is searched first, so its line wins when a product has the same number.
  if (const auto line = FindTemplate(state.TemplateCatalogue, number)) return line;
  const std::string wanted = UpperCaseNumber(number);
  const auto& products = state.ProductDatabase.Products;
  for (std::size_t i = 0; i < products.size(); ++i)
    if (UpperCaseNumber(products[i].Sheet.Number) == wanted) return state.TemplateCatalogue.size() + i;
  return std::nullopt;
}

std::optional<std::size_t> OfferedTemplateOfFile(const EditorState& state,
                                                 std::string_view fileName) {
  return FindOfferedTemplate(state, TemplateNumberOfFile(fileName));
}

}  // namespace vellix
