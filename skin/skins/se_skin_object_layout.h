// The layout of a skin object's children by their Align values, as a pure function: given the
// parent's bounds now and before the change, and each child's align, visibility, bounds and (for
// saText) measured text width, it answers where each child goes. TSeSkinObject::Aligning measures,
// calls it and applies the answers through the children's SetBoundsRect.
#pragma once

#include <vector>

#include "platform/core/types.h"
#include "skin/skins/se_skin_object_types.h"

namespace se {

struct TSeLayoutChild {
  TSeAlign align = saNone;
  bool visible = true;
  plat::RECT bounds{};
  // For saText: the width of the child's text in its font plus its two text margins.
  int text_width = 0;
};

struct TSeLayoutPlacement {
  enum Mode { kKeep, kBounds, kTopOnly };
  Mode mode = kKeep;
  // kBounds: the new bounds; kTopOnly: bounds.top is the new Top, set without re-layout.
  plat::RECT bounds{};
};

// `bounds` and `previous` are the parent's bounds after and before the change.
std::vector<TSeLayoutPlacement> LayoutChildren(const plat::RECT& bounds, const plat::RECT& previous,
                                               const std::vector<TSeLayoutChild>& children);

}  // namespace se
