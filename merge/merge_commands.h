#pragma once

namespace platform {
class Printer;
}

namespace vellix {

struct EditorState;

// File > Print with "One label per record" chosen: the checks a merge needs
// before it prints, then PrintMerge with the printer's calibration.
//  - without a data list, or with one without records, a warning and nothing;
//  - columns the fields name that the list lacks are listed, and printing
//    goes on (they print empty) only after Yes;
//  - records whose barcode data a symbology refuses are listed by line, and
//    the others print only after Yes;
//  - lines of the list with too few or too many values are listed, and the
//    records print only after Yes;
//  - records printed with text clipped to its box are listed after printing.
// Returns whether a job was printed.
bool RunMergePrint(EditorState& state, platform::Printer& printer);

}  // namespace vellix
