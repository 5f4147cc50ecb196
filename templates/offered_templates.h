#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "editor/label_template.h"
#include "editor/product_templates.h"

namespace vellix {

struct EditorState;

// The templates offered for a design: the catalogue's lines, each at its
// catalogue index, then the products of the product database, product i at
// index catalogue size + i. The template chooser returns such an index,
// LoadTemplate takes one, and a number names the first offered template
// that has it, so a catalogue line comes before a product of the same
// number.

std::size_t OfferedCount(const EditorState& state);

// The product at an index; nothing for a catalogue line or past the end.
const ProductTemplate* OfferedProduct(const EditorState& state, std::size_t index);

// The template at an index: a catalogue line as ParseTemplateLine reads it
// (nothing, with the reason in `whyNot`, when it is malformed), or a
// product's sheet; nothing past the end.
std::optional<LabelTemplate> OfferedTemplate(const EditorState& state, std::size_t index,
                                             std::string* whyNot = nullptr);

// What the chooser's list shows for an index: number, three spaces and
// description (the catalogue's fields as written, cut to their limits).
std::string OfferedText(const EditorState& state, std::size_t index);

// The first offered template whose number equals `number` without regard to
// letter case.
std::optional<std::size_t> FindOfferedTemplate(const EditorState& state, std::string_view number);

// The offered template a design's file name names (TemplateNumberOfFile).
std::optional<std::size_t> OfferedTemplateOfFile(const EditorState& state, std::string_view fileName);

}  // namespace vellix
