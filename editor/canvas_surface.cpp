/*
 * Keeps the panel's pixels and reports changes through onChanged: resizing and clearing report at
 * once, drawing through a CanvasDC when that context is destroyed.
 */
#include "editor/canvas_surface.h"

namespace vellix {

void CanvasSurface::resizeClient(int width, int height) {
  pixels_.reset(width, height, gdi::kWhite);
  invalidate(pixels_.bounds());
}

void CanvasSurface::clearToWhite() {
  pixels_.fill(gdi::kWhite);
  invalidate(pixels_.bounds());
}

void CanvasSurface::invalidate(const gdi::Rect& area) {
  // With no listener set, or with an empty area, nothing is called.
  if (onChanged && !area.empty()) onChanged(area);
}

CanvasDC::CanvasDC(CanvasSurface& surface, Repaint repaint) : surface_(surface), dc_(surface.pixels()) {
  dc_.SetOutsideColor(gdi::kBlack);
  if (repaint == Repaint::Strips) dc_.TrackDamageStrips(&strips_.emplace());
}

CanvasDC::~CanvasDC() {
  if (!strips_) {
    surface_.invalidate(dc_.damage());
    return;
  }
  for (const gdi::Rect& strip : strips_->rects()) surface_.invalidate(strip);
}

}  // namespace vellix
