// Vocabulary shared by the graphics objects: rectangles and points (the drawing layer's own),
// the style enumerations with their stream names, and colour resolution.
#pragma once

#include <cstdint>

#include "framework/classes/colors.h"
#include "framework/classes/enum_info.h"
#include "framework/classes/set.h"
#include "platform/core/types.h"

namespace fw {

using TRect = plat::RECT;
using TPoint = plat::POINT;

inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height) {
  return TRect{left, top, left + width, top + height};
}
inline TPoint Point(int x, int y) { return TPoint{x, y}; }

Q88_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TSet<TFontStyle>;
Q88_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed)

Q88_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)
Q88_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
         pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor)
Q88_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
         bsDiagCross)

// The storage of a bitmap is always 32 bits per pixel; the format records what the image was
// made or loaded as, and decides how it is saved.
Q88_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom)

// Where TransparentColor comes from: the bottom-left pixel (automatic) or the value set.
Q88_ENUM(TTransparentMode, tmAuto, tmFixed)

// Raster operations for CopyRect and bitmap drawing, by their usual names.
using TCopyMode = std::uint32_t;
inline constexpr TCopyMode cmBlackness = 0x00000042;
inline constexpr TCopyMode cmDstInvert = 0x00550009;
inline constexpr TCopyMode cmMergeCopy = 0x00C000CA;
inline constexpr TCopyMode cmMergePaint = 0x00BB0226;
inline constexpr TCopyMode cmNotSrcCopy = 0x00330008;
inline constexpr TCopyMode cmNotSrcErase = 0x001100A6;
inline constexpr TCopyMode cmPatCopy = 0x00F00021;
inline constexpr TCopyMode cmPatInvert = 0x005A0049;
inline constexpr TCopyMode cmPatPaint = 0x00FB0A09;
inline constexpr TCopyMode cmSrcAnd = 0x008800C6;
inline constexpr TCopyMode cmSrcCopy = 0x00CC0020;
inline constexpr TCopyMode cmSrcErase = 0x00440328;
inline constexpr TCopyMode cmSrcInvert = 0x00660046;
inline constexpr TCopyMode cmSrcPaint = 0x00EE0086;
inline constexpr TCopyMode cmWhiteness = 0x00FF0062;

// A framework colour as the drawing layer's 0x00BBGGRR: system colours (0x80000000 + index) are
// looked up in the current scheme; any other value keeps its low 24 bits, so clNone and
// clDefault come out white and black rather than as out-of-range values.
plat::COLORREF ColorToRGB(TColor color);

// A drawing-layer pixel (0xAARRGGBB) as a framework colour (0x00BBGGRR), alpha dropped.
constexpr TColor PixelToColor(std::uint32_t pixel) {
  return ((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16);
}
// A framework colour (resolved first) as a pixel 0x00RRGGBB, alpha 0 as drawing leaves it.
std::uint32_t ColorToPixel(TColor color);

}  // namespace fw
