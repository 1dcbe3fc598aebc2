// Single-line text output and measurement in the selected font. Text is drawn anti-aliased in
// the text colour, blended over the destination; the alpha byte of written pixels is 0.
// Characters the font lacks come from fallback faces (see docs/fonts.md).
#pragma once

#include <string_view>

#include "platform/core/types.h"

namespace plat {

constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

// A count of -1 means a zero-terminated string.
BOOL TextOutA(HDC dc, int x, int y, const char* text, int count);
BOOL TextOutW(HDC dc, int x, int y, const WCHAR* text, int count);
inline BOOL TextOut(HDC dc, int x, int y, const char* text, int count) { return TextOutA(dc, x, y, text, count); }
inline BOOL TextOut(HDC dc, int x, int y, const WCHAR* text, int count) { return TextOutW(dc, x, y, text, count); }

// `dx` (optional) gives the advance of each character (one per UTF-16 unit for the wide form,
// per byte for the 8-bit form, as in Win32).
BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, UINT count, const INT* dx);
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, const WCHAR* text, UINT count, const INT* dx);
inline BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, UINT count, const INT* dx) {
  return ExtTextOutA(dc, x, y, options, rect, text, count, dx);
}
inline BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const WCHAR* text, UINT count, const INT* dx) {
  return ExtTextOutW(dc, x, y, options, rect, text, count, dx);
}

// The width of the text and the font's cell height.
BOOL GetTextExtentPoint32A(HDC dc, const char* text, int count, SIZE* size);
BOOL GetTextExtentPoint32W(HDC dc, const WCHAR* text, int count, SIZE* size);
inline BOOL GetTextExtentPoint32(HDC dc, const char* text, int count, SIZE* size) {
  return GetTextExtentPoint32A(dc, text, count, size);
}
inline BOOL GetTextExtentPoint32(HDC dc, const WCHAR* text, int count, SIZE* size) {
  return GetTextExtentPoint32W(dc, text, count, size);
}

}  // namespace plat
