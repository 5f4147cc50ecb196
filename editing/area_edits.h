#pragma once

namespace vellix {

struct EditorState;

// The Edit menu's commands on the whole canvas and on the marked area
// (SelectionRect). None of them takes a snapshot of its result, so Undo
// returns to the canvas as it was at the last snapshot: for a marked area,
// when the marquee was drawn.

// "Undo": the canvas as it was at the last snapshot. A marquee shown goes
// with it (the snapshot never holds one), and with it the marking.
void UndoCommand(EditorState& state);

// "Clear": a white canvas with the blank label on it. Ends a shown marquee
// too, so that dismissing it later cannot bring back the old drawing.
void ClearCommand(EditorState& state);

// "Flip" and "Mirror": the marked area, right and bottom edges excluded,
// upside down or left to right. The marquee ends; Lighten and Darken steps
// made inside it are kept.
void FlipCommand(EditorState& state);
void MirrorCommand(EditorState& state);

// "Special" / "Monochrome": every pixel of the marked area, right and bottom
// edges included, becomes grey. The marquee ends; earlier Lighten and Darken
// steps inside it are kept.
void MonochromeCommand(EditorState& state);

// "Special" / "Lighten" and "Darken": one step of 10 on every pixel of the
// marked area, right and bottom edges included. The marquee stays, so the
// step can be repeated; SelectionEdits counts the steps.
void LightenAreaCommand(EditorState& state);
void DarkenAreaCommand(EditorState& state);

}  // namespace vellix
