// Row routines: the per-pixel work of every bitmap operation, one row at a time.
//
// The routines are reached through replaceable function variables, installed at start-up with the
// fastest variant the processor runs (AVX2, else SSE2; a plain variant of the same arithmetic is
// the reference and serves other processors). SetFastRowRoutines(false) installs the plain
// variant, so tests and benchmarks can compare the two.
//
// Rules per source pixel s onto destination pixel d:
//   opaque       d := s
//   transparent  d is kept where (s & 0xFFFFFF) = 0x7F007F, else d := s | 0xFF000000
//   alpha        a := alpha of s; a = 0 keeps d, a = 255 gives s, otherwise every byte
//                (alpha too) becomes (s*a + d*(256 - a)) >> 8
// A count of 0 or less does nothing.
#pragma once

#include <cstdint>

#include "skin/graphics/te_color.h"

namespace te {

// Blends `fore` over `back` with fore's alpha as the weight, on all four bytes and with no
// special cases: (f*a + b*(256 - a)) >> 8.
using TtePixelAlphaBlendProc = TteColor (*)(TteColor fore, TteColor back);
using TteLineProc = void (*)(const TteColor* src, TteColor* dst, int count);
using TteFillProc = void (*)(TteColor* dst, int count, TteColor value);
using TteFillAlphaProc = void (*)(TteColor* dst, int count, std::uint8_t alpha);
using TteClearAlphaProc = void (*)(TteColor* dst, int count, TteColor color);
// Inclusive rectangle (x1, y1)-(x2, y2) of a top-down buffer `width` pixels wide; it is clamped
// to the buffer.
using TteFillRectProc = void (*)(TteColor* bits, int width, int height, int x1, int y1, int x2, int y2,
                                 TteColor value);
using TteFillAlphaRectProc = void (*)(TteColor* bits, int width, int height, int x1, int y1, int x2, int y2,
                                      std::uint8_t alpha);

// One complete set of row routines.
struct TteRowRoutines {
  const char* name;
  TtePixelAlphaBlendProc pixel_alpha_blend;
  TteLineProc line_alpha_blend;
  TteLineProc line_transparent;
  TteLineProc move_longword;  // overlap-safe; nothing when source and destination coincide
  TteFillProc fill_longword;
  TteFillAlphaProc fill_alpha;
  TteClearAlphaProc clear_alpha;  // alpha := 0 where the low 24 bits equal those of `color`
};

// The plain variant, also reachable directly so the variables below start out valid before any
// start-up code runs.
namespace scalar_rows {
TteColor PixelAlphaBlend(TteColor fore, TteColor back);
void LineAlphaBlend(const TteColor* src, TteColor* dst, int count);
void LineTransparent(const TteColor* src, TteColor* dst, int count);
void MoveLongword(const TteColor* src, TteColor* dst, int count);
void FillLongword(TteColor* dst, int count, TteColor value);
void FillAlpha(TteColor* dst, int count, std::uint8_t alpha);
void ClearAlpha(TteColor* dst, int count, TteColor color);
}  // namespace scalar_rows

// The variants this build carries; null when the processor cannot run it.
const TteRowRoutines& ScalarRowRoutines();
const TteRowRoutines* Sse2RowRoutines();
const TteRowRoutines* Avx2RowRoutines();

// Installs the fastest variant (true) or the plain reference (false) into the variables below.
void SetFastRowRoutines(bool enabled);
// The name of the installed variant: "avx2", "sse2" or "scalar".
const char* ActiveRowRoutines();

extern TtePixelAlphaBlendProc PixelAlphaBlendFunc;
extern TteLineProc LineAlphaBlendFunc;
extern TteLineProc LineTransparentFunc;
extern TteLineProc MoveLongwordFunc;
extern TteFillProc FillLongwordFunc;
extern TteFillRectProc FillLongwordRectFunc;
extern TteFillAlphaProc FillAlphaFunc;
extern TteFillAlphaRectProc FillAlphaRectFunc;
extern TteClearAlphaProc ClearAlphaFunc;

}  // namespace te
