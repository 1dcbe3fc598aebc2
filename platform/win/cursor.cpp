// Cursor handles. A cursor handle stands for one of the standard shapes: its value carries the
// IDC_ number under a tag of its own, so it never collides with other handles.
#include "platform/win/input.h"
#include "platform/win/window_system.h"

namespace plat {

namespace {

constexpr std::uint64_t kCursorTag = 5;

struct CursorEntry {
  WORD id;
  display::CursorShape shape;
};

constexpr CursorEntry kCursors[] = {
    {32512, display::CursorShape::kArrow},    {32513, display::CursorShape::kIBeam},
    {32514, display::CursorShape::kWait},     {32515, display::CursorShape::kCross},
    {32642, display::CursorShape::kSizeNWSE}, {32643, display::CursorShape::kSizeNESW},
    {32644, display::CursorShape::kSizeWE},   {32645, display::CursorShape::kSizeNS},
    {32646, display::CursorShape::kSizeAll},  {32648, display::CursorShape::kNo},
    {32649, display::CursorShape::kHand},
};

const CursorEntry* EntryFor(HCURSOR cursor) {
  auto value = reinterpret_cast<std::uintptr_t>(cursor);
  if ((value >> 56) != kCursorTag) return nullptr;
  for (const CursorEntry& e : kCursors) {
    if (e.id == (value & 0xFFFF)) return &e;
  }
  return nullptr;
}

}  // namespace

HCURSOR LoadCursor(HINSTANCE, LPCSTR name) {
  auto id = reinterpret_cast<std::uintptr_t>(name);
  for (const CursorEntry& e : kCursors) {
    if (e.id == id) return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>((kCursorTag << 56) | id));
  }
  SetLastError(ERROR_FILE_NOT_FOUND);
  return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  auto& sys = win::Sys();
  HCURSOR old = sys.Input().Cursor();
  sys.Input().SetCursor(cursor);
  if (old != cursor) {
    const CursorEntry* e = EntryFor(cursor);
    display::CursorShape shape = e ? e->shape : display::CursorShape::kHidden;
    // The shape belongs to the window under the pointer (or the one with the capture).
    HWND h = sys.CaptureWindow() ? sys.CaptureWindow() : sys.Input().MouseWindow();
    win::Window* root = h ? sys.Tree().Root(h) : nullptr;
    if (root && root->native) sys.Display().SetCursorShape(root->native, shape);
  }
  return old;
}

HCURSOR GetCursor() { return win::Sys().Input().Cursor(); }

}  // namespace plat
