// Window classes.
#include <algorithm>
#include <cstring>

#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace plat {

using win::Sys;
using win::WindowClass;

// Classes are held through shared pointers; CreateWindowEx stores this same pointer in each new
// window's cls field, so a window and its class share one record.
ATOM RegisterClassEx(const WNDCLASSEX* wc) {
  // A name pointer at or below 0xFFFF is an integer in the atom range, not a string, so it is
  // refused together with a null record, an empty name and negative extra sizes.
  if (!wc || !wc->lpszClassName || reinterpret_cast<ULONG_PTR>(wc->lpszClassName) <= 0xFFFF || !*wc->lpszClassName ||
      wc->cbWndExtra < 0 || wc->cbClsExtra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  win::WindowTree& tree = Sys().Tree();
  // Names are unique: a second registration under the same name fails and leaves the first class
  // untouched.
  if (tree.FindClass(wc->lpszClassName)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  auto c = std::make_shared<WindowClass>();
  c->name = wc->lpszClassName;
  c->style = wc->style;
  c->proc = wc->lpfnWndProc;
  c->wnd_extra = wc->cbWndExtra;
  c->instance = wc->hInstance;
  c->icon = wc->hIcon;
  c->icon_small = wc->hIconSm;
  c->cursor = wc->hCursor;
  c->background = wc->hbrBackground;
  // Class extra bytes are rounded up to whole LONG_PTR slots; with an 8-byte LONG_PTR, a
  // cbClsExtra of 12 gives (12 + 7) / 8 = 2 slots, 16 bytes, all zero.
  c->class_extra.assign((wc->cbClsExtra + sizeof(LONG_PTR) - 1) / sizeof(LONG_PTR), 0);
  return tree.AddClass(std::move(c));
}

BOOL UnregisterClass(LPCSTR class_name, HINSTANCE) {
  // The instance argument is ignored, so the class is found by name alone.
  auto c = Sys().Tree().FindClass(class_name);
  if (!c) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return FALSE;
  }
  // window_count is raised by CreateWindowEx; while it is above zero the class stays registered.
  if (c->window_count > 0) {
    SetLastError(ERROR_ACCESS_DENIED);  // Win32 answers ERROR_CLASS_HAS_WINDOWS; callers only test FALSE
    return FALSE;
  }
  Sys().Tree().RemoveClass(c);
  return TRUE;
}

BOOL GetClassInfoEx(HINSTANCE, LPCSTR class_name, WNDCLASSEX* out) {
  auto c = Sys().Tree().FindClass(class_name);
  if (!c || !out) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return FALSE;
  }
  out->style = c->style;
  out->lpfnWndProc = c->proc;
  // The rounded size is reported, so a class registered with 12 extra bytes reads back 16 with
  // 8-byte slots.
  out->cbClsExtra = static_cast<int>(c->class_extra.size() * sizeof(LONG_PTR));
  out->cbWndExtra = c->wnd_extra;
  out->hInstance = c->instance;
  out->hIcon = c->icon;
  out->hCursor = c->cursor;
  out->hbrBackground = c->background;
  out->lpszMenuName = nullptr;
  // Points into the stored class record rather than into a copy.
  out->lpszClassName = c->name.c_str();
  out->hIconSm = c->icon_small;
  return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int max_count) {
  win::Window* w = Sys().Lookup(hwnd);
  if (!w || !buffer || max_count <= 0) return 0;
  // Copies at most max_count - 1 bytes so the terminator fits; name "Edit" with max_count 3 copies
  // "Ed" and returns 2.
  int n = std::min<int>(static_cast<int>(w->cls->name.size()), max_count - 1);
  std::memcpy(buffer, w->cls->name.data(), n);
  buffer[n] = 0;
  return n;
}

ULONG_PTR GetClassLongPtr(HWND hwnd, int index) {
  win::Window* w = Sys().Lookup(hwnd);
  if (!w) return 0;
  WindowClass& c = *w->cls;
  switch (index) {
    case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(c.background);
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCLP_WNDPROC: return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCL_STYLE: return c.style;
    case GCL_CBWNDEXTRA: return static_cast<ULONG_PTR>(c.wnd_extra);
    default: break;
  }
  // Any other index is a byte offset into the class extra slots and must be slot-aligned; with
  // 8-byte slots, offset 8 reads slot 1 and offset 4 fails.
  if (index >= 0 && static_cast<std::size_t>(index) / sizeof(LONG_PTR) < c.class_extra.size() &&
      index % sizeof(LONG_PTR) == 0) {
    return static_cast<ULONG_PTR>(c.class_extra[index / sizeof(LONG_PTR)]);
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

ULONG_PTR SetClassLongPtr(HWND hwnd, int index, LONG_PTR value) {
  win::Window* w = Sys().Lookup(hwnd);
  if (!w) return 0;
  WindowClass& c = *w->cls;
  // The old value is read first, so an unknown index has already set ERROR_INVALID_PARAMETER here.
  // GCL_CBWNDEXTRA is readable but has no case below, so setting it is checked as an extra-slot
  // offset.
  ULONG_PTR old = GetClassLongPtr(hwnd, index);
  switch (index) {
    case GCLP_HBRBACKGROUND: c.background = reinterpret_cast<HBRUSH>(value); return old;
    case GCLP_HCURSOR: c.cursor = reinterpret_cast<HCURSOR>(value); return old;
    case GCLP_HICON: c.icon = reinterpret_cast<HICON>(value); return old;
    case GCLP_WNDPROC: c.proc = reinterpret_cast<WNDPROC>(value); return old;
    case GCL_STYLE: c.style = static_cast<UINT>(value); return old;
    default: break;
  }
  if (index >= 0 && static_cast<std::size_t>(index) / sizeof(LONG_PTR) < c.class_extra.size() &&
      index % sizeof(LONG_PTR) == 0) {
    // Class slots are shared by every window of the class, so the change is seen through all of
    // them.
    c.class_extra[index / sizeof(LONG_PTR)] = value;
    return old;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

}  // namespace plat
