// Update regions, WM_PAINT, WM_NCPAINT and WM_ERASEBKGND.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/win/message_loop.h"
#include "platform/win/paint.h"
#include "platform/win/window.h"
#include "platform/win/window_dc_internal.h"
#include "platform/win/window_system.h"

namespace plat {

using win::Region;
using win::Send;
using win::Sys;
using win::Window;

namespace win {

bool MatchesWindow(HWND filter, HWND hwnd);

namespace {

RECT WholeWindow(const Window& w) { return RECT{0, 0, w.Width(), w.Height()}; }

// The frame part of the window rectangle (whole window minus client area).
Region FrameArea(const Window& w) { return Region(WholeWindow(w)).Subtract(w.client); }
}  // namespace

void WindowSystem::Invalidate(HWND hwnd, const Region* rgn, UINT flags) {
  Window* w = Find(hwnd);
  if (!w || !IsVisibleDeep(*w)) return;
  Region target = rgn ? *rgn : Region(WholeWindow(*w));
  target.Intersect((flags & RDW_FRAME) ? WholeWindow(*w) : w->client);
  if (flags & RDW_INVALIDATE) {
    w->update.Union(target);
    if (flags & RDW_ERASE) w->erase_pending = true;
  } else if (flags & RDW_VALIDATE) {
    // Without RDW_FRAME only the client part is validated, as ValidateRect(NULL) leaves the frame.
    w->update.Subtract(target);
    if (w->update.Empty() || (flags & RDW_NOERASE)) w->erase_pending = false;
  }
  if (flags & RDW_INTERNALPAINT) w->internal_paint = true;
  if (flags & RDW_NOINTERNALPAINT) w->internal_paint = false;

  const bool recurse = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
  if (!recurse) return;
  Region in_client = Region(target).Intersect(w->client);
  if (in_client.Empty()) return;
  const std::vector<HWND> children = w->children;
  const RECT client = w->client;
  for (HWND c : children) {
    Window* cw = Find(c);
    if (!cw || !(cw->style & WS_VISIBLE)) continue;
    Region part = Region(in_client).Offset(-(client.left + cw->rect.left), -(client.top + cw->rect.top));
    part.Intersect(WholeWindow(*cw));
    if (part.Empty()) continue;
    // A parent's invalidation covers its children's frames too.
    Invalidate(c, &part, (flags & ~RDW_NOFRAME) | RDW_FRAME);
  }
}

bool WindowSystem::NeedsPaint(const Window& w) const {
  return IsVisibleDeep(w) && !(w.style & WS_MINIMIZE) && (!w.update.Empty() || w.internal_paint);
}

HWND WindowSystem::FindWindowToPaint(HWND filter) {
  // Parents before children, windows on top first. A window whose only invalid part is its frame
  // gets WM_NCPAINT right away instead of a WM_PAINT.
  for (int pass = 0; pass < 64; ++pass) {
    std::vector<HWND> order;
    for (HWND h : top_levels_) CollectTree(h, order);
    HWND frame_only = nullptr;
    for (HWND h : order) {
      const Window* w = Find(h);
      if (!w || !NeedsPaint(*w) || !MatchesWindow(filter, h)) continue;
      if (!w->internal_paint && Region(w->update).Intersect(w->client).Empty()) {
        frame_only = h;
        break;
      }
      return h;
    }
    if (!frame_only) return nullptr;
    SendNcPaint(frame_only);
    if (Window* w = Find(frame_only); w && Region(w->update).Intersect(w->client).Empty()) {
      w->update.Clear();  // whatever the frame handler left is of no use to a WM_PAINT
    }
  }
  return nullptr;
}

void WindowSystem::SendNcPaint(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  Region frame = FrameArea(*w);
  Region dirty = Region(w->update).Intersect(frame);
  if (dirty.Empty()) return;
  w->update.Subtract(frame);
  if (w->update.Empty() && !w->internal_paint) w->erase_pending = false;
  HRGN rgn = nullptr;
  WPARAM wparam = 1;
  if (!(dirty == frame)) {
    POINT o = WindowOrigin(*w);
    rgn = HrgnFromRegion(Region(dirty).Offset(o.x, o.y));
    wparam = reinterpret_cast<WPARAM>(rgn);
  }
  Send(hwnd, WM_NCPAINT, wparam, 0);
  if (rgn) DeleteObject(rgn);
}

void WindowSystem::UpdateNow(HWND hwnd, bool all_children, bool erase_only) {
  Window* w = Find(hwnd);
  if (!w) return;
  if (NeedsPaint(*w)) {
    if (erase_only) {
      SendNcPaint(hwnd);
      w = Find(hwnd);
      if (w && w->erase_pending) {
        w->erase_pending = false;
        Region clip = Region(w->update).Intersect(w->client);
        POINT o = OffsetInRoot(*w);
        clip.Offset(o.x, o.y);
        HDC dc = MakeWindowDC(hwnd, false, kDcxUseStyle | DCX_INTERSECTRGN, &clip);
        if (dc) {
          Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
          ReleaseDC(hwnd, dc);
        }
      }
    } else if (!w->internal_paint && Region(w->update).Intersect(w->client).Empty()) {
      SendNcPaint(hwnd);
    } else {
      Send(hwnd, WM_PAINT, 0, 0);
    }
  }
  w = Find(hwnd);
  if (!w || !all_children) return;
  const std::vector<HWND> children = w->children;
  for (HWND c : children) UpdateNow(c, true, erase_only);
}

}  // namespace win

namespace {

// Converts a client-coordinate rectangle or region of `w` into window coordinates.
bool TargetRegion(const Window& w, const RECT* rect, HRGN rgn, Region& out) {
  if (rgn) {
    out = win::RegionFromHrgn(rgn);
  } else if (rect) {
    out = Region(*rect);
  } else {
    return false;
  }
  out.Offset(w.client.left, w.client.top);
  return true;
}

}  // namespace

BOOL RedrawWindow(HWND hwnd, const RECT* update, HRGN update_rgn, UINT flags) {
  auto& sys = Sys();
  if (!hwnd) {
    for (HWND h : std::vector<HWND>(sys.top_levels_)) RedrawWindow(h, update, update_rgn, flags);
    return TRUE;
  }
  Window* w = sys.Lookup(hwnd);
  if (!w) return FALSE;
  Region target;
  bool given = TargetRegion(*w, update, update_rgn, target);
  if (flags & (RDW_INVALIDATE | RDW_VALIDATE | RDW_INTERNALPAINT | RDW_NOINTERNALPAINT)) {
    sys.Invalidate(hwnd, given ? &target : nullptr, flags);
  }
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
    const bool children = (flags & RDW_ALLCHILDREN) || !(flags & RDW_NOCHILDREN);
    sys.UpdateNow(hwnd, children, !(flags & RDW_UPDATENOW));
  }
  return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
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
  return RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

namespace {

// The client part of the update region, in client coordinates; sends the erase first when asked.
Region ClientUpdate(HWND hwnd, BOOL erase) {
  auto& sys = Sys();
  if (erase) sys.UpdateNow(hwnd, false, true);
  Window* w = sys.Find(hwnd);
  if (!w) return Region();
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
  HRGN copy = win::HrgnFromRegion(r);
  int type = CombineRgn(rgn, copy, nullptr, RGN_COPY);
  DeleteObject(copy);
  return type;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  auto& sys = Sys();
  if (!ps || !sys.Lookup(hwnd)) return nullptr;
  *ps = PAINTSTRUCT{};
  sys.SendNcPaint(hwnd);
  Window* w = sys.Find(hwnd);
  if (!w) return nullptr;
  Region update = Region(w->update).Intersect(w->client);
  const bool erase = w->erase_pending;
  w->update.Clear();
  w->erase_pending = false;
  w->internal_paint = false;

  POINT o = sys.OffsetInRoot(*w);
  Region clip = Region(update).Offset(o.x, o.y);
  HDC dc = win::MakeWindowDC(hwnd, false, win::kDcxUseStyle | DCX_INTERSECTRGN, &clip);
  if (!dc) return nullptr;
  ps->hdc = dc;
  ps->rcPaint = update.Offset(-w->client.left, -w->client.top).Bounds();
  ps->fErase = FALSE;
  if (erase) ps->fErase = Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps || !ps->hdc) return FALSE;
  ReleaseDC(hwnd, ps->hdc);
  return TRUE;
}

void FlushWindowDrawing() { Sys().Present(); }

}  // namespace plat
