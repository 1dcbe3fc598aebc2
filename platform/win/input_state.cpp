/*
 * Keeps two 256-entry key tables: one follows input as the display delivers it, the other follows
 * messages as the loop takes them. It also holds the hover tracking, the last-click record and the
 * frame tracker, which the window system reads and changes. MovePointerTo ends hover tracking as
 * the pointer moves. Forget clears every stored handle of a window that goes away.
 */
#include "platform/win/input_state.h"

#include <cstdlib>

#include "platform/win/input.h"

namespace plat::win {

namespace {

// Bit 0x80 is the down bit; the other bits, such as the 0x01 toggle, are left as they were.
void SetDownBit(BYTE& k, bool down) { k = down ? (k | 0x80) : (k & ~0x80); }

}  // namespace

void InputState::NoteKeyTaken(UINT vk, bool down) {
  BYTE& k = key_state_[vk & 0xFF];
  // The toggle bit flips only on an up-to-down change, so auto-repeat presses while the key is
  // held leave it alone; two separate presses of a key toggle it on and then off.
  if (down && !(k & 0x80)) k ^= 0x01;
  SetDownBit(k, down);
}

void InputState::NoteButtonProcessed(UINT vk, bool down) { SetDownBit(key_state_[vk & 0xFF], down); }

void InputState::SetAsyncDown(UINT vk, bool down) { SetDownBit(async_keys_[vk & 0xFF], down); }

WPARAM InputState::MouseKeyFlags() const {
  WPARAM k = 0;
  if (AsyncDown(VK_LBUTTON)) k |= MK_LBUTTON;
  if (AsyncDown(VK_RBUTTON)) k |= MK_RBUTTON;
  if (AsyncDown(VK_MBUTTON)) k |= MK_MBUTTON;
  if (AsyncDown(VK_SHIFT)) k |= MK_SHIFT;
  if (AsyncDown(VK_CONTROL)) k |= MK_CONTROL;
  return k;
}

bool InputState::IsDoubleClick(HWND hwnd, UINT msg, LRESULT hit, DWORD time, POINT pt, POINT slop,
                               DWORD max_interval, bool allowed) {
  const LastClick& last = last_click_;
  // DWORD subtraction wraps, so the gap comes out right even when the tick count rolls over
  // between the two presses.
  const bool repeat = last.hwnd == hwnd && last.msg == msg && last.hit == hit && time - last.time <= max_interval &&
                      std::abs(pt.x - last.pt.x) <= slop.x && std::abs(pt.y - last.pt.y) <= slop.y;
  const bool double_click = allowed && repeat;
  // After a double click the record is cleared, so a quick third press starts a new pair instead
  // of making another double click.
  last_click_ = double_click ? LastClick{} : LastClick{hwnd, msg, time, pt, hit};
  return double_click;
}

InputState::Leaves InputState::MovePointerTo(HWND hwnd, LRESULT hit) {
  Leaves leaves;
  // Client tracking ends when the pointer leaves the window or moves off its client area;
  // nonclient tracking ends when the pointer leaves the window or moves into its client area.
  if (track_client_ && (track_client_ != hwnd || hit != HTCLIENT)) {
    leaves.client = track_client_;
    track_client_ = nullptr;
  }
  if (track_nc_ && (track_nc_ != hwnd || hit == HTCLIENT)) {
    leaves.nonclient = track_nc_;
    track_nc_ = nullptr;
  }
  mouse_hwnd_ = hwnd;
  mouse_hit_ = hit;
  return leaves;
}

FrameTracker InputState::TakeTracker() {
  FrameTracker t = tracker_;
  tracker_ = FrameTracker{};
  return t;
}

// Each field is checked on its own, since one handle can be focus, active window and capture at
// once.
void InputState::Forget(HWND hwnd) {
  if (focus_ == hwnd) focus_ = nullptr;
  if (active_ == hwnd) active_ = nullptr;
  if (capture_ == hwnd) capture_ = nullptr;
  if (track_client_ == hwnd) track_client_ = nullptr;
  if (track_nc_ == hwnd) track_nc_ = nullptr;
  if (mouse_hwnd_ == hwnd) mouse_hwnd_ = nullptr;
  if (tracker_.hwnd == hwnd) tracker_ = FrameTracker{};
}

}  // namespace plat::win
