/*
 * Reads and writes the per-DC attributes held in DcState: colours, background mode, mix mode, text
 * alignment and stretch mode. Setters check the range where one is defined, store the new value
 * and return the old one. A handle LookupDc rejects returns each function's own failure value.
 */
#include "platform/gdi/dc_internal.h"

namespace plat {

namespace {

// Stores `value` in the state field named by the member pointer and returns the previous value, or
// `failure` for a dead handle.
template <class T>
T Exchange(HDC hdc, T DcState::*member, T value, T failure) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return failure;
  T old = dc->state.*member;
  dc->state.*member = value;
  return old;
}

template <class T>
T Read(HDC hdc, T DcState::*member, T failure) {
  DeviceContext* dc = LookupDc(hdc);
  return dc ? dc->state.*member : failure;
}

}  // namespace

// Only the low 24 bits are kept, so 0x01FF0000 is stored as 0xFF0000.
COLORREF SetTextColor(HDC dc, COLORREF c) { return Exchange(dc, &DcState::text_color, c & 0xFFFFFF, CLR_INVALID); }
COLORREF GetTextColor(HDC dc) { return Read(dc, &DcState::text_color, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF c) { return Exchange(dc, &DcState::bk_color, c & 0xFFFFFF, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return Read(dc, &DcState::bk_color, CLR_INVALID); }
COLORREF SetDCBrushColor(HDC dc, COLORREF c) {
  return Exchange(dc, &DcState::dc_brush_color, c & 0xFFFFFF, CLR_INVALID);
}
COLORREF SetDCPenColor(HDC dc, COLORREF c) { return Exchange(dc, &DcState::dc_pen_color, c & 0xFFFFFF, CLR_INVALID); }

// The mode is checked before the handle is looked up, so a bad mode returns 0 with
// ERROR_INVALID_PARAMETER even when the handle is also bad.
int SetBkMode(HDC dc, int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return Exchange(dc, &DcState::bk_mode, mode, 0);
}
int GetBkMode(HDC dc) { return Read(dc, &DcState::bk_mode, 0); }

// Valid mixes form the contiguous range 1 to 16.
int SetROP2(HDC dc, int mode) {
  if (mode < R2_BLACK || mode > R2_WHITE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return Exchange(dc, &DcState::rop2, mode, 0);
}
int GetROP2(HDC dc) { return Read(dc, &DcState::rop2, 0); }

// Alignment flags are stored unchecked; GDI_ERROR comes back only for a bad handle.
UINT SetTextAlign(HDC dc, UINT align) { return Exchange(dc, &DcState::text_align, align, GDI_ERROR); }
UINT GetTextAlign(HDC dc) { return Read(dc, &DcState::text_align, GDI_ERROR); }

int SetStretchBltMode(HDC dc, int mode) {
  if (mode < BLACKONWHITE || mode > HALFTONE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return Exchange(dc, &DcState::stretch_mode, mode, 0);
}
int GetStretchBltMode(HDC dc) { return Read(dc, &DcState::stretch_mode, 0); }

}  // namespace plat
