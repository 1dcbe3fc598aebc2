// A display back end that keeps everything in memory.
//
// Native windows are images the size of their window; Present() copies backing-store rectangles
// into them, and the screen is composed from them (bottom to top, cut by their shapes) on demand.
// Input is injected in screen coordinates and reaches the window system through the same sink as
// real input, so hit testing, capture and message generation run exactly as with a real display.
//
// With virtual time, the tick count only moves when the message loop waits: a wait with a time-out
// advances the clock by that time at once, so timers fire without real sleeping and tests of timed
// behaviour are deterministic.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/display/backend.h"

namespace plat::display {

class HeadlessBackend : public DisplayBackend {
 public:
  struct Options {
    SIZE screen{1024, 768};
    int taskbar_height = 30;  // the work area leaves this strip at the bottom free
    bool virtual_time = false;
    std::uint32_t desktop_color = 0xFF3A6EA5;
    bool tray_manager = true;   // a notification area takes icons
    bool compositor = false;    // window opacity shows on the composed screen
  };

  // One notification-area icon.
  struct TrayIconRecord {
    IconImage image;
    std::string tip;
  };

  // One native window as the back end keeps it.
  struct Window {
    NativeWindowParams params;
    bool visible = false;
    bool iconic = false;
    bool shaped = false;
    std::vector<RECT> shape;                 // window coordinates, when shaped
    std::vector<std::uint32_t> pixels;       // width * height, row by row
    int width = 0;
    int height = 0;
    CursorShape cursor = CursorShape::kArrow;
    std::vector<std::uint32_t> icon;
    int present_count = 0;                   // Present() calls so far
    BYTE opacity = 255;

    // Whether a point in window coordinates is inside the window and its shape.
    bool InShape(POINT window_point) const;
  };

  HeadlessBackend();
  explicit HeadlessBackend(const Options& options);

  const char* Name() const override { return "headless"; }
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
  POINT GetPointerPosition() override { return pointer_; }
  void WarpPointer(POINT screen) override;
  void GrabPointer(NativeWindow window) override { grab_ = window; }
  bool SetClipboardText(const std::string& utf8) override;
  bool GetClipboardText(std::string& utf8) override;
  SIZE ScreenSize() override { return options_.screen; }
  RECT WorkArea() override;
  bool TrayAvailable() override { return options_.tray_manager; }
  TrayIcon AddTrayIcon(const IconImage& image, const std::string& tip) override;
  bool UpdateTrayIcon(TrayIcon icon, const IconImage& image, const std::string& tip) override;
  void RemoveTrayIcon(TrayIcon icon) override { tray_.erase(icon); }
  bool CompositorRunning() override { return options_.compositor; }
  bool SetNativeOpacity(NativeWindow window, BYTE alpha) override;
  void SetDragOutline(const RECT& screen_rect, int thickness) override;
  bool CopyScreen(const RECT& screen_rect, Surface& into) override;
  DWORD TickCount() override;
  void DispatchPendingEvents() override {}
  bool WaitForEvents(int timeout_ms) override;
  void Wake() override;

  // --- input injection (screen coordinates)
  void InjectMouseMove(POINT screen);
  void InjectMouseButton(POINT screen, MouseButton button, bool down);
  // A press and release at one point.
  void InjectClick(POINT screen, MouseButton button = MouseButton::kLeft);
  void InjectWheel(POINT screen, int delta);
  void InjectKey(UINT virtual_key, bool down, const std::string& text = {}, bool repeat = false);
  // Moves the keyboard focus to a native window (0: away from all of ours).
  void InjectFocus(NativeWindow window);
  void InjectCloseRequest(NativeWindow window);
  // The window manager minimises or restores a window on its own (from a task bar).
  void InjectIconic(NativeWindow window, bool iconic);
  // A press and release of a button over a tray icon; false when there is no such icon.
  bool InjectTrayClick(TrayIcon icon, MouseButton button = MouseButton::kLeft);
  // Starts or stops the tray manager; stopping loses every icon, as a real one does.
  void SetTrayManagerRunning(bool running);
  void SetCompositorRunning(bool running) { options_.compositor = running; }
  // A task bar of another height: the work area changes, and the window system hears of it.
  void SetTaskbarHeight(int height);
  // Advances virtual time (no effect in real time).
  void AdvanceTime(DWORD ms) { virtual_now_ += ms; }

  // --- inspection
  const Window* Find(NativeWindow window) const;
  std::vector<NativeWindow> Stacking() const { return stacking_; }  // topmost first
  NativeWindow Focused() const { return focused_; }
  // The topmost visible native window whose shape contains the point, or 0.
  NativeWindow WindowAt(POINT screen) const;
  const std::map<TrayIcon, TrayIconRecord>& TrayIcons() const { return tray_; }
  // The drag outline shown now (empty when none) and its thickness.
  RECT DragOutline() const { return drag_outline_; }
  int DragOutlineThickness() const { return drag_thickness_; }
  // The composed screen, width * height pixels, opaque: windows bottom to top, translucent ones
  // blended while a compositor runs, then the drag outline inverting what lies under it.
  std::vector<std::uint32_t> ComposeScreen() const;
  // PNG snapshots; false with a message in `error` when the file cannot be written.
  bool SaveScreenPng(const std::string& path, std::string* error = nullptr) const override;
  bool SaveWindowPng(NativeWindow window, const std::string& path, std::string* error = nullptr) const;

 private:
  Window* Get(NativeWindow window);
  NativeWindow PointerTarget(POINT screen) const;
  void UpdateCrossing(NativeWindow under);

  Options options_;
  InputSink* sink_ = nullptr;
  std::map<NativeWindow, Window> windows_;
  std::vector<NativeWindow> stacking_;  // topmost first
  NativeWindow next_id_ = 1;
  NativeWindow focused_ = 0;
  NativeWindow grab_ = 0;
  NativeWindow implicit_grab_ = 0;
  NativeWindow hovered_ = 0;
  int buttons_down_ = 0;
  POINT pointer_{};
  std::string clipboard_;
  DWORD virtual_now_ = 1000;
  std::map<TrayIcon, TrayIconRecord> tray_;
  TrayIcon next_tray_icon_ = 1;
  RECT drag_outline_{};
  int drag_thickness_ = 0;
  std::mutex wake_mutex_;
  std::condition_variable wake_cv_;
  bool woken_ = false;
};

}  // namespace plat::display
