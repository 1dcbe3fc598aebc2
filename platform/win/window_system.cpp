#include "platform/win/window_system.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/display/display.h"
#include "platform/gdi/gdi.h"
#include "platform/win/window.h"

namespace plat::win {

WindowSystem& WindowSystem::Get() {
  static WindowSystem* system = new WindowSystem();  // lives for the whole process
  return *system;
}

Window* WindowSystem::Lookup(HWND hwnd) const {
  Window* w = windows_.Get(hwnd);
  if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

display::DisplayBackend& WindowSystem::Display() {
  display::DisplayBackend& current = display::Backend();
  if (backend_ != &current) {
    // First use, or a test installed another back end.
    backend_ = &current;
    backend_->SetInputSink(this);
    SIZE s = backend_->ScreenSize();
    SetScreenMetrics(s.cx, s.cy, backend_->WorkArea());
    cursor_pos_ = backend_->GetPointerPosition();
  }
  return *backend_;
}

DWORD WindowSystem::Now() { return Display().TickCount(); }

std::shared_ptr<WindowClass> WindowSystem::FindClass(const std::string& name) const {
  for (const auto& c : classes_) {
    if (c->name.size() == name.size() &&
        std::equal(c->name.begin(), c->name.end(), name.begin(),
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); })) {
      return c;
    }
  }
  return nullptr;
}

std::shared_ptr<WindowClass> WindowSystem::FindClass(LPCSTR name) const {
  if (!name) return nullptr;
  auto value = reinterpret_cast<ULONG_PTR>(name);
  if (value <= 0xFFFF) {
    for (const auto& c : classes_) {
      if (c->atom == value) return c;
    }
    return nullptr;
  }
  return FindClass(std::string(name));
}

std::vector<HWND>& WindowSystem::Siblings(const Window& w) {
  if (w.parent) {
    if (Window* p = Find(w.parent)) return p->children;
  }
  return top_levels_;
}

void WindowSystem::CollectTree(HWND hwnd, std::vector<HWND>& out) const {
  const Window* w = Find(hwnd);
  if (!w) return;
  out.push_back(hwnd);
  for (HWND c : w->children) CollectTree(c, out);
}

Window* WindowSystem::Root(HWND hwnd) const {
  Window* w = Find(hwnd);
  while (w && w->parent) w = Find(w->parent);
  return w;
}

bool WindowSystem::IsVisibleDeep(const Window& w) const {
  for (const Window* p = &w; p; p = p->parent ? Find(p->parent) : nullptr) {
    if (!(p->style & WS_VISIBLE) || p->redraw_off) return false;
  }
  return true;
}

bool WindowSystem::IsDescendant(HWND ancestor, HWND hwnd) const {
  const Window* w = Find(hwnd);
  while (w && w->parent) {
    if (w->parent == ancestor) return true;
    w = Find(w->parent);
  }
  return false;
}

POINT WindowSystem::WindowOrigin(const Window& w) const {
  POINT o{w.rect.left, w.rect.top};
  if (w.parent) {
    if (const Window* p = Find(w.parent)) {
      POINT po = ClientOrigin(*p);
      o.x += po.x;
      o.y += po.y;
    }
  }
  return o;
}

POINT WindowSystem::OffsetInRoot(const Window& w) const {
  POINT o = WindowOrigin(w);
  const Window* root = Root(w.handle);
  if (root) {
    o.x -= root->rect.left;
    o.y -= root->rect.top;
  }
  return o;
}

HWND WindowSystem::FromNative(display::NativeWindow native) const {
  if (!native) return nullptr;
  for (HWND h : top_levels_) {
    const Window* w = Find(h);
    if (w && w->native == native) return h;
  }
  return nullptr;
}

void WindowSystem::CreateNative(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || w->native || w->parent) return;
  display::NativeWindowParams p;
  p.rect = w->rect;
  p.title = w->text;
  if (Window* o = Find(w->owner)) p.owner = o->native;
  p.popup = (w->style & WS_POPUP) && !(w->style & WS_CAPTION);
  p.topmost = w->ex_style & WS_EX_TOPMOST;
  p.tool = w->ex_style & WS_EX_TOOLWINDOW;
  w->native = Display().CreateNativeWindow(p);
  ResizeBacking(*w, false);
  SyncNativeShape(*w);
  SyncNativeIcon(*w);
}

void WindowSystem::SyncNativeIcon(Window& w) {
  if (!w.native) return;
  HICON icon = w.icon_big ? w.icon_big : w.icon_small ? w.icon_small : w.cls->icon ? w.cls->icon : w.cls->icon_small;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  if (icon == nullptr || !GetIconArgb(icon, &width, &height, &pixels)) pixels.clear();
  Display().SetNativeIcon(w.native, width, height, pixels);
}

void WindowSystem::DestroyNative(Window& w) {
  if (w.native) Display().DestroyNativeWindow(w.native);
  w.native = 0;
  w.backing.reset();
}

