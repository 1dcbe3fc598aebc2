/*
 * Implements the display backend over one owned X connection, with text input, clipboard, cursors,
 * tray and drag outline built on it. Native windows live in windows_, keyed by X window, each with
 * its rect, flags, request serials and an ImagePresenter. Each per-window call first looks the
 * handle up and ignores unknown ones. Calls that change server state end with XFlush, so requests
 * go out without waiting for the next event read. WaitForEvents and DispatchPendingEvents drain
 * the queue into HandleEvent, and last_event_time_ stamps focus and clipboard requests.
 */
#include "platform/display/x11/x11_backend.h"

#include <algorithm>
#include <chrono>

#include "platform/display/x11/compositor.h"
#include "platform/display/x11/screen.h"
#include "platform/display/x11/screen_copy.h"
#include "platform/display/x11/window_hints.h"
#include "platform/display/x11/window_shape.h"

namespace plat::display::x11 {

namespace {

constexpr long kWindowEventMask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                                  ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask |
                                  FocusChangeMask | StructureNotifyMask | PropertyChangeMask;

// A window cannot be zero-sized, so empty or inverted spans become 1. For example, left 100 and
// right 100 gives 1.
unsigned Extent(LONG from, LONG to) { return static_cast<unsigned>(std::max<LONG>(1, to - from)); }

}  // namespace

X11Backend::X11Backend(std::unique_ptr<Connection> connection, const X11Options& options)
    : connection_(std::move(connection)),
      options_(options),
      text_input_(connection_->display()),
      clipboard_(*connection_),
      cursors_(connection_->display()),
      tray_(*connection_),
      drag_outline_(*connection_) {
  // Both handlers check sink_ on every call, so tray events arriving with no sink set are dropped.
  tray_.SetHandlers(
      [this](TrayIcon icon, MouseButton button, bool down, POINT screen) {
        if (sink_ != nullptr) sink_->OnTrayIconButton(icon, button, down, screen, TickCount());
      },
      [this](bool available) {
        if (sink_ != nullptr) sink_->OnTrayAvailability(available);
      });
  // The work area follows the manager's root properties, the screen size the root's geometry.
  Display* display = connection_->display();
  XWindowAttributes root{};
  XGetWindowAttributes(display, connection_->root(), &root);
  // Keeps the mask this client already selected on the root, including the tray's
  // StructureNotifyMask, and adds property changes.
  XSelectInput(display, connection_->root(), root.your_event_mask | PropertyChangeMask | StructureNotifyMask);
}

X11Backend::~X11Backend() {
  Display* display = connection_->display();
  // Any pointer grab is released first. Then each window loses its input context and presenter
  // before the window itself is destroyed, the same order DestroyNativeWindow uses.
  if (grab_window_ != 0) XUngrabPointer(display, CurrentTime);
  for (auto& [window, state] : windows_) {
    text_input_.RemoveWindow(window);
    state.presenter.reset();
    XDestroyWindow(display, window);
  }
  windows_.clear();
  // XSync waits until the server has processed the destroy requests.
  XSync(display, False);
}

X11Backend::NativeState* X11Backend::Find(NativeWindow window) {
  auto it = windows_.find(static_cast<Window>(window));
  return it == windows_.end() ? nullptr : &it->second;
}

NativeWindow X11Backend::CreateNativeWindow(const NativeWindowParams& params) {
  Display* display = connection_->display();
  XSetWindowAttributes attributes{};
  // No background: the server leaves exposed areas alone until we put the backing store there,
  // so nothing flashes in a default colour.
  attributes.background_pixmap = None;
  attributes.border_pixel = 0;
  attributes.bit_gravity = NorthWestGravity;
  attributes.colormap = connection_->colormap();
  // Popups are override-redirect, so the manager neither frames nor places them.
  attributes.override_redirect = params.popup ? True : False;
  attributes.event_mask = kWindowEventMask;
  const RECT& r = params.rect;
  Window window = XCreateWindow(display, connection_->root(), r.left, r.top, Extent(r.left, r.right),
                                Extent(r.top, r.bottom), 0, connection_->depth(), InputOutput, connection_->visual(),
                                CWBackPixmap | CWBorderPixel | CWBitGravity | CWColormap | CWOverrideRedirect | CWEventMask,
                                &attributes);
  if (window == 0) return 0;

  // The first match wins. A popup with an owner is still kPopup, and a tool window with an owner
  // is kTool.
  WindowRole role = params.popup ? WindowRole::kPopup
                    : params.tool ? WindowRole::kTool
                    : params.owner != 0 ? WindowRole::kDialog
                                        : WindowRole::kNormal;
  SetInitialHints(*connection_, window, role);
  SetTitle(*connection_, window, params.title);
  SetPositionHints(*connection_, window, r);
  if (params.owner != 0) SetTransientFor(*connection_, window, static_cast<Window>(params.owner));
  const Atoms& atoms = connection_->atoms();
  // The window is not mapped yet, so these states go into the property itself.
  if (params.topmost) SetNetWmState(*connection_, window, false, atoms.net_wm_state_above, true);
  if (params.tool) {
    SetNetWmState(*connection_, window, false, atoms.net_wm_state_skip_taskbar, true);
    SetNetWmState(*connection_, window, false, atoms.net_wm_state_skip_pager, true);
  }

  text_input_.AddWindow(window);
  // XSelectInput replaces the mask from XCreateWindow, so kWindowEventMask is passed again
  // together with what the input method needs.
  if (long extra = text_input_.EventMask(window); extra != 0) XSelectInput(display, window, kWindowEventMask | extra);

  NativeState& state = windows_[window];
  state.rect = r;
  state.popup = params.popup;
  state.topmost = params.topmost;
  // One presenter per window; the allow_shm option decides whether it may use shared memory.
  state.presenter = std::make_unique<ImagePresenter>(*connection_, window, options_.allow_shm);
  XDefineCursor(display, window, cursors_.Get(CursorShape::kArrow));
  XFlush(display);
  return static_cast<NativeWindow>(window);
}

void X11Backend::DestroyNativeWindow(NativeWindow window) {
  auto it = windows_.find(static_cast<Window>(window));
  if (it == windows_.end()) return;
  Display* display = connection_->display();
  // Destroying the grab window also drops the grab and clears grab_window_, so no later call
  // ungrabs for a window that no longer exists.
  if (grab_window_ == it->first) {
    XUngrabPointer(display, CurrentTime);
    grab_window_ = 0;
  }
  text_input_.RemoveWindow(it->first);
  it->second.presenter.reset();
  XDestroyWindow(display, it->first);
  windows_.erase(it);
  XFlush(display);
}

void X11Backend::ShowNativeWindow(NativeWindow window, bool show) {
  NativeState* state = Find(window);
  if (state == nullptr) return;
  Display* display = connection_->display();
  auto xid = static_cast<Window>(window);
  if (show) {
    // Managers read the placement hints when they take the window on.
    SetPositionHints(*connection_, xid, state->rect);
    XMapWindow(display, xid);
  } else {
    // Withdrawing (not just unmapping) tells the manager to forget the window until shown again.
    XWithdrawWindow(display, xid, connection_->screen());
  }
  // Hiding withdraws the window, so mapped becomes false and later state changes go through the
  // property.
  state->mapped = show;
  XFlush(display);
}

void X11Backend::MoveNativeWindow(NativeWindow window, const RECT& screen_rect) {
  NativeState* state = Find(window);
  if (state == nullptr) return;
  Display* display = connection_->display();
  auto xid = static_cast<Window>(window);
  state->rect = screen_rect;
  SetPositionHints(*connection_, xid, screen_rect);
  // NextRequest is the serial the XMoveResizeWindow below will carry, kept in the window's state.
  state->move_serial = NextRequest(display);
  XMoveResizeWindow(display, xid, screen_rect.left, screen_rect.top, Extent(screen_rect.left, screen_rect.right),
                    Extent(screen_rect.top, screen_rect.bottom));
  XFlush(display);
}

void X11Backend::SetNativeTitle(NativeWindow window, const std::string& utf8) {
  if (Find(window) == nullptr) return;
  SetTitle(*connection_, static_cast<Window>(window), utf8);
  XFlush(connection_->display());
}

void X11Backend::SetNativeIcon(NativeWindow window, int width, int height, const std::vector<std::uint32_t>& pixels) {
  if (Find(window) == nullptr) return;
  SetIcon(*connection_, static_cast<Window>(window), width, height, pixels);
  XFlush(connection_->display());
}

void X11Backend::SetNativeShape(NativeWindow window, const std::vector<RECT>& rects, bool whole) {
  if (Find(window) == nullptr) return;
  SetWindowShape(*connection_, static_cast<Window>(window), rects, whole);
  XFlush(connection_->display());
}

void X11Backend::SetNativeIconic(NativeWindow window, bool iconic) {
  NativeState* state = Find(window);
  if (state == nullptr) return;
  Display* display = connection_->display();
  auto xid = static_cast<Window>(window);
  state->iconic = iconic;
  // As with moves, this is the serial of the request that follows.
  state->iconic_serial = NextRequest(display);
  if (iconic) {
    XIconifyWindow(display, xid, connection_->screen());
  } else {
    XMapWindow(display, xid);
    // Restoring maps the window, so it counts as mapped. Iconifying leaves the flag as it was.
    state->mapped = true;
  }
  XFlush(display);
}

void X11Backend::SetNativeOwner(NativeWindow window, NativeWindow owner) {
  if (Find(window) == nullptr) return;
  // An owner that is not one of our windows clears WM_TRANSIENT_FOR.
  SetTransientFor(*connection_, static_cast<Window>(window), Find(owner) != nullptr ? static_cast<Window>(owner) : 0);
  XFlush(connection_->display());
}

void X11Backend::SetNativeTopmost(NativeWindow window, bool topmost) {
  NativeState* state = Find(window);
  // An unknown window or an unchanged value returns without sending anything.
  if (state == nullptr || state->topmost == topmost) return;
  state->topmost = topmost;
  auto xid = static_cast<Window>(window);
  if (state->popup) {
    if (topmost) XRaiseWindow(connection_->display(), xid);  // unmanaged: nobody else keeps it up
  } else {
    // Managed windows use _NET_WM_STATE_ABOVE, as the property or as a message depending on
    // whether they are mapped.
    SetNetWmState(*connection_, xid, state->mapped, connection_->atoms().net_wm_state_above, topmost);
  }
  XFlush(connection_->display());
}

void X11Backend::RestackNativeWindows(const std::vector<NativeWindow>& top_to_bottom) {
  Display* display = connection_->display();
  std::vector<Window> ours;
  for (NativeWindow w : top_to_bottom) {
    // Unknown handles are skipped and the rest keep their order.
    if (Find(w) != nullptr) ours.push_back(static_cast<Window>(w));
  }
  if (ours.empty()) return;
  // For [A, B, C]: A is raised, B goes below A, then C below B, so the final stack matches the
  // list.
  XRaiseWindow(display, ours.front());
  // Each window goes just below the one before it. Through the manager when it has reparented
  // the window (the request then fails and Xlib forwards it to the manager).
  for (std::size_t i = 1; i < ours.size(); ++i) {
    XWindowChanges changes{};
    changes.sibling = ours[i - 1];
    changes.stack_mode = Below;
    XReconfigureWMWindow(display, ours[i], connection_->screen(), CWSibling | CWStackMode, &changes);
  }
  XFlush(display);
}

void X11Backend::FocusNativeWindow(NativeWindow window) {
  NativeState* state = Find(window);
  if (state == nullptr) return;
  Display* display = connection_->display();
  auto xid = static_cast<Window>(window);
  // With a manager running, managed windows ask for focus through _NET_ACTIVE_WINDOW, carrying the
  // time of the last event. Popups, or any window when no manager runs, set focus directly.
  if (connection_->HasWindowManager() && !state->popup) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xid;
    event.xclient.message_type = connection_->atoms().net_active_window;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // source: an application
    event.xclient.data.l[1] = static_cast<long>(last_event_time_);
    XSendEvent(display, connection_->root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  } else {
    // Fails harmlessly (and is ignored) while the window is not yet viewable.
    XSetInputFocus(display, xid, RevertToParent, CurrentTime);
  }
  XFlush(display);
}

void X11Backend::Present(NativeWindow window, const Surface& backing, const std::vector<RECT>& rects) {
  NativeState* state = Find(window);
  if (state == nullptr) return;
  state->presenter->Present(backing, rects);
}

bool X11Backend::PresentsThroughShm(NativeWindow window) const {
  auto it = windows_.find(static_cast<Window>(window));
  // Unknown windows report false.
  return it != windows_.end() && it->second.presenter->using_shm();
}

void X11Backend::SetCursorShape(NativeWindow window, CursorShape shape) {
  if (Find(window) == nullptr) return;
  XDefineCursor(connection_->display(), static_cast<Window>(window), cursors_.Get(shape));
  XFlush(connection_->display());
}

POINT X11Backend::GetPointerPosition() {
  Window root = 0;
  Window child = 0;
  int root_x = 0;
  int root_y = 0;
  int x = 0;
  int y = 0;
  unsigned mask = 0;
  // Only the root coordinates are used; the other results are discarded.
  XQueryPointer(connection_->display(), connection_->root(), &root, &child, &root_x, &root_y, &x, &y, &mask);
  return POINT{root_x, root_y};
}

void X11Backend::WarpPointer(POINT screen) {
  // With no source window the warp is absolute, to the given root coordinates.
  XWarpPointer(connection_->display(), None, connection_->root(), 0, 0, 0, 0, screen.x, screen.y);
  XFlush(connection_->display());
}

void X11Backend::GrabPointer(NativeWindow window) {
  Display* display = connection_->display();
  auto xid = static_cast<Window>(window);
  // A 0 or unknown handle releases any grab we hold, so this call also ends a capture.
  if (window == 0 || Find(window) == nullptr) {
    if (grab_window_ != 0) XUngrabPointer(display, CurrentTime);
    grab_window_ = 0;
    XFlush(display);
    return;
  }
  // All pointer events go to the capturing window, wherever the pointer is (owner_events off);
  // their root coordinates still say where it is.
  constexpr unsigned kMask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask;
  // grab_window_ changes only when the grab succeeds; after a failed grab it keeps its earlier
  // value.
  if (XGrabPointer(display, xid, False, kMask, GrabModeAsync, GrabModeAsync, None, None, CurrentTime) == GrabSuccess) {
    grab_window_ = xid;
  }
  XFlush(display);
}

// The time of the last event serves as the timestamp for taking clipboard ownership.
bool X11Backend::SetClipboardText(const std::string& utf8) { return clipboard_.SetText(utf8, last_event_time_); }

bool X11Backend::GetClipboardText(std::string& utf8) { return clipboard_.GetText(utf8, options_.clipboard_timeout_ms); }

SIZE X11Backend::ScreenSize() { return x11::ScreenSize(*connection_); }

RECT X11Backend::WorkArea() { return x11::WorkArea(*connection_); }

bool X11Backend::CompositorRunning() { return x11::CompositorRunning(*connection_); }

bool X11Backend::SetNativeOpacity(NativeWindow window, BYTE alpha) {
  // Opaque needs no compositor: taking the property away is always right.
  if (Find(window) == nullptr || (alpha != 255 && !x11::CompositorRunning(*connection_))) return false;
  SetWindowOpacity(*connection_, static_cast<Window>(window), alpha);
  return true;
}

bool X11Backend::CopyScreen(const RECT& screen_rect, Surface& into) {
  return CopyScreenRect(*connection_, screen_rect, into);
}

DWORD X11Backend::TickCount() {
  using namespace std::chrono;
  // Milliseconds of the steady clock, truncated to 32 bits, so the count wraps after 2^32 ms,
  // about 49.7 days.
  return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void X11Backend::DispatchPendingEvents() {
  Display* display = connection_->display();
  // Loops until the queue is empty, including events queued while earlier ones were handled.
  while (XPending(display) > 0) {
    XEvent event{};
    XNextEvent(display, &event);
    HandleEvent(event);
  }
}

bool X11Backend::WaitForEvents(int timeout_ms) {
  EventWait::Result result = wait_.Wait(connection_->display(), timeout_ms);
  // Events are dispatched even after a timeout, since some may already be queued. The result is
  // true for any outcome but kTimeout.
  DispatchPendingEvents();
  return result != EventWait::Result::kTimeout;
}

// Forwards to the same EventWait that WaitForEvents blocks in.
void X11Backend::Wake() { wait_.Wake(); }

}  // namespace plat::display::x11
