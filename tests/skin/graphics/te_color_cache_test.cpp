// The colour cache is kept from one image to the next: a run of colour changes that mixes
// conversions and their parameters, on images sharing colours, must give the same pixels as the
// plain per-pixel code for every image.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_bitmap_adjust.h"

namespace te {
namespace {

std::vector<TteColor> Pixels(const TteBitmap& b) { return {b.Bits(), b.Bits() + b.Width() * b.Height()}; }

TEST(TeColorCache, KeptBetweenImagesOnlyForTheSameConversion) {
  std::mt19937 rng(1213);
  // One palette for every image, as the pictures of a skin share their colours.
  std::vector<TteColor> palette(40);
  for (TteColor& c : palette) c = 0xFF000000u | (rng() & 0xFFFFFF);
  // The same parameter for different conversions too, so a cache keyed on the value alone fails.
  const int params[] = {30, 60, -30};
  for (int step = 0; step < 60; ++step) {
    const int kind = static_cast<int>(rng() % 4);
    const int param = params[rng() % 3];
    TteBitmap plain, fast;
    plain.SetSize(33, 9);
    fast.SetSize(33, 9);
    for (int i = 0; i < 33 * 9; ++i) {
      plain.Bits()[i] = fast.Bits()[i] = palette[rng() % palette.size()] & (rng() % 9 == 0 ? 0x80FFFFFF : 0xFFFFFFFF);
    }
    auto apply = [&](TteBitmap& b) {
      switch (kind) {
        case 0: b.ChangeBitmapHue(param); break;
        case 1: b.ChangeBitmapSat(param); break;
        case 2: b.SetBitmapHue(param); break;
        default: b.ChangeBitmapBrightness(param); break;
      }
    };
    SetFastColorAdjust(false);
    apply(plain);
    SetFastColorAdjust(true);
    apply(fast);
    ASSERT_EQ(Pixels(plain), Pixels(fast)) << "step " << step << " kind " << kind << " param " << param;
  }
}

}  // namespace
}  // namespace te
