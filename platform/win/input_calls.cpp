// The keyboard and pointer calls: key states, the cursor position and mouse-leave tracking.
#include "platform/win/input.h"
#include "platform/win/message_loop.h"
#include "platform/win/window_system.h"

namespace plat {

using win::Sys;

// Bit 0x80 of the stored state becomes the high bit and bit 0x01 the toggle. For example, 0x81
// gives 0x8001, a negative SHORT.
SHORT GetKeyState(int virtual_key) {
  BYTE k = Sys().Input().KeyState(static_cast<UINT>(virtual_key));
  return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int virtual_key) {
  return Sys().Input().AsyncDown(static_cast<UINT>(virtual_key)) ? static_cast<SHORT>(0x8000) : 0;
}

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  Sys().Display();
  *point = Sys().Input().CursorPos();
  return TRUE;
}

// The native pointer is moved and the recorded position updated to match. This call always returns
// TRUE.
BOOL SetCursorPos(int x, int y) {
  Sys().Display().WarpPointer(POINT{x, y});
  Sys().Input().SetCursorPos(POINT{x, y});
  return TRUE;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
  auto& sys = Sys();
  if (!track || track->cbSize < sizeof(TRACKMOUSEEVENT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  win::InputState& input = sys.Input();
  const bool nonclient = track->dwFlags & TME_NONCLIENT;
  // A query reports client tracking ahead of frame tracking and overwrites dwFlags and hwndTrack,
  // clearing both when nothing is tracked.
  if (track->dwFlags & TME_QUERY) {
    track->dwFlags = 0;
    track->hwndTrack = nullptr;
    if (HWND client = input.TrackedWindow(false)) {
      track->dwFlags = TME_LEAVE;
      track->hwndTrack = client;
    } else if (HWND frame = input.TrackedWindow(true)) {
      track->dwFlags = TME_LEAVE | TME_NONCLIENT;
      track->hwndTrack = frame;
    }
    return TRUE;
  }
  if (!sys.Lookup(track->hwndTrack)) return FALSE;
  if (track->dwFlags & TME_CANCEL) {
    // Cancelling clears tracking only when the given window is the one tracked for that area,
    // client or frame.
    if ((track->dwFlags & TME_LEAVE) && input.TrackedWindow(nonclient) == track->hwndTrack) {
      input.SetTrackedWindow(nonclient, nullptr);
    }
    return TRUE;
  }
  if (track->dwFlags & TME_LEAVE) {
    const LRESULT hit = input.MouseHit();
    // The pointer counts as over the window only when it is in that window and in the requested
    // area. For example, a non-client request while the pointer is in the client area posts the
    // leave at once.
    const bool over = input.MouseWindow() == track->hwndTrack && (nonclient ? hit != HTCLIENT : hit == HTCLIENT);
    if (over) {
      input.SetTrackedWindow(nonclient, track->hwndTrack);
    } else {
      // The pointer is already elsewhere: the leave comes at once.
      sys.PostInternal(track->hwndTrack, nonclient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
    }
  }
  return TRUE;
}

}  // namespace plat
