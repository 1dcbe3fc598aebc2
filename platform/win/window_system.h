// The state of the window system and the internal operations its parts share.
//
// There is one window system per process, owned by the user-interface thread. The functions of
// the public headers are thin wrappers over it. Any call that sends a message may destroy windows:
// code here holds HWNDs, not Window pointers, across SendMessage and looks the window up again.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/handle_table.h"
#include "platform/display/backend.h"
#include "platform/win/frame_layout.h"
#include "platform/win/messages.h"
#include "platform/win/styles.h"
#include "platform/win/region.h"
#include "platform/win/win_types.h"
#include "platform/win/window_object.h"

namespace plat::win {

using WindowTable = HandleTable<Window, HWND, 1>;

// Raw input as the display delivered it, turned into messages when the queue gets to it.
struct RawInput {
  enum class Kind { kMotion, kButton, kWheel, kCrossing, kKey, kFocus, kClose, kConfigure };
  Kind kind = Kind::kMotion;
  display::NativeWindow native = 0;
  POINT pt;
  display::MouseButton button = display::MouseButton::kLeft;
  bool down = false;  // button or key pressed; crossing entered; focus gained
  bool repeat = false;
  int delta = 0;
  UINT vk = 0;
  std::string text;
  RECT rect;
  WPARAM keys = 0;  // MK_ flags at the time of the event
  bool alt = false;  // the Alt key was down
  DWORD time = 0;
};

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT elapse = 0;
  DWORD due = 0;
  TIMERPROC proc = nullptr;
};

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

class WindowSystem : public display::InputSink {
 public:
  static WindowSystem& Get();

  Window* Find(HWND hwnd) const { return windows_.Get(hwnd); }
  // Like Find, but sets ERROR_INVALID_WINDOW_HANDLE when the handle is stale.
  Window* Lookup(HWND hwnd) const;
  display::DisplayBackend& Display();
  DWORD Now();

  // --- classes
  std::shared_ptr<WindowClass> FindClass(const std::string& name) const;
  // A class named by text or by its atom (MAKEINTATOM).
  std::shared_ptr<WindowClass> FindClass(LPCSTR name_or_atom) const;
  std::vector<std::shared_ptr<WindowClass>> classes_;
  ATOM next_atom_ = 0xC000;

  // --- windows
  WindowTable windows_;
  std::vector<HWND> top_levels_;  // top of the z-order first
  HWND Add(std::unique_ptr<Window> w) { return windows_.Add(std::move(w)); }
  // The sibling list that holds `hwnd` (its parent's children, or the top-level list).
  std::vector<HWND>& Siblings(const Window& w);
  // Child windows then the window, depth first (the order WM_NCDESTROY goes out in reverse).
  void CollectTree(HWND hwnd, std::vector<HWND>& out) const;
  Window* Root(HWND hwnd) const;
  bool IsVisibleDeep(const Window& w) const;
  bool IsDescendant(HWND ancestor, HWND hwnd) const;
  // The deepest visible, enabled window inside `top` under a screen point, by geometry alone.
  HWND DeepestChildAt(HWND top, POINT screen) const;

  // --- coordinates
  // Offset of the window's top-left corner in screen coordinates.
  POINT WindowOrigin(const Window& w) const;
  POINT ClientOrigin(const Window& w) const { POINT o = WindowOrigin(w); return {o.x + w.client.left, o.y + w.client.top}; }
  // Offset of the window's top-left corner in its top-level window's backing store.
  POINT OffsetInRoot(const Window& w) const;

  // --- native windows
  void CreateNative(HWND hwnd);
  void DestroyNative(Window& w);
  void SyncNativeGeometry(Window& w);
  void SyncNativeShape(Window& w);
  // Gives the desktop the window's big icon (else its small one, else its class's).
  void SyncNativeIcon(Window& w);
  void SyncNativeStacking();
  void ResizeBacking(Window& w, bool copy_bits);
  HWND FromNative(display::NativeWindow native) const;
  void Present();

  // --- visible regions (backing-store coordinates of the root)
  Region VisibleRegion(HWND hwnd, bool window_area, bool clip_children, bool clip_siblings) const;

