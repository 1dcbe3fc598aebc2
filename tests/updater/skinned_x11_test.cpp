// The skinned updater on a private Xvfb through the X11 back end: the window the server shows is
// 362 x 398 and shaped by the skin, the pointer over a push button changes its face, and a click
// on the drawn scroll bar's down arrow scrolls the memo. Input comes in through XTest, as a
// user's would.
#if defined(Q88_UPDATER_X11_TESTS)

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/display/display.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/win/controls/control_styles.h"
#include "platform/win/controls/scroll_bar.h"
#include "platform/win/paint.h"
#include "platform/win/win.h"
#include "tests/platform/display/x11/xvfb_server.h"
#include "tests/updater/updater_fixture.h"

// Xlib last: its bare macros (None, Bool, Status) would break the templates and names above.
#include "platform/display/x11/xlib.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>

namespace q88::testing {
namespace {

// Restores an environment variable when the test ends.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class SkinnedUpdaterOnX11 : public UpdaterTest {
 protected:
  void SetUp() override {
    UpdaterTest::SetUp();
    if (test::XvfbServer::FindBinary().empty()) {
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
    display_env_.emplace("DISPLAY", server_.display_name().c_str());
    backend_env_.emplace("Q88_DISPLAY", nullptr);
    plat::display::InstallBackend(plat::display::SelectDisplayBackend());
    ASSERT_STREQ(plat::display::Backend().Name(), "x11");
    WriteImage(PassingImage());
    app_ = std::make_unique<fw::TApplication>();
    app_->Initialize();
    form_ = app_->CreateForm<TForm1>();
    form_->Show();
    ASSERT_TRUE(PumpUntil([this] { return TopWindow() != 0; })) << "the window is mapped";
    // Shown once the caption has reached the server (the root window is black).
    plat::RECT rect{};
    plat::GetWindowRect(form_->WindowHandle(), &rect);
    ASSERT_TRUE(PumpUntil([&] { return ScreenPixel({rect.left + 181, rect.top + 2}) != 0; })) << "the window is drawn";
    Settle(100);
  }
  void TearDown() override {
    UpdaterTest::TearDown();
    // The X11 back end goes before its server does.
    plat::display::InstallBackend(std::make_unique<plat::display::HeadlessBackend>());
    if (client_ != nullptr) XCloseDisplay(client_);
    server_.Stop();
  }

  // Handles the window's messages for a while, so that what they set off has happened.
  void Settle(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    PumpUntil([until] { return std::chrono::steady_clock::now() > until; });
  }
  // Handles the window's messages, with what the server sends, until `done` holds (or 5 s pass).
  bool PumpUntil(const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      XSync(client_, False);
      app_->ProcessMessages();
      plat::FlushWindowDrawing();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  // The viewable top-level X window at the form's place, or 0.
  Window TopWindow() {
    plat::RECT rect{};
    plat::GetWindowRect(form_->WindowHandle(), &rect);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(client_, DefaultRootWindow(client_), &root, &parent, &children, &count) == 0) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
      XWindowAttributes a{};
      if (XGetWindowAttributes(client_, children[i], &a) && a.map_state == IsViewable && a.x == rect.left &&
          a.y == rect.top) {
        found = children[i];
      }
    }
    if (children != nullptr) XFree(children);
    return found;
  }

