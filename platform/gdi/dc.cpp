/*
 * Manages device contexts, which are made for window surfaces or off-screen bitmaps and kept in a
 * process-wide handle table. Each DeviceContext has a live DcState holding its selected objects
 * and origins. It also has a stack of saved copies for SaveDC and RestoreDC. When a new system
 * clip, a restored state or a selected bitmap changes what a DC draws on or clips to,
 * InvalidateClip is called afterwards. Memory DCs keep their surface equal to the selected
 * bitmap's surface, while window-surface DCs keep a fixed surface.
 */
#include "platform/gdi/dc.h"

#include "platform/gdi/dc_internal.h"
#include "platform/gdi/region_internal.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/sys_metrics.h"
#include "platform/gdi/window_dc.h"

namespace plat {

DcTable& DeviceContexts() {
  // Lives for the whole process and is never torn down: device contexts held by objects with
  // static lifetime (a program's shared off-screen bitmap) are deleted at exit after every
  // ordinary static has gone, and must still find the table.
  static DcTable* table = new DcTable();
  return *table;
}

// Unlike DeviceContexts().Get, this sets ERROR_INVALID_HANDLE for an unknown handle. The plain Get
// serves queries that report failure only through their return value.
DeviceContext* LookupDc(HDC dc) {
  DeviceContext* d = DeviceContexts().Get(dc);
  if (!d) SetLastError(ERROR_INVALID_HANDLE);
  return d;
}

// Every new DC starts with the stock white brush, black pen and system font selected.
void InitDefaultState(DcState& state) {
  state.brush_handle = GetStockObject(WHITE_BRUSH);
  state.brush = LookupGdi<BrushData>(state.brush_handle);
  state.pen_handle = GetStockObject(BLACK_PEN);
  state.pen = LookupGdi<PenData>(state.pen_handle);
  state.font_handle = GetStockObject(SYSTEM_FONT);
  state.font = LookupGdi<FontData>(state.font_handle);
}

HDC CreateSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, HRGN visible, HWND window) {
  if (!surface) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto dc = std::make_unique<DeviceContext>();
  dc->surface = std::move(surface);
  dc->origin = origin;
  dc->window = window;
  // The visible region is copied, so the caller keeps ownership of visible; when RegionOf gives
  // nothing, the DC has no system clip.
  if (const pixman_region32_t* r = RegionOf(visible)) {
    dc->system_clip.emplace();
    pixman_region32_copy(dc->system_clip->get(), const_cast<pixman_region32_t*>(r));
  }
  InitDefaultState(dc->state);
  return DeviceContexts().Add(std::move(dc));
}

BOOL SetSurfaceDCSystemClip(HDC hdc, POINT origin, HRGN visible) {
  DeviceContext* dc = LookupDc(hdc);
  // Only window-surface DCs carry a system clip; memory DCs are refused.
  if (!dc || dc->memory) return FALSE;
  dc->origin = origin;
  // The old clip is dropped first, so a null visible region leaves the DC with none.
  dc->system_clip.reset();
  if (const pixman_region32_t* r = RegionOf(visible)) {
    dc->system_clip.emplace();
    pixman_region32_copy(dc->system_clip->get(), const_cast<pixman_region32_t*>(r));
  }
  dc->InvalidateClip();
  return TRUE;
}

HWND WindowFromDC(HDC hdc) {
  DeviceContext* dc = DeviceContexts().Get(hdc);
  return dc ? dc->window : nullptr;
}

BOOL DeleteSurfaceDC(HDC hdc) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || dc->memory) return FALSE;
  // The bitmap GetCurrentObject made for this DC goes with it.
  if (dc->surface_bitmap) GdiObjects().Remove(dc->surface_bitmap);
  DeviceContexts().Remove(hdc);
  return TRUE;
}

