// Input state: the keyboard, the pointer and its hover tracking, focus, activation, capture and the
// frame tracker's record.
//
// Only state lives here; the operations that send messages when it changes (activation, focus,
// capture, tracking) belong to the window system, which owns this record.
#pragma once

#include <array>
#include <string>

#include "platform/win/messages.h"
#include "platform/win/win_types.h"

namespace plat::win {

// Dragging the frame to move or size a window, or holding a caption button down.
struct FrameTracker {
  enum class Mode { kNone, kMoveSize, kButton };
  Mode mode = Mode::kNone;
  HWND hwnd = nullptr;
  LRESULT hit = HTNOWHERE;   // HTCAPTION, a sizing border, or the pressed button
  POINT start_cursor;        // screen
  RECT start_rect;           // parent coordinates
  bool pressed_shown = false;
  MINMAXINFO limits;
};

class InputState {
 public:
  // --- keyboard and buttons
  // As of the message being processed (GetKeyState): bit 0x80 down, bit 0x01 toggled.
  BYTE KeyState(UINT vk) const { return key_state_[vk & 0xFF]; }
  // The message loop took a key or button message: the key state follows it.
  void NoteKeyTaken(UINT vk, bool down);
  void NoteButtonProcessed(UINT vk, bool down);
  // As of the latest input the display delivered (GetAsyncKeyState).
  bool AsyncDown(UINT vk) const { return async_keys_[vk & 0xFF] & 0x80; }
  void SetAsyncDown(UINT vk, bool down);
  // MK_ flags from the latest input.
  WPARAM MouseKeyFlags() const;

  // The text the last key press produced, for TranslateMessage.
  void NoteKeyText(UINT vk, std::string text) {
    last_key_vk_ = vk;
    last_key_text_ = std::move(text);
  }
  const std::string* KeyTextFor(UINT vk) const {
    return vk == last_key_vk_ && !last_key_text_.empty() ? &last_key_text_ : nullptr;
  }

  // --- pointer
  POINT CursorPos() const { return cursor_pos_; }
  void SetCursorPos(POINT p) { cursor_pos_ = p; }
  HCURSOR Cursor() const { return cursor_; }
  void SetCursor(HCURSOR c) { cursor_ = c; }

  // Whether a press makes a double click with the previous one (only when `allowed`); a press that
  // does not is recorded as the first of a possible pair.
  bool IsDoubleClick(HWND hwnd, UINT msg, LRESULT hit, DWORD time, POINT pt, POINT slop, DWORD max_interval,
                     bool allowed);

  // --- hover and leave tracking
  HWND MouseWindow() const { return mouse_hwnd_; }
  LRESULT MouseHit() const { return mouse_hit_; }
  HWND TrackedWindow(bool nonclient) const { return nonclient ? track_nc_ : track_client_; }
  void SetTrackedWindow(bool nonclient, HWND hwnd) { (nonclient ? track_nc_ : track_client_) = hwnd; }
  struct Leaves {
    HWND client = nullptr;     // gets WM_MOUSELEAVE
    HWND nonclient = nullptr;  // gets WM_NCMOUSELEAVE
  };
  // The pointer is now over `hwnd` at `hit`: ends the tracking it left and says who must be told.
  Leaves MovePointerTo(HWND hwnd, LRESULT hit);

  // --- focus, activation, capture
  HWND Focus() const { return focus_; }
  void SetFocus(HWND hwnd) { focus_ = hwnd; }
  HWND Active() const { return active_; }
  void SetActive(HWND hwnd) { active_ = hwnd; }
  HWND Capture() const { return capture_; }
  void SetCapture(HWND hwnd) { capture_ = hwnd; }
  bool AppActive() const { return app_active_; }
  void SetAppActive(bool active) { app_active_ = active; }

  // --- frame tracking
  const FrameTracker& Tracker() const { return tracker_; }
  bool Tracking() const { return tracker_.mode != FrameTracker::Mode::kNone; }
  void StartTracker(const FrameTracker& t) { tracker_ = t; }
  void SetPressedShown(bool shown) { tracker_.pressed_shown = shown; }
  // Ends the tracker and returns what it was.
  FrameTracker TakeTracker();

  // A window is going away: no state may keep its handle.
  void Forget(HWND hwnd);

 private:
  struct LastClick {
    HWND hwnd = nullptr;
    UINT msg = 0;
    DWORD time = 0;
    POINT pt;
    LRESULT hit = 0;
  };

  std::array<BYTE, 256> key_state_{};
  std::array<BYTE, 256> async_keys_{};
  std::string last_key_text_;
  UINT last_key_vk_ = 0;
  POINT cursor_pos_;
  HCURSOR cursor_ = nullptr;
  LastClick last_click_;
  HWND track_client_ = nullptr;
  HWND track_nc_ = nullptr;
  HWND mouse_hwnd_ = nullptr;
  LRESULT mouse_hit_ = HTNOWHERE;
  HWND focus_ = nullptr;
  HWND active_ = nullptr;
  HWND capture_ = nullptr;
  bool app_active_ = false;
  FrameTracker tracker_;
};

}  // namespace plat::win
