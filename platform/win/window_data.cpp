// Window data: the long values, extra bytes, texts, properties, enabled state.
#include <algorithm>
#include <cstring>

#include "platform/win/input.h"
#include "platform/win/message_loop.h"
#include "platform/core/utf.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace plat {

using win::Send;
using win::Sys;
using win::Window;

namespace {

// True when `size` bytes from byte offset `index` fit inside the window's extra bytes; with 12
// extra bytes an 8-byte value fits at 0 to 4. Unaligned offsets are allowed because callers go
// through memcpy.
bool ExtraSlot(const Window& w, int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) + size <= w.extra.size();
}

}  // namespace

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  Window* w = Sys().Lookup(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    // A child reports its parent, any other window its owner.
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->parent ? w->parent : w->owner);
    // Passing through LONG sign-extends the style, so a style with the top bit set comes back
    // negative.
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->ex_style);
    case GWLP_USERDATA: return w->user_data;
    case GWLP_ID: return w->id;
    default: break;
  }
  if (ExtraSlot(*w, index, sizeof(LONG_PTR))) {
    LONG_PTR v;
    // memcpy rather than a pointer cast, since the offset may be unaligned.
    std::memcpy(&v, w->extra.data() + index, sizeof v);
    return v;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Sys().Lookup(hwnd);
  if (!w) return 0;
  LONG_PTR old = 0;
  switch (index) {
    case GWLP_WNDPROC:
      old = reinterpret_cast<LONG_PTR>(w->proc);
      w->proc = reinterpret_cast<WNDPROC>(value);
      return old;
    case GWLP_HINSTANCE:
      old = reinterpret_cast<LONG_PTR>(w->instance);
      w->instance = reinterpret_cast<HINSTANCE>(value);
      return old;
    case GWLP_HWNDPARENT:
      // A child's parent is not changed here; the call returns 0 and sets no error. Only a
      // top-level window's owner can be replaced.
      if (w->parent) return 0;
      old = reinterpret_cast<LONG_PTR>(w->owner);
      w->owner = reinterpret_cast<HWND>(value);
      return old;
    case GWL_STYLE: {
      old = static_cast<LONG>(w->style);
      // Visibility is changed by ShowWindow and SetWindowPos only; the bit itself is kept as is.
      DWORD keep = w->style & (WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
      // With a visible window, a new style lacking WS_VISIBLE still leaves the window visible; the
      // caller's bits for these three states are dropped.
      w->style = (static_cast<DWORD>(value) & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE)) | keep;
      return old;
    }
    case GWL_EXSTYLE:
      old = static_cast<LONG>(w->ex_style);
      w->ex_style = static_cast<DWORD>(value);
      // Only the clearing of WS_EX_LAYERED is handled here; setting it changes no opacity.
      if (!(w->ex_style & WS_EX_LAYERED) && w->layered_flags != 0) {
        // No longer layered: the window is opaque again, as it was before.
        w->layered_flags = 0;
        w->layered_alpha = 255;
        if (w->native) Sys().Display().SetNativeOpacity(w->native, 255);
      }
      return old;
    case GWLP_USERDATA:
      old = w->user_data;
      w->user_data = value;
      return old;
    case GWLP_ID:
      old = w->id;
      w->id = value;
      return old;
    default: break;
  }
  if (ExtraSlot(*w, index, sizeof(LONG_PTR))) {
    std::memcpy(&old, w->extra.data() + index, sizeof old);
    std::memcpy(w->extra.data() + index, &value, sizeof value);
    return old;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

LONG GetWindowLong(HWND hwnd, int index) {
  // A non-negative index is first tried as a 4-byte extra slot. With 12 extra bytes, index 8
  // succeeds here though an 8-byte read there would fail; negative GWL_ indexes go through the
  // pointer-sized path and are truncated.
  Window* w = Sys().Find(hwnd);
  if (w && index >= 0 && ExtraSlot(*w, index, sizeof(LONG))) {
    LONG v;
    std::memcpy(&v, w->extra.data() + index, sizeof v);
    return v;
  }
  return static_cast<LONG>(GetWindowLongPtr(hwnd, index));
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
  Window* w = Sys().Find(hwnd);
  if (w && index >= 0 && ExtraSlot(*w, index, sizeof(LONG))) {
    LONG old;
    std::memcpy(&old, w->extra.data() + index, sizeof old);
    std::memcpy(w->extra.data() + index, &value, sizeof value);
    return old;
  }
  // The LONG is sign-extended on the way in and the old value truncated on the way out.
  return static_cast<LONG>(SetWindowLongPtr(hwnd, index, value));
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  // A null procedure yields 0 without any call.
  if (!proc) return 0;
  return proc(hwnd, msg, wparam, lparam);
}

BOOL SetWindowText(HWND hwnd, LPCSTR text) {
  if (!Sys().Lookup(hwnd)) return FALSE;
  // The text passes through the window's own procedure as WM_SETTEXT, so a subclass sees it; a
  // null text is sent as an empty string.
  return Send(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int max_count) {
  if (!buffer || max_count <= 0) return 0;
  // Terminating first means the caller gets an empty string even when the handle is not a window.
  buffer[0] = 0;
  if (!Sys().Lookup(hwnd)) return 0;
  // The result is whatever the WM_GETTEXT handler returns; max_count counts the terminator.
  return static_cast<int>(Send(hwnd, WM_GETTEXT, static_cast<WPARAM>(max_count), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
  if (!Sys().Lookup(hwnd)) return 0;
  return static_cast<int>(Send(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

std::string GetWindowTextString(HWND hwnd) {
  int length = GetWindowTextLength(hwnd);
  // A zero or negative length returns at once, without sending WM_GETTEXT.
  if (length <= 0) return {};
  // One byte more than the length, for the terminator that WM_GETTEXT writes.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  int got = GetWindowText(hwnd, text.data(), length + 1);
  // Clamps the handler's answer: a reported 7 against a length of 5 keeps 5, a negative answer
  // keeps nothing.
  text.resize(static_cast<std::size_t>(std::clamp(got, 0, length)));
  return text;
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
  // The W form is converted to UTF-8 and reuses the byte path, so the window procedure only ever
  // sees UTF-8.
  std::string utf8 = text ? plat::Utf16ToUtf8(text) : std::string();
  return SetWindowText(hwnd, utf8.c_str());
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int max_count) {
  if (!buffer || max_count <= 0) return 0;
  // The whole text is fetched and then converted, because max_count counts UTF-16 units and
  // WM_GETTEXT counts bytes.
  std::u16string text = plat::Utf8ToUtf16(GetWindowTextString(hwnd));
  int n = std::min<int>(static_cast<int>(text.size()), max_count - 1);
  // Never end on the first half of a surrogate pair.
  if (n > 0 && n < static_cast<int>(text.size()) && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
  std::copy_n(text.data(), n, buffer);
  buffer[n] = 0;
  return n;
}

int GetWindowTextLengthW(HWND hwnd) {
  // Counts UTF-16 units, so a character of four UTF-8 bytes counts as 2.
  return static_cast<int>(plat::Utf8ToUtf16(GetWindowTextString(hwnd)).size());
}

BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data) {
  Window* w = Sys().Lookup(hwnd);
  if (!w || !name) return FALSE;
  // Linear search in insertion order; an entry with a matching name is overwritten, so a name is
  // stored once.
  for (auto& p : w->props) {
    if (p.first == name) {
      p.second = data;
      return TRUE;
    }
  }
  w->props.emplace_back(name, data);
  return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCSTR name) {
  Window* w = Sys().Find(hwnd);
  if (!w || !name) return nullptr;
  for (auto& p : w->props) {
    if (p.first == name) return p.second;
  }
  return nullptr;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR name) {
  Window* w = Sys().Find(hwnd);
  if (!w || !name) return nullptr;
  for (auto it = w->props.begin(); it != w->props.end(); ++it) {
    if (it->first == name) {
      HANDLE data = it->second;
      // The stored handle goes back to the caller; nothing is released here.
      w->props.erase(it);
      return data;
    }
  }
  return nullptr;
}

BOOL IsWindowVisible(HWND hwnd) {
  Window* w = Sys().Find(hwnd);
  return w && Sys().Tree().IsVisibleDeep(*w);
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = Sys().Find(hwnd);
  return w && !(w->style & WS_DISABLED);
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  auto& sys = Sys();
  Window* w = sys.Lookup(hwnd);
  if (!w) return FALSE;
  // Returns the previous state: nonzero when the window was disabled before the call.
  const BOOL was_disabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (enable && was_disabled) {
    w->style &= ~WS_DISABLED;
    // WM_ENABLE goes out only on a real change; enabling an enabled window sends nothing.
    Send(hwnd, WM_ENABLE, TRUE, 0);
  } else if (!enable && !was_disabled) {
    w->style |= WS_DISABLED;
    // A disabled window keeps neither the keyboard nor the mouse.
    const HWND focus = sys.Input().Focus();
    // Focus inside the window or any descendant is cleared, not moved to another window.
    if (focus == hwnd || sys.Tree().IsDescendant(hwnd, focus)) sys.Focus(nullptr);
    if (sys.Input().Capture() == hwnd) ReleaseCapture();
    Send(hwnd, WM_ENABLE, FALSE, 0);
  }
  return was_disabled;
}

BOOL IsIconic(HWND hwnd) {
  Window* w = Sys().Find(hwnd);
  // Both states come from style bits that SetWindowLong cannot alter, since it keeps them as they
  // were.
  return w && (w->style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND hwnd) {
  Window* w = Sys().Find(hwnd);
  return w && (w->style & WS_MAXIMIZE);
}

}  // namespace plat
