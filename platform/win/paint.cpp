// The paint calls: invalidating and validating, UpdateWindow, BeginPaint and EndPaint.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/win/message_loop.h"
#include "platform/win/paint.h"
#include "platform/win/window.h"
#include "platform/win/window_dc_internal.h"
#include "platform/win/window_system.h"

namespace plat {

using win::Send;
using win::Sys;
using win::Window;

namespace {

// Converts a client-coordinate rectangle or region of `w` into window coordinates.
bool TargetRegion(const Window& w, const RECT* rect, HRGN rgn, Region& out) {
  // A region wins when both a region and a rectangle are given. With neither, it returns false and
  // the painter treats the null region as the whole window.
  if (rgn) {
    out = RegionFromHrgn(rgn);
  } else if (rect) {
    out = Region(*rect);
  } else {
    return false;
  }
  // Shifted by the client origin, because the painter keeps update regions in window coordinates.
  out.Offset(w.client.left, w.client.top);
  return true;
}

}  // namespace

BOOL RedrawWindow(HWND hwnd, const RECT* update, HRGN update_rgn, UINT flags) {
  auto& sys = Sys();
  if (!hwnd) {
    // A null window fans out to each top-level window. The list is copied first because painting
    // can create or destroy windows while the loop runs.
    for (HWND h : std::vector<HWND>(sys.Tree().TopLevels())) RedrawWindow(h, update, update_rgn, flags);
    return TRUE;
  }
  Window* w = sys.Lookup(hwnd);
  if (!w) return FALSE;
  Region target;
  bool given = TargetRegion(*w, update, update_rgn, target);
  if (flags & (RDW_INVALIDATE | RDW_VALIDATE | RDW_INTERNALPAINT | RDW_NOINTERNALPAINT)) {
    sys.Paint().Invalidate(hwnd, given ? &target : nullptr, flags);
  }
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
    // Children are included unless RDW_NOCHILDREN is given, and RDW_ALLCHILDREN overrides it.
    const bool children = (flags & RDW_ALLCHILDREN) || !(flags & RDW_NOCHILDREN);
    // With RDW_ERASENOW alone, only the frame and the background are done and no WM_PAINT is sent.
    sys.Paint().UpdateNow(hwnd, children, !(flags & RDW_UPDATENOW));
  }
  return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  // A null region stands for the whole window, the same as a null rectangle.
  if (!rgn) return InvalidateRect(hwnd, nullptr, erase);
  return RedrawWindow(hwnd, nullptr, rgn, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  return RedrawWindow(hwnd, rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL ValidateRgn(HWND hwnd, HRGN rgn) {
  if (!rgn) return ValidateRect(hwnd, nullptr);
  return RedrawWindow(hwnd, nullptr, rgn, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL UpdateWindow(HWND hwnd) {
  if (!Sys().Lookup(hwnd)) return FALSE;
  // Runs at once: sends the pending paint messages to this window and then to each descendant.
  return RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

namespace {

// The client part of the update region, in client coordinates; sends the erase first when asked.
Region ClientUpdate(HWND hwnd, BOOL erase) {
  auto& sys = Sys();
  // The erase sends WM_NCPAINT and WM_ERASEBKGND, which may destroy the window, so the record is
  // found again afterwards.
  if (erase) sys.Paint().UpdateNow(hwnd, false, true);
  Window* w = sys.Find(hwnd);
  if (!w) return Region();
  // Example: with the client at (4,24), an update of (0,0)-(100,100) clips to (4,24)-(100,100) and
  // becomes (0,0)-(96,76) in client coordinates.
  return Region(w->update).Intersect(w->client).Offset(-w->client.left, -w->client.top);
}

}  // namespace

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
  if (!Sys().Lookup(hwnd)) return FALSE;
  Region r = ClientUpdate(hwnd, erase);
  if (rect) *rect = r.Bounds();
  return r.Empty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  if (!Sys().Lookup(hwnd) || !rgn) return ERROR;
  Region r = ClientUpdate(hwnd, erase);
  // A temporary handle lets CombineRgn copy into the caller's region and report the region type.
  HRGN copy = HrgnFromRegion(r);
  int type = CombineRgn(rgn, copy, nullptr, RGN_COPY);
  DeleteObject(copy);
  return type;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  auto& sys = Sys();
  if (!ps || !sys.Lookup(hwnd)) return nullptr;
  *ps = PAINTSTRUCT{};
  // The frame is painted before the client update is taken. The window is then found again,
  // because WM_NCPAINT can destroy it.
  sys.Paint().SendNcPaint(hwnd);
  Window* w = sys.Find(hwnd);
  if (!w) return nullptr;
  auto [update, erase] = sys.Paint().TakeClientUpdate(*w);

  POINT o = sys.Tree().OffsetInRoot(*w);
  // The DC clips in the top-level window's backing-store coordinates, so the update is shifted by
  // the window's offset in its root.
  Region clip = Region(update).Offset(o.x, o.y);
  HDC dc = win::MakeWindowDC(hwnd, false, win::kDcxUseStyle | DCX_INTERSECTRGN, &clip);
  if (!dc) return nullptr;
  ps->hdc = dc;
  ps->rcPaint = update.Offset(-w->client.left, -w->client.top).Bounds();
  ps->fErase = FALSE;
  // fErase is TRUE when the window procedure returns zero for WM_ERASEBKGND, leaving the
  // background for the paint handler to erase.
  if (erase) ps->fErase = Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps || !ps->hdc) return FALSE;
  // Only releases the DC, because BeginPaint has already validated the window.
  ReleaseDC(hwnd, ps->hdc);
  return TRUE;
}

void FlushWindowDrawing() { Sys().Present(); }

}  // namespace plat