  // --- painting
  // `rgn` in window coordinates (null: the whole window or whole client).
  void Invalidate(HWND hwnd, const Region* rgn, UINT flags);
  bool NeedsPaint(const Window& w) const;
  HWND FindWindowToPaint(HWND filter);
  // Sends WM_NCPAINT for the frame part of the update region, if any, and removes it.
  void SendNcPaint(HWND hwnd);
  void SendEraseIfPending(HWND hwnd, HDC dc);
  void UpdateNow(HWND hwnd, bool all_children, bool erase_only);
  std::vector<std::pair<HDC, HWND>> dcs_;

  // --- queue
  std::deque<MSG> posted_;
  std::deque<RawInput> raw_;
  std::deque<MSG> input_;
  bool quit_ = false;
  int quit_code_ = 0;
  DWORD msg_time_ = 0;
  POINT msg_pos_;
  std::vector<Timer> timers_;
  bool PeekImpl(MSG* msg, HWND hwnd, UINT min, UINT max, UINT remove);
  void PostInternal(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
  int MillisecondsToNextTimer();
  void DropWindowMessages(HWND hwnd);
  std::string last_key_text_;
  UINT last_key_vk_ = 0;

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
  void QueueRaw(RawInput input);
  // Turns the oldest raw input into zero or more input messages.
  void ProcessRawInput();
  void ProcessMouse(const RawInput& in);
  void ProcessKey(const RawInput& in);
  // The window under a screen point and its hit code (sends WM_NCHITTEST).
  HWND HitTestPoint(POINT screen, LRESULT* hit);
  void CheckMouseLeave(HWND hwnd, LRESULT hit);
  WPARAM MouseKeyFlags() const;

  std::array<BYTE, 256> key_state_{};   // as of the message being processed
  std::array<BYTE, 256> async_keys_{};  // as of the latest input
  POINT cursor_pos_;
  HCURSOR cursor_ = nullptr;

  // Double clicks
  struct LastClick { HWND hwnd = nullptr; UINT msg = 0; DWORD time = 0; POINT pt; LRESULT hit = 0; };
  LastClick last_click_;

  // Leave tracking
  HWND track_client_ = nullptr;
  HWND track_nc_ = nullptr;
  HWND mouse_hwnd_ = nullptr;
  LRESULT mouse_hit_ = HTNOWHERE;

  // --- focus, activation, capture
  HWND focus_ = nullptr;
  HWND active_ = nullptr;
  HWND capture_ = nullptr;
  bool app_active_ = false;
  // `raise` brings the window to the top of the z-order first (not when the caller just placed it).
  HWND Activate(HWND hwnd, WORD how, bool raise = true);
  HWND Focus(HWND hwnd);
  HWND Capture(HWND hwnd);
  // After a window is hidden, destroyed or minimized: activate the next candidate.
  void ActivateOther(HWND leaving);

  // --- geometry
  BOOL SetPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags);
  BOOL Show(HWND hwnd, int cmd);
  void Restack(Window& w, HWND after);
  MINMAXINFO MinMaxInfo(HWND hwnd);

  // --- frame tracking
  FrameTracker tracker_;
  void StartTracking(HWND hwnd, LRESULT hit, FrameTracker::Mode mode);
  // Consumes pointer input while a tracker runs; false when no tracker is active.
  bool TrackPointer(const RawInput& in);
  void EndTracking(bool cancel);
  // Ends the tracker's own state; `release` also gives up the capture it took.
  void FinishTracking(bool cancel, bool release);

 private:
  WindowSystem() = default;
  bool initialized_ = false;
  display::DisplayBackend* backend_ = nullptr;
};

inline WindowSystem& Sys() { return WindowSystem::Get(); }

// Sends a message straight to the window procedure; 0 for a stale handle.
LRESULT Send(HWND hwnd, UINT msg, WPARAM w, LPARAM l);

// Conversion between the window system's regions and HRGN handles.
Region RegionFromHrgn(HRGN rgn);
HRGN HrgnFromRegion(const Region& r);

}  // namespace plat::win
