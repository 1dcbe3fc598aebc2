// What the window manager is told about our top-level windows: name, icon, the position we want,
// that it must not decorate them (the program draws its own frame), owners, and states.
#pragma once

#include "platform/display/x11/xlib.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/types.h"
#include "platform/display/x11/connection.h"

namespace plat::display::x11 {

enum class WindowRole { kNormal, kDialog, kTool, kPopup };

// Class, protocols (close requests arrive as WM_DELETE_WINDOW), process id, no decorations, the
// window type. Called once, before the window is first mapped.
void SetInitialHints(const Connection& connection, Window window, WindowRole role);

// _NET_WM_NAME and _NET_WM_ICON_NAME as UTF-8, WM_NAME and WM_ICON_NAME for older managers.
void SetTitle(const Connection& connection, Window window, const std::string& utf8);

// _NET_WM_ICON from 0xAARRGGBB pixels, row by row; an empty image removes the property.
void SetIcon(const Connection& connection, Window window, int width, int height,
             const std::vector<std::uint32_t>& pixels);

// WM_NORMAL_HINTS saying the position and size are the program's choice, so that managers place
// the window where it asked instead of where they would.
void SetPositionHints(const Connection& connection, Window window, const RECT& screen_rect);

// WM_TRANSIENT_FOR; 0 removes it.
void SetTransientFor(const Connection& connection, Window window, Window owner);

// Adds or removes one _NET_WM_STATE atom: on the property before the window is mapped, through
// the window manager (a client message to the root) once it is.
void SetNetWmState(const Connection& connection, Window window, bool mapped, Atom state, bool on);

// The items of the _NET_WM_ICON property for an image (width, height, then one pixel per item).
std::vector<unsigned long> IconPropertyItems(int width, int height, const std::vector<std::uint32_t>& pixels);

}  // namespace plat::display::x11
