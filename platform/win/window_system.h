// The window system: one facade over its parts, for the plat calls.
//
// The parts keep their own state behind small interfaces: the window tree (records, classes,
// links, z-order), the message queue and the timers, the input state (keyboard, pointer, hover
// tracking, focus, activation, capture, frame tracker) and the painter (update regions, window
// DCs, backing stores). The facade owns them, talks to the display back end, and holds the
// operations that span several parts and send messages (activation, focus, capture, SetPos,
// ShowWindow, input processing, frame tracking).
//
// There is one window system per process, owned by the user-interface thread. Any call that sends
// a message may destroy windows: code here holds HWNDs, not Window pointers, across SendMessage and
// looks the window up again.
#pragma once

#include <cstdint>

#include "platform/display/backend.h"
#include "platform/win/input_state.h"
#include "platform/win/message_queue.h"
#include "platform/win/painter.h"
#include "platform/win/timer_list.h"
#include "platform/win/window_tree.h"

namespace plat::win {

class WindowSystem : public display::InputSink {
 public:
  static WindowSystem& Get();

  WindowTree& Tree() { return tree_; }
  const WindowTree& Tree() const { return tree_; }
  MessageQueue& Queue() { return queue_; }
  TimerList& Timers() { return timers_; }
  InputState& Input() { return input_; }
  Painter& Paint() { return painter_; }

  Window* Find(HWND hwnd) const { return tree_.Find(hwnd); }
  Window* Lookup(HWND hwnd) const { return tree_.Lookup(hwnd); }

  // The display back end, re-attached when a different one was installed since the last call.
  display::DisplayBackend& Display();
  DWORD Now();

  // --- native windows (top-level windows only)
  void CreateNative(HWND hwnd);
  void DestroyNative(Window& w);
  void SyncNativeShape(Window& w);
  // Gives the desktop the window's big icon (else its small one, else its class's).
  void SyncNativeIcon(Window& w);
  void SyncNativeStacking();
  void SyncNativeTopmost(Window& w);
  void Present() { painter_.Present(Display()); }

  // --- messages
  bool PeekImpl(MSG* msg, HWND hwnd, UINT min, UINT max, UINT remove);
  void PostInternal(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
  int MillisecondsToNextTimer() { return timers_.MillisecondsToNext(Now()); }

  // --- input
  void OnPointerMotion(display::NativeWindow window, POINT screen, DWORD time) override;
  void OnPointerButton(display::NativeWindow window, POINT screen, display::MouseButton button, bool down,
                       DWORD time) override;
  void OnPointerWheel(display::NativeWindow window, POINT screen, int delta, DWORD time) override;
  void OnPointerCrossing(display::NativeWindow window, bool entered, DWORD time) override;
  void OnKey(display::NativeWindow window, UINT virtual_key, bool down, bool repeat, const std::string& text,
             DWORD time) override;
  void OnFocusChange(display::NativeWindow window, bool focused) override;
  void OnCloseRequest(display::NativeWindow window) override;
  void OnConfigured(display::NativeWindow window, const RECT& screen_rect) override;
  void OnIconicChange(display::NativeWindow window, bool iconic) override;
  void OnTrayIconButton(display::TrayIcon icon, display::MouseButton button, bool down, POINT screen,
                        DWORD time) override;
  void OnTrayAvailability(bool available) override;
  void OnScreenChange() override;
  // Turns the oldest raw input into zero or more input messages.
  void ProcessRawInput();
  // The pointer is over `hwnd` at `hit`: posts the leave messages that tracking asked for.
  void PointerMovedTo(HWND hwnd, LRESULT hit);

  // --- focus, activation, capture
  // `raise` brings the window to the top of the z-order first (not when the caller just placed it).
  HWND Activate(HWND hwnd, WORD how, bool raise = true);
  HWND Focus(HWND hwnd);
  HWND Capture(HWND hwnd);
  // After a window is hidden, destroyed or minimized: activate the next candidate.
  void ActivateOther(HWND leaving);
  // The live window with the focus, activation or capture, or null.
  HWND FocusWindow() const { return Live(input_.Focus()); }
  HWND ActiveWindow() const { return Live(input_.Active()); }
  HWND CaptureWindow() const { return Live(input_.Capture()); }

  // --- geometry
  BOOL SetPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags);
  BOOL Show(HWND hwnd, int cmd);
  MINMAXINFO MinMaxInfo(HWND hwnd);

  // --- frame tracking
  void StartTracking(HWND hwnd, LRESULT hit, FrameTracker::Mode mode);
  // Ends the tracker's own state; `release` also gives up the capture it took.
  void FinishTracking(bool cancel, bool release);
  void EndTracking(bool cancel) { FinishTracking(cancel, true); }

  // --- life cycle
  // Removes every trace of a window after WM_NCDESTROY.
  void FreeWindow(HWND hwnd);

 private:
  WindowSystem() = default;

  HWND Live(HWND hwnd) const { return tree_.Find(hwnd) ? hwnd : nullptr; }
  void QueueRaw(RawInput input);
  void ProcessMouse(const RawInput& in);
  void ProcessKey(const RawInput& in);
  // The window manager's minimise and restore, and the notification area (desktop_events.cpp).
  void ProcessDesktopEvent(const RawInput& in);
  // The window under a screen point and its hit code (sends WM_NCHITTEST).
  HWND HitTestPoint(POINT screen, LRESULT* hit);
  // Consumes pointer input while a tracker runs; false when no tracker is active.
  bool TrackPointer(const RawInput& in);
  void Restack(Window& w, HWND after);

  WindowTree tree_;
  MessageQueue queue_;
  TimerList timers_;
  InputState input_;
  Painter painter_{tree_};
  // Set while an activation follows the display's own focus change: the native window has the
  // focus already, and asking for it again could undo what the window manager did meanwhile
  // (activating a window it has just minimised brings it back).
  bool activating_from_display_ = false;
  display::DisplayBackend* backend_ = nullptr;
  std::uint64_t backend_generation_ = 0;
};

inline WindowSystem& Sys() { return WindowSystem::Get(); }

// Sends a message straight to the window procedure; 0 for a stale handle.
LRESULT Send(HWND hwnd, UINT msg, WPARAM w, LPARAM l);

}  // namespace plat::win
