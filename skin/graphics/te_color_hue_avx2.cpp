#include "skin/graphics/te_color_hue_avx2.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace te {

namespace {

// The operations below mirror RGBtoHSL, ChangeHue and HSLtoRGB in te_color.cpp line by line:
// divisions stay divisions, rounding is the default nearest-even of the conversions, and no
// multiply-add is fused (FMA is not enabled for this code).
#define TE_AVX2 __attribute__((target("avx2")))

TE_AVX2 inline __m256 Select(__m256 mask, __m256 if_true, __m256 if_false) {
  return _mm256_blendv_ps(if_false, if_true, mask);
}

TE_AVX2 inline __m256i Channel(__m256 m1, __m256 m2, __m256 h) {
  h = _mm256_sub_ps(h, _mm256_floor_ps(h));
  const __m256 one = _mm256_set1_ps(1.0f);
  const __m256 six_h = _mm256_mul_ps(_mm256_set1_ps(6.0f), h);
  const __m256 rising = _mm256_add_ps(m1, _mm256_mul_ps(_mm256_sub_ps(m2, m1), six_h));
  const __m256 falling = _mm256_add_ps(
      m1, _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(m2, m1), _mm256_sub_ps(_mm256_set1_ps(2.0f / 3.0f), h)),
                        _mm256_set1_ps(6.0f)));
  __m256 v = m1;
  v = Select(_mm256_cmp_ps(_mm256_mul_ps(_mm256_set1_ps(3.0f), h), _mm256_set1_ps(2.0f), _CMP_LT_OQ), falling, v);
  v = Select(_mm256_cmp_ps(_mm256_mul_ps(_mm256_set1_ps(2.0f), h), one, _CMP_LT_OQ), m2, v);
  v = Select(_mm256_cmp_ps(six_h, one, _CMP_LT_OQ), rising, v);
  return _mm256_and_si256(_mm256_cvtps_epi32(_mm256_mul_ps(v, _mm256_set1_ps(255.0f))), _mm256_set1_epi32(0xFF));
}

