/*
 * Keeps tray icons in step with whichever tray manager owns the selection. The constructor interns
 * the atoms, watches the root for MANAGER announcements and looks up the current owner. Add
 * creates a grey window per icon and sends the dock request to that owner. HandleEvent redraws
 * icons on Expose, records the size the manager gives them and forwards button presses.
 * FindManager and ManagerChanged share manager_: a new owner, or the owner's DestroyNotify,
 * destroys every icon window and reports availability through the handler, so callers add their
 * icons again.
 */
#include "platform/display/x11/system_tray.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/x11/error_trap.h"
#include "platform/display/x11/properties.h"

namespace plat::display::x11 {

namespace {

constexpr long kRequestDock = 0;   // SYSTEM_TRAY_REQUEST_DOCK
// The second _XEMBED_INFO item holds the flags; this bit asks the embedder to map the window. The
// first item, the version, is written as 0.
constexpr unsigned long kXEmbedMapped = 1;
constexpr int kDefaultSide = 24;   // until the manager gives the icon its size
constexpr long kIconEvents = ExposureMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask;

// Channel blend over the neutral grey the icon stands on.
std::uint32_t OverGrey(std::uint32_t argb) {
  const unsigned alpha = argb >> 24;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const unsigned c = (argb >> shift) & 0xFF;
    // Blends onto 0xC0 in every channel, the same grey as the window background set in Add. With
    // alpha 0 a channel gives (0 + 192*255 + 127)/255 = 192. With alpha 128 and channel 255 it
    // gives (32640 + 24384 + 127)/255 = 224. The result's alpha byte stays 0.
    out |= ((c * alpha + 0xC0 * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

SystemTray::SystemTray(const Connection& connection) : connection_(connection) {
  Display* display = connection_.display();
  const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(connection_.screen());
  selection_ = XInternAtom(display, name.c_str(), False);
  opcode_ = XInternAtom(display, "_NET_SYSTEM_TRAY_OPCODE", False);
  xembed_info_ = XInternAtom(display, "_XEMBED_INFO", False);
  manager_atom_ = XInternAtom(display, "MANAGER", False);
  // A new manager announces itself to the root window's structure listeners.
  XWindowAttributes root{};
  XGetWindowAttributes(display, connection_.root(), &root);
  // XSelectInput replaces this client's mask on the root, so the mask already selected is kept and
  // StructureNotifyMask is added to it.
  XSelectInput(display, connection_.root(), root.your_event_mask | StructureNotifyMask);
  FindManager();
}

SystemTray::~SystemTray() {
  for (const auto& entry : icons_) XDestroyWindow(connection_.display(), entry.first);
}

void SystemTray::SetHandlers(ButtonHandler on_button, AvailabilityHandler on_availability) {
  on_button_ = std::move(on_button);
  on_availability_ = std::move(on_availability);
}

Window SystemTray::FindManager() {
  Display* display = connection_.display();
  XGrabServer(display);  // the owner must not vanish between asking and watching it
  Window owner = XGetSelectionOwner(display, selection_);
  // Selecting structure events on the owner is what lets HandleEvent see its DestroyNotify.
  if (owner != None) XSelectInput(display, owner, StructureNotifyMask);
  XUngrabServer(display);
  XFlush(display);
  // Only a different owner counts as a change; repeated calls that find the same owner report
  // nothing.
  if (owner != manager_) ManagerChanged(owner);
  return owner;
}

void SystemTray::ManagerChanged(Window owner) {
  // Whichever way we learn of it first (its end, a new owner, an announcement), a manager that
  // went took our icons with it.
  const bool lost = manager_ != 0;
  manager_ = owner;
  if (lost) {
    DropAllIcons();
    if (on_availability_) on_availability_(false);
  }
  // When one manager replaces another, the handler sees false and then true. Going from none to a
  // manager gives only true.
  if (owner != 0 && on_availability_) on_availability_(true);
}

// Asks the server on each call, so it can also notice a change before any event for it has been
// handled.
bool SystemTray::Available() { return FindManager() != None; }

TrayIcon SystemTray::Add(const IconImage& image, const std::string& tip) {
  Window manager = FindManager();
  if (manager == None) return 0;
  Display* display = connection_.display();
  XSetWindowAttributes attributes{};
  // This matches the grey that OverGrey blends onto, so areas not yet drawn look like the
  // transparent parts of the picture.
  attributes.background_pixel = 0xC0C0C0;
  attributes.event_mask = kIconEvents;
  Window window = XCreateWindow(display, connection_.root(), 0, 0, kDefaultSide, kDefaultSide, 0, CopyFromParent,
                                InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
  if (window == 0) return 0;
  // Both properties are on the window before the dock request, so the manager finds them when it
  // embeds it.
  WriteLongProperty(display, window, xembed_info_, xembed_info_, {0, kXEmbedMapped});
  WriteByteProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), tip);
  // The entry exists before the request is sent, so events the manager causes for the window
  // already find it in icons_.
  Icon& icon = icons_[window];
  icon.image = image;
  icon.width = kDefaultSide;
  icon.height = kDefaultSide;

  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = manager;
  request.xclient.message_type = opcode_;
  request.xclient.format = 32;
  // Dock request layout: data.l[0] is the timestamp, data.l[1] the opcode and data.l[2] the window
  // to embed.
  request.xclient.data.l[0] = CurrentTime;
  request.xclient.data.l[1] = kRequestDock;
  request.xclient.data.l[2] = static_cast<long>(window);
  // The trap absorbs the error when the manager window disappears between FindManager and the
  // send.
  ErrorTrap trap(display);
  XSendEvent(display, manager, False, NoEventMask, &request);
  if (trap.Check() != 0) {
    // The manager went away just now.
    icons_.erase(window);
    XDestroyWindow(display, window);
    XFlush(display);
    return 0;
  }
  return static_cast<TrayIcon>(window);
}

bool SystemTray::Update(TrayIcon id, const IconImage& image, const std::string& tip) {
  auto it = icons_.find(static_cast<Window>(id));
  if (it == icons_.end()) return false;
  Display* display = connection_.display();
  it->second.image = image;
  WriteByteProperty(display, it->first, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), tip);
  // Redraws at once at the size last reported by ConfigureNotify, or at kDefaultSide before any.
  Draw(it->first, it->second);
  return true;
}

void SystemTray::Remove(TrayIcon id) {
  auto it = icons_.find(static_cast<Window>(id));
  // An unknown id is ignored.
  if (it == icons_.end()) return;
  XDestroyWindow(connection_.display(), it->first);
  XFlush(connection_.display());
  icons_.erase(it);
}

void SystemTray::Draw(Window window, const Icon& icon) {
  Display* display = connection_.display();
  const int width = icon.width;
  const int height = icon.height;
  // The size is whatever the last ConfigureNotify reported, and a zero size draws nothing.
  if (width <= 0 || height <= 0) return;
  XWindowAttributes attributes{};
  // Windows shallower than 24 bits keep their plain background.
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.depth < 24) return;
  XImage* image = XCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, 0,
                               nullptr, static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
  if (image == nullptr) return;
  // XCreateImage with no data only computes the layout; the pixels live in this vector, sized from
  // bytes_per_line.
  std::vector<char> data(static_cast<std::size_t>(image->bytes_per_line) * height);
  image->data = data.data();
  const IconImage& picture = icon.image;
  const bool has_picture = picture.width > 0 && picture.height > 0 &&
                           picture.pixels.size() >= static_cast<std::size_t>(picture.width) * picture.height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // With no usable picture the pixel stays 0, and OverGrey turns it into the background grey.
      std::uint32_t argb = 0;
      if (has_picture) {
        // Nearest pixel: the manager decides the icon's size, the picture keeps its own.
        const int sx = x * picture.width / width;
        const int sy = y * picture.height / height;
        argb = picture.pixels[static_cast<std::size_t>(sy) * picture.width + sx];
      }
      XPutPixel(image, x, y, OverGrey(argb));
    }
  }
  GC gc = XCreateGC(display, window, 0, nullptr);
  XPutImage(display, window, gc, image, 0, 0, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XFreeGC(display, gc);
  // XDestroyImage frees the data pointer it holds, so it is cleared first; the vector still owns
  // that memory.
  image->data = nullptr;  // ours, in `data`
  XDestroyImage(image);
  XFlush(display);
}

void SystemTray::DropAllIcons() {
  Display* display = connection_.display();
  // The manager may already have destroyed these windows, and the trap absorbs the resulting
  // errors.
  ErrorTrap trap(display);
  for (const auto& entry : icons_) XDestroyWindow(display, entry.first);
  trap.Check();
  icons_.clear();
}

bool SystemTray::HandleEvent(const XEvent& event) {
  const Window window = event.xany.window;
  // This DestroyNotify arrives because FindManager selected structure events on the manager.
  if (manager_ != 0 && event.type == DestroyNotify && event.xdestroywindow.window == manager_) {
    ManagerChanged(0);
    return true;
  }
  if (event.type == ClientMessage && window == connection_.root() && event.xclient.message_type == manager_atom_ &&
      static_cast<Atom>(event.xclient.data.l[1]) == selection_) {
    FindManager();
    return true;
  }
  auto it = icons_.find(window);
  if (it == icons_.end()) return false;
  switch (event.type) {
    case Expose:
      // A count of 0 marks the last Expose of a series, so one redraw covers them all.
      if (event.xexpose.count == 0) Draw(window, it->second);
      break;
    case ConfigureNotify:
      // The manager chooses the size, and the next Draw scales the picture to it.
      it->second.width = event.xconfigure.width;
      it->second.height = event.xconfigure.height;
      break;
    case ButtonPress:
    case ButtonRelease: {
      const bool down = event.type == ButtonPress;
      const POINT screen{event.xbutton.x_root, event.xbutton.y_root};
      MouseButton button = MouseButton::kLeft;
      if (event.xbutton.button == Button2) button = MouseButton::kMiddle;
      else if (event.xbutton.button == Button3) button = MouseButton::kRight;
      else if (event.xbutton.button != Button1) break;
      if (on_button_) on_button_(static_cast<TrayIcon>(window), button, down, screen);
      break;
    }
    default:
      break;
  }
  // Any event on one of our icon windows is consumed, even one that needs no action.
  return true;
}

}  // namespace plat::display::x11