// The argument is ignored. The DC starts on the default bitmap, and its surface follows whatever
// bitmap is selected later.
HDC CreateCompatibleDC(HDC) {
  auto dc = std::make_unique<DeviceContext>();
  dc->memory = true;
  InitDefaultState(dc->state);
  dc->state.bitmap_handle = DefaultBitmap();
  dc->state.bitmap = LookupGdi<BitmapData>(dc->state.bitmap_handle);
  dc->surface = dc->state.bitmap->surface;
  return DeviceContexts().Add(std::move(dc));
}

BOOL DeleteDC(HDC hdc) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return FALSE;
  DeviceContexts().Remove(hdc);
  return TRUE;
}

int SaveDC(HDC hdc) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return 0;
  dc->saved.push_back(dc->state);
  // Returns the new depth, 1 after the first save, which RestoreDC accepts as a level.
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int level) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return FALSE;
  int depth = static_cast<int>(dc->saved.size());
  // Negative levels count back from the top: with three saves, -1 gives 3 and -3 gives 1. Level 2
  // restores the second save and leaves one save on the stack.
  int target = level < 0 ? depth + level + 1 : level;  // the depth whose saved state comes back
  if (level == 0 || target < 1 || target > depth) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  dc->state = std::move(dc->saved[static_cast<std::size_t>(target - 1)]);
  dc->saved.resize(static_cast<std::size_t>(target - 1));
  // The restored state may name a different bitmap, so a memory DC's surface is pointed at it
  // again.
  if (dc->memory) dc->surface = dc->state.bitmap->surface;
  dc->InvalidateClip();
  return TRUE;
}

namespace {

// The origin field is picked through a member pointer, so the Set, Get and Offset calls below
// share one body; relative adds x and y to the current value.
BOOL SetPoint(HDC hdc, POINT DcState::*member, int x, int y, POINT* old, bool relative) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return FALSE;
  POINT& p = dc->state.*member;
  if (old) *old = p;
  p = relative ? POINT{p.x + x, p.y + y} : POINT{x, y};
  return TRUE;
}

BOOL GetPoint(HDC hdc, POINT DcState::*member, POINT* out) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || !out) return FALSE;
  *out = dc->state.*member;
  return TRUE;
}

}  // namespace

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old) { return SetPoint(dc, &DcState::window_org, x, y, old, false); }
BOOL GetWindowOrgEx(HDC dc, POINT* org) { return GetPoint(dc, &DcState::window_org, org); }
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* old) {
  return SetPoint(dc, &DcState::window_org, dx, dy, old, true);
}
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old) {
  return SetPoint(dc, &DcState::viewport_org, x, y, old, false);
}
BOOL GetViewportOrgEx(HDC dc, POINT* org) { return GetPoint(dc, &DcState::viewport_org, org); }
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old) {
  return SetPoint(dc, &DcState::viewport_org, dx, dy, old, true);
}
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old) { return SetPoint(dc, &DcState::brush_org, x, y, old, false); }
BOOL GetBrushOrgEx(HDC dc, POINT* org) { return GetPoint(dc, &DcState::brush_org, org); }
BOOL GetCurrentPositionEx(HDC dc, POINT* pos) { return GetPoint(dc, &DcState::position, pos); }

BOOL LPtoDP(HDC hdc, POINT* points, int count) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || (!points && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = dc->ToDevice(points[i].x, points[i].y);
  return TRUE;
}

