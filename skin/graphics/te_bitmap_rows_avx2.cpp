// AVX2 row routines, eight pixels per step; installed when the processor reports AVX2. Only the
// functions in this file are compiled for AVX2, so the rest of the program runs anywhere.
#include "skin/graphics/te_bitmap_rows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace te {

namespace {

// Same arithmetic as the SSE2 variant; unpack and pack both work inside 128-bit lanes, so the
// pixel order survives the round trip.
// A weight of 256 for opaque pixels makes the same formula give s exactly ((s - d)*256 + d*256
// wraps to s*256), so they need no separate select.
__attribute__((target("avx2"))) inline __m256i Weight(__m256i a) {
  return _mm256_sub_epi16(a, _mm256_cmpeq_epi16(a, _mm256_set1_epi16(255)));
}

__attribute__((target("avx2"))) inline __m256i BlendHalf(__m256i s16, __m256i d16, __m256i a) {
  const __m256i diff = _mm256_sub_epi16(s16, d16);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_slli_epi16(d16, 8), _mm256_mullo_epi16(diff, a)), 8);
}

__attribute__((target("avx2"))) inline __m256i Blend8(__m256i s, __m256i d) {
  const __m256i zero = _mm256_setzero_si256();
  // Each pixel's alpha byte spread over its four 16-bit lanes, for the low and high two pixels
  // of every 128-bit half.
  const __m256i spread_lo = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1,  //
                                             3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
  const __m256i spread_hi = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1,  //
                                             11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
  const __m256i lo = BlendHalf(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero),
                               Weight(_mm256_shuffle_epi8(s, spread_lo)));
  const __m256i hi = BlendHalf(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero),
                               Weight(_mm256_shuffle_epi8(s, spread_hi)));
  return _mm256_packus_epi16(lo, hi);
}

__attribute__((target("avx2"))) void LineAlphaBlend(const TteColor* src, TteColor* dst, int count) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    // Fully transparent runs are common in skin images; skip their loads and stores.
    if (_mm256_testz_si256(s, _mm256_set1_epi32(static_cast<int>(0xFF000000u)))) continue;
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), Blend8(s, d));
  }
  if (i < count) Sse2RowRoutines()->line_alpha_blend(src + i, dst + i, count - i);
}

__attribute__((target("avx2"))) void LineTransparent(const TteColor* src, TteColor* dst, int count) {
  const __m256i key_mask = _mm256_set1_epi32(0x00FFFFFF);
  const __m256i key = _mm256_set1_epi32(0x007F007F);
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i is_key = _mm256_cmpeq_epi32(_mm256_and_si256(s, key_mask), key);
    // A masked store writes only the other pixels, so the destination never has to be read.
    const __m256i keep = _mm256_xor_si256(is_key, _mm256_set1_epi32(-1));
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), keep, _mm256_or_si256(s, opaque));
  }
  if (i < count) Sse2RowRoutines()->line_transparent(src + i, dst + i, count - i);
}

__attribute__((target("avx2"))) void FillLongword(TteColor* dst, int count, TteColor value) {
  const __m256i v = _mm256_set1_epi32(static_cast<int>(value));
  int i = 0;
  for (; i + 8 <= count; i += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), v);
  for (; i < count; ++i) dst[i] = value;
}

}  // namespace

const TteRowRoutines* Avx2RowRoutines() {
  const TteRowRoutines* sse2 = Sse2RowRoutines();
  if (sse2 == nullptr || !__builtin_cpu_supports("avx2")) return nullptr;
  static const TteRowRoutines routines{"avx2",        sse2->pixel_alpha_blend, &LineAlphaBlend,    &LineTransparent,
                                       sse2->move_longword, &FillLongword,      sse2->fill_alpha, sse2->clear_alpha};
  return &routines;
}

}  // namespace te

#else

namespace te {
const TteRowRoutines* Avx2RowRoutines() { return nullptr; }
}  // namespace te

#endif
