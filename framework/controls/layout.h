// Placing child controls, as pure functions of rectangles so that they can be checked from a
// table: anchors keep a control's distances to the anchored parent edges when the parent's client
// area changes size, and alignment stacks aligned controls along the edges of the client area.
#pragma once

#include <vector>

#include "framework/controls/control_types.h"
#include "framework/graphics/graphics_types.h"

namespace fw {

// The bounds of a control anchored by `anchors` after its parent's client size went from
// `old_size` to `new_size`. A control anchored on both sides of an axis stretches; one anchored on
// the far side only moves; one anchored on neither keeps its centre at the same proportion.
TRect AnchoredBounds(const TRect& bounds, TAnchors anchors, plat::SIZE old_size, plat::SIZE new_size);

struct TAlignItem {
  TAlign align = alNone;
  TRect bounds{};
};

// The bounds of each item after alignment in `client`, in order: top-aligned items first (stacked
// downwards in list order), then bottom (upwards), left, right, and client items filling what is
// left. Items with alNone or alCustom keep their bounds.
std::vector<TRect> AlignBounds(const TRect& client, const std::vector<TAlignItem>& items);

}  // namespace fw
