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
  // Advances virtual time (no effect in real time).
  void AdvanceTime(DWORD ms) { virtual_now_ += ms; }

  // --- inspection
  const Window* Find(NativeWindow window) const;
  std::vector<NativeWindow> Stacking() const { return stacking_; }  // topmost first
  NativeWindow Focused() const { return focused_; }
  // The topmost visible native window whose shape contains the point, or 0.
  NativeWindow WindowAt(POINT screen) const;
  // The composed screen, width * height pixels, opaque.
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
  std::mutex wake_mutex_;
  std::condition_variable wake_cv_;
  bool woken_ = false;
};

}  // namespace plat::display
