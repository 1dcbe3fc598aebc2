// Small steps the skin theme's element operations share: finding a part inside an element object
// and drawing a part at a rectangle in a state.
#pragma once

#include <initializer_list>
#include <string_view>

#include "skin/skins/se_skin_object.h"

namespace te::skin_parts {

// The first descendant of `parent` (depth first, `parent` itself excluded) of that name; null
// for a null parent or no such descendant.
se::TSeSkinObject* Child(se::TSeSkinObject* parent, std::string_view name);
// The first of the names that Child finds.
se::TSeSkinObject* FirstChild(se::TSeSkinObject* parent, std::initializer_list<std::string_view> names);
// Sets the state and the rectangle and draws without a clip; nothing for a null part.
void DrawPart(se::TSeSkinObject* part, fw::TCanvas& canvas, const RECT& rect, se::TSeState state);
// `rect` moved inwards by the four amounts (negative amounts move outwards), in 64 bits and held
// to the int range: margins come from skin streams and rectangles from callers.
RECT Deflated(const RECT& rect, long long left, long long top, long long right, long long bottom);
// The part at its own stored size, centred in `rect`.
void DrawCentred(se::TSeSkinObject* part, fw::TCanvas& canvas, const RECT& rect, se::TSeState state);

}  // namespace te::skin_parts
