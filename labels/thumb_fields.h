#pragma once
#include <vector>

#include "editor/merge_fields.h"
#include "platform/gdi/bitmap.h"

namespace vellix {

// A design's thumbnail with its fields drawn on it, each showing its
// template, scaled from the design's `designWidth` x `designHeight` pixels;
// `labelHeight` (inches) gives the fields' point sizes.
gdi::Bitmap ThumbnailWithFields(const gdi::Bitmap& thumbnail, const std::vector<MergeField>& fields,
                                int designWidth, int designHeight, float labelHeight);

}  // namespace vellix
