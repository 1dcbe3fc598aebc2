// The masked-pixel scan of a link against a plain per-pixel reading of the rule, on seeded random
// images, rectangles (also reaching outside the image) and margins (also wider than the link).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_bitmap_link.h"

namespace te {
namespace {

struct Flags {
  bool angles = false, border = false, centre = false;
};

// Every pixel of the link's rectangle through GetPixel (0 outside the image), each masked one
// setting the flag of every zone it lies in.
Flags ReferenceFlags(const TteBitmap& image, const RECT& r, const RECT& m) {
  auto masked = [](TteColor c) { return c != teNone && (c == teTransparent || AlphaOf(c) < 255); };
  const int w = r.right - r.left, h = r.bottom - r.top;
  const bool no_margins = m.left == 0 && m.top == 0 && m.right == 0 && m.bottom == 0;
  Flags f;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!masked(image.GetPixel(r.left + x, r.top + y))) continue;
      if (no_margins) {
        f.centre = true;
        continue;
      }
      auto in = [&](int l, int t, int rr, int b) { return x >= l && x < rr && y >= t && y < b; };
      if (in(0, 0, m.left, m.top) || in(w - m.right, 0, w, m.top) || in(w - m.right, h - m.bottom, w, h) ||
          in(0, h - m.bottom, m.left, h)) {
        f.angles = true;
      }
      if (in(m.left, 0, w - m.right, m.top) || in(m.left, h - m.bottom, w - m.right, h) ||
          in(0, m.top, m.left, h - m.bottom) || in(w - m.right, m.top, w, h - m.bottom)) {
        f.border = true;
      }
      if (in(m.left, m.top, w - m.right, h - m.bottom)) f.centre = true;
    }
  }
  return f;
}

TEST(TeBitmapLinkScan, MatchesPerPixelReferenceOnRandomCases) {
  std::mt19937 rng(20261213);
  TteBitmap image;
  for (int round = 0; round < 400; ++round) {
    const int iw = 1 + static_cast<int>(rng() % 90), ih = 1 + static_cast<int>(rng() % 40);
    image.SetSize(iw, ih);
    image.Clear(0xFF000000 | (rng() & 0xFFFFFF));
    // A few masked pixels of each kind (key colour, partial alpha, teNone which is not masked),
    // or none, so that every flag is seen both ways.
    const int specials = static_cast<int>(rng() % 4);
    for (int i = 0; i < specials; ++i) {
      const TteColor kinds[] = {teTransparent, 0xFE123456, 0x00ABCDEF, teNone};
      image.SetPixel(static_cast<int>(rng() % iw), static_cast<int>(rng() % ih), kinds[rng() % 4]);
    }
    const int left = static_cast<int>(rng() % (iw + 6)) - 3, top = static_cast<int>(rng() % (ih + 6)) - 3;
    const RECT rect{left, top, left + 1 + static_cast<int>(rng() % (iw + 3)), top + 1 + static_cast<int>(rng() % (ih + 3))};
    const int lw = rect.right - rect.left, lh = rect.bottom - rect.top;
    RECT margins{};
    if (rng() % 3 != 0) {
      margins = RECT{static_cast<int>(rng() % (lw / 2 + 3)), static_cast<int>(rng() % (lh / 2 + 3)),
                     static_cast<int>(rng() % (lw / 2 + 3)), static_cast<int>(rng() % (lh / 2 + 3))};
    }
    std::unique_ptr<TteBitmapLink> link = image.GetBitmapLink(rect);
    link->CheckingMasked(margins);
    const Flags expected = ReferenceFlags(image, rect, margins);
    EXPECT_EQ(link->MaskedAngles, expected.angles) << "round " << round;
    EXPECT_EQ(link->MaskedBorder, expected.border) << "round " << round;
    EXPECT_EQ(link->Masked, expected.centre) << "round " << round;
  }
}

}  // namespace
}  // namespace te
