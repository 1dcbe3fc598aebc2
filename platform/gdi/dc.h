// Device contexts: memory DCs over bitmaps (window DCs come from window_dc.h), their saved
// states, coordinate origins, clipping and attributes. Only the MM_TEXT mapping exists: a
// logical point maps to device space by (p - window origin + viewport origin).
#pragma once

#include <memory>

#include "platform/core/types.h"
#include "platform/gdi/surface.h"

namespace plat {

// A memory DC with a 1 x 1 default bitmap selected; `reference` is ignored.
HDC CreateCompatibleDC(HDC reference);
// Deletes a memory DC; window DCs are released through the window system.
BOOL DeleteDC(HDC dc);

// Pushes the DC's state; returns the new depth (1 for the first save), 0 on failure.
int SaveDC(HDC dc);
// Restores the state saved at depth `level`, or `-level` saves back when negative.
BOOL RestoreDC(HDC dc, int level);

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old);
BOOL GetWindowOrgEx(HDC dc, POINT* org);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old);
BOOL GetViewportOrgEx(HDC dc, POINT* org);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old);
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* old);
BOOL LPtoDP(HDC dc, POINT* points, int count);
BOOL DPtoLP(HDC dc, POINT* points, int count);

// Clipping. Rectangles of ExcludeClipRect and IntersectClipRect are logical; regions given to
// SelectClipRgn and ExtSelectClipRgn are in device units. The result is the complexity of the
// new clip region, always within the system clip of the DC.
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int SelectClipRgn(HDC dc, HRGN rgn);  // null removes the application clip
int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode);
int OffsetClipRgn(HDC dc, int dx, int dy);
// The bounding box of the visible, clipped area in logical units.
int GetClipBox(HDC dc, RECT* box);
// Copies the application clip (device units) into `rgn`: 1 when there is one, 0 when there is
// none, -1 on error.
int GetClipRgn(HDC dc, HRGN rgn);
BOOL PtVisible(HDC dc, int x, int y);
BOOL RectVisible(HDC dc, const RECT* r);

// Attributes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr int R2_BLACK = 1;
constexpr int R2_NOTMERGEPEN = 2;
constexpr int R2_MASKNOTPEN = 3;
constexpr int R2_NOTCOPYPEN = 4;
constexpr int R2_MASKPENNOT = 5;
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_NOTMASKPEN = 8;
constexpr int R2_MASKPEN = 9;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_NOP = 11;
constexpr int R2_MERGENOTPEN = 12;
constexpr int R2_COPYPEN = 13;
constexpr int R2_MERGEPENNOT = 14;
constexpr int R2_MERGEPEN = 15;
constexpr int R2_WHITE = 16;

constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;
constexpr UINT TA_RTLREADING = 256;
constexpr UINT GDI_ERROR = 0xFFFFFFFF;

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetROP2(HDC dc, int mode);
int GetROP2(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old);
BOOL GetBrushOrgEx(HDC dc, POINT* org);
COLORREF SetDCBrushColor(HDC dc, COLORREF color);
COLORREF SetDCPenColor(HDC dc, COLORREF color);
BOOL GetCurrentPositionEx(HDC dc, POINT* pos);

// GetDeviceCaps indexes.
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMCOLORS = 24;
constexpr int RASTERCAPS = 38;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int SIZEPALETTE = 104;
constexpr int RC_BITBLT = 1;
constexpr int RC_STRETCHBLT = 0x800;
// HORZRES/VERTRES answer the screen size for window DCs and the bitmap size for memory DCs.
int GetDeviceCaps(HDC dc, int index);

// GetCurrentObject(dc, OBJ_BITMAP) of a window DC answers a bitmap over the whole window surface
// (GetObject gives its DIBSECTION); device (0, 0) lies at GetDCSurfaceOrigin in it.

// The pixels a DC draws into, its kind (OBJ_DC or OBJ_MEMDC; 0 for a bad handle) and where
// device (0, 0) lies in the surface.
std::shared_ptr<Surface> GetDCSurface(HDC dc);
DWORD GetDCKind(HDC dc);
POINT GetDCSurfaceOrigin(HDC dc);

}  // namespace plat
