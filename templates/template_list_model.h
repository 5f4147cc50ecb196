#pragma once
#include <QAbstractListModel>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellix {

struct EditorState;

// The template chooser's list: one row per offered template (the catalogue's
// templates, then the product database's), narrowed by the filter. It holds
// only the offered indexes of its rows; each row's text is made when the
// view shows it, so a list of many thousand templates opens at once.
class TemplateListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // The one row shown when no template is offered, or none matches.
  static constexpr const char* kNoTemplatesText = "The catalogue holds no templates.";
  static constexpr const char* kNoMatchText = "No template matches.";

  // Takes what `state` offers now (blank catalogue lines hold no template
  // and are left out), with no filter. `state` must outlive the rows.
  void refill(const EditorState& state);
  // Keeps the rows whose text matches (TemplateFilter).
  void setFilter(std::string_view typed);
  // No rows but one line of `text` (until the next refill).
  void showNote(const char* text);

  // The offered index of a row; nothing for the note row or past the end.
  std::optional<std::size_t> offeredIndex(int row) const;
  // The row of an offered index among those shown; -1 when not shown.
  int rowOf(std::size_t offered) const;
  // How many templates the rows show (the note row not counted).
  int templateRows() const { return static_cast<int>(shown_.size()); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  const EditorState* state_ = nullptr;
  const char* note_ = nullptr;      // the line shown in place of every row
  std::vector<std::size_t> all_;    // every template offered
  std::vector<std::size_t> shown_;  // those the filter keeps
};

}  // namespace vellix
