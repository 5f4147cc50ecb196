#pragma once
// A design on template 5160 (3 columns, 10 rows of 2.625 x 1 inch labels)
// with a three-line address field and a Code 128 field, and a data list of
// addresses for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/canvas_snapshot.h"
#include "editor/editor_state.h"
#include "editor/merge_state.h"
#include "fields/data_list.h"
#include "platform/barcode/barcode.h"
#include "platform/ui/message_script.h"
#include "templates/label_canvas.h"
#include "templates/template_line.h"
#include "tests/support/blank_label_editor.h"
#include "tests/support/temp_dir.h"

namespace vellix::testing_support {

inline const std::string k5160 = "5160,Address Label,2.625,1,0.125,0,0.188,0.5,10,3,3";

// Record i (from 1) of the address list.
inline std::string NameOf(int i) { return "Ann M\xC3\xBCller " + std::to_string(i); }
inline std::string StreetOf(int i) { return std::to_string(i) + " Oak Lane, Flat \"B\""; }
inline std::string CityOf(int i) { return "Leeds LS" + std::to_string(i); }
inline std::string SkuOf(int i) { return "SKU-" + std::to_string(1000 + i); }

// The list as a CSV file: quoted commas and quotes, a UTF-8 name.
inline std::string AddressCsv(int records) {
  std::string csv = "Name,Street,City,SKU\r\n";
  for (int i = 1; i <= records; ++i)
    csv += NameOf(i) + ",\"" + std::to_string(i) + " Oak Lane, Flat \"\"B\"\"\"," + CityOf(i) + "," +
           SkuOf(i) + "\r\n";
  return csv;
}

inline MergeField AddressField() {
  MergeField f;
  f.box = {30, 15, 970, 240};
  f.text = "${Name}\n${Street}\n${City}";
  f.font = "Liberation Sans";
  f.size = 10;
  f.bold = true;
  return f;
}

inline MergeField SkuField() {
  MergeField f;
  f.kind = FieldKind::Barcode;
  f.box = {30, 250, 970, 372};
  f.text = "${SKU}";
  return f;
}

// A symbology zbar reads, and what zbarimg prints for the symbology's sample data.
struct ScannedSymbology {
  barcode::Symbology symbology;
  std::string scanned;
};
inline const std::vector<ScannedSymbology> kZbarReadable = {
    {barcode::Symbology::Code128, "CODE-128:Vellix-128"},
    {barcode::Symbology::Gs1_128, "CODE-128:0109501101530003"},
    {barcode::Symbology::Ean13, "EAN-13:5901234123457"},
    {barcode::Symbology::Ean8, "EAN-8:59012344"},
    {barcode::Symbology::UpcA, "UPC-A:012345678905"},
    {barcode::Symbology::UpcE, "UPC-E:01234565"},
    {barcode::Symbology::Code39, "CODE-39:VELLIX-39"},
    {barcode::Symbology::Itf14, "I2/5:12345678901231"},
    {barcode::Symbology::Qr, "QR-Code:https://example.org/vellix"},
};

// The editor with the blank label of 5160 on a 1000 by 381 canvas and the
// two fields; AppDir is a fresh folder.
class MergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EditorState& s = state_;
    SetUpBlankLabel(s, dir.appDir(), {k5160});
    LoadTemplate(s, 0);
    FitCanvas(s, 1000, 700);
    DrawBlankLabel(s);
    s.Snapshot.save(s.CanvasWindow, s.Merge.Fields);
    s.MarginMode = 1;
    MergeVariables(s).Fields = {AddressField(), SkuField()};
  }

  // Writes the list and chooses it, as the Merge dialog does.
  void chooseList(int records) {
    const std::string path = (dir.path() / "addresses.csv").string();
    WriteFileBytes(path, AddressCsv(records));
    DataListResult list = ReadDataList(path);
    ASSERT_EQ(list.index(), 0u) << std::get<DataListError>(list).message();
    MergeVariables(state_).Data = std::get<DataList>(std::move(list));
  }

  EditorState& state() { return state_; }

  EditorState state_;
  TempDir dir{"vellix-merge-"};
  platform::ScriptedMessages messages;
};

}  // namespace vellix::testing_support
