#include "skin/graphics/te_bitmap_adjust.h"

#include <algorithm>
#include <cstdint>

#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_color_cache.h"
#include "skin/graphics/te_color_hue_avx2.h"

namespace te {

namespace {

bool g_fast_adjust = true;

// No row form: the cache alone.
bool NoRowForm(TteColor*, int) { return false; }

// Replaces the colour of every pixel whose alpha is not 0 by convert(colour), keeping its alpha.
// The fast path looks colours up in the cache; when a block of pixels shows that the image has
// too many distinct colours for the cache to pay, the rest goes to `rows` (a row form of the same
// conversion) if it has one. `kind` and `param` name the conversion for the cache, which keeps its
// entries from one image to the next while the conversion stays the same.
template <class Convert, class Rows>
void AdjustVisiblePixels(TteBitmap& bitmap, TteColorConversion kind, int param, Convert&& convert, Rows&& rows) {
  if (bitmap.Empty()) return;
  TteColor* p = bitmap.Bits();
  TteColor* const end = p + static_cast<std::ptrdiff_t>(bitmap.Width()) * bitmap.Height();
  auto rgb_of = [&](TteColor rgb) { return convert(rgb | 0xFF000000) & 0x00FFFFFF; };
  if (!g_fast_adjust) {
    for (; p != end; ++p) {
      const TteColor alpha = *p & 0xFF000000;
      if (alpha != 0) *p = alpha | (convert(*p) & 0x00FFFFFF);
    }
    return;
  }
  constexpr std::ptrdiff_t kBlock = 1024;
  constexpr int kMaxMisses = kBlock / 8;
  TteColorCache& cache = ThreadColorCache();
  cache.Use(kind, param);
  TteColor last_in = 0, last_out = 0;
  bool have_last = false;
  while (p != end) {
    TteColor* const block_end = p + std::min(kBlock, end - p);
    int misses = 0;
    for (; p != block_end; ++p) {
      const TteColor alpha = *p & 0xFF000000;
      if (alpha == 0) continue;
      const TteColor rgb = *p & 0x00FFFFFF;
      if (!have_last || rgb != last_in) {
        last_in = rgb;
        last_out = cache.Get(rgb, rgb_of, misses);
        have_last = true;
      }
      *p = alpha | last_out;
    }
    if (misses > kMaxMisses && p != end && end - p <= INT32_MAX && rows(p, static_cast<int>(end - p))) return;
  }
}

}  // namespace

void SetFastColorAdjust(bool enabled) { g_fast_adjust = enabled; }
bool FastColorAdjust() { return g_fast_adjust; }

void TteBitmap::ChangeBitmapBrightness(int delta) {
  if (delta == 0) return;
  AdjustVisiblePixels(
      *this, TteColorConversion::kBrightness, delta, [delta](TteColor c) { return ChangeBrightness(c, delta); },
      NoRowForm);
}

void TteBitmap::ChangeBitmapHue(int delta) {
  if (delta == 0) return;
  AdjustVisiblePixels(*this, TteColorConversion::kHue, delta, [delta](TteColor c) { return ChangeHue(c, delta); },
                      [delta](TteColor* p, int n) { return ChangeHueRowAvx2(p, n, delta); });
}

void TteBitmap::ChangeBitmapSat(int delta) {
  if (delta == 0) return;
  AdjustVisiblePixels(
      *this, TteColorConversion::kSat, delta, [delta](TteColor c) { return ChangeSat(c, delta); }, NoRowForm);
}

void TteBitmap::SetBitmapHue(int hue) {
  AdjustVisiblePixels(*this, TteColorConversion::kSetHue, hue, [hue](TteColor c) { return SetHue(c, hue); }, NoRowForm);
}

}  // namespace te