void WindowSystem::ResizeBacking(Window& w, bool copy_bits) {
  const int width = std::max(1, w.Width());
  const int height = std::max(1, w.Height());
  if (w.backing && w.backing->width == width && w.backing->height == height) return;
  std::shared_ptr<Surface> fresh = Surface::Allocate(width, height);
  if (copy_bits && w.backing) {
    const int cw = std::min(width, w.backing->width);
    const int ch = std::min(height, w.backing->height);
    for (int y = 0; y < ch; ++y) std::copy_n(w.backing->Row(y), cw, fresh->Row(y));
  }
  w.backing = std::move(fresh);
}

void WindowSystem::SyncNativeGeometry(Window& w) {
  if (!w.native) return;
  Display().MoveNativeWindow(w.native, w.rect);
  ResizeBacking(w, true);
}

void WindowSystem::SyncNativeShape(Window& w) {
  if (!w.native) return;
  if (!w.window_rgn) {
    Display().SetNativeShape(w.native, {}, true);
  } else {
    Display().SetNativeShape(w.native, w.shape.Rects(), false);
  }
}

void WindowSystem::SyncNativeStacking() {
  std::vector<display::NativeWindow> order;
  for (HWND h : top_levels_) {
    const Window* w = Find(h);
    if (w && w->native) order.push_back(w->native);
  }
  Display().RestackNativeWindows(order);
}

void WindowSystem::Present() {
  for (HWND h : top_levels_) {
    Window* w = Find(h);
    if (!w || !w->native || !w->backing) continue;
    std::vector<RECT> dirty = w->backing->TakeDirty();
    if (!dirty.empty()) Display().Present(w->native, *w->backing, dirty);
  }
}

Region WindowSystem::VisibleRegion(HWND hwnd, bool window_area, bool clip_children, bool clip_siblings) const {
  const Window* w = Find(hwnd);
  if (!w || !IsVisibleDeep(*w) || (w->style & WS_MINIMIZE)) return Region();
  POINT o = OffsetInRoot(*w);
  RECT area = window_area ? RECT{0, 0, w->Width(), w->Height()} : w->client;
  Region vis(area);
  if (w->window_rgn) vis.Intersect(w->shape);
  vis.Offset(o.x, o.y);

  if (clip_children) {
    for (HWND c : w->children) {
      const Window* cw = Find(c);
      if (!cw || !(cw->style & WS_VISIBLE)) continue;
      POINT co = OffsetInRoot(*cw);
      Region child(RECT{0, 0, cw->Width(), cw->Height()});
      if (cw->window_rgn) child.Intersect(cw->shape);
      child.Offset(co.x, co.y);
      vis.Subtract(child);
    }
  }
  // Walk up: each parent's client area bounds its children, and siblings above a window that
  // clips its siblings are cut out.
  const Window* cur = w;
  bool siblings = clip_siblings;
  while (cur) {
    const Window* parent = cur->parent ? Find(cur->parent) : nullptr;
    if (siblings && parent) {
      for (HWND s : parent->children) {
        if (s == cur->handle) break;  // only those above
        const Window* sw = Find(s);
        if (!sw || !(sw->style & WS_VISIBLE)) continue;
        POINT so = OffsetInRoot(*sw);
        Region sib(RECT{0, 0, sw->Width(), sw->Height()});
        if (sw->window_rgn) sib.Intersect(sw->shape);
        sib.Offset(so.x, so.y);
        vis.Subtract(sib);
      }
    }
    if (!parent) break;
    POINT po = OffsetInRoot(*parent);
    RECT pc = parent->client;
    pc.left += po.x;
    pc.right += po.x;
    pc.top += po.y;
    pc.bottom += po.y;
    vis.Intersect(pc);
    if (parent->window_rgn) vis.Intersect(Region(parent->shape).Offset(po.x, po.y));
    siblings = parent->style & WS_CLIPSIBLINGS;
    cur = parent;
  }
  return vis;
}

LRESULT Send(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  Window* win = Sys().Find(hwnd);
  if (!win) return 0;
  WNDPROC proc = win->proc;
  return proc ? proc(hwnd, msg, w, l) : DefWindowProc(hwnd, msg, w, l);
}

Region RegionFromHrgn(HRGN rgn) {
  DWORD size = GetRegionData(rgn, 0, nullptr);
  if (size < sizeof(RGNDATAHEADER)) return Region();
  std::vector<std::uint8_t> buffer(size);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (!GetRegionData(rgn, size, data)) return Region();
  std::vector<RECT> rects(data->rdh.nCount);
  if (!rects.empty()) std::memcpy(rects.data(), data->Buffer, rects.size() * sizeof(RECT));
  return Region::FromRects(rects);
}

HRGN HrgnFromRegion(const Region& r) {
  std::vector<RECT> rects = r.Rects();
  std::vector<std::uint8_t> buffer(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT) + sizeof(RECT));
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  data->rdh = RGNDATAHEADER{};
  data->rdh.nCount = static_cast<DWORD>(rects.size());
  data->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
  data->rdh.rcBound = r.Bounds();
  if (!rects.empty()) std::memcpy(data->Buffer, rects.data(), rects.size() * sizeof(RECT));
  return ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data);
}

}  // namespace plat::win
