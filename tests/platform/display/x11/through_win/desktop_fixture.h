// The window system on the X11 back end of a private Xvfb, with a window manager, a tray manager
// or a compositing manager added where a test needs one.
#pragma once

#include "x11_fixture.h"

#include <X11/Xatom.h>

#include <functional>
#include <string>
#include <vector>

#include "desktop_program.h"
#include "platform/display/backend.h"
#include "platform/win/win.h"

// Ends the test when a desktop program cannot run: a skip, or a failure under Q88_REQUIRE_X11=1.
#define Q88_REQUIRE_DESKTOP(start)                            \
  do {                                                        \
    if (!(start)) {                                           \
      if (!skip_reason_.empty()) GTEST_SKIP() << skip_reason_; \
      return;                                                 \
    }                                                         \
  } while (0)

namespace q88::test {

// A message that reached a window of the fixture's class.
struct SeenMessage {
  plat::HWND hwnd;
  plat::UINT message;
  plat::WPARAM wparam;
  plat::LPARAM lparam;
};

class DesktopTest : public X11Test {
 public:
  // Every message that reached a window of the fixture's class, in order.
  static std::vector<SeenMessage>& Seen();

 protected:
  static constexpr const char* kClass = "Q88DesktopTest";

  void SetUp() override;
  void TearDown() override;

  // Runs the message loop until `done` holds or `seconds` pass.
  bool Loop(const std::function<bool()>& done, int seconds = 5);
  // A window of the fixture's class that paints itself in `rgb`, shown.
  plat::HWND MakeWindow(const char* title, plat::DWORD style, const plat::RECT& rect, plat::COLORREF rgb,
                        plat::DWORD ex_style = 0);
  // The X window of a top-level window, found by its title.
  Window XWindowOf(const std::string& title);
  Atom A(const char* name) { return XInternAtom(client_, name, False); }
  std::vector<unsigned long> Property(Window window, const char* name, Atom type);

  // Start a window manager or compositing manager and wait until it has taken the display. False
  // when it cannot run, with `skip_reason_` set when the test may be skipped for it (else a failure
  // is recorded): see Q88_REQUIRE_DESKTOP.
  bool StartOpenbox();
  bool StartCompositor();
  std::string skip_reason_;

  int CountSeen(plat::HWND hwnd, plat::UINT message, plat::WPARAM wparam) const;

  DesktopProgram window_manager_;
  DesktopProgram compositor_;
  std::string openbox_config_;

 private:
  std::unique_ptr<plat::display::DisplayBackend> previous_;
  bool installed_ = false;
};

}  // namespace q88::test
