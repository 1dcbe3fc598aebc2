/*
 * Keeps native windows as in-memory records in windows_, ordered topmost first by stacking_, and
 * turns injected input into InputSink calls. Pointer events go to the explicit grab, else the
 * implicit grab held while any button is down, else the topmost visible window whose shape holds
 * the point. hovered_ and focused_ record the last crossing and focus so that only changes produce
 * events. WaitForEvents and Wake share woken_ under wake_mutex_; with virtual time a wait advances
 * virtual_now_ instead of sleeping.
 */
#include "platform/display/headless/headless_backend.h"

#include <algorithm>
#include <chrono>

#include "platform/display/headless/png_file.h"

namespace plat::display {

namespace {

// Half-open: the right and bottom edges are outside.
bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

bool HeadlessBackend::Window::InShape(POINT window_point) const {
  // The bounds check comes first, so shape rectangles reaching past the window still cannot claim
  // points outside it.
  if (window_point.x < 0 || window_point.y < 0 || window_point.x >= width || window_point.y >= height) return false;
  if (!shaped) return true;
  for (const RECT& r : shape) {
    if (Contains(r, window_point)) return true;
  }
  return false;
}

HeadlessBackend::HeadlessBackend() : HeadlessBackend(Options{}) {}
HeadlessBackend::HeadlessBackend(const Options& options) : options_(options) {}

HeadlessBackend::Window* HeadlessBackend::Get(NativeWindow window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

const HeadlessBackend::Window* HeadlessBackend::Find(NativeWindow window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

// Ids only count up from 1, so a destroyed id is never handed out again. A new window goes on top
// of the stacking but stays hidden until ShowNativeWindow; an inverted rect gives a 0 by 0 window.
NativeWindow HeadlessBackend::CreateNativeWindow(const NativeWindowParams& params) {
  NativeWindow id = next_id_++;
  Window& w = windows_[id];
  w.params = params;
  w.width = std::max(0, params.rect.right - params.rect.left);
  w.height = std::max(0, params.rect.bottom - params.rect.top);
  w.pixels.assign(static_cast<std::size_t>(w.width) * w.height, 0);
  stacking_.insert(stacking_.begin(), id);
  return id;
}

// Every reference to the id is cleared so that later routing cannot name a destroyed window; no
// crossing or focus event is sent for it.
void HeadlessBackend::DestroyNativeWindow(NativeWindow window) {
  windows_.erase(window);
  std::erase(stacking_, window);
  if (focused_ == window) focused_ = 0;
  if (grab_ == window) grab_ = 0;
  if (implicit_grab_ == window) implicit_grab_ = 0;
  if (hovered_ == window) hovered_ = 0;
}

void HeadlessBackend::ShowNativeWindow(NativeWindow window, bool show) {
  if (Window* w = Get(window)) w->visible = show;
}

void HeadlessBackend::MoveNativeWindow(NativeWindow window, const RECT& rect) {
  Window* w = Get(window);
  if (!w) return;
  int width = std::max(0, rect.right - rect.left);
  int height = std::max(0, rect.bottom - rect.top);
  // Example: 100x50 resized to 80x60 copies the first 80 pixels of rows 0 to 49; rows 50 to 59
  // stay 0. A move without resizing keeps the buffer untouched.
  if (width != w->width || height != w->height) {
    // Keep what overlaps, as a real server keeps the old contents until the next expose.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < std::min(height, w->height); ++y) {
      std::copy_n(w->pixels.begin() + static_cast<std::size_t>(y) * w->width, std::min(width, w->width),
                  pixels.begin() + static_cast<std::size_t>(y) * width);
    }
    w->pixels = std::move(pixels);
    w->width = width;
    w->height = height;
  }
  w->params.rect = rect;
}

void HeadlessBackend::SetNativeTitle(NativeWindow window, const std::string& utf8) {
  if (Window* w = Get(window)) w->params.title = utf8;
}

// The width and height arguments are not used; the pixels are stored as given.
void HeadlessBackend::SetNativeIcon(NativeWindow window, int, int, const std::vector<std::uint32_t>& pixels) {
  if (Window* w = Get(window)) w->icon = pixels;
}

void HeadlessBackend::SetNativeShape(NativeWindow window, const std::vector<RECT>& rects, bool whole) {
  Window* w = Get(window);
  if (!w) return;
  w->shaped = !whole;
  // A shaped window with an empty list contains no point at all, unlike whole, which drops the
  // rectangles.
  w->shape = whole ? std::vector<RECT>{} : rects;
}

void HeadlessBackend::SetNativeIconic(NativeWindow window, bool iconic) {
  if (Window* w = Get(window)) w->iconic = iconic;
}

void HeadlessBackend::SetNativeOwner(NativeWindow window, NativeWindow owner) {
  if (Window* w = Get(window)) w->params.owner = owner;
}

void HeadlessBackend::SetNativeTopmost(NativeWindow window, bool topmost) {
  if (Window* w = Get(window)) w->params.topmost = topmost;
}

void HeadlessBackend::RestackNativeWindows(const std::vector<NativeWindow>& top_to_bottom) {
  std::vector<NativeWindow> order;
  for (NativeWindow id : top_to_bottom) {
    // Unknown ids and repeats are dropped. Example: stacking 3, 2, 1 and a request of 1, 9, 1 give
    // 1, 3, 2.
    if (windows_.count(id) && std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
  }
  // Windows the caller did not mention keep their relative order below the named ones.
  for (NativeWindow id : stacking_) {
    if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
  }
  stacking_ = std::move(order);
}

void HeadlessBackend::FocusNativeWindow(NativeWindow window) {
  if (Get(window)) focused_ = window;
}

void HeadlessBackend::Present(NativeWindow window, const Surface& backing, const std::vector<RECT>& rects) {
  Window* w = Get(window);
  if (!w) return;
  // Counted once per call, however many rectangles are passed.
  ++w->present_count;
  for (RECT r : rects) {
    // Each rectangle is clipped to both the window image and the backing surface.
    r.left = std::max<LONG>(r.left, 0);
    r.top = std::max<LONG>(r.top, 0);
    r.right = std::min<LONG>({r.right, w->width, backing.width});
    r.bottom = std::min<LONG>({r.bottom, w->height, backing.height});
    for (int y = r.top; y < r.bottom; ++y) {
      const std::uint32_t* src = backing.Row(y);
      std::copy(src + r.left, src + r.right, w->pixels.begin() + static_cast<std::size_t>(y) * w->width + r.left);
    }
  }
}

void HeadlessBackend::SetCursorShape(NativeWindow window, CursorShape shape) {
  if (Window* w = Get(window)) w->cursor = shape;
}

// A warp runs as a real move, so crossing and motion events reach the sink.
void HeadlessBackend::WarpPointer(POINT screen) { InjectMouseMove(screen); }

bool HeadlessBackend::SetClipboardText(const std::string& utf8) {
  clipboard_ = utf8;
  return true;
}

bool HeadlessBackend::GetClipboardText(std::string& utf8) {
  utf8 = clipboard_;
  return true;
}

RECT HeadlessBackend::WorkArea() {
  // Example: 1024x768 with a 30-pixel task bar gives {0, 0, 1024, 738}; a task bar taller than the
  // screen gives a height of 0.
  return RECT{0, 0, options_.screen.cx, std::max<LONG>(0, options_.screen.cy - options_.taskbar_height)};
}

DWORD HeadlessBackend::TickCount() {
  if (options_.virtual_time) return virtual_now_;
  using namespace std::chrono;
  // The steady-clock milliseconds are truncated to 32 bits, so the value wraps.
  return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool HeadlessBackend::WaitForEvents(int timeout_ms) {
  std::unique_lock lock(wake_mutex_);
  if (options_.virtual_time) {
    // Nothing can arrive from outside while the only thread waits, so the wait ends at once.
    if (woken_) {
      woken_ = false;
      return true;
    }
    if (timeout_ms > 0) virtual_now_ += static_cast<DWORD>(timeout_ms);
    return false;
  }
  // The predicate covers spurious wake-ups and a Wake that came before the wait started.
  auto woken = [this] { return woken_; };
  bool got;
  if (timeout_ms < 0) {
    wake_cv_.wait(lock, woken);
    got = true;
  } else {
    got = wake_cv_.wait_for(lock, std::chrono::milliseconds(timeout_ms), woken);
  }
  // Cleared on every return, so one Wake ends only one wait.
  woken_ = false;
  return got;
}

void HeadlessBackend::Wake() {
  {
    std::lock_guard lock(wake_mutex_);
    // Setting the flag under the mutex means a waiter cannot check the predicate between the store
    // and the notify and miss it.
    woken_ = true;
  }
  wake_cv_.notify_one();
}

NativeWindow HeadlessBackend::WindowAt(POINT screen) const {
  for (NativeWindow id : stacking_) {
    // at() relies on stacking_ and windows_ holding the same ids, which CreateNativeWindow and
    // DestroyNativeWindow maintain together.
    const Window& w = windows_.at(id);
    if (!w.visible || w.iconic) continue;
    POINT local{screen.x - w.params.rect.left, screen.y - w.params.rect.top};
    if (w.InShape(local)) return id;
  }
  return 0;
}

NativeWindow HeadlessBackend::PointerTarget(POINT screen) const {
  // The count checks skip a grab whose window no longer exists.
  if (grab_ && windows_.count(grab_)) return grab_;
  if (implicit_grab_ && windows_.count(implicit_grab_)) return implicit_grab_;
  return WindowAt(screen);
}

void HeadlessBackend::UpdateCrossing(NativeWindow under) {
  if (under == hovered_) return;
  NativeWindow old = hovered_;
  // hovered_ changes even with no sink, so later events compare against the true state. Leave is
  // sent before enter.
  hovered_ = under;
  if (!sink_) return;
  if (old) sink_->OnPointerCrossing(old, false, TickCount());
  if (under) sink_->OnPointerCrossing(under, true, TickCount());
}

void HeadlessBackend::InjectMouseMove(POINT screen) {
  pointer_ = screen;
  // While a button is held the server keeps the pointer with the pressed window, as X does.
  if (!implicit_grab_ && !grab_) UpdateCrossing(WindowAt(screen));
  // The target may be 0 when the pointer is over none of the windows.
  if (sink_) sink_->OnPointerMotion(PointerTarget(screen), screen, TickCount());
}

void HeadlessBackend::InjectMouseButton(POINT screen, MouseButton button, bool down) {
  // Moving first delivers the crossing and motion before the press.
  if (screen.x != pointer_.x || screen.y != pointer_.y) InjectMouseMove(screen);
  // Taken before the button count changes, so the last release still goes to the implicitly
  // grabbed window. Example: left down over A, then right down over B, both go to A.
  NativeWindow target = PointerTarget(screen);
  if (down) {
    if (buttons_down_++ == 0) implicit_grab_ = target;
  } else if (buttons_down_ > 0 && --buttons_down_ == 0) {
    implicit_grab_ = 0;
  }
  if (sink_) sink_->OnPointerButton(target, screen, button, down, TickCount());
  // Hover is updated only after the release is delivered, and not while an explicit grab holds the
  // pointer.
  if (!down && !buttons_down_ && !grab_) UpdateCrossing(WindowAt(screen));
}

void HeadlessBackend::InjectClick(POINT screen, MouseButton button) {
  InjectMouseButton(screen, button, true);
  InjectMouseButton(screen, button, false);
}

void HeadlessBackend::InjectWheel(POINT screen, int delta) {
  if (screen.x != pointer_.x || screen.y != pointer_.y) InjectMouseMove(screen);
  if (sink_) sink_->OnPointerWheel(PointerTarget(screen), screen, delta, TickCount());
}

void HeadlessBackend::InjectKey(UINT virtual_key, bool down, const std::string& text, bool repeat) {
  // Keys go to focused_, which may be 0; FocusNativeWindow changes focused_ without telling the
  // sink, whereas InjectFocus reports both sides.
  if (sink_) sink_->OnKey(focused_, virtual_key, down, repeat, text, TickCount());
}

void HeadlessBackend::InjectFocus(NativeWindow window) {
  if (window == focused_) return;
  NativeWindow old = focused_;
  focused_ = window;
  if (!sink_) return;
  if (old) sink_->OnFocusChange(old, false);
  if (window) sink_->OnFocusChange(window, true);
}

void HeadlessBackend::InjectCloseRequest(NativeWindow window) {
  if (sink_ && Get(window)) sink_->OnCloseRequest(window);
}

void HeadlessBackend::InjectIconic(NativeWindow window, bool iconic) {
  Window* w = Get(window);
  // No event when the state does not change; SetNativeIconic sets the flag without any event.
  if (w == nullptr || w->iconic == iconic) return;
  w->iconic = iconic;
  if (sink_) sink_->OnIconicChange(window, iconic);
}

bool HeadlessBackend::SaveScreenPng(const std::string& path, std::string* error) const {
  // The whole screen is composed again on every call.
  return WritePng(path, options_.screen.cx, options_.screen.cy, ComposeScreen(), error);
}

bool HeadlessBackend::SaveWindowPng(NativeWindow window, const std::string& path, std::string* error) const {
  const Window* w = Find(window);
  if (!w) {
    if (error) *error = "no such window";
    return false;
  }
  std::vector<std::uint32_t> pixels = w->pixels;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    int x = static_cast<int>(i % w->width);
    int y = static_cast<int>(i / w->width);
    // Outside the shape is transparent; inside is opaque whatever alpha the drawing left.
    pixels[i] = w->InShape(POINT{x, y}) ? (pixels[i] | 0xFF000000u) : 0;
  }
  return WritePng(path, w->width, w->height, pixels, error);
}

}  // namespace plat::display