  // A screen pixel as the server shows it, 0xRRGGBB.
  std::uint32_t ScreenPixel(plat::POINT p) {
    XSync(client_, False);
    XImage* image = XGetImage(client_, DefaultRootWindow(client_), p.x, p.y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 0xFFFFFFFF;
    const auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
  }
  plat::POINT OnScreen(fw::TControl* control, int x, int y) {
    const fw::TPoint p = control->ClientToScreen(fw::Point(x, y));
    return {p.x, p.y};
  }
  void MoveTo(plat::POINT p) {
    XTestFakeMotionEvent(client_, -1, p.x, p.y, CurrentTime);
    XSync(client_, False);
  }
  void Press(bool down) {
    XTestFakeButtonEvent(client_, 1, down ? True : False, CurrentTime);
    XSync(client_, False);
  }

  test::XvfbServer server_;
  Display* client_ = nullptr;
  std::optional<ScopedEnv> display_env_;
  std::optional<ScopedEnv> backend_env_;
};

TEST_F(SkinnedUpdaterOnX11, WindowIs362By398AndShapedByTheSkin) {
  const Window window = TopWindow();
  ASSERT_NE(window, 0u);
  XWindowAttributes a{};
  ASSERT_TRUE(XGetWindowAttributes(client_, window, &a));
  EXPECT_EQ(a.width, 362);
  EXPECT_EQ(a.height, 398);
  EXPECT_EQ(form_->ClientWidth(), 354);
  EXPECT_EQ(form_->ClientHeight(), 370);

  // The bounding shape leaves out the caption's rounded corners and nothing of the middle.
  int count = 0;
  int ordering = 0;
  XRectangle* rects = XShapeGetRectangles(client_, window, ShapeBounding, &count, &ordering);
  ASSERT_NE(rects, nullptr);
  const auto shape_has = [&](int x, int y) {
    for (int i = 0; i < count; ++i) {
      if (x >= rects[i].x && x < rects[i].x + rects[i].width && y >= rects[i].y && y < rects[i].y + rects[i].height) {
        return true;
      }
    }
    return false;
  };
  EXPECT_FALSE(shape_has(0, 0));
  EXPECT_FALSE(shape_has(361, 0));
  EXPECT_TRUE(shape_has(181, 0));
  EXPECT_TRUE(shape_has(0, 397));
  XFree(rects);
  // On screen the corner shows what lies beneath: the bare root window.
  EXPECT_EQ(ScreenPixel({a.x, a.y}), ScreenPixel({a.x + a.width + 20, a.y}));
  EXPECT_NE(ScreenPixel({a.x + 181, a.y + 2}), ScreenPixel({a.x + a.width + 20, a.y}));
}

TEST_F(SkinnedUpdaterOnX11, HoverChangesTheButtonFaceAndTheDrawnArrowScrollsTheMemo) {
  // Left of the caption, on the face's stretched middle.
  const plat::POINT face = OnScreen(form_->Button_Exit_System(), 20, 20);
  const std::uint32_t resting = ScreenPixel(face);
  MoveTo(face);
  EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(face) != resting; })) << "the hot face shows";
  MoveTo(OnScreen(form_->mReceive(), 40, 40));
  EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(face) == resting; })) << "and goes when the pointer leaves";

  te::TTeMemo* memo = form_->mReceive();
  for (int i = 0; i < 10; ++i) form_->Print_Str_to_Memo("line " + std::to_string(i));
  Settle(200);
  ASSERT_EQ(plat::SendMessage(memo->WindowHandle(), plat::EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  plat::SCROLLBARINFO bar;
  ASSERT_TRUE(plat::GetScrollBarInfo(memo->WindowHandle(), plat::OBJID_VSCROLL, &bar));
  const plat::POINT arrow{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2, bar.rcScrollBar.bottom - 8};
  MoveTo(arrow);
  Press(true);
  EXPECT_TRUE(PumpUntil([&] { return plat::SendMessage(memo->WindowHandle(), plat::EM_GETFIRSTVISIBLELINE, 0, 0) >= 1; }))
      << "the memo scrolls";
  Press(false);
  Settle(100);
  plat::SCROLLBARINFO moved;
  ASSERT_TRUE(plat::GetScrollBarInfo(memo->WindowHandle(), plat::OBJID_VSCROLL, &moved));
  EXPECT_GT(moved.xyThumbTop, bar.xyThumbTop) << "and its thumb follows";
}

}  // namespace
}  // namespace q88::testing

#endif  // Q88_UPDATER_X11_TESTS
