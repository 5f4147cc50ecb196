#pragma once
#include <string>
#include <vector>

namespace vellix {

struct EditorState;

// The editor-state variables of picture import, clip-art import and the fill
// chooser's texture page.
struct ImportState {
  // The full path a dialog hands to its command; empty: nothing chosen.
  std::string ChosenFile;

  // --- the picture import dialog ---
  std::string PicturePath;  // the file last clicked; emptied on every activation

  // --- the clip-art import dialog ---
  std::string WmfPath;       // the metafile in the preview
  bool WmfLoaded = false;    // a metafile is in the preview
  int NativeWidth = 0;       // its natural size in pixels
  int NativeHeight = 0;
  int PreviewWidth = 0;      // the chosen size
  int PreviewHeight = 0;

  // --- the fill chooser's texture page ---
  std::string TextureFile;               // the texture picked last
  std::vector<std::string> TextureList;  // the textures offered, in finder order
  int TextureLastIndex = -1;
  int TextureFirstShown = 0;
  int TextureLastShown = -1;
};

// The variables of the editor state. They belong in EditorState; until it
// holds them they live here, one set for the program (tests reset them).
ImportState& ImportVariables(EditorState& state);

}  // namespace vellix
