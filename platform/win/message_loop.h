// Sending and posting messages, the message queue and timers.
//
// Messages come out of the queue in this order: posted messages, then input, then WM_QUIT once
// PostQuitMessage was called and nothing is left, then WM_PAINT for windows with an update region,
// then WM_TIMER for timers that are due. SendMessage calls the window procedure at once. The queue
// belongs to the user-interface thread; like the windows, it is not to be used from other threads.
#pragma once

#include "platform/core/types.h"
#include "platform/win/messages.h"
#include "platform/win/styles.h"
#include "platform/win/win_types.h"

namespace plat {

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
BOOL PostThreadMessage(DWORD thread_id, UINT msg, WPARAM wparam, LPARAM lparam);
void PostQuitMessage(int exit_code);

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max, UINT remove);
// Waits (sleeping until a timer is due or an event arrives); returns 0 for WM_QUIT, -1 on error.
BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
BOOL WaitMessage();

DWORD GetMessageTime();
DWORD GetMessagePos();
DWORD GetTickCount();
DWORD GetCurrentThreadId();

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse_ms, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

}  // namespace plat
