/*
 * Answers the view from two lists of offered indexes: all_, filled by refill, and shown_, the part
 * of it that the filter keeps. Both stay in ascending order, and each change to them sits inside a
 * model reset so that the view drops its old rows. A filter set before the first refill has no
 * state to read texts from and just copies all_.
 */
#include "templates/template_list_model.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "templates/offered_templates.h"
#include "templates/template_filter.h"

namespace vellix {
namespace {

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

void TemplateListModel::refill(const EditorState& state) {
  beginResetModel();
  state_ = &state;
  note_ = nullptr;
  all_.clear();
  const std::size_t lines = state.TemplateCatalogue.size();
  const std::size_t count = OfferedCount(state);
  all_.reserve(count);
  // Only indexes below the number of catalogue lines can be blank; testing i first also keeps the
  // products' indexes from reading past the catalogue.
  for (std::size_t i = 0; i < count; ++i)
    if (i >= lines || !IsBlank(state.TemplateCatalogue[i])) all_.push_back(i);
  shown_ = all_;
  endResetModel();
}

void TemplateListModel::setFilter(std::string_view typed) {
  beginResetModel();
  const TemplateFilter filter(typed);
  if (filter.empty() || !state_) {
    shown_ = all_;
  } else {
    shown_.clear();
    for (const std::size_t i : all_)
      if (filter.matches(OfferedText(*state_, i))) shown_.push_back(i);
  }
  endResetModel();
}

void TemplateListModel::showNote(const char* text) {
  beginResetModel();
  note_ = text;
  all_.clear();
  shown_.clear();
  endResetModel();
}

std::optional<std::size_t> TemplateListModel::offeredIndex(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= shown_.size()) return std::nullopt;
  return shown_[static_cast<std::size_t>(row)];
}

int TemplateListModel::rowOf(std::size_t offered) const {
  // The binary search needs shown_ in ascending order. With 0, 2 and 5 shown, offered index 2 is
  // row 1 and index 3 gives -1.
  const auto at = std::lower_bound(shown_.begin(), shown_.end(), offered);
  return at != shown_.end() && *at == offered ? static_cast<int>(at - shown_.begin()) : -1;
}

int TemplateListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // An empty list still has one row, which carries the note or the "none" text.
  return shown_.empty() ? 1 : static_cast<int>(shown_.size());
}

QVariant TemplateListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  if (shown_.empty()) return QString(note_ ? note_ : all_.empty() ? kNoTemplatesText : kNoMatchText);
  const std::optional<std::size_t> offered = offeredIndex(index.row());
  if (!offered || !state_) return {};
  return QString::fromStdString(OfferedText(*state_, *offered));
}

Qt::ItemFlags TemplateListModel::flags(const QModelIndex& index) const {
  if (shown_.empty() || !index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

}  // namespace vellix
