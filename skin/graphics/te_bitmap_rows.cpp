// The installed row routines and the start-up choice between the variants.
#include <algorithm>

#include "skin/graphics/te_bitmap_rows.h"

namespace te {

namespace {

const TteRowRoutines* g_active = nullptr;  // null until start-up: the plain variant

// Bounds are inclusive and clamped to the buffer, e.g. width 10, x1 -3, x2 20 gives columns 0 to
// 9, ten pixels a row; when clamping leaves x1 above x2 no row is filled. Rows go through
// FillLongwordFunc, so the installed variant does the work.
void FillLongwordRect(TteColor* bits, int width, int height, int x1, int y1, int x2, int y2, TteColor value) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width - 1);
  y2 = std::min(y2, height - 1);
  for (int y = y1; y <= y2 && x1 <= x2; ++y) {
    FillLongwordFunc(bits + static_cast<std::ptrdiff_t>(y) * width + x1, x2 - x1 + 1, value);
  }
}

void FillAlphaRect(TteColor* bits, int width, int height, int x1, int y1, int x2, int y2, std::uint8_t alpha) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width - 1);
  y2 = std::min(y2, height - 1);
  for (int y = y1; y <= y2 && x1 <= x2; ++y) {
    FillAlphaFunc(bits + static_cast<std::ptrdiff_t>(y) * width + x1, x2 - x1 + 1, alpha);
  }
}

// The two rectangle fills are not part of the set: they call the row variables, so installing the
// row routines also switches them.
void Install(const TteRowRoutines& r) {
  g_active = &r;
  PixelAlphaBlendFunc = r.pixel_alpha_blend;
  LineAlphaBlendFunc = r.line_alpha_blend;
  LineTransparentFunc = r.line_transparent;
  MoveLongwordFunc = r.move_longword;
  FillLongwordFunc = r.fill_longword;
  FillAlphaFunc = r.fill_alpha;
  ClearAlphaFunc = r.clear_alpha;
}

// Each getter gives null when the processor lacks that variant, so AVX2 is tried first, then SSE2,
// and the scalar set is the last resort.
const TteRowRoutines& Fastest() {
  if (const TteRowRoutines* avx2 = Avx2RowRoutines()) return *avx2;
  if (const TteRowRoutines* sse2 = Sse2RowRoutines()) return *sse2;
  return ScalarRowRoutines();
}

}  // namespace

// Constant-initialised with the scalar routines, so any call made before g_installed runs still
// reaches valid code.
TtePixelAlphaBlendProc PixelAlphaBlendFunc = &scalar_rows::PixelAlphaBlend;
TteLineProc LineAlphaBlendFunc = &scalar_rows::LineAlphaBlend;
TteLineProc LineTransparentFunc = &scalar_rows::LineTransparent;
TteLineProc MoveLongwordFunc = &scalar_rows::MoveLongword;
TteFillProc FillLongwordFunc = &scalar_rows::FillLongword;
TteFillRectProc FillLongwordRectFunc = &FillLongwordRect;
TteFillAlphaProc FillAlphaFunc = &scalar_rows::FillAlpha;
TteFillAlphaRectProc FillAlphaRectFunc = &FillAlphaRect;
TteClearAlphaProc ClearAlphaFunc = &scalar_rows::ClearAlpha;

namespace {
// Runs once when the program starts, before any bitmap is drawn.
[[maybe_unused]] const bool g_installed = (Install(Fastest()), true);
}  // namespace

// Either way g_active points at the chosen set, so ActiveRowRoutines then reports its name.
void SetFastRowRoutines(bool enabled) { Install(enabled ? Fastest() : ScalarRowRoutines()); }

const char* ActiveRowRoutines() { return g_active != nullptr ? g_active->name : "scalar"; }

}  // namespace te
