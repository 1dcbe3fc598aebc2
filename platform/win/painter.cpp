/*
 * Keeps each window's update region, decides which window paints next and sends it the paint
 * messages, tracks the device contexts handed out per window, and holds and presents the top-level
 * backing stores. Invalidate and RepaintFrame change the regions; FindWindowToPaint and UpdateNow
 * read them and send WM_NCPAINT, WM_ERASEBKGND and WM_PAINT; BeginPaint consumes the client part
 * through TakeClientUpdate. Every method reaches windows through the shared WindowTree. A sent
 * message can destroy windows, so the record is looked up again after a send.
 */
#include "platform/win/painter.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/win/message_loop.h"
#include "platform/win/paint.h"
#include "platform/win/window_dc_internal.h"
#include "platform/win/window_system.h"

namespace plat::win {

namespace {

// Window coordinates start at the window's own top-left corner, so the whole window runs from 0,0
// to its size.
RECT WholeWindow(const Window& w) { return RECT{0, 0, w.Width(), w.Height()}; }

// The frame part of the window rectangle (whole window minus client area).
Region FrameArea(const Window& w) { return Region(WholeWindow(w)).Subtract(w.client); }

// True when the client part of the update is empty and no internal paint is pending, so only a
// WM_NCPAINT is due.
bool OnlyFrameInvalid(const Window& w) { return !w.internal_paint && Region(w.update).Intersect(w.client).Empty(); }

}  // namespace

void Painter::Invalidate(HWND hwnd, const Region* rgn, UINT flags) {
  Window* w = tree_.Find(hwnd);
  // A hidden window, or one under a hidden ancestor, gets no update region at all.
  if (!w || !tree_.IsVisibleDeep(*w)) return;
  Region target = rgn ? *rgn : Region(WholeWindow(*w));
  // Without RDW_FRAME the target is clipped to the client area, so the frame is neither
  // invalidated nor validated.
  target.Intersect((flags & RDW_FRAME) ? WholeWindow(*w) : w->client);
  if (flags & RDW_INVALIDATE) {
    w->update.Union(target);
    if (flags & RDW_ERASE) w->erase_pending = true;
  } else if (flags & RDW_VALIDATE) {
    // Without RDW_FRAME only the client part is validated, as ValidateRect(NULL) leaves the frame.
    w->update.Subtract(target);
    // On a partial validation the pending erase stays, unless RDW_NOERASE is given.
    if (w->update.Empty() || (flags & RDW_NOERASE)) w->erase_pending = false;
  }
  if (flags & RDW_INTERNALPAINT) w->internal_paint = true;
  if (flags & RDW_NOINTERNALPAINT) w->internal_paint = false;

  // A WS_CLIPCHILDREN parent passes nothing down unless RDW_ALLCHILDREN is given, and
  // RDW_NOCHILDREN stops the pass-down.
  const bool recurse = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
  if (!recurse) return;
  Region in_client = Region(target).Intersect(w->client);
  if (in_client.Empty()) return;
  const std::vector<HWND> children = w->children;
  const RECT client = w->client;
  for (HWND c : children) {
    Window* cw = tree_.Find(c);
    if (!cw || !(cw->style & WS_VISIBLE)) continue;
    // A child's rectangle is relative to its parent's client area. Example: parent client at
    // (4,24) and child at (10,10): the point (20,40) becomes (6,6) in the child's window
    // coordinates.
    Region part = Region(in_client).Offset(-(client.left + cw->rect.left), -(client.top + cw->rect.top));
    part.Intersect(WholeWindow(*cw));
    if (part.Empty()) continue;
    // A parent's invalidation covers its children's frames too.
    Invalidate(c, &part, (flags & ~RDW_NOFRAME) | RDW_FRAME);
  }
}

void Painter::RepaintFrame(HWND hwnd) {
  Window* w = tree_.Find(hwnd);
  if (!w || !tree_.IsVisibleDeep(*w)) return;
  Region frame = FrameArea(*w);
  Invalidate(hwnd, &frame, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
  SendNcPaint(hwnd);
}

bool Painter::NeedsPaint(const Window& w) const {
  return tree_.IsVisibleDeep(w) && !(w.style & WS_MINIMIZE) && (!w.update.Empty() || w.internal_paint);
}

HWND Painter::FindWindowToPaint(HWND filter) {
  // Capped at 64 rounds. A round that finds a frame-only window sends WM_NCPAINT and starts over,
  // since the handler may change the tree.
  for (int pass = 0; pass < 64; ++pass) {
    std::vector<HWND> order;
    for (HWND h : tree_.TopLevels()) tree_.CollectTree(h, order);
    HWND frame_only = nullptr;
    for (HWND h : order) {
      const Window* w = tree_.Find(h);
      if (!w || !NeedsPaint(*w) || !tree_.MatchesFilter(filter, h)) continue;
      if (OnlyFrameInvalid(*w)) {
        frame_only = h;
        break;
      }
      return h;
    }
    if (!frame_only) return nullptr;
    SendNcPaint(frame_only);
    // If the frame handler left no client update, the rest is dropped. The window then stops
    // needing paint and can't be picked again in every round.
    if (Window* w = tree_.Find(frame_only); w && Region(w->update).Intersect(w->client).Empty()) {
      w->update.Clear();  // whatever the frame handler left is of no use to a WM_PAINT
    }
  }
  return nullptr;
}

void Painter::SendNcPaint(HWND hwnd) {
  Window* w = tree_.Find(hwnd);
  if (!w) return;
  Region frame = FrameArea(*w);
  Region dirty = Region(w->update).Intersect(frame);
  if (dirty.Empty()) return;
  w->update.Subtract(frame);
  // The pending erase is dropped once nothing is left to paint.
  if (w->update.Empty() && !w->internal_paint) w->erase_pending = false;
  HRGN rgn = nullptr;
  WPARAM wparam = 1;
  // wParam 1 means the whole frame. Otherwise it carries a region handle, shifted by
  // tree_.WindowOrigin, which is freed after the send returns.
  if (!(dirty == frame)) {
    POINT o = tree_.WindowOrigin(*w);
    rgn = HrgnFromRegion(Region(dirty).Offset(o.x, o.y));
    wparam = reinterpret_cast<WPARAM>(rgn);
  }
  Send(hwnd, WM_NCPAINT, wparam, 0);
  if (rgn) DeleteObject(rgn);
}

void Painter::UpdateNow(HWND hwnd, bool all_children, bool erase_only) {
  Window* w = tree_.Find(hwnd);
  if (!w) return;
  if (NeedsPaint(*w)) {
    if (erase_only) {
      SendNcPaint(hwnd);
      w = tree_.Find(hwnd);
      // The flag is cleared before the send, so the background is erased only once for this
      // update.
      if (w && w->erase_pending) {
        w->erase_pending = false;
        Region clip = Region(w->update).Intersect(w->client);
        POINT o = tree_.OffsetInRoot(*w);
        clip.Offset(o.x, o.y);
        HDC dc = MakeWindowDC(hwnd, false, kDcxUseStyle | DCX_INTERSECTRGN, &clip);
        if (dc) {
          Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
          ReleaseDC(hwnd, dc);
        }
      }
    } else if (OnlyFrameInvalid(*w)) {
      SendNcPaint(hwnd);
    } else {
      Send(hwnd, WM_PAINT, 0, 0);
    }
  }
  // Found again because the messages above may have destroyed the window. The children are walked
  // over a copied list.
  w = tree_.Find(hwnd);
  if (!w || !all_children) return;
  const std::vector<HWND> children = w->children;
  for (HWND c : children) UpdateNow(c, true, erase_only);
}

std::pair<Region, bool> Painter::TakeClientUpdate(Window& w) {
  Region update = Region(w.update).Intersect(w.client);
  const bool erase = w.erase_pending;
  // Clears the whole update, frame part included, together with the pending erase and internal
  // paint.
  w.update.Clear();
  w.erase_pending = false;
  w.internal_paint = false;
  return {std::move(update), erase};
}

bool Painter::ReleaseDc(HDC dc) {
  auto it = std::find_if(dcs_.begin(), dcs_.end(), [dc](const auto& e) { return e.first == dc; });
  if (it == dcs_.end()) return false;
  // A null window marks the screen DC, which DeleteDC frees; window DCs are freed with
  // DeleteSurfaceDC.
  const bool window_dc = it->second != nullptr;
  dcs_.erase(it);
  if (window_dc) {
    DeleteSurfaceDC(dc);
  } else {
    DeleteDC(dc);
  }
  return true;
}

void Painter::ReleaseWindowDcs(HWND hwnd) {
  for (auto it = dcs_.begin(); it != dcs_.end();) {
    if (it->second == hwnd) {
      DeleteSurfaceDC(it->first);
      it = dcs_.erase(it);
    } else {
      ++it;
    }
  }
}

void Painter::ResizeBacking(Window& w, bool copy_bits) {
  // Each side is at least 1, so a zero-size window still gets a surface.
  const int width = std::max(1, w.Width());
  const int height = std::max(1, w.Height());
  // A surface of the same size is kept as is, even when copy_bits is false.
  if (w.backing && w.backing->width == width && w.backing->height == height) return;
  std::shared_ptr<Surface> fresh = Surface::Allocate(width, height);
  if (copy_bits && w.backing) {
    const int cw = std::min(width, w.backing->width);
    const int ch = std::min(height, w.backing->height);
    // Only the overlapping top-left part is copied, row by row.
    for (int y = 0; y < ch; ++y) std::copy_n(w.backing->Row(y), cw, fresh->Row(y));
  }
  w.backing = std::move(fresh);
}

void Painter::Present(display::DisplayBackend& display) {
  for (HWND h : tree_.TopLevels()) {
    Window* w = tree_.Find(h);
    if (!w || !w->native || !w->backing) continue;
    // TakeDirty hands over the dirty list, so each changed part is presented once.
    std::vector<RECT> dirty = w->backing->TakeDirty();
    if (!dirty.empty()) display.Present(w->native, *w->backing, dirty);
  }
}

}  // namespace plat::win
