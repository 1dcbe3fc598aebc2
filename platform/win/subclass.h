// Window subclassing with reference data: several procedures stacked in front of a window's own
// procedure, each bound to its own data, without any of them knowing about the others.
//
// The first SetWindowSubclass puts a dispatcher in the GWLP_WNDPROC slot; the dispatcher calls the
// most recently added subclass, which passes a message on with DefSubclassProc to the one added
// before it, and the last one on to the procedure that was installed before the dispatcher. A
// procedure set later with SetWindowLongPtr(GWLP_WNDPROC) sits in front of the whole stack and
// reaches it through CallWindowProc as usual.
//
// The stack belongs to one window: WM_NCDESTROY still passes through every subclass, and after it
// the stack is gone. A window made again (with a new handle, as a framework does when it
// re-creates a control's window) starts without subclasses; its owner installs them again, which
// works from any message of the new window, its WM_NCCREATE included.
#pragma once

#include "platform/core/types.h"

namespace plat {

using SUBCLASSPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM, UINT_PTR id, DWORD_PTR ref_data);

// Adds the (proc, id) pair on top of the stack, or only replaces its data when it is there.
BOOL SetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR ref_data);
// TRUE when (proc, id) is installed; its data goes to `ref_data` when that is not null.
BOOL GetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR* ref_data);
// Takes (proc, id) out, also while it is running. When the stack is empty and the dispatcher is
// still the window's procedure, the procedure from before the first subclass is put back.
BOOL RemoveWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id);
// From inside a subclass procedure: passes the message to the next one down the stack.
LRESULT DefSubclassProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

}  // namespace plat
