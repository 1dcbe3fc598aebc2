/*
 * Links the window records to the display back end and removes windows. Display() attaches to the
 * current back end on first use and whenever its generation counter changes. On attaching, it
 * registers this object to receive input and refreshes the screen metrics and the pointer
 * position. The native-window helpers act only on top-level windows: CreateNative builds a native
 * window from the record's rectangle, title, owner and style, then brings its backing store,
 * shape, icon and opacity in line. FreeWindow clears the window out of each part before the tree
 * releases the record, and Send calls the window procedure directly.
 */
#include "platform/win/window_system.h"

#include <algorithm>

#include "platform/display/display.h"
#include "platform/gdi/gdi.h"
#include "platform/win/notify_icon_internal.h"
#include "platform/win/window.h"

namespace plat::win {

WindowSystem& WindowSystem::Get() {
  static WindowSystem* system = new WindowSystem();  // lives for the whole process
  return *system;
}

display::DisplayBackend& WindowSystem::Display() {
  display::DisplayBackend& current = display::Backend();
  const std::uint64_t generation = display::BackendGeneration();
  if (generation != backend_generation_) {
    // First use, or a test installed another back end (which may sit where the old one was).
    backend_generation_ = generation;
    backend_ = &current;
    // Once registered as the input sink, this object receives the back end's events through the
    // On... overrides.
    backend_->SetInputSink(this);
    SIZE s = backend_->ScreenSize();
    SetScreenMetrics(s.cx, s.cy, backend_->WorkArea());
    input_.SetCursorPos(backend_->GetPointerPosition());
  }
  return *backend_;
}

DWORD WindowSystem::Now() { return Display().TickCount(); }

void WindowSystem::CreateNative(HWND hwnd) {
  Window* w = Find(hwnd);
  // Child windows and windows that already have a native window are left alone, so a second call
  // does nothing.
  if (!w || w->native || w->parent) return;
  display::NativeWindowParams p;
  p.rect = w->rect;
  p.title = w->text;
  // The owner's native window is passed only when the owner is still live.
  if (Window* o = Find(w->owner)) p.owner = o->native;
  // A pop-up that has a caption is given to the display as a normal framed window.
  p.popup = (w->style & WS_POPUP) && !(w->style & WS_CAPTION);
  p.topmost = w->ex_style & WS_EX_TOPMOST;
  p.tool = w->ex_style & WS_EX_TOOLWINDOW;
  w->native = Display().CreateNativeWindow(p);
  // The backing store is sized after the native window exists.
  painter_.ResizeBacking(*w, false);
  SyncNativeShape(*w);
  SyncNativeIcon(*w);
  if (w->layered_flags != 0) Display().SetNativeOpacity(w->native, w->layered_alpha);
}

void WindowSystem::SyncNativeIcon(Window& w) {
  if (!w.native) return;
  // Falls back in order: the window's big icon, its small icon, the class icon, then the class's
  // small icon.
  HICON icon = w.icon_big ? w.icon_big : w.icon_small ? w.icon_small : w.cls->icon ? w.cls->icon : w.cls->icon_small;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  // With no icon, or when conversion fails, an empty pixel list is sent.
  if (icon == nullptr || !GetIconArgb(icon, &width, &height, &pixels)) pixels.clear();
  Display().SetNativeIcon(w.native, width, height, pixels);
}

void WindowSystem::DestroyNative(Window& w) {
  if (w.native) Display().DestroyNativeWindow(w.native);
  // The handle and backing store are cleared even when there was no native window, so calling this
  // again does nothing more.
  w.native = 0;
  w.backing.reset();
}

void WindowSystem::SyncNativeShape(Window& w) {
  if (!w.native) return;
  if (!w.window_rgn) {
    // With no window region, an empty rectangle list is sent with the flag set to true.
    Display().SetNativeShape(w.native, {}, true);
  } else {
    Display().SetNativeShape(w.native, w.shape.Rects(), false);
  }
}

void WindowSystem::SyncNativeStacking() {
  std::vector<display::NativeWindow> order;
  // The order follows the top-level list, top first, and windows without a native window are left
  // out.
  for (HWND h : tree_.TopLevels()) {
    const Window* w = Find(h);
    if (w && w->native) order.push_back(w->native);
  }
  Display().RestackNativeWindows(order);
}

void WindowSystem::SyncNativeTopmost(Window& w) {
  if (w.native) Display().SetNativeTopmost(w.native, w.ex_style & WS_EX_TOPMOST);
}

void WindowSystem::FreeWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  // The timers, notify icons, queued messages, window DCs, region handle and native window are
  // released before the tree record, since each of these refers to the window.
  timers_.KillWindowTimers(hwnd);
  ForgetNotifyIcons(hwnd);
  queue_.DropWindow(hwnd);
  painter_.ReleaseWindowDcs(hwnd);
  if (w->window_rgn) DeleteObject(w->window_rgn);
  DestroyNative(*w);
  // The class keeps a count of its live windows, and this window no longer counts.
  w->cls->window_count--;
  input_.Forget(hwnd);
  // The record, and whatever state its class kept in it, goes last, when no part refers to it.
  std::unique_ptr<Window> record = tree_.Remove(hwnd);
}

LRESULT Send(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  Window* win = Sys().Find(hwnd);
  if (!win) return 0;
  WNDPROC proc = win->proc;
  // A window without a procedure of its own gets the default handling.
  return proc ? proc(hwnd, msg, w, l) : DefWindowProc(hwnd, msg, w, l);
}

}  // namespace plat::win
