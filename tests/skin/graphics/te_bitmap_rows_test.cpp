/*
 * Checks the pixel-row routine tables against each other and against worked values. The scalar
 * table is tested on hand-worked pixels. Each fast table the processor offers is compared with it
 * bit for bit on random rows and on a sweep of every alpha. The global switch between scalar and
 * fast routines is checked by reading the installed function pointers. The last two tests cover
 * the inclusive, clamped rectangle fills and the overlapping move through those pointers.
 */
#include "skin/graphics/te_bitmap_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace te {
namespace {

// Only the tables that are present are collected, so on a processor without SSE2 or AVX2 the
// comparison tests loop zero times and pass without checking anything.
std::vector<const TteRowRoutines*> FastVariants() {
  std::vector<const TteRowRoutines*> variants;
  if (const TteRowRoutines* r = Sse2RowRoutines()) variants.push_back(r);
  if (const TteRowRoutines* r = Avx2RowRoutines()) variants.push_back(r);
  return variants;
}

// Random pixels whose alpha bytes cover all of 0..255, with extra weight on the special values
// and the key colour in various alphas.
std::vector<TteColor> RandomRow(std::mt19937& rng, int length) {
  std::vector<TteColor> row(static_cast<std::size_t>(length));
  for (TteColor& p : row) {
    p = rng();
    // Three of the eight draws force a special pixel: alpha 0, alpha 255, or the key colour
    // 0x7F007F under the random alpha byte. The other five keep the raw random value.
    switch (rng() % 8) {
      case 0: p &= 0x00FFFFFF; break;
      case 1: p |= 0xFF000000; break;
      case 2: p = (p & 0xFF000000) | 0x007F007F; break;
      default: break;
    }
  }
  return row;
}

TEST(TeBitmapRows, ScalarRulesPerPixel) {
  const TteRowRoutines& r = ScalarRowRoutines();
  struct Case {
    TteColor s, d, blend, transparent;
  };
  // Each case gives the source, the starting destination, and the expected result of the blend
  // rule and of the transparent rule.
  const Case cases[] = {
      // alpha 0 leaves, 255 replaces, 128 white over opaque black gives 127 and alpha 191
      {0x00FFFFFF, 0xFF123456, 0xFF123456, 0xFFFFFFFF},
      {0xFFABCDEF, 0xFF123456, 0xFFABCDEF, 0xFFABCDEF},
      {0x80FFFFFF, 0xFF000000, 0xBF7F7F7F, 0xFFFFFFFF},
      // the key colour is skipped in any alpha by the transparent rule
      {0x807F007F, 0x11223344, 0x48501961, 0x11223344},
      {0x007F007F, 0x11223344, 0x11223344, 0x11223344},
  };
  for (const Case& c : cases) {
    TteColor d = c.d;
    r.line_alpha_blend(&c.s, &d, 1);
    EXPECT_EQ(d, c.blend) << std::hex << c.s;
    d = c.d;
    r.line_transparent(&c.s, &d, 1);
    EXPECT_EQ(d, c.transparent) << std::hex << c.s;
  }
  // The single-pixel blend must give the same 0xBF7F7F7F as the row form gives for the same pair
  // in the third case.
  EXPECT_EQ(r.pixel_alpha_blend(0x80FFFFFF, 0xFF000000), 0xBF7F7F7Fu);
}

TEST(TeBitmapRows, FastVariantsMatchScalarBitForBit) {
  const TteRowRoutines& ref = ScalarRowRoutines();
  std::mt19937 rng(20261212);
  for (const TteRowRoutines* fast : FastVariants()) {
    SCOPED_TRACE(fast->name);
    // Every length from 0 to 300 is run, so the empty row and every short tail a block-wise
    // routine leaves over are covered.
    for (int length = 0; length <= 300; ++length) {
      const std::vector<TteColor> src = RandomRow(rng, length);
      const std::vector<TteColor> dst = RandomRow(rng, length);
      // Each routine writes into a copy with one guard pixel on each side that must survive.
      auto run = [&](auto&& routine_of) {
        // Both copies start from the same guard value and the guard pixels are compared with the
        // row. A routine that writes one pixel past either end therefore differs from the scalar
        // result unless the scalar routine does the same.
        std::vector<TteColor> a(static_cast<std::size_t>(length) + 2, 0xDEADBEEF), b = a;
        std::copy(dst.begin(), dst.end(), a.begin() + 1);
        std::copy(dst.begin(), dst.end(), b.begin() + 1);
        routine_of(ref, a.data() + 1);
        routine_of(*fast, b.data() + 1);
        ASSERT_EQ(a, b) << "length " << length;
      };
      run([&](const TteRowRoutines& r, TteColor* d) { r.line_alpha_blend(src.data(), d, length); });
      run([&](const TteRowRoutines& r, TteColor* d) { r.line_transparent(src.data(), d, length); });
      run([&](const TteRowRoutines& r, TteColor* d) { r.move_longword(src.data(), d, length); });
      // The fill value is the first source pixel, or 1 when the row is empty, so the value changes
      // from length to length.
      run([&](const TteRowRoutines& r, TteColor* d) { r.fill_longword(d, length, src.empty() ? 1 : src[0]); });
      // The alpha byte is the length cast to eight bits, so lengths 256 to 300 wrap round to 0 to
      // 44.
      run([&](const TteRowRoutines& r, TteColor* d) { r.fill_alpha(d, length, static_cast<std::uint8_t>(length)); });
      run([&](const TteRowRoutines& r, TteColor* d) { r.clear_alpha(d, length, dst.empty() ? 0 : dst[length / 2]); });
    }
  }
}

TEST(TeBitmapRows, FastBlendMatchesScalarForEveryAlphaAndByte) {
  // Every alpha against every source and destination byte value, in all four byte positions.
  const TteRowRoutines& ref = ScalarRowRoutines();
  for (const TteRowRoutines* fast : FastVariants()) {
    SCOPED_TRACE(fast->name);
    for (TteColor a = 0; a < 256; ++a) {
      std::vector<TteColor> src, dst;
      for (TteColor s = 0; s < 256; ++s) {
        for (TteColor d = 0; d < 256; d += 15) {
          // The alpha byte is fixed at a while the colour bytes take s, 255 - s and s ^ 0x5A, so
          // each colour position sees all 256 source values. The destination steps by 15 through
          // 0..255 in all four bytes, which gives 18 values and 4608 pixels per alpha.
          src.push_back((a << 24) | (s << 16) | ((255 - s) << 8) | (s ^ 0x5A));
          dst.push_back((d << 24) | ((255 - d) << 16) | (d << 8) | (d ^ 0xA5));
        }
      }
      std::vector<TteColor> expected = dst, actual = dst;
      ref.line_alpha_blend(src.data(), expected.data(), static_cast<int>(src.size()));
      fast->line_alpha_blend(src.data(), actual.data(), static_cast<int>(src.size()));
      ASSERT_EQ(expected, actual) << "alpha " << a;
      // Every seventh pair is enough to compare the single-pixel form, which is called once per
      // pixel.
      for (std::size_t i = 0; i < src.size(); i += 7) {
        ASSERT_EQ(ref.pixel_alpha_blend(src[i], dst[i]), fast->pixel_alpha_blend(src[i], dst[i]));
      }
    }
  }
}

TEST(TeBitmapRows, SwitchingFastPathsOffAndOn) {
  // The global pointers such as LineAlphaBlendFunc are what the rest of the code calls. The test
  // compares them with the table entries, and it ends with the fast routines switched on.
  SetFastRowRoutines(false);
  EXPECT_STREQ(ActiveRowRoutines(), "scalar");
  EXPECT_EQ(LineAlphaBlendFunc, ScalarRowRoutines().line_alpha_blend);
  // Switched on, the fastest variant the processor runs is installed: AVX2, else SSE2, else the
  // plain one.
  const TteRowRoutines* fastest = Avx2RowRoutines() != nullptr ? Avx2RowRoutines() : Sse2RowRoutines();
  if (fastest == nullptr) fastest = &ScalarRowRoutines();
  SetFastRowRoutines(true);
  EXPECT_STREQ(ActiveRowRoutines(), fastest->name);
  EXPECT_EQ(LineAlphaBlendFunc, fastest->line_alpha_blend);
  EXPECT_EQ(LineTransparentFunc, fastest->line_transparent);
  EXPECT_EQ(FillLongwordFunc, fastest->fill_longword);
}

TEST(TeBitmapRows, RectFillsAreInclusiveAndClamped) {
  std::vector<TteColor> bits(4 * 3, 0x11223344);
  // The arguments run bits, width, height, then the corners and the value. Columns -5..1 clamp to
  // 0..1 and rows 1..9 clamp to 1..2, so four pixels turn white. The alpha fill's rectangle 3,0 to
  // 3,0 is the single pixel (3,0), since both corners are inclusive.
  FillLongwordRectFunc(bits.data(), 4, 3, -5, 1, 1, 9, 0xFFFFFFFF);
  FillAlphaRectFunc(bits.data(), 4, 3, 3, 0, 3, 0, 0x00);
  const std::vector<TteColor> expected = {0x11223344, 0x11223344, 0x11223344, 0x00223344,  //
                                          0xFFFFFFFF, 0xFFFFFFFF, 0x11223344, 0x11223344,  //
                                          0xFFFFFFFF, 0xFFFFFFFF, 0x11223344, 0x11223344};
  EXPECT_EQ(bits, expected);
}

TEST(TeBitmapRows, MoveIsOverlapSafe) {
  std::vector<TteColor> row = {1, 2, 3, 4, 5};
  // The destination starts one pixel after the source. A plain forward copy would spread the 1
  // over the whole row, while an overlap-aware move gives 1,1,2,3,4.
  MoveLongwordFunc(row.data(), row.data() + 1, 4);
  EXPECT_EQ(row, (std::vector<TteColor>{1, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace te
