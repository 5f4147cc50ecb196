/*
 * Joins a template's number, description, size and label count into one line, with '.' as the
 * decimal mark in any region; 10 rows of 3 columns read "30 a sheet".
 */
#include "app/template_status.h"

#include "templates/number_text.h"

namespace vellix {

std::string TemplateStatusText(const LabelTemplate& t) {
  const auto inches = [](float v) { return GeneralNumberText(v, '.'); };
  std::string text = t.Number;
  if (!t.Description.empty()) text += " " + t.Description;
  return text + ", " + inches(t.Width) + " x " + inches(t.Height) + " in, " +
         std::to_string(t.Rows * t.Columns) + " a sheet";
}

}  // namespace vellix
