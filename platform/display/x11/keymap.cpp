/*
 * Translates key symbols to VK codes: letters, digits, keypad digits and F1-F24 by arithmetic on
 * their runs of symbol values, all others by a linear search of a fixed table. KeysymForVirtualKey
 * picks which symbol to translate: the key's group-0, level-0 symbol, or its level-1 symbol when
 * the key is a keypad key, the Num Lock modifier is held in the event state and that level holds a
 * keypad digit, decimal or separator.
 */
#include "platform/display/x11/keymap.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>

namespace plat::display::x11 {

namespace {

// One symbol-to-VK pair; several symbols may share a VK, as both Shift keys give 0x10.
struct KeyEntry {
  KeySym symbol;
  UINT virtual_key;
};

// Symbols outside the contiguous ranges handled in VirtualKeyFromKeysym.
constexpr std::array kKeyTable = {
    KeyEntry{XK_BackSpace, 0x08},    KeyEntry{XK_Tab, 0x09},          KeyEntry{XK_ISO_Left_Tab, 0x09},
    KeyEntry{XK_Clear, 0x0C},        KeyEntry{XK_KP_Begin, 0x0C},     KeyEntry{XK_Return, 0x0D},
    KeyEntry{XK_KP_Enter, 0x0D},     KeyEntry{XK_Shift_L, 0x10},      KeyEntry{XK_Shift_R, 0x10},
    KeyEntry{XK_Control_L, 0x11},    KeyEntry{XK_Control_R, 0x11},    KeyEntry{XK_Alt_L, 0x12},
    KeyEntry{XK_Alt_R, 0x12},        KeyEntry{XK_ISO_Level3_Shift, 0x12},
    KeyEntry{XK_Meta_L, 0x12},       KeyEntry{XK_Meta_R, 0x12},       KeyEntry{XK_Pause, 0x13},
    KeyEntry{XK_Caps_Lock, 0x14},    KeyEntry{XK_Escape, 0x1B},       KeyEntry{XK_space, 0x20},
    KeyEntry{XK_KP_Space, 0x20},     KeyEntry{XK_Prior, 0x21},        KeyEntry{XK_KP_Prior, 0x21},
    KeyEntry{XK_Next, 0x22},         KeyEntry{XK_KP_Next, 0x22},      KeyEntry{XK_End, 0x23},
    KeyEntry{XK_KP_End, 0x23},       KeyEntry{XK_Home, 0x24},         KeyEntry{XK_KP_Home, 0x24},
    KeyEntry{XK_Left, 0x25},         KeyEntry{XK_KP_Left, 0x25},      KeyEntry{XK_Up, 0x26},
    KeyEntry{XK_KP_Up, 0x26},        KeyEntry{XK_Right, 0x27},        KeyEntry{XK_KP_Right, 0x27},
    KeyEntry{XK_Down, 0x28},         KeyEntry{XK_KP_Down, 0x28},      KeyEntry{XK_Select, 0x29},
    KeyEntry{XK_Print, 0x2C},        KeyEntry{XK_Execute, 0x2B},      KeyEntry{XK_Insert, 0x2D},
    KeyEntry{XK_KP_Insert, 0x2D},    KeyEntry{XK_Delete, 0x2E},       KeyEntry{XK_KP_Delete, 0x2E},
    KeyEntry{XK_Help, 0x2F},         KeyEntry{XK_Super_L, 0x5B},      KeyEntry{XK_Super_R, 0x5C},
    KeyEntry{XK_Menu, 0x5D},         KeyEntry{XK_KP_Multiply, 0x6A},  KeyEntry{XK_KP_Add, 0x6B},
    KeyEntry{XK_KP_Separator, 0x6C}, KeyEntry{XK_KP_Subtract, 0x6D},  KeyEntry{XK_KP_Decimal, 0x6E},
    KeyEntry{XK_KP_Divide, 0x6F},    KeyEntry{XK_Num_Lock, 0x90},     KeyEntry{XK_Scroll_Lock, 0x91},
    // Punctuation keys of a US layout (VK_OEM_*), by their unshifted symbol.
    KeyEntry{XK_semicolon, 0xBA},    KeyEntry{XK_equal, 0xBB},        KeyEntry{XK_comma, 0xBC},
    KeyEntry{XK_minus, 0xBD},        KeyEntry{XK_period, 0xBE},       KeyEntry{XK_slash, 0xBF},
    KeyEntry{XK_grave, 0xC0},        KeyEntry{XK_bracketleft, 0xDB},  KeyEntry{XK_backslash, 0xDC},
    KeyEntry{XK_bracketright, 0xDD}, KeyEntry{XK_apostrophe, 0xDE},   KeyEntry{XK_less, 0xE2},
};

}  // namespace

UINT VirtualKeyFromKeysym(KeySym symbol) {
  // Lower- and upper-case symbols give the same code: XK_q gives 'A' + 16 = 'Q'.
  if (symbol >= XK_a && symbol <= XK_z) return static_cast<UINT>('A' + (symbol - XK_a));
  if (symbol >= XK_A && symbol <= XK_Z) return static_cast<UINT>('A' + (symbol - XK_A));
  if (symbol >= XK_0 && symbol <= XK_9) return static_cast<UINT>('0' + (symbol - XK_0));
  // Keypad digits map onto 0x60-0x69: XK_KP_5 gives 0x65.
  if (symbol >= XK_KP_0 && symbol <= XK_KP_9) return static_cast<UINT>(0x60 + (symbol - XK_KP_0));
  // F1 gives 0x70 and F24 gives 0x87.
  if (symbol >= XK_F1 && symbol <= XK_F24) return static_cast<UINT>(0x70 + (symbol - XK_F1));
  auto it = std::find_if(kKeyTable.begin(), kKeyTable.end(), [symbol](const KeyEntry& e) { return e.symbol == symbol; });
  // The first table entry with the symbol wins; none gives 0.
  return it == kKeyTable.end() ? 0 : it->virtual_key;
}

KeySym KeysymForVirtualKey(Display* display, const XKeyEvent& event, unsigned num_lock_mask) {
  auto code = static_cast<KeyCode>(event.keycode);
  // Group 0, level 0: the symbol with no Shift, whatever modifiers the event carries.
  KeySym first = XkbKeycodeToKeysym(display, code, 0, 0);
  // A zero mask means Num Lock has no modifier bit, and the digit level is never chosen.
  if (IsKeypadKey(first) && num_lock_mask != 0 && (event.state & num_lock_mask) != 0) {
    KeySym second = XkbKeycodeToKeysym(display, code, 0, 1);
    // With Num Lock on, a key whose first level is KP_Home and second level KP_7 yields KP_7, so
    // VK 0x67; with it off, KP_Home gives 0x24.
    if (second >= XK_KP_0 && second <= XK_KP_9) return second;
    if (second == XK_KP_Decimal || second == XK_KP_Separator) return second;
  }
  // A second level holding anything else leaves the first-level symbol.
  return first;
}

}  // namespace plat::display::x11
