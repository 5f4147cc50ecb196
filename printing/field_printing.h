#pragma once
#include <optional>
#include <string>
#include <vector>

#include "fields/field_layout.h"
#include "platform/ui/printer.h"
#include "printing/sheet_printing.h"

namespace vellix {

struct EditorState;

// A record's barcode fields as the check before printing encoded them, by
// field (nothing for a field that is not a barcode).
using RecordSymbols = std::vector<std::optional<EncodedField>>;

// The design's fields on printed labels: laid out for a record in the
// design's pixels, then drawn over each label's picture as text and filled
// rectangles in device units.
class LabelFieldPrinter {
 public:
  explicit LabelFieldPrinter(const EditorState& state);

  // Every field filled with `record` (none: the templates as they are).
  // Barcodes whose data is refused are left out. A barcode encoded for the
  // record already (`symbols`) is not encoded again.
  std::vector<FieldDrawing> layOut(const std::vector<std::string>* record,
                                   const RecordSymbols* symbols = nullptr);

  // The laid-out fields over the label placed at `label`.
  void draw(platform::Printer& printer, const std::vector<FieldDrawing>& fields,
            const Placement& label) const;

  bool empty() const { return fields_.empty(); }

 private:
  const std::vector<MergeField>& fields_;
  const DataList* list_;
  int designWidth_;
  int designHeight_;
  FieldLayout layout_;
};

}  // namespace vellix
