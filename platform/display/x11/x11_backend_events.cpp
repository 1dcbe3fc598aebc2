// Native events of the X11 back end, turned into the window system's raw input.
#include <X11/Xutil.h>

#include "platform/display/x11/keymap.h"
#include "platform/display/x11/properties.h"
#include "platform/display/x11/x11_backend.h"

namespace plat::display::x11 {

namespace {

constexpr int kWheelDelta = 120;

bool IsCrossingWorthReporting(const XCrossingEvent& event) {
  // A grab starting moves no pointer; crossings inside our own window tree are not crossings.
  return event.mode != NotifyGrab && event.detail != NotifyInferior;
}

bool IsRealFocusChange(const XFocusChangeEvent& event) {
  // Keyboard grabs (a manager's window switcher) and the pointer-root focus model send focus
  // events that do not move the keyboard focus away from or to the window itself.
  if (event.mode == NotifyGrab || event.mode == NotifyUngrab) return false;
  return event.detail != NotifyPointer && event.detail != NotifyPointerRoot && event.detail != NotifyDetailNone;
}

}  // namespace

void X11Backend::NoteTime(const XEvent& event) {
  switch (event.type) {
    case KeyPress: case KeyRelease: last_event_time_ = event.xkey.time; break;
    case ButtonPress: case ButtonRelease: last_event_time_ = event.xbutton.time; break;
    case MotionNotify: last_event_time_ = event.xmotion.time; break;
    case EnterNotify: case LeaveNotify: last_event_time_ = event.xcrossing.time; break;
    case PropertyNotify: last_event_time_ = event.xproperty.time; break;
    default: break;
  }
}

bool X11Backend::IsFollowedByMotion(Window window) {
  Display* display = connection_->display();
  if (XEventsQueued(display, QueuedAlready) == 0) return false;
  XEvent next{};
  XPeekEvent(display, &next);
  return next.type == MotionNotify && next.xmotion.window == window;
}

void X11Backend::HandleConfigure(Window window, NativeState& state, const XConfigureEvent& event) {
  // Events from before our latest move describe a place we already left.
  if (event.serial < state.move_serial) return;
  int x = event.x;
  int y = event.y;
  // Real events of a reparented window are relative to the manager's frame; synthetic ones,
  // which managers send after moving a frame, are already in root coordinates.
  if (!event.send_event && state.parent != 0) {
    Window child = 0;
    XTranslateCoordinates(connection_->display(), window, connection_->root(), 0, 0, &x, &y, &child);
  }
  RECT rect{x, y, x + event.width, y + event.height};
  if (rect == state.rect) return;
  state.rect = rect;
  if (sink_ != nullptr) sink_->OnConfigured(static_cast<NativeWindow>(window), rect);
}

void X11Backend::HandleWmState(Window window, NativeState& state, unsigned long serial) {
  // A change the manager made before it saw our last minimise or restore is history: reading the
  // property now could report a state that our request is about to replace.
  if (serial < state.iconic_serial) return;
  const Atom wm_state = connection_->atoms().wm_state;
  // WM_STATE: the state (withdrawn 0, normal 1, iconic 3) and the icon window.
  auto items = ReadWindowProperty(connection_->display(), window, wm_state, wm_state);
  if (items.empty()) return;  // withdrawn: our own hiding, not the manager's doing
  bool iconic = items[0] == IconicState;
  if (iconic == state.iconic) return;
  state.iconic = iconic;
  if (sink_ != nullptr) sink_->OnIconicChange(static_cast<NativeWindow>(window), iconic);
}

void X11Backend::HandleKey(Window window, XKeyEvent& event) {
  KeySym symbol = KeysymForVirtualKey(connection_->display(), event, connection_->num_lock_mask());
  UINT virtual_key = VirtualKeyFromKeysym(symbol);
  auto id = static_cast<NativeWindow>(window);
  if (event.type == KeyPress) {
    std::string text = text_input_.LookupText(event);
    // An input method delivers committed text as a press of key code 0.
    bool repeat = event.keycode != 0 && !keys_down_.insert(event.keycode).second;
    if (sink_ != nullptr && (virtual_key != 0 || !text.empty())) {
      sink_->OnKey(id, virtual_key, true, repeat, text, TickCount());
    }
  } else {
    keys_down_.erase(event.keycode);
    if (sink_ != nullptr && virtual_key != 0) sink_->OnKey(id, virtual_key, false, false, std::string(), TickCount());
  }
}

void X11Backend::HandleButton(Window window, const XButtonEvent& event) {
  if (sink_ == nullptr) return;
  auto id = static_cast<NativeWindow>(window);
  POINT screen{event.x_root, event.y_root};
  bool down = event.type == ButtonPress;
  switch (event.button) {
    case Button1: sink_->OnPointerButton(id, screen, MouseButton::kLeft, down, TickCount()); break;
    case Button2: sink_->OnPointerButton(id, screen, MouseButton::kMiddle, down, TickCount()); break;
    case Button3: sink_->OnPointerButton(id, screen, MouseButton::kRight, down, TickCount()); break;
    // Each wheel notch is a press and a release of button 4 (away from the user) or 5.
    case Button4: if (down) sink_->OnPointerWheel(id, screen, kWheelDelta, TickCount()); break;
    case Button5: if (down) sink_->OnPointerWheel(id, screen, -kWheelDelta, TickCount()); break;
    default: break;  // horizontal wheel and side buttons: nothing above uses them
  }
}

void X11Backend::HandleRootEvent(const XEvent& event) {
  const Atoms& atoms = connection_->atoms();
  const bool work_area = event.type == PropertyNotify &&
                         (event.xproperty.atom == atoms.net_workarea || event.xproperty.atom == atoms.net_current_desktop);
  if ((work_area || event.type == ConfigureNotify) && sink_ != nullptr) sink_->OnScreenChange();
}

void X11Backend::HandleEvent(XEvent& event) {
  if (text_input_.Filter(event)) return;
  if (clipboard_.HandleEvent(event)) return;
  NoteTime(event);
  if (event.type == MappingNotify) {
    connection_->RefreshKeyboardMapping(event.xmapping);
    return;
  }
  if (tray_.HandleEvent(event)) return;
  if (event.xany.window == connection_->root()) {
    HandleRootEvent(event);
    return;
  }
  auto it = windows_.find(event.xany.window);
  if (it == windows_.end()) return;
  Window window = it->first;
  NativeState& state = it->second;
  auto id = static_cast<NativeWindow>(window);

  switch (event.type) {
    case Expose: {
      const XExposeEvent& e = event.xexpose;
      state.presenter->Repaint(RECT{e.x, e.y, e.x + e.width, e.y + e.height});
      break;
    }
    case ConfigureNotify:
      HandleConfigure(window, state, event.xconfigure);
      break;
    case ReparentNotify:
      state.parent = event.xreparent.parent == connection_->root() ? 0 : event.xreparent.parent;
      break;
    case MapNotify:
      state.mapped = true;
      break;
    case PropertyNotify:
      if (event.xproperty.atom == connection_->atoms().wm_state) HandleWmState(window, state, event.xproperty.serial);
      break;
    case ClientMessage:
      if (event.xclient.message_type == connection_->atoms().wm_protocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == connection_->atoms().wm_delete_window && sink_ != nullptr) {
        sink_->OnCloseRequest(id);
      }
      break;
    case MotionNotify:
      // Only the latest of a run of queued motions matters.
      if (sink_ != nullptr && !IsFollowedByMotion(window)) {
        sink_->OnPointerMotion(id, POINT{event.xmotion.x_root, event.xmotion.y_root}, TickCount());
      }
      break;
    case ButtonPress:
    case ButtonRelease:
      HandleButton(window, event.xbutton);
      break;
    case KeyPress:
    case KeyRelease:
      HandleKey(window, event.xkey);
      break;
    case EnterNotify:
    case LeaveNotify:
      if (sink_ != nullptr && IsCrossingWorthReporting(event.xcrossing)) {
        sink_->OnPointerCrossing(id, event.type == EnterNotify, TickCount());
      }
      break;
    case FocusIn:
    case FocusOut:
      if (IsRealFocusChange(event.xfocus)) {
        bool focused = event.type == FocusIn;
        text_input_.SetFocus(window, focused);
        // Releases of keys held now go to whichever window gets the focus.
        if (!focused) keys_down_.clear();
        if (sink_ != nullptr) sink_->OnFocusChange(id, focused);
      }
      break;
    default:
      break;
  }
}

}  // namespace plat::display::x11
