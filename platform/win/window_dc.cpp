// GetDC, GetWindowDC, GetDCEx and ReleaseDC.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/win/paint.h"
#include "platform/win/window_dc_internal.h"
#include "platform/win/window_system.h"

namespace plat {

using win::Sys;
using win::Window;

namespace win {

HDC MakeWindowDC(HWND hwnd, bool window_area, DWORD flags, const Region* clip) {
  auto& sys = Sys();
  Window* w = sys.Find(hwnd);
  if (!w) return nullptr;
  const win::WindowTree& tree = sys.Tree();
  Window* root = tree.Root(hwnd);
  // The backing store belongs to the top-level root and is made on the first DC that needs it.
  if (!root->backing) sys.Paint().ResizeBacking(*root, false);
  bool clip_children = flags & DCX_CLIPCHILDREN;
  bool clip_siblings = flags & DCX_CLIPSIBLINGS;
  // kDcxUseStyle only adds the window's clip styles; flags given explicitly stay set.
  if (flags & kDcxUseStyle) {
    clip_children = clip_children || (w->style & WS_CLIPCHILDREN);
    clip_siblings = clip_siblings || (w->style & WS_CLIPSIBLINGS);
  }
  Region visible;
  // With DCX_PARENTCLIP on the client area, the window's own clip flags are ignored: the visible
  // area is the parent's client area, cut by the parent's siblings only if the parent has
  // WS_CLIPSIBLINGS.
  if ((flags & DCX_PARENTCLIP) && w->parent && !window_area) {
    // Drawing may spill over the parent's whole client area.
    Window* p = sys.Find(w->parent);
    visible = tree.VisibleRegion(w->parent, false, false, p && (p->style & WS_CLIPSIBLINGS));
  } else {
    visible = tree.VisibleRegion(hwnd, window_area, clip_children, clip_siblings);
  }
  // Both flags may be given: the region is intersected first, then subtracted.
  if (clip && (flags & DCX_INTERSECTRGN)) visible.Intersect(*clip);
  if (clip && (flags & DCX_EXCLUDERGN)) visible.Subtract(*clip);

  // Drawing origin in the root's backing store; a window at (10,20) in its root with the client
  // starting at (3,25) draws its client area from (13,45).
  POINT origin = tree.OffsetInRoot(*w);
  if (!window_area) {
    origin.x += w->client.left;
    origin.y += w->client.top;
  }
  // The HRGN is a temporary made for CreateSurfaceDC and deleted as soon as the DC exists.
  HRGN rgn = HrgnFromRegion(visible);
  HDC dc = CreateSurfaceDC(root->backing, origin, rgn, hwnd);
  DeleteObject(rgn);
  // Registered with the paint state so that ReleaseDC can find it by the DC alone.
  if (dc) sys.Paint().AddDc(dc, hwnd);
  return dc;
}

}  // namespace win

HDC GetDC(HWND hwnd) {
  if (!hwnd) {
    // The screen DC: a memory DC that answers the device queries and accepts drawing.
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc) Sys().Paint().AddDc(dc, nullptr);
    return dc;
  }
  if (!Sys().Lookup(hwnd)) return nullptr;
  return win::MakeWindowDC(hwnd, false, win::kDcxUseStyle, nullptr);
}

HDC GetWindowDC(HWND hwnd) {
  // A null handle gives the same screen DC as GetDC(nullptr).
  if (!hwnd) return GetDC(nullptr);
  if (!Sys().Lookup(hwnd)) return nullptr;
  return win::MakeWindowDC(hwnd, true, win::kDcxUseStyle, nullptr);
}

// The clip region is in screen coordinates, as the region WM_NCPAINT carries. It is copied: the
// caller keeps ownership of its region.
HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags) {
  auto& sys = Sys();
  if (!hwnd) return GetDC(nullptr);
  Window* w = sys.Lookup(hwnd);
  if (!w) return nullptr;
  Region clip_root;
  const bool use_clip = clip && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN)) &&
                        reinterpret_cast<ULONG_PTR>(clip) != 1;
  if (use_clip) {
    clip_root = RegionFromHrgn(clip);
    Window* root = sys.Tree().Root(hwnd);
    // From screen to backing-store coordinates: with the root at (100,50), a clip point at
    // (130,70) becomes (30,20).
    clip_root.Offset(-root->rect.left, -root->rect.top);
  }
  DWORD f = flags;
  // Without a usable region the two region flags are dropped, so MakeWindowDC clips by the visible
  // region only.
  if (!use_clip) f &= ~(DCX_INTERSECTRGN | DCX_EXCLUDERGN);
  // The area is taken from DCX_WINDOW; all other flags pass on unchanged.
  return win::MakeWindowDC(hwnd, flags & DCX_WINDOW, f, use_clip ? &clip_root : nullptr);
}

// The window argument is ignored; 1 means the paint state knew the DC.
int ReleaseDC(HWND, HDC dc) { return Sys().Paint().ReleaseDc(dc) ? 1 : 0; }

}  // namespace plat
