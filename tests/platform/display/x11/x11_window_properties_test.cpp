// What other clients (the window manager) see of our windows: names, hints, states, placement,
// and the back end's view of the screen.
#include "x11_fixture.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "platform/display/x11/properties.h"

namespace q88::test {
namespace {

using plat::display::x11::ReadByteProperty;
using plat::display::x11::ReadWindowProperty;

// Passing False for only_if_exists makes the server create the atom if needed, so lookups here
// never return None.
Atom A(Display* d, const char* name) { return XInternAtom(d, name, False); }

TEST_F(X11Test, TraditionalChineseTitleIsUtf8NetWmNameWithLegacyName) {
  TestSurface surface(100, 80, 0xFF000000);
  NativeWindow window = ShowWindow({10, 10, 110, 90}, surface);
  const std::string title = "Q88 手機燒錄程式";
  backend_->SetNativeTitle(window, title);
  // The properties are read on the test's own connection, so the back end's requests must reach
  // the server first.
  SyncClients();

  std::string net_name;
  // The modern name must have type UTF8_STRING and hold the title bytes unchanged.
  ASSERT_TRUE(ReadByteProperty(client_, static_cast<Window>(window), A(client_, "_NET_WM_NAME"),
                               A(client_, "UTF8_STRING"), net_name));
  EXPECT_EQ(net_name, title);

  // WM_NAME in compound text decodes back to the same title.
  XTextProperty text{};
  ASSERT_TRUE(XGetWMName(client_, static_cast<Window>(window), &text));
  char** list = nullptr;
  int count = 0;
  // Xutf8TextPropertyToTextList returns Success (0) or a positive count of characters it could not
  // convert, and a negative value on failure, hence ASSERT_GE. The list is freed with
  // XFreeStringList and the property value with XFree.
  ASSERT_GE(Xutf8TextPropertyToTextList(client_, &text, &list, &count), Success);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(std::string(list[0]), title);
  XFreeStringList(list);
  XFree(text.value);
}

TEST_F(X11Test, CreationHintsTellTheManagerWhatTheWindowIs) {
  plat::display::NativeWindowParams owner_params;
  owner_params.rect = {50, 60, 250, 200};
  NativeWindow owner = backend_->CreateNativeWindow(owner_params);

  plat::display::NativeWindowParams params;
  params.rect = {300, 310, 420, 400};
  params.owner = owner;
  params.topmost = true;
  params.tool = true;
  // This is a topmost tool window owned by another window. Each flag is expected to surface as its
  // own property below.
  NativeWindow tool = backend_->CreateNativeWindow(params);
  backend_->SetNativeIcon(tool, 2, 1, {0xFF112233, 0x80FFFFFF});
  SyncClients();
  auto xtool = static_cast<Window>(tool);

  // No decorations: flags say "decorations", and the decorations field is 0.
  auto motif = ReadWindowProperty(client_, xtool, A(client_, "_MOTIF_WM_HINTS"), A(client_, "_MOTIF_WM_HINTS"));
  // Item 0 of _MOTIF_WM_HINTS is the flags word, where the value 2 marks the decorations field
  // (item 2) as valid.
  ASSERT_GE(motif.size(), 3u);
  EXPECT_EQ(motif[0] & 2u, 2u);
  EXPECT_EQ(motif[2], 0u);

  // Both atoms must appear in the state list, in any order.
  auto states = ReadWindowProperty(client_, xtool, A(client_, "_NET_WM_STATE"), XA_ATOM);
  EXPECT_NE(std::find(states.begin(), states.end(), A(client_, "_NET_WM_STATE_ABOVE")), states.end());
  EXPECT_NE(std::find(states.begin(), states.end(), A(client_, "_NET_WM_STATE_SKIP_TASKBAR")), states.end());

  Window transient_for = 0;
  ASSERT_TRUE(XGetTransientForHint(client_, xtool, &transient_for));
  EXPECT_EQ(transient_for, static_cast<Window>(owner));

  XSizeHints hints{};
  long supplied = 0;
  // Both the user- and program-specified position bits are expected, carrying the top-left (300,
  // 310) of the creation rectangle.
  ASSERT_TRUE(XGetWMNormalHints(client_, xtool, &hints, &supplied));
  EXPECT_TRUE(hints.flags & USPosition);
  EXPECT_TRUE(hints.flags & PPosition);
  EXPECT_EQ(hints.x, 300);
  EXPECT_EQ(hints.y, 310);

  // A 2 x 1 icon gives four items, and each pixel keeps its alpha byte unchanged.
  auto icon = ReadWindowProperty(client_, xtool, A(client_, "_NET_WM_ICON"), XA_CARDINAL);
  EXPECT_EQ(icon, (std::vector<unsigned long>{2, 1, 0xFF112233, 0x80FFFFFF}));

  Atom protocols_type = 0;
  Atom* protocols = nullptr;
  int protocol_count = 0;
  ASSERT_TRUE(XGetWMProtocols(client_, xtool, &protocols, &protocol_count));
  // Only the first protocol is compared, so WM_DELETE_WINDOW must be listed first. XGetWMProtocols
  // allocates the array, which XFree releases.
  protocols_type = protocol_count > 0 ? protocols[0] : 0;
  XFree(protocols);
  EXPECT_EQ(protocols_type, A(client_, "WM_DELETE_WINDOW"));

  // A 0 x 0 icon must leave no icon items behind.
  backend_->SetNativeIcon(tool, 0, 0, {});
  SyncClients();
  EXPECT_TRUE(ReadWindowProperty(client_, xtool, A(client_, "_NET_WM_ICON"), XA_CARDINAL).empty());
}

TEST_F(X11Test, PopupsAreOverrideRedirect) {
  plat::display::NativeWindowParams params;
  params.rect = {0, 0, 40, 40};
  params.popup = true;
  NativeWindow popup = backend_->CreateNativeWindow(params);
  SyncClients();
  XWindowAttributes attributes{};
  ASSERT_TRUE(XGetWindowAttributes(client_, static_cast<Window>(popup), &attributes));
  // With override_redirect set, the window manager neither frames nor repositions the window.
  EXPECT_TRUE(attributes.override_redirect);
}

TEST_F(X11Test, OwnMovesAreSilentButOutsideMovesAreReported) {
  TestSurface surface(100, 80, 0xFF000000);
  NativeWindow window = ShowWindow({10, 10, 110, 90}, surface);
  // The five moves are made by the back end itself. The last one leaves the window at x 20 + 4 *
  // 10 = 60, y 30.
  for (int i = 0; i < 5; ++i) backend_->MoveNativeWindow(window, {20 + i * 10, 30, 140 + i * 10, 130});
  SyncClients();
  // This lets the back end read whatever events the moves produced before the sink is checked for
  // kConfigured records.
  backend_->WaitForEvents(100);
  EXPECT_TRUE(sink_.OfKind(InputRecord::kConfigured).empty());
  Window child = 0;
  int x = 0;
  int y = 0;
  XTranslateCoordinates(client_, static_cast<Window>(window), DefaultRootWindow(client_), 0, 0, &x, &y, &child);
  EXPECT_EQ(x, 60);
  EXPECT_EQ(y, 30);

  // Another client (standing in for a window manager) moves and resizes it.
  XMoveResizeWindow(client_, static_cast<Window>(window), 400, 300, 90, 70);
  // XMoveResizeWindow takes a width and a height, so 400, 300, 90, 70 must come back as the
  // rectangle {400, 300, 490, 370}.
  XSync(client_, False);
  ASSERT_TRUE(PumpUntil([&] { return !sink_.OfKind(InputRecord::kConfigured).empty(); }));
  EXPECT_EQ(sink_.OfKind(InputRecord::kConfigured).back().rect, (plat::RECT{400, 300, 490, 370}));
}

TEST_F(X11Test, StateChangesOfAMappedWindowAreRequestsToTheWindowManager) {
  TestSurface surface(100, 80, 0xFF000000);
  NativeWindow window = ShowWindow({10, 10, 110, 90}, surface);
  auto xid = static_cast<Window>(window);

  // The test's connection plays the window manager: it announces itself and takes the requests
  // that clients send to the root.
  Window root = DefaultRootWindow(client_);
  // Naming a window in _NET_SUPPORTING_WM_CHECK on the root is how a manager announces itself.
  Window check = XCreateSimpleWindow(client_, root, 0, 0, 1, 1, 0, 0, 0);
  XChangeProperty(client_, root, A(client_, "_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&check), 1);
  // With SubstructureRedirectMask on the root, map requests for top-level windows arrive here as
  // MapRequest events instead of being carried out. Only one client at a time may select it.
  XSelectInput(client_, root, SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(client_, False);

  std::vector<std::string> seen;
  // collect drains the connection and turns each client message to our window, and each map
  // request for it, into a string. Unexpected arguments become " ?", so a wrong detail fails the
  // final comparison.
  auto collect = [&] {
    SyncClients();
    while (XPending(client_) > 0) {
      XEvent event{};
      XNextEvent(client_, &event);
      if (event.type == ClientMessage && event.xclient.window == xid) {
        char* name = XGetAtomName(client_, event.xclient.message_type);
        std::string entry = name;
        XFree(name);
        if (entry == "WM_CHANGE_STATE") {
          entry += event.xclient.data.l[0] == IconicState ? " iconic" : " ?";
          XUnmapWindow(client_, xid);  // what the manager does with it
        }
        if (entry == "_NET_WM_STATE") {
          bool above = static_cast<Atom>(event.xclient.data.l[1]) == A(client_, "_NET_WM_STATE_ABOVE");
          entry += event.xclient.data.l[0] == 1 && above ? " add above" : " ?";
        }
        seen.push_back(entry);
      } else if (event.type == MapRequest && event.xmaprequest.window == xid) {
        seen.push_back("map");
      }
    }
    XSync(client_, False);  // the unmap must be done before the back end's next requests
  };
  // The first collect unmaps the window, as a manager would. Clearing iconic therefore has to ask
  // for a map, in the order listed below.
  backend_->SetNativeIconic(window, true);
  collect();
  backend_->SetNativeIconic(window, false);
  backend_->SetNativeTopmost(window, true);
  backend_->FocusNativeWindow(window);
  collect();
  // Restoring must come out as a map request, topmost as a _NET_WM_STATE add (action 1) of ABOVE,
  // and focus as _NET_ACTIVE_WINDOW, in that order.
  EXPECT_EQ(seen, (std::vector<std::string>{"WM_CHANGE_STATE iconic", "map", "_NET_WM_STATE add above",
                                            "_NET_ACTIVE_WINDOW"}));
}

TEST_F(X11Test, ManagerMinimiseAndRestoreAreReported) {
  TestSurface surface(100, 80, 0xFF000000);
  NativeWindow window = ShowWindow({10, 10, 110, 90}, surface);
  // changes collects the down flag of every kIconic record and checks that each names this window:
  // true means minimised, false means restored.
  auto changes = [&] {
    std::vector<bool> out;
    for (const InputRecord& r : sink_.OfKind(InputRecord::kIconic)) {
      EXPECT_EQ(r.window, window);
      out.push_back(r.down);
    }
    return out;
  };
  // What a manager writes: the ICCCM state and an icon window.
  Atom wm_state = A(client_, "WM_STATE");
  // WM_STATE is two 32-bit items, the state and the icon window (0 here). It is written with the
  // atom itself as its type.
  auto set_state = [&](long value) {
    long items[2] = {value, 0};
    XChangeProperty(client_, static_cast<Window>(window), wm_state, wm_state, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(items), 2);
    XSync(client_, False);
  };
  set_state(NormalState);  // no change: not reported
  set_state(IconicState);
  ASSERT_TRUE(PumpUntil([&] { return changes().size() == 1; }));
  set_state(NormalState);
  ASSERT_TRUE(PumpUntil([&] { return changes().size() == 2; }));
  EXPECT_EQ(changes(), (std::vector<bool>{true, false}));
}

TEST_F(X11Test, ScreenAndWorkArea) {
  // The screen size matches the 1024x768x24 screen the test server is started with.
  EXPECT_EQ(backend_->ScreenSize(), (plat::SIZE{1024, 768}));
  EXPECT_EQ(backend_->WorkArea(), (plat::RECT{0, 0, 1024, 768}));  // no manager: the whole screen

  // A manager with a panel on the left, two desktops, the second current.
  Window root = DefaultRootWindow(client_);
  // There are two desktops as x, y, width, height. The second is 976 wide from x 48 and 740 tall.
  std::vector<long> workarea{0, 0, 1024, 768, 48, 0, 976, 740};
  XChangeProperty(client_, root, A(client_, "_NET_WORKAREA"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(workarea.data()), 8);
  long desktop = 1;
  XChangeProperty(client_, root, A(client_, "_NET_CURRENT_DESKTOP"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&desktop), 1);
  XSync(client_, False);
  // Desktop 1 picks the second group. Its right edge is 48 + 976 = 1024 and its bottom edge is 0 +
  // 740 = 740.
  EXPECT_EQ(backend_->WorkArea(), (plat::RECT{48, 0, 1024, 740}));
}

}  // namespace
}  // namespace q88::test
