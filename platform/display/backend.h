// The interface between the window system and whatever shows its top-level windows.
//
// The window system keeps every window, its geometry and its backing store itself; a back end only
// mirrors the top-level windows as native windows, copies the changed parts of their backing stores
// to the screen, and reports raw input back. Every coordinate here is in screen pixels unless said
// otherwise. A back end is used from the user-interface thread only, except Wake().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/types.h"
#include "platform/gdi/surface.h"

namespace plat::display {

// Identifies a native window of a back end; 0 is never a valid id.
using NativeWindow = std::uint64_t;

// Cursor shapes the window system asks for; cursor handles of the window system map onto these.
enum class CursorShape { kArrow, kIBeam, kWait, kCross, kSizeNWSE, kSizeNESW, kSizeWE, kSizeNS, kSizeAll, kNo, kHand, kHidden };

enum class MouseButton { kLeft, kRight, kMiddle };

// Identifies a notification-area icon of a back end; 0 is never a valid id.
using TrayIcon = std::uint64_t;

// A 32-bit 0xAARRGGBB picture, row by row (window and tray icons).
struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Receives raw input from a back end. The window system implements it and turns the events into
// window messages (hit testing, capture, activation and so on happen there, not in the back end).
// `time` is the back end's tick count in milliseconds.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void OnPointerMotion(NativeWindow window, POINT screen, DWORD time) = 0;
  virtual void OnPointerButton(NativeWindow window, POINT screen, MouseButton button, bool down, DWORD time) = 0;
  // `delta` in wheel units of 120 per notch, positive away from the user.
  virtual void OnPointerWheel(NativeWindow window, POINT screen, int delta, DWORD time) = 0;
  // The pointer entered or left a native window.
  virtual void OnPointerCrossing(NativeWindow window, bool entered, DWORD time) = 0;
  // `virtual_key` is a VK_ code; `text` is the UTF-8 text the key produces (empty for none);
  // `repeat` is true for an auto-repeated press.
  virtual void OnKey(NativeWindow window, UINT virtual_key, bool down, bool repeat, const std::string& text, DWORD time) = 0;
  virtual void OnFocusChange(NativeWindow window, bool focused) = 0;
  // The user asked the window manager to close the window (a close button outside our frame).
  virtual void OnCloseRequest(NativeWindow window) = 0;
  // The window manager moved or resized a native window on its own.
  virtual void OnConfigured(NativeWindow window, const RECT& screen_rect) = 0;
  // The window manager minimised (true) or restored (false) a native window on its own, for
  // example from a task bar.
  virtual void OnIconicChange(NativeWindow /*window*/, bool /*iconic*/) {}
  // A mouse button went down or up over a notification-area icon.
  virtual void OnTrayIconButton(TrayIcon /*icon*/, MouseButton /*button*/, bool /*down*/, POINT /*screen*/,
                                DWORD /*time*/) {}
  // The tray manager went away (false; every icon is gone with it) or one started (true).
  virtual void OnTrayAvailability(bool /*available*/) {}
  // The screen size or the work area changed (a panel came or went, the desktop switched).
  virtual void OnScreenChange() {}
};

struct NativeWindowParams {
  RECT rect;                       // screen rectangle
  std::string title;               // UTF-8
  NativeWindow owner = 0;          // transient-for window, 0 for none
  bool popup = false;              // override-redirect: no decoration, not managed
  bool topmost = false;
  bool tool = false;               // small tool window, left out of task lists
};

