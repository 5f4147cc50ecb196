#pragma once
#include <array>
#include <future>
#include <random>
#include <string>
#include <vector>

#include "editor/canvas_snapshot.h"
#include "editor/canvas_state.h"
#include "editor/canvas_surface.h"
#include "editor/import_state.h"
#include "editor/label_files_state.h"
#include "editor/label_template.h"
#include "editor/merge_state.h"
#include "editor/product_templates.h"
#include "editor/text_state.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/palette.h"

namespace vellix {

// Which list the tool bar's modifier combo box shows, and so what a choice in
// it sets.
enum class ModifierListKind {
  None, LineType, SprayType, BorderType, BulletLighting, TextDirection, ExplodeDir
};

// The editor state shared by every part of the program: one plain struct of
// named variables, one instance for the program (tests make a fresh one).
// The member initialisers are the start-up values; InitEditorState
// (app/startup.h) puts them in force and computes the rest (colour table,
// palette, AppDir, random seed). Each feature adds its own variables here,
// with their initial values.
struct EditorState {
  // --- shell ---
  std::string AppDir;                    // program directory, ending in '/'
  LabelTemplate CurrentTemplate = BuiltInTemplate();
  std::vector<std::string> TemplateCatalogue;
  ProductDatabaseState ProductDatabase;  // offered after the catalogue's templates
  // The database while it is still being read (StartProductDatabaseRead):
  // taken into ProductDatabase when first needed.
  std::future<ProductDatabaseState> ProductDatabaseReading;
  std::string CurrentLabelFile;          // empty: untitled
  gdi::Color PrimaryColor = 0xFF0000;    // clBlue
  gdi::Color SecondaryColor = 0xFFFFFF;  // clWhite
  std::array<gdi::Color, 225> ColorTable{};
  gdi::Palette LabelPalette;
  bool FirstActivation = true;
  bool RepaintPending = false;
  int MarginMode = 0;
  int ShowMarginWarning = 0;

  // --- canvas ---
  CanvasSurface CanvasWindow;            // the canvas panel's client pixels
  CanvasSnapshot Snapshot;               // the undo step: repaint source, print image
  int CanvasWidth = 0;
  int CanvasHeight = 0;

  // --- tools (initial values; their features give them meaning) ---
  int PaletteMode = 1;
  int CurrentTool = 1;
  int ToolSize = 4;
  int FillStyle = 1;
  int LineKind = 38;
  int SprayMode = 1;
  int BorderShape = 2;
  int LightDirection = 2;
  int TextEffectDirection = 2;
  int ExplodeDirection = 1;
  ModifierListKind ModifierList = ModifierListKind::None;
  bool MarqueeShown = false;
  int SelectionEdits = 0;
  bool CanvasDirty = false;
  int RotationAngle = 45;
  std::string FontFace = "Arial";
  std::string TextBuffer;
  bool TextPending = false;
  int BorderKind = 1;
  int InnerLineCount = 2;
  int InnerLineStyle = 1;
  int OuterLineStyle = 1;
  int OuterLineCount = 6;
  bool BevelLinesOff = false;
  gdi::Bitmap TextureBitmap;
  std::vector<std::string> FoundFiles;

  // The program's random numbers (the spray tool), seeded from the clock at
  // start-up.
  std::mt19937 Random;

  // --- floating image: prepared by paste and the imports (tool 51) ---
  int FloatWidth = 0;
  int FloatHeight = 0;
  gdi::Bitmap FloatImage;    // 2 x FloatWidth wide: colour half, then mask half
  gdi::Bitmap FloatScratch;  // FloatWidth x FloatHeight: one composed position
  int ToolBeforeFloat = 0;

  // --- features' own variable groups ---
  CanvasState Canvas;  // the mouse gesture, selection and last shape
  ImportState Import;          // picture and clip-art import, textures
  LabelFilesState LabelFiles;  // saved designs and the browser
  TextState Text;      // the text tools
  MergeState Merge;    // fields, the data list and the merge dialogs
};

// A random whole number in 0 .. n - 1 (0 when n <= 0).
int RandomBelow(EditorState& state, int n);

// The program's editor state.
EditorState& Editor();
// Makes the editor state a fresh one (tests). It keeps its place, so the
// dialogs and panels that hold it see the fresh state.
void ResetEditor();

}  // namespace vellix
