// The display back end for an X server: one undecorated X window per top-level window of the
// window system, drawn from its backing store, with input reported to the window system's sink.
#pragma once

#include "platform/display/x11/xlib.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "platform/display/backend.h"
#include "platform/display/x11/clipboard.h"
#include "platform/display/x11/connection.h"
#include "platform/display/x11/cursors.h"
#include "platform/display/x11/drag_outline.h"
#include "platform/display/x11/event_wait.h"
#include "platform/display/x11/image_presenter.h"
#include "platform/display/x11/system_tray.h"
#include "platform/display/x11/text_input.h"

namespace plat::display::x11 {

struct X11Options {
  bool allow_shm = true;        // false: plain XPutImage even when MIT-SHM would work
  int clipboard_timeout_ms = 1000;
};

class X11Backend final : public DisplayBackend {
 public:
  X11Backend(std::unique_ptr<Connection> connection, const X11Options& options);
  ~X11Backend() override;

  const char* Name() const override { return "x11"; }
  void SetInputSink(InputSink* sink) override { sink_ = sink; }

  NativeWindow CreateNativeWindow(const NativeWindowParams& params) override;
  void DestroyNativeWindow(NativeWindow window) override;
  void ShowNativeWindow(NativeWindow window, bool show) override;
  void MoveNativeWindow(NativeWindow window, const RECT& screen_rect) override;
  void SetNativeTitle(NativeWindow window, const std::string& utf8) override;
  void SetNativeIcon(NativeWindow window, int width, int height, const std::vector<std::uint32_t>& pixels) override;
  void SetNativeShape(NativeWindow window, const std::vector<RECT>& rects, bool whole) override;
  void SetNativeIconic(NativeWindow window, bool iconic) override;
  void SetNativeOwner(NativeWindow window, NativeWindow owner) override;
  void SetNativeTopmost(NativeWindow window, bool topmost) override;
  void RestackNativeWindows(const std::vector<NativeWindow>& top_to_bottom) override;
  void FocusNativeWindow(NativeWindow window) override;

  void Present(NativeWindow window, const Surface& backing, const std::vector<RECT>& rects) override;

  void SetCursorShape(NativeWindow window, CursorShape shape) override;
  POINT GetPointerPosition() override;
  void WarpPointer(POINT screen) override;
  void GrabPointer(NativeWindow window) override;

  bool SetClipboardText(const std::string& utf8) override;
  bool GetClipboardText(std::string& utf8) override;

  SIZE ScreenSize() override;
  RECT WorkArea() override;

  bool TrayAvailable() override { return tray_.Available(); }
  TrayIcon AddTrayIcon(const IconImage& image, const std::string& tip) override { return tray_.Add(image, tip); }
  bool UpdateTrayIcon(TrayIcon icon, const IconImage& image, const std::string& tip) override {
    return tray_.Update(icon, image, tip);
  }
  void RemoveTrayIcon(TrayIcon icon) override { tray_.Remove(icon); }

  bool CompositorRunning() override;
  bool SetNativeOpacity(NativeWindow window, BYTE alpha) override;
  void SetDragOutline(const RECT& screen_rect, int thickness) override { drag_outline_.Set(screen_rect, thickness); }
  bool CopyScreen(const RECT& screen_rect, Surface& into) override;

  DWORD TickCount() override;
  void DispatchPendingEvents() override;
  bool WaitForEvents(int timeout_ms) override;
  void Wake() override;

  // For tests and diagnostics.
  const Connection& connection() const { return *connection_; }
  Window drag_outline_window() const { return drag_outline_.window(); }
  bool PresentsThroughShm(NativeWindow window) const;

 private:
  struct NativeState {
    Window parent = 0;             // the manager's frame once it reparents us; 0 for the root
    RECT rect{};                   // where we asked the window to be
    unsigned long move_serial = 0; // request serial of our last move or resize
    bool popup = false;
    bool mapped = false;
    bool topmost = false;
    bool iconic = false;           // as we last asked for it or the window manager last reported it
    unsigned long iconic_serial = 0;  // request serial of our last minimise or restore
    std::unique_ptr<ImagePresenter> presenter;
  };

  NativeState* Find(NativeWindow window);
  void HandleEvent(XEvent& event);
  void HandleRootEvent(const XEvent& event);
  void HandleConfigure(Window window, NativeState& state, const XConfigureEvent& event);
  void HandleKey(Window window, XKeyEvent& event);
  void HandleButton(Window window, const XButtonEvent& event);
  void HandleWmState(Window window, NativeState& state, unsigned long serial);
  bool IsFollowedByMotion(Window window);
  void NoteTime(const XEvent& event);

  std::unique_ptr<Connection> connection_;
  X11Options options_;
  TextInput text_input_;
  Clipboard clipboard_;
  CursorCache cursors_;
  SystemTray tray_;
  DragOutline drag_outline_;
  EventWait wait_;
  InputSink* sink_ = nullptr;
  std::map<Window, NativeState> windows_;
  std::set<unsigned> keys_down_;  // key codes pressed and not yet released, to tell repeats
  Window grab_window_ = 0;
  Time last_event_time_ = CurrentTime;
};

}  // namespace plat::display::x11
