/*
 * Writes the window-manager properties of top-level windows through standalone functions over a
 * Connection's display and atoms. SetInitialHints sets class, protocols, process id, decorations
 * and type once, before mapping. SetTitle, SetIcon, SetPositionHints and SetTransientFor each
 * rewrite single properties and can be called again later. SetNetWmState needs to know whether the
 * window is mapped, because a mapped window's state is changed through a client message to the
 * root rather than by editing the property. None of the functions flush; callers do.
 */
#include "platform/display/x11/window_hints.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>

#include "platform/display/x11/properties.h"

namespace plat::display::x11 {

namespace {

// The Motif hints record: flags, functions, decorations, input mode, status.
constexpr unsigned long kMotifHintsDecorations = 1ul << 1;

}  // namespace

void SetInitialHints(const Connection& connection, Window window, WindowRole role) {
  Display* display = connection.display();
  const Atoms& atoms = connection.atoms();

  XClassHint class_hint{const_cast<char*>("q88-updater"), const_cast<char*>("Q88")};
  XSetClassHint(display, window, &class_hint);

  Atom protocols[] = {atoms.wm_delete_window};
  // Listing only WM_DELETE_WINDOW means a close from the manager arrives as a client message
  // rather than by ending the connection.
  XSetWMProtocols(display, window, protocols, 1);

  XWMHints wm_hints{};
  wm_hints.flags = InputHint | StateHint;
  // The window takes keyboard focus from the manager.
  wm_hints.input = True;
  wm_hints.initial_state = NormalState;
  XSetWMHints(display, window, &wm_hints);

  WriteLongProperty(display, window, atoms.net_wm_pid, XA_CARDINAL, {static_cast<unsigned long>(getpid())});
  // Five items in record order: flags, functions, decorations 0, input mode, status.
  WriteLongProperty(display, window, atoms.motif_wm_hints, atoms.motif_wm_hints, {kMotifHintsDecorations, 0, 0, 0, 0});

  // The default keeps a valid type even for a role value the switch does not list.
  Atom type = atoms.net_wm_window_type_normal;
  switch (role) {
    case WindowRole::kNormal: type = atoms.net_wm_window_type_normal; break;
    case WindowRole::kDialog: type = atoms.net_wm_window_type_dialog; break;
    case WindowRole::kTool: type = atoms.net_wm_window_type_utility; break;
    case WindowRole::kPopup: type = atoms.net_wm_window_type_popup_menu; break;
  }
  WriteLongProperty(display, window, atoms.net_wm_window_type, XA_ATOM, {type});
}

void SetTitle(const Connection& connection, Window window, const std::string& utf8) {
  Display* display = connection.display();
  const Atoms& atoms = connection.atoms();
  WriteByteProperty(display, window, atoms.net_wm_name, atoms.utf8_string, utf8);
  WriteByteProperty(display, window, atoms.net_wm_icon_name, atoms.utf8_string, utf8);

  // STRING when the title is Latin-1, compound text otherwise.
  char* list[] = {const_cast<char*>(utf8.c_str())};
  XTextProperty text{};
  // A negative result means failure. Success or a count of characters that could not be converted
  // still yields a property, STRING when the title fits Latin-1 and compound text otherwise.
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &text) >= Success) {
    XSetWMName(display, window, &text);
    XSetWMIconName(display, window, &text);
    // Xlib allocated the converted value, so it is freed here after both properties are set.
    XFree(text.value);
  }
}

std::vector<unsigned long> IconPropertyItems(int width, int height, const std::vector<std::uint32_t>& pixels) {
  std::vector<unsigned long> items;
  if (width <= 0 || height <= 0) return items;
  // The multiplication is done in size_t so large sizes do not overflow int. For example, 48x48
  // gives 2304 pixels and 2306 items.
  auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Too few pixels gives an empty result, and SetIcon then deletes the property.
  if (pixels.size() < count) return items;
  items.reserve(count + 2);
  items.push_back(static_cast<unsigned long>(width));
  items.push_back(static_cast<unsigned long>(height));
  // Each 32-bit pixel widens into one unsigned long, the form Xlib takes for format-32 items.
  items.insert(items.end(), pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(count));
  return items;
}

void SetIcon(const Connection& connection, Window window, int width, int height,
             const std::vector<std::uint32_t>& pixels) {
  std::vector<unsigned long> items = IconPropertyItems(width, height, pixels);
  if (items.empty()) {
    XDeleteProperty(connection.display(), window, connection.atoms().net_wm_icon);
    return;
  }
  WriteLongProperty(connection.display(), window, connection.atoms().net_wm_icon, XA_CARDINAL, items);
}

void SetPositionHints(const Connection& connection, Window window, const RECT& screen_rect) {
  XSizeHints hints{};
  // The US flags mark position and size as chosen by the user, which managers follow instead of
  // their own placement.
  hints.flags = USPosition | PPosition | USSize | PSize | PWinGravity;
  hints.x = screen_rect.left;
  hints.y = screen_rect.top;
  // Sizes are at least 1, so an empty rect still gives valid hints.
  hints.width = std::max(1, screen_rect.right - screen_rect.left);
  hints.height = std::max(1, screen_rect.bottom - screen_rect.top);
  // The position is that of our own window, not of a frame the manager might add.
  hints.win_gravity = StaticGravity;
  XSetWMNormalHints(connection.display(), window, &hints);
}

void SetTransientFor(const Connection& connection, Window window, Window owner) {
  if (owner == 0) {
    XDeleteProperty(connection.display(), window, XA_WM_TRANSIENT_FOR);
  } else {
    XSetTransientForHint(connection.display(), window, owner);
  }
}

void SetNetWmState(const Connection& connection, Window window, bool mapped, Atom state, bool on) {
  Display* display = connection.display();
  const Atoms& atoms = connection.atoms();
  if (mapped) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atoms.net_wm_state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = on ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
    event.xclient.data.l[1] = static_cast<long>(state);
    // data.l[2], a second state, is left 0, so only one atom changes per call.
    event.xclient.data.l[3] = 1;  // source: an application
    // The message goes to the root with the substructure masks, which is where the manager
    // receives it.
    XSendEvent(display, connection.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    return;
  }
  // Before mapping, the manager reads the property when it takes the window on.
  std::vector<unsigned long> states = ReadWindowProperty(display, window, atoms.net_wm_state, XA_ATOM);
  // Adds the atom only when it is absent and removes only its first match. The property is written
  // back even when nothing changed.
  auto it = std::find(states.begin(), states.end(), state);
  if (on && it == states.end()) states.push_back(state);
  if (!on && it != states.end()) states.erase(it);
  WriteLongProperty(display, window, atoms.net_wm_state, XA_ATOM, states);
}

}  // namespace plat::display::x11
