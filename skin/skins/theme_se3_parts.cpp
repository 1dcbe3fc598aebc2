/*
 * Shared steps for the skin theme's element methods. Child and FirstChild find a named part below
 * an element object, and DrawPart sets a part's state and bounds and then draws it. Deflated and
 * DrawCentred do their rectangle arithmetic in 64 bits, clamped back to int by ToInt. A null
 * parent or part gives null or draws nothing, so callers can chain lookups without checks.
 */
#include "skin/skins/theme_se3_parts.h"

#include <algorithm>
#include <climits>

namespace te::skin_parts {

namespace {

// Example: INT_MAX plus 10 comes back as INT_MAX.
int ToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

se::TSeSkinObject* Child(se::TSeSkinObject* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  for (int i = 0; i < parent->GetCount(); ++i) {
    // Direct children are asked in index order, and the first one whose search finds the name
    // wins.
    if (se::TSeSkinObject* found = parent->GetObject(i)->FindObjectByName(name)) return found;
  }
  return nullptr;
}

se::TSeSkinObject* FirstChild(se::TSeSkinObject* parent, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (se::TSeSkinObject* found = Child(parent, name)) return found;
  }
  return nullptr;
}

RECT Deflated(const RECT& rect, long long left, long long top, long long right, long long bottom) {
  return RECT{ToInt(rect.left + left), ToInt(rect.top + top), ToInt(rect.right - right), ToInt(rect.bottom - bottom)};
}

void DrawPart(se::TSeSkinObject* part, fw::TCanvas& canvas, const RECT& rect, se::TSeState state) {
  if (part == nullptr) return;
  // State and bounds are stored on the shared skin object, so each draw must set both first.
  part->SetState(state);
  part->SetBoundsRect(rect);
  part->Draw(canvas, RECT{});
}

void DrawCentred(se::TSeSkinObject* part, fw::TCanvas& canvas, const RECT& rect, se::TSeState state) {
  if (part == nullptr) return;
  const long long w = part->Width(), h = part->Height();
  // In 64 bits and held to the int range: rectangles from callers may span all of it.
  const long long left = rect.left + (static_cast<long long>(rect.right) - rect.left - w) / 2;
  const long long top = rect.top + (static_cast<long long>(rect.bottom) - rect.top - h) / 2;
  DrawPart(part, canvas, RECT{ToInt(left), ToInt(top), ToInt(left + w), ToInt(top + h)}, state);
}

}  // namespace te::skin_parts
