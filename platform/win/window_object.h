// The window system's record of one window and of one window class.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/types.h"
#include "platform/display/backend.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/region_value.h"
#include "platform/win/control_state.h"
#include "platform/win/win_types.h"

namespace plat::win {

struct SubclassStack;  // subclass.cpp

struct WindowClass {
  std::string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int wnd_extra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON icon_small = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::vector<LONG_PTR> class_extra;
  int window_count = 0;
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> cls;
  DWORD style = 0;
  DWORD ex_style = 0;
  HWND parent = nullptr;        // set for child windows only
  HWND owner = nullptr;         // top-level windows only
  std::vector<HWND> children;   // top of the z-order first
  RECT rect;                    // window rectangle, parent client coordinates (screen for top level)
  RECT client;                  // client rectangle, window coordinates
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  LONG_PTR id = 0;
  LONG_PTR user_data = 0;
  std::vector<std::uint8_t> extra;
  std::string text;             // UTF-8
  std::vector<std::pair<std::string, HANDLE>> props;
  HICON icon_big = nullptr;
  HICON icon_small = nullptr;

  // Painting
  Region update;                // window coordinates; parts outside `client` are the frame
  bool erase_pending = false;
  bool internal_paint = false;
  bool nc_active = false;       // the frame is drawn active (WM_NCACTIVATE)
  bool redraw_off = false;      // WM_SETREDRAW FALSE

  // Window region: owned handle plus its rectangles in window coordinates.
  HRGN window_rgn = nullptr;
  Region shape;

  // Life cycle
  bool destroying = false;
  std::unique_ptr<ControlState> control_state;  // what the class's procedure keeps for this window
  std::shared_ptr<SubclassStack> subclasses;    // SetWindowSubclass; kept until the record goes

  // Top-level windows only
  display::NativeWindow native = 0;
  std::shared_ptr<Surface> backing;
  RECT normal_rect;             // the restored rectangle while minimized or maximized
  bool restore_to_maximized = false;
  bool hidden_with_owner = false;  // hidden because its owner was minimized; shown again with it
  DWORD layered_flags = 0;      // SetLayeredWindowAttributes, in force on the native window
  BYTE layered_alpha = 255;

  bool IsChild() const { return parent != nullptr; }
  int Width() const { return rect.right - rect.left; }
  int Height() const { return rect.bottom - rect.top; }
};

}  // namespace plat::win
