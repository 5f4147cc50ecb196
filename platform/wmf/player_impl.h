#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/wmf/dib.h"
#include "platform/wmf/mapping.h"
#include "platform/wmf/metafile.h"
#include "platform/wmf/objects.h"
#include "platform/wmf/player.h"
#include "platform/wmf/record_reader.h"

namespace wmf {

// The drawing state SaveDC keeps and RestoreDC brings back.
struct SavedState {
  Mapping mapping;
  LogicalPen pen;
  LogicalFont font;
  gdi::Brush brush;
  gdi::BkMode bkMode = gdi::BkMode::Opaque;
  gdi::Color bkColor = gdi::kWhite;
  gdi::Color textColor = gdi::kBlack;
  gdi::Rop2 rop2 = gdi::Rop2::CopyPen;
  gdi::PolyFillMode polyFillMode = gdi::PolyFillMode::Alternate;
  unsigned textAlign = 0;
  gdi::StretchMode stretchMode = gdi::StretchMode::BlackOnWhite;
  std::optional<gdi::Region> clip;
  gdi::Point position;
};

// Plays one metafile's records on a device context. Pens and fonts are kept
// in logical units and made into device pens and fonts when they draw; the
// brush, modes, colours and clip region live in the device context.
class Player {
 public:
  Player(const Metafile& mf, gdi::DeviceContext& dc, const gdi::Rect& dest, const PlayOptions& options);
  PlayResult run();

  // A record handler: false when the record cannot be played (after
  // problem() has said why).
  using Handler = bool (Player::*)(const ParamReader&);

  // --- state records (player.cpp) ---
  bool onSaveDc(const ParamReader& p);
  bool onRestoreDc(const ParamReader& p);
  bool onSetMapMode(const ParamReader& p);
  bool onSetWindowOrg(const ParamReader& p);
  bool onSetWindowExt(const ParamReader& p);
  bool onSetViewportOrg(const ParamReader& p);
  bool onSetViewportExt(const ParamReader& p);
  bool onOffsetWindowOrg(const ParamReader& p);
  bool onOffsetViewportOrg(const ParamReader& p);
  bool onScaleWindowExt(const ParamReader& p);
  bool onScaleViewportExt(const ParamReader& p);
  bool onSetBkMode(const ParamReader& p);
  bool onSetBkColor(const ParamReader& p);
  bool onSetTextColor(const ParamReader& p);
  bool onSetRop2(const ParamReader& p);
  bool onSetPolyFillMode(const ParamReader& p);
  bool onSetStretchBltMode(const ParamReader& p);
  bool onSetTextAlign(const ParamReader& p);
  bool onIgnored(const ParamReader& p);

  // --- objects and clipping (player_objects.cpp) ---
  bool onCreatePen(const ParamReader& p);
  bool onCreateBrush(const ParamReader& p);
  bool onCreateFont(const ParamReader& p);
  bool onCreatePalette(const ParamReader& p);
  bool onCreateRegion(const ParamReader& p);
  bool onDibCreatePatternBrush(const ParamReader& p);
  bool onCreatePatternBrush(const ParamReader& p);
  bool onSelectObject(const ParamReader& p);
  bool onSelectPalette(const ParamReader& p);
  bool onDeleteObject(const ParamReader& p);
  bool onSelectClipRegion(const ParamReader& p);
  bool onIntersectClipRect(const ParamReader& p);
  bool onExcludeClipRect(const ParamReader& p);
  bool onOffsetClipRgn(const ParamReader& p);
  bool onFillRegion(const ParamReader& p);
  bool onPaintRegion(const ParamReader& p);
  bool onInvertRegion(const ParamReader& p);

  // --- lines and shapes (player_draw.cpp) ---
  bool onMoveTo(const ParamReader& p);
  bool onLineTo(const ParamReader& p);
  bool onPolyline(const ParamReader& p);
  bool onPolygon(const ParamReader& p);
  bool onPolyPolygon(const ParamReader& p);
  bool onRectangle(const ParamReader& p);
  bool onRoundRect(const ParamReader& p);
  bool onEllipse(const ParamReader& p);
  bool onArc(const ParamReader& p);
  bool onPie(const ParamReader& p);
  bool onChord(const ParamReader& p);
  bool onSetPixel(const ParamReader& p);
  bool onFloodFill(const ParamReader& p);
  bool onExtFloodFill(const ParamReader& p);

  // --- bitmaps (player_bitmaps.cpp) ---
  bool onPatBlt(const ParamReader& p);
  bool onStretchDib(const ParamReader& p);
  bool onDibStretchBlt(const ParamReader& p);
  bool onDibBitBlt(const ParamReader& p);
  bool onSetDibToDev(const ParamReader& p);

  // --- text (player_text.cpp) ---
  bool onTextOut(const ParamReader& p);
  bool onExtTextOut(const ParamReader& p);

 private:
  bool problem(std::string message);
  SavedState capture() const;
  void restore(const SavedState& s);

  // Mapping helpers.
  gdi::Point point(int x, int y) const { return mapping_.toDevice(x, y); }
  // A shape's box from two logical corners: its last logical row and
  // column are inside it, as a picture's playback draws shapes.
  gdi::Rect shapeBox(int l, int t, int r, int b) const;
  // The box of a rounded shape (ellipse, rounded rectangle, arcs): the
  // same last logical row and column, but exclusive on the device.
  gdi::Rect curveBox(int l, int t, int r, int b) const;
  // A rectangle from two logical corners, exclusive right and bottom.
  gdi::Rect deviceRect(int l, int t, int r, int b) const;
  // The points of a record's (x, y) pairs from word `first` on.
  std::vector<gdi::Point> points(const ParamReader& p, std::size_t first, std::size_t count) const;
  gdi::Region deviceRegion(const LogicalRegion& r) const;
  const LogicalRegion* regionAt(const ParamReader& p, std::size_t word);

  // Makes the selected logical pen and font the context's, in device units.
  void preparePen();
  void prepareFont();
  void setClip(std::optional<gdi::Region> clip);

  // Decodes the DIB of a record, within the playback's bitmap budget.
  std::optional<Dib> decodeDib(std::span<const std::uint8_t> bytes);
  void drawDib(const Dib& dib, gdi::Rect dest, int sx, int sy, int sw, int sh, std::uint32_t rop, bool fromBottom);

  const Metafile& mf_;
  gdi::DeviceContext& dc_;
  PlayOptions options_;
  Mapping mapping_;
  ObjectTable objects_;
  LogicalPen pen_;
  LogicalFont font_;
  std::optional<gdi::Region> outerClip_;  // the caller's clip region
  std::optional<gdi::Region> clip_;       // the records' clip region
  gdi::Pen callerPen_;
  gdi::LogFont callerFont_;
  std::vector<SavedState> saved_;
  std::int64_t bitmapPixels_ = 0;
  PlayResult result_;
};

}  // namespace wmf