TE_AVX2 inline __m256i ShiftHue8(__m256i p, int delta) {
  const __m256i byte = _mm256_set1_epi32(0xFF);
  const __m256 k255 = _mm256_set1_ps(255.0f);
  const __m256 r = _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p, 16), byte)), k255);
  const __m256 g = _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p, 8), byte)), k255);
  const __m256 b = _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_and_si256(p, byte)), k255);
  const __m256 mx = _mm256_max_ps(r, _mm256_max_ps(g, b));
  const __m256 mn = _mm256_min_ps(r, _mm256_min_ps(g, b));
  const __m256 two = _mm256_set1_ps(2.0f);
  // Halving is exact, so a multiplication by 0.5 gives the quotient bit for bit.
  const __m256 l = _mm256_mul_ps(_mm256_add_ps(mx, mn), _mm256_set1_ps(0.5f));
  const __m256 grey = _mm256_cmp_ps(mx, mn, _CMP_EQ_OQ);
  const __m256 d = _mm256_sub_ps(mx, mn);
  const __m256 half = _mm256_set1_ps(0.5f);
  // Each lane divides only the operands its branch would use: one division instead of several.
  __m256 s = _mm256_div_ps(d, Select(_mm256_cmp_ps(l, half, _CMP_LT_OQ), _mm256_add_ps(mx, mn),
                                     _mm256_sub_ps(_mm256_sub_ps(two, mx), mn)));
  const __m256 red_max = _mm256_cmp_ps(r, mx, _CMP_EQ_OQ);
  const __m256 green_max = _mm256_andnot_ps(red_max, _mm256_cmp_ps(g, mx, _CMP_EQ_OQ));
  __m256 numerator = Select(green_max, _mm256_sub_ps(b, r), _mm256_sub_ps(r, g));
  numerator = Select(red_max, _mm256_sub_ps(g, b), numerator);
  __m256 h = _mm256_div_ps(numerator, d);
  // Red lanes keep the quotient as it is; the others add 2 (green) or 4 (blue).
  h = Select(red_max, h, _mm256_add_ps(h, Select(green_max, two, _mm256_set1_ps(4.0f))));
  h = _mm256_div_ps(h, _mm256_set1_ps(6.0f));
  h = Select(_mm256_cmp_ps(h, _mm256_setzero_ps(), _CMP_LT_OQ), _mm256_add_ps(h, _mm256_set1_ps(1.0f)), h);
  h = Select(grey, _mm256_setzero_ps(), h);
  s = Select(grey, _mm256_setzero_ps(), s);

  // The shift on the 0..255 scale with one correction each way.
  __m256i hi = _mm256_add_epi32(_mm256_cvtps_epi32(_mm256_mul_ps(h, k255)), _mm256_set1_epi32(delta));
  const __m256i k255i = _mm256_set1_epi32(255);
  hi = _mm256_sub_epi32(hi, _mm256_and_si256(_mm256_cmpgt_epi32(hi, k255i), k255i));
  hi = _mm256_add_epi32(hi, _mm256_and_si256(_mm256_cmpgt_epi32(_mm256_setzero_si256(), hi), k255i));
  const __m256 hf = _mm256_div_ps(_mm256_cvtepi32_ps(hi), k255);

  const __m256 m2 = Select(_mm256_cmp_ps(l, half, _CMP_LE_OQ), _mm256_mul_ps(l, _mm256_add_ps(_mm256_set1_ps(1.0f), s)),
                           _mm256_sub_ps(_mm256_add_ps(l, s), _mm256_mul_ps(l, s)));
  const __m256 m1 = _mm256_sub_ps(_mm256_mul_ps(two, l), m2);
  const __m256 third = _mm256_set1_ps(1.0f / 3.0f);
  __m256i red = Channel(m1, m2, _mm256_add_ps(hf, third));
  __m256i green = Channel(m1, m2, hf);
  __m256i blue = Channel(m1, m2, _mm256_sub_ps(hf, third));
  // No saturation: every channel is the lightness.
  const __m256i flat = _mm256_and_si256(_mm256_cvtps_epi32(_mm256_mul_ps(l, k255)), byte);
  const __m256i no_sat = _mm256_castps_si256(_mm256_cmp_ps(s, _mm256_setzero_ps(), _CMP_EQ_OQ));
  red = _mm256_blendv_epi8(red, flat, no_sat);
  green = _mm256_blendv_epi8(green, flat, no_sat);
  blue = _mm256_blendv_epi8(blue, flat, no_sat);
  const __m256i alpha = _mm256_andnot_si256(_mm256_set1_epi32(0x00FFFFFF), p);
  const __m256i out = _mm256_or_si256(
      alpha, _mm256_or_si256(_mm256_slli_epi32(red, 16), _mm256_or_si256(_mm256_slli_epi32(green, 8), blue)));
  // Pixels with alpha 0 stay as they are.
  const __m256i see_through = _mm256_cmpeq_epi32(alpha, _mm256_setzero_si256());
  return _mm256_blendv_epi8(out, p, see_through);
}

}  // namespace

bool HueRowsVectorised() { return __builtin_cpu_supports("avx2"); }

TE_AVX2 static void ShiftRow(TteColor* pixels, int count, int delta) {
  int i = 0;
  // Each group of eight is one long chain of dependent steps; two independent chains side by side
  // keep the vector units busy. The file is compiled with instruction scheduling so that the
  // compiler interleaves them (see CMakeLists.txt).
  for (; i + 16 <= count; i += 16) {
    const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + i));
    const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + i + 8));
    const __m256i first_out = ShiftHue8(first, delta);
    const __m256i second_out = ShiftHue8(second, delta);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i), first_out);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i + 8), second_out);
  }
  for (; i + 8 <= count; i += 8) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i), ShiftHue8(p, delta));
  }
  for (; i < count; ++i) {
    if ((pixels[i] >> 24) != 0) pixels[i] = (pixels[i] & 0xFF000000) | (ChangeHue(pixels[i], delta) & 0x00FFFFFF);
  }
}

bool ChangeHueRowAvx2(TteColor* pixels, int count, int delta) {
  // The lanes add the shift in 32 bits; shifts this large are left to the plain code.
  if (!HueRowsVectorised() || delta < -(1 << 22) || delta > (1 << 22)) return false;
  ShiftRow(pixels, count, delta);
  return true;
}

#undef TE_AVX2

}  // namespace te

#else

namespace te {
bool HueRowsVectorised() { return false; }
bool ChangeHueRowAvx2(TteColor*, int, int) { return false; }
}  // namespace te

#endif
