// The plain row routines: the reference arithmetic that the vector variants must match bit for bit.
#include <cstring>

#include "skin/graphics/te_bitmap_rows.h"

namespace te {

namespace {

// Blends every byte, alpha included, as (sb*a + db*(256 - a)) >> 8; with sb = 200, db = 100 and a
// = 128 this gives (25600 + 12800) >> 8 = 150.
TteColor BlendBytes(TteColor s, TteColor d, unsigned a) {
  TteColor out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const unsigned sb = (s >> shift) & 0xFF;
    const unsigned db = (d >> shift) & 0xFF;
    out |= ((sb * a + db * (256 - a)) >> 8) << shift;
  }
  return out;
}

}  // namespace

namespace scalar_rows {

TteColor PixelAlphaBlend(TteColor fore, TteColor back) { return BlendBytes(fore, back, fore >> 24); }

void LineAlphaBlend(const TteColor* src, TteColor* dst, int count) {
  for (int i = 0; i < count; ++i) {
    const TteColor s = src[i];
    const unsigned a = s >> 24;
    // Alpha 0 leaves the destination alone and alpha 255 copies the source; at 255 the formula
    // would give (s*255 + d) >> 8.
    if (a == 0) continue;
    dst[i] = a == 255 ? s : BlendBytes(s, dst[i], a);
  }
}

void LineTransparent(const TteColor* src, TteColor* dst, int count) {
  for (int i = 0; i < count; ++i) {
    // The key test ignores alpha, and every pixel that is not the key is written opaque.
    if (!IsKeyColor(src[i])) dst[i] = src[i] | 0xFF000000;
  }
}

void MoveLongword(const TteColor* src, TteColor* dst, int count) {
  // memmove allows the two ranges to overlap; a zero or negative count copies nothing.
  if (count <= 0 || src == dst) return;
  std::memmove(dst, src, static_cast<std::size_t>(count) * sizeof(TteColor));
}

void FillLongword(TteColor* dst, int count, TteColor value) {
  for (int i = 0; i < count; ++i) dst[i] = value;
}

void FillAlpha(TteColor* dst, int count, std::uint8_t alpha) {
  const TteColor a = TteColor{alpha} << 24;
  for (int i = 0; i < count; ++i) dst[i] = (dst[i] & 0x00FFFFFF) | a;
}

void ClearAlpha(TteColor* dst, int count, TteColor color) {
  for (int i = 0; i < count; ++i) {
    // A pixel whose RGB equals the RGB of color gets alpha 0; color's own alpha plays no part in
    // the match.
    if (((dst[i] ^ color) & 0x00FFFFFF) == 0) dst[i] &= 0x00FFFFFF;
  }
}

}  // namespace scalar_rows

namespace {

// The entries are positional and must follow the field order of TteRowRoutines; the vector tables
// fall back to these functions for their tail pixels.
constexpr TteRowRoutines kScalar{"scalar",
                                 &scalar_rows::PixelAlphaBlend,
                                 &scalar_rows::LineAlphaBlend,
                                 &scalar_rows::LineTransparent,
                                 &scalar_rows::MoveLongword,
                                 &scalar_rows::FillLongword,
                                 &scalar_rows::FillAlpha,
                                 &scalar_rows::ClearAlpha};

}  // namespace

const TteRowRoutines& ScalarRowRoutines() { return kScalar; }

}  // namespace te
