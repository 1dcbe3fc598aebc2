// Keyboard mapping: X key symbols to the window system's virtual-key codes (VK_ values).
//
// The virtual key of a physical key does not depend on Shift or the layout's second level: the
// key labelled "2 @" is VK '2' whether or not Shift is held, so the translation starts from the
// key's first-level symbol. Keypad keys are the exception: with Num Lock on they are the
// VK_NUMPADn digits, with it off the navigation keys printed beside the digits.
#pragma once

#include "platform/display/x11/xlib.h"

#include "platform/core/types.h"

namespace plat::display::x11 {

// The VK_ code of a key symbol; 0 when the symbol has none.
UINT VirtualKeyFromKeysym(KeySym symbol);

// The symbol the virtual key is derived from for a key event (first level, or the keypad's digit
// level while Num Lock is on).
KeySym KeysymForVirtualKey(Display* display, const XKeyEvent& event, unsigned num_lock_mask);

}  // namespace plat::display::x11