class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;

  virtual const char* Name() const = 0;

  virtual void SetInputSink(InputSink* sink) = 0;

  // --- native top-level windows
  virtual NativeWindow CreateNativeWindow(const NativeWindowParams& params) = 0;
  virtual void DestroyNativeWindow(NativeWindow window) = 0;
  virtual void ShowNativeWindow(NativeWindow window, bool show) = 0;
  virtual void MoveNativeWindow(NativeWindow window, const RECT& screen_rect) = 0;
  virtual void SetNativeTitle(NativeWindow window, const std::string& utf8) = 0;
  // A 32-bit 0xAARRGGBB icon image, row by row; empty removes the icon.
  virtual void SetNativeIcon(NativeWindow window, int width, int height, const std::vector<std::uint32_t>& pixels) = 0;
  // The window's shape as rectangles in window coordinates; an empty list with `whole` true means
  // the whole rectangle (no shape).
  virtual void SetNativeShape(NativeWindow window, const std::vector<RECT>& rects, bool whole) = 0;
  virtual void SetNativeIconic(NativeWindow window, bool iconic) = 0;
  virtual void SetNativeOwner(NativeWindow window, NativeWindow owner) = 0;
  virtual void SetNativeTopmost(NativeWindow window, bool topmost) = 0;
  // Stacking of our native windows, topmost first.
  virtual void RestackNativeWindows(const std::vector<NativeWindow>& top_to_bottom) = 0;
  virtual void FocusNativeWindow(NativeWindow window) = 0;

  // Copies the given rectangles (window coordinates) of a window's backing store to the screen.
  virtual void Present(NativeWindow window, const Surface& backing, const std::vector<RECT>& rects) = 0;

  // --- cursor and pointer
  virtual void SetCursorShape(NativeWindow window, CursorShape shape) = 0;
  virtual POINT GetPointerPosition() = 0;
  virtual void WarpPointer(POINT screen) = 0;
  // Keeps pointer events going to `window` while a window has the mouse capture (0 ends it).
  virtual void GrabPointer(NativeWindow window) = 0;

  // --- clipboard text (UTF-8)
  virtual bool SetClipboardText(const std::string& utf8) = 0;
  virtual bool GetClipboardText(std::string& utf8) = 0;

  // --- screen
  virtual SIZE ScreenSize() = 0;
  virtual RECT WorkArea() = 0;

  // --- notification-area icons (the system tray)
  // Whether a tray manager runs now.
  virtual bool TrayAvailable() = 0;
  // Puts an icon into the tray; 0 when there is no tray to put it in.
  virtual TrayIcon AddTrayIcon(const IconImage& image, const std::string& tip) = 0;
  virtual bool UpdateTrayIcon(TrayIcon icon, const IconImage& image, const std::string& tip) = 0;
  virtual void RemoveTrayIcon(TrayIcon icon) = 0;

  // --- translucency and screen pictures
  // Whether a compositing manager runs, so that a window's opacity shows.
  virtual bool CompositorRunning() = 0;
  // 255 is opaque. Translucency fails (and changes nothing) while no compositing manager runs;
  // going back to opaque always works.
  virtual bool SetNativeOpacity(NativeWindow window, BYTE alpha) = 0;
  // Shows the outline of a rectangle being dragged, `thickness` pixels inside `screen_rect`, above
  // every window, or moves it there; an empty rectangle takes it away. Visible with and without a
  // compositing manager.
  virtual void SetDragOutline(const RECT& screen_rect, int thickness) = 0;
  // Copies what the screen shows in `screen_rect` into `into` (at least that size) at (0, 0);
  // parts off the screen become black. False when the screen cannot be read.
  virtual bool CopyScreen(const RECT& screen_rect, Surface& into) = 0;

  // --- events and time
  // Milliseconds on a monotonic clock (GetTickCount).
  virtual DWORD TickCount() = 0;
  // Delivers pending native events to the sink without waiting.
  virtual void DispatchPendingEvents() = 0;
  // Waits until an event arrives, Wake() is called or `timeout_ms` passes (negative: no limit), then
  // delivers what arrived. Returns false when it returned because of the timeout.
  virtual bool WaitForEvents(int timeout_ms) = 0;
  // Ends a WaitForEvents early; safe from any thread.
  virtual void Wake() = 0;

  // --- pictures
  // Writes the whole screen as a PNG file. A back end that shows windows on a real screen has no
  // picture of it and answers false with the reason in `error`.
  virtual bool SaveScreenPng(const std::string& /*path*/, std::string* error = nullptr) const {
    if (error != nullptr) *error = std::string("the ") + Name() + " display cannot write a picture of its screen";
    return false;
  }
};

}  // namespace plat::display
