// The X atoms this back end uses, interned together in one round trip when the connection opens.
#pragma once

#include "platform/display/x11/xlib.h"

namespace plat::display::x11 {

// field name, atom name
#define Q88_X11_ATOM_TABLE(X)                                         \
  X(wm_protocols, "WM_PROTOCOLS")                                     \
  X(wm_delete_window, "WM_DELETE_WINDOW")                             \
  X(wm_state, "WM_STATE")                                             \
  X(utf8_string, "UTF8_STRING")                                       \
  X(net_wm_name, "_NET_WM_NAME")                                      \
  X(net_wm_icon_name, "_NET_WM_ICON_NAME")                            \
  X(net_wm_icon, "_NET_WM_ICON")                                      \
  X(net_wm_pid, "_NET_WM_PID")                                        \
  X(motif_wm_hints, "_MOTIF_WM_HINTS")                                \
  X(net_wm_state, "_NET_WM_STATE")                                    \
  X(net_wm_state_above, "_NET_WM_STATE_ABOVE")                        \
  X(net_wm_state_skip_taskbar, "_NET_WM_STATE_SKIP_TASKBAR")          \
  X(net_wm_state_skip_pager, "_NET_WM_STATE_SKIP_PAGER")              \
  X(net_wm_window_type, "_NET_WM_WINDOW_TYPE")                        \
  X(net_wm_window_type_normal, "_NET_WM_WINDOW_TYPE_NORMAL")          \
  X(net_wm_window_type_dialog, "_NET_WM_WINDOW_TYPE_DIALOG")          \
  X(net_wm_window_type_utility, "_NET_WM_WINDOW_TYPE_UTILITY")        \
  X(net_wm_window_type_popup_menu, "_NET_WM_WINDOW_TYPE_POPUP_MENU")  \
  X(net_workarea, "_NET_WORKAREA")                                    \
  X(net_current_desktop, "_NET_CURRENT_DESKTOP")                      \
  X(net_active_window, "_NET_ACTIVE_WINDOW")                          \
  X(net_supporting_wm_check, "_NET_SUPPORTING_WM_CHECK")              \
  X(clipboard, "CLIPBOARD")                                           \
  X(targets, "TARGETS")                                               \
  X(timestamp, "TIMESTAMP")                                           \
  X(incr, "INCR")                                                     \
  X(text_plain_utf8, "text/plain;charset=utf-8")                      \
  X(selection_property, "Q88_SELECTION")

// Holds one Atom per row of Q88_X11_ATOM_TABLE, each starting at 0 until Intern succeeds. The
// table drives the fields here and also both arrays in Intern. A new atom therefore needs only a
// new table row; its field, its name and its interning all follow from that row. Code that reads a
// field before a successful Intern gets 0.
struct Atoms {
// Each row expands to a field declared as Atom field = 0, in table order.
#define Q88_X11_ATOM_FIELD(field, name) Atom field = 0;
  Q88_X11_ATOM_TABLE(Q88_X11_ATOM_FIELD)
#undef Q88_X11_ATOM_FIELD

  // Interns every atom of the table; false when the server refused.
  bool Intern(Display* display);
};

}  // namespace plat::display::x11
