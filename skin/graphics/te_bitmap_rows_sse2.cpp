// SSE2 row routines, four pixels per step; the baseline vector unit of every x86-64 processor.
#include "skin/graphics/te_bitmap_rows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>

namespace te {

namespace {

// Two pixels widened to 16-bit lanes, blended as d*256 + (s - d)*a; 16-bit wrap-around is
// harmless because the final sum s*a + d*(256 - a) always fits in 16 bits.
__attribute__((target("sse2"))) inline __m128i BlendHalf(__m128i s16, __m128i d16) {
  // Word 3 of each four-lane pixel is its alpha (the bytes are blue, green, red, alpha), so the
  // two shuffles copy each pixel's alpha into all four of its lanes, first for the low pixel and
  // then for the high one.
  __m128i a = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
  a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i diff = _mm_sub_epi16(s16, d16);
  return _mm_srli_epi16(_mm_add_epi16(_mm_slli_epi16(d16, 8), _mm_mullo_epi16(diff, a)), 8);
}

// Four pixels are blended in two halves of 16-bit lanes and then packed back; after the shift each
// lane is at most 255, so the unsigned saturation of the pack never clips.
__attribute__((target("sse2"))) inline __m128i Blend4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo = BlendHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
  const __m128i hi = BlendHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
  const __m128i blended = _mm_packus_epi16(lo, hi);
  // Opaque source pixels are copied as they are (the formula would give (s*255 + d) >> 8).
  const __m128i alpha_mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  // A lane is all ones only when its alpha byte is 0xFF; those lanes take s and the others take
  // the blended value.
  const __m128i opaque = _mm_cmpeq_epi32(_mm_and_si128(s, alpha_mask), alpha_mask);
  return _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, blended));
}

__attribute__((target("sse2"))) TteColor PixelAlphaBlend(TteColor fore, TteColor back) {
  // The single pixel fills the low four 16-bit lanes and the upper lanes are zero, so the second
  // pixel blends to zero and is dropped; opaque pixels get no special case here, the same as in
  // the scalar PixelAlphaBlend.
  const __m128i s = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(fore)), _mm_setzero_si128());
  const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(back)), _mm_setzero_si128());
  return static_cast<TteColor>(_mm_cvtsi128_si32(_mm_packus_epi16(BlendHalf(s, d), _mm_setzero_si128())));
}

__attribute__((target("sse2"))) void LineAlphaBlend(const TteColor* src, TteColor* dst, int count) {
  int i = 0;
  // Unlike the scalar loop, transparent source pixels need no skip: with a = 0 the formula gives
  // (d*256) >> 8 = d for every byte, so the destination comes back unchanged.
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Blend4(s, d));
  }
  // The last count % 4 pixels go to the scalar routine, whose s*a + d*(256 - a) equals d*256 + (s
  // - d)*a exactly; a count below four goes there entirely.
  if (i < count) ScalarRowRoutines().line_alpha_blend(src + i, dst + i, count - i);
}

__attribute__((target("sse2"))) void LineTransparent(const TteColor* src, TteColor* dst, int count) {
  const __m128i key_mask = _mm_set1_epi32(0x00FFFFFF);
  const __m128i key = _mm_set1_epi32(0x007F007F);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    // A lane becomes all ones when its low 24 bits equal 0x007F007F; alpha is masked out of the
    // test, as in IsKeyColor.
    const __m128i is_key = _mm_cmpeq_epi32(_mm_and_si128(s, key_mask), key);
    // Key lanes get back the destination value just read, so they are stored unchanged; all other
    // lanes get the source with alpha forced to 0xFF.
    const __m128i out = _mm_or_si128(_mm_and_si128(is_key, d), _mm_andnot_si128(is_key, _mm_or_si128(s, opaque)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
  if (i < count) ScalarRowRoutines().line_transparent(src + i, dst + i, count - i);
}

__attribute__((target("sse2"))) void FillLongword(TteColor* dst, int count, TteColor value) {
  const __m128i v = _mm_set1_epi32(static_cast<int>(value));
  int i = 0;
  // Whole blocks of four are stored unaligned, and the remaining zero to three pixels are written
  // one at a time.
  for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
  for (; i < count; ++i) dst[i] = value;
}

__attribute__((target("sse2"))) void FillAlpha(TteColor* dst, int count, std::uint8_t alpha) {
  const __m128i keep = _mm_set1_epi32(0x00FFFFFF);
  const __m128i a = _mm_set1_epi32(static_cast<int>(TteColor{alpha} << 24));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    // The alpha byte is cleared and the new one ORed in, so red, green and blue stay as they were.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(_mm_and_si128(d, keep), a));
  }
  if (i < count) ScalarRowRoutines().fill_alpha(dst + i, count - i, alpha);
}

__attribute__((target("sse2"))) void ClearAlpha(TteColor* dst, int count, TteColor color) {
  const __m128i keep = _mm_set1_epi32(0x00FFFFFF);
  const __m128i rgb = _mm_set1_epi32(static_cast<int>(color & 0x00FFFFFF));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    // Alpha is ignored on both sides of the compare: color was masked before it was broadcast, and
    // d is masked here.
    const __m128i hit = _mm_cmpeq_epi32(_mm_and_si128(d, keep), rgb);
    // andnot(keep, hit) keeps only the alpha byte of matching lanes, and the outer andnot clears
    // that byte in d; for example d = 0x80123456 with color 0xFF123456 becomes 0x00123456, while a
    // pixel with a different RGB is kept as it is.
    const __m128i out = _mm_andnot_si128(_mm_andnot_si128(keep, hit), d);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
  if (i < count) ScalarRowRoutines().clear_alpha(dst + i, count - i, color);
}

}  // namespace

const TteRowRoutines* Sse2RowRoutines() {
  // The table is built on the first call even when the check below fails; move_longword reuses the
  // scalar memmove routine.
  static const TteRowRoutines routines{"sse2",
                                       &PixelAlphaBlend,
                                       &LineAlphaBlend,
                                       &LineTransparent,
                                       ScalarRowRoutines().move_longword,
                                       &FillLongword,
                                       &FillAlpha,
                                       &ClearAlpha};
  // A null result tells callers, such as Avx2RowRoutines, that there is no SSE2 table to use.
  return __builtin_cpu_supports("sse2") ? &routines : nullptr;
}

}  // namespace te

#else

namespace te {
// Builds for other processors never have an SSE2 table.
const TteRowRoutines* Sse2RowRoutines() { return nullptr; }
}  // namespace te

#endif
