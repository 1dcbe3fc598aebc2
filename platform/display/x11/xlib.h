// Xlib for this back end. Xlib defines a few bare macros that collide with names of the window
// system (CursorShape, a query class of XQueryBestSize that we never use); they are removed here,
// so every file of the back end includes Xlib through this header.
#pragma once

#include <X11/Xlib.h>

#undef CursorShape
