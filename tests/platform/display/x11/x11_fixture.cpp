/*
 * X11Test's set-up starts a private Xvfb, opens the test's own connection and then the back end,
 * and tear-down undoes this in reverse order, stopping the server last. The helpers let tests
 * drive the back end's event loop (PumpUntil, ShowWindow) and check the server's state from the
 * test connection (ScreenPixel, SyncClients) or inject input there (ClickAt).
 */
#include "x11_fixture.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <string_view>
#include <thread>

#include "platform/display/x11/connection.h"

namespace q88::test {

void X11Test::SetUp() {
  if (XvfbServer::FindBinary().empty()) {
    // The full test run installs Xvfb and sets Q88_REQUIRE_X11, so a missing server there is a
    // broken set-up, not a reason to pass without testing anything.
    const char* required = std::getenv("Q88_REQUIRE_X11");
    if (required != nullptr && std::string_view(required) == "1") {
      FAIL() << "Xvfb is not installed (Debian package xvfb) but Q88_REQUIRE_X11=1 asks for the X11 tests";
    }
    GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb); X11 tests skipped";
  }
  std::string error;
  ASSERT_TRUE(server_.Start(error)) << error;
  client_ = XOpenDisplay(server_.display_name().c_str());
  ASSERT_NE(client_, nullptr);
  // Default options; tests needing others call OpenBackend again.
  OpenBackend({});
}

void X11Test::OpenBackend(const plat::display::x11::X11Options& options) {
  // The old back end is destroyed before the new connection opens.
  backend_.reset();
  auto connection = plat::display::x11::Connection::Open(server_.display_name().c_str());
  ASSERT_NE(connection, nullptr);
  // The raw Display is kept before the connection moves into the back end, so SyncClients still
  // reaches it after a test has handed backend_ away.
  backend_display_ = connection->display();
  backend_ = std::make_unique<plat::display::x11::X11Backend>(std::move(connection), options);
  backend_->SetInputSink(&sink_);
}

void X11Test::TearDown() {
  backend_.reset();
  if (client_ != nullptr) XCloseDisplay(client_);
  server_.Stop();
}

bool X11Test::PumpUntil(const std::function<bool()>& done) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    XSync(client_, False);
    // Each round waits at most 20 ms, so done is rechecked often until the two-second deadline.
    backend_->WaitForEvents(20);
  }
  return true;
}

NativeWindow X11Test::ShowWindow(const plat::RECT& rect, TestSurface& surface) {
  plat::display::NativeWindowParams params;
  params.rect = rect;
  params.title = "test";
  NativeWindow window = backend_->CreateNativeWindow(params);
  EXPECT_NE(window, 0u);
  backend_->ShowNativeWindow(window, true);
  bool viewable = PumpUntil([&] {
    XWindowAttributes attributes{};
    XGetWindowAttributes(client_, static_cast<Window>(window), &attributes);
    return attributes.map_state == IsViewable;
  });
  EXPECT_TRUE(viewable);
  // The window is returned even if it never became viewable; the EXPECT above only records the
  // failure.
  backend_->Present(window, surface.surface, {plat::RECT{0, 0, surface.surface.width, surface.surface.height}});
  backend_->DispatchPendingEvents();
  return window;
}

void X11Test::SyncClients() {
  XSync(backend_display_, False);
  XSync(client_, False);
}

std::uint32_t X11Test::ScreenPixel(int x, int y) {
  SyncClients();
  XImage* image = XGetImage(client_, DefaultRootWindow(client_), x, y, 1, 1, AllPlanes, ZPixmap);
  // 0xFFFFFFFF cannot match a real result, whose top byte the mask below clears.
  if (image == nullptr) return 0xFFFFFFFF;
  auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

void X11Test::ClickAt(int x, int y, unsigned button) {
  // The pointer moves first so press and release land at x,y on screen 0; XSync pushes all three
  // to the server.
  XTestFakeMotionEvent(client_, 0, x, y, CurrentTime);
  XTestFakeButtonEvent(client_, button, True, CurrentTime);
  XTestFakeButtonEvent(client_, button, False, CurrentTime);
  XSync(client_, False);
}

}  // namespace q88::test