BOOL DPtoLP(HDC hdc, POINT* points, int count) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || (!points && count > 0)) return FALSE;
  // Subtracts where logical (0, 0) lands, treating the mapping as an offset: if (0, 0) maps to
  // (10, 5), device (15, 7) becomes (5, 2).
  POINT zero = dc->ToDevice(0, 0);
  for (int i = 0; i < count; ++i) points[i] = POINT{points[i].x - zero.x, points[i].y - zero.y};
  return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  DeviceContext* dc = LookupDc(hdc);
  GdiObject* entry = GdiObjects().Get(object);
  if (!dc || !entry) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  DcState& s = dc->state;
  HGDIOBJ old = nullptr;
  // Each case returns the handle selected before. The state holds a shared pointer to the object's
  // data, which keeps that data alive while it is selected.
  switch (entry->type) {
    case OBJ_BRUSH:
      old = s.brush_handle;
      s.brush_handle = object;
      s.brush = std::static_pointer_cast<BrushData>(entry->data);
      return old;
    case OBJ_PEN:
      old = s.pen_handle;
      s.pen_handle = object;
      s.pen = std::static_pointer_cast<PenData>(entry->data);
      return old;
    case OBJ_FONT:
      old = s.font_handle;
      s.font_handle = object;
      s.font = std::static_pointer_cast<FontData>(entry->data);
      return old;
    case OBJ_BITMAP:
      // A window-surface DC draws on its own surface, so bitmaps can only go into memory DCs.
      if (!dc->memory) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
      }
      old = s.bitmap_handle;
      s.bitmap_handle = object;
      s.bitmap = std::static_pointer_cast<BitmapData>(entry->data);
      dc->surface = s.bitmap->surface;
      s.app_clip.reset();  // selecting a bitmap resets the clip to the whole bitmap
      dc->InvalidateClip();
      return old;
    case OBJ_REGION:
      // Regions are not kept as a selected object; SelectClipRgn's result code comes back cast to
      // a handle.
      return reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(SelectClipRgn(hdc, static_cast<HRGN>(object))));
    default:
      SetLastError(ERROR_INVALID_HANDLE);
      return nullptr;
  }
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_BRUSH: return dc->state.brush_handle;
    case OBJ_PEN: return dc->state.pen_handle;
    case OBJ_FONT: return dc->state.font_handle;
    case OBJ_BITMAP:
      if (dc->memory) return dc->state.bitmap_handle;
      if (!dc->surface_bitmap) {
        // Lets code find the pixels behind a window DC the same way as behind a memory DC. It
        // lives as long as the DC; DeleteObject leaves it alone.
        auto bitmap = std::make_shared<BitmapData>();
        bitmap->surface = dc->surface;
        bitmap->dib = true;
        // A negative stride marks rows stored bottom-up.
        bitmap->bottom_up = dc->surface->stride < 0;
        // Made once per DC and returned on every later call.
        dc->surface_bitmap = AddGdi(std::move(bitmap), true);
      }
      return dc->surface_bitmap;
    default: return nullptr;
  }
}

std::shared_ptr<Surface> GetDCSurface(HDC hdc) {
  DeviceContext* dc = DeviceContexts().Get(hdc);
  return dc ? dc->surface : nullptr;
}

DWORD GetDCKind(HDC hdc) {
  DeviceContext* dc = DeviceContexts().Get(hdc);
  // Gives 0 for an unknown handle without touching the last error.
  return !dc ? 0 : dc->memory ? OBJ_MEMDC : OBJ_DC;
}

POINT GetDCSurfaceOrigin(HDC hdc) {
  DeviceContext* dc = DeviceContexts().Get(hdc);
  return dc ? dc->origin : POINT{};
}

int GetDeviceCaps(HDC hdc, int index) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return 0;
  switch (index) {
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case HORZRES: return dc->memory ? dc->surface->width : GetSystemMetrics(SM_CXSCREEN);
    case VERTRES: return dc->memory ? dc->surface->height : GetSystemMetrics(SM_CYSCREEN);
    // Millimetres at 96 pixels per inch: pixels * 25.4 / 96, done as * 254 / 960 in integers, so
    // 1920 pixels give 508.
    case HORZSIZE: return (dc->memory ? dc->surface->width : GetSystemMetrics(SM_CXSCREEN)) * 254 / 960;
    case VERTSIZE: return (dc->memory ? dc->surface->height : GetSystemMetrics(SM_CYSCREEN)) * 254 / 960;
    // With 32 bits per pixel there is no palette, so NUMCOLORS gives -1 and SIZEPALETTE gives 0.
    case NUMCOLORS: return -1;
    case SIZEPALETTE: return 0;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    default: return 0;
  }
}

}  // namespace plat
