// The skinned form as a real X window: its shape is the skin's region, a drag on the caption moves
// it, a drag on the bottom-right corner sizes it, minimise iconifies it and restore brings it
// back. Each check runs on a bare Xvfb and again under openbox, which the test starts itself; under
// the window manager the window must also get no decoration of its own.
#include "x11_fixture.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "platform/display/display.h"
#include "platform/display/x11/properties.h"
#include "skinned_form_run.h"

namespace q88::test {
namespace {

enum class Manager { kNone, kOpenbox };

class FormX11Test : public X11Test, public ::testing::WithParamInterface<Manager> {
 protected:
  void SetUp() override {
    X11Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (GetParam() == Manager::kOpenbox) {
      StartOpenbox();
      if (HasFatalFailure()) return;
      // The back end looks at the desktop when it opens: open it again now that a manager runs.
      OpenBackend({});
      if (HasFatalFailure()) return;
    }
    run_.Start(std::move(backend_));
    started_ = true;
    const bool shown = Loop([&] { return (window_ = FindByTitle(formtest::SkinnedFormRun::kCaption)) != 0 && Viewable(); });
    if (!shown) {
      std::string command = "DISPLAY=" + server_.display_name() + " xwininfo -root -tree >&2";
      (void)std::system(command.c_str());
    }
    ASSERT_TRUE(shown) << "window " << window_;
    // A window manager may still be placing the window; let it settle.
    Loop([] { return false; }, 300);
  }

  void TearDown() override {
    if (started_) {
      std::unique_ptr<plat::display::DisplayBackend> ours = run_.Stop();
      ours.reset();
    }
    if (openbox_ > 0) {
      kill(openbox_, SIGTERM);
      waitpid(openbox_, nullptr, 0);
    }
    X11Test::TearDown();
  }

  void StartOpenbox() {
    openbox_ = fork();
    if (openbox_ == 0) {
      setenv("DISPLAY", server_.display_name().c_str(), 1);
      execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(openbox_, 0);
    // The manager is up once it names itself on the root window.
    const Atom check = XInternAtom(client_, "_NET_SUPPORTING_WM_CHECK", False);
    const bool up = Wait([&] {
      Atom type = 0;
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char* data = nullptr;
      const bool found = XGetWindowProperty(client_, DefaultRootWindow(client_), check, 0, 1, False, XA_WINDOW, &type,
                                            &format, &count, &after, &data) == Success &&
                         count == 1;
      if (data != nullptr) XFree(data);
      return found;
    }, 5000);
    ASSERT_TRUE(up) << "openbox did not start";
    // Naming itself comes before it has taken over the screen; give it a moment more.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }

  // Waits for a condition about the server only (no messages handled).
  bool Wait(const std::function<bool()>& done, int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  // Runs the message loop until `done` holds or `ms` pass.
  bool Loop(const std::function<bool()>& done, int ms = 3000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      XSync(client_, False);
      run_.ProcessMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  Window FindByTitle(const std::string& title) {
    Window found = 0;
    const Atom name = XInternAtom(client_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(client_, "UTF8_STRING", False);
    std::function<void(Window)> visit = [&](Window w) {
      std::string value;
      if (plat::display::x11::ReadByteProperty(client_, w, name, utf8, value) && value == title) found = w;
      Window root = 0, parent = 0, *children = nullptr;
      unsigned count = 0;
      if (XQueryTree(client_, w, &root, &parent, &children, &count) == 0) return;
      for (unsigned i = 0; i < count && found == 0; ++i) visit(children[i]);
      if (children != nullptr) XFree(children);
    };
    visit(DefaultRootWindow(client_));
    return found;
  }

  bool Viewable() {
    XWindowAttributes a{};
    return XGetWindowAttributes(client_, window_, &a) != 0 && a.map_state == IsViewable;
  }

  plat::RECT XGeometry() {
    XWindowAttributes a{};
    XGetWindowAttributes(client_, window_, &a);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(client_, window_, DefaultRootWindow(client_), 0, 0, &x, &y, &child);
    return plat::RECT{x, y, x + a.width, y + a.height};
  }

  void Pointer(int x, int y) {
    XTestFakeMotionEvent(client_, -1, x, y, CurrentTime);
    XSync(client_, False);
    Loop([] { return false; }, 40);
  }
  void Button(bool down) {
    XTestFakeButtonEvent(client_, 1, down ? True : False, CurrentTime);
    XSync(client_, False);
    Loop([] { return false; }, 40);
  }
  void Drag(int x0, int y0, int dx, int dy) {
    Pointer(x0, y0);
    Button(true);
    for (int step = 1; step <= 5; ++step) Pointer(x0 + dx * step / 5, y0 + dy * step / 5);
    Button(false);
  }

  formtest::SkinnedFormRun run_;
  bool started_ = false;
  Window window_ = 0;
  pid_t openbox_ = -1;
};

TEST_P(FormX11Test, TheWindowShapeIsTheSkinsRegion) {
  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(client_, window_, ShapeBounding, &count, &ordering);
  auto covered = [&](int x, int y) {
    for (int i = 0; i < count; ++i) {
      if (x >= rects[i].x && x < rects[i].x + rects[i].width && y >= rects[i].y && y < rects[i].y + rects[i].height) {
        return true;
      }
    }
    return false;
  };
  const int width = run_.FrameWidth();
  EXPECT_FALSE(covered(0, 0));
  EXPECT_FALSE(covered(width - 1, 0));
  EXPECT_TRUE(covered(3, 0));
  EXPECT_TRUE(covered(0, 3));
  EXPECT_TRUE(covered(width / 2, run_.FrameHeight() - 1));
  if (rects != nullptr) XFree(rects);
}

TEST_P(FormX11Test, ACaptionDragMovesTheRealWindow) {
  const plat::RECT before = XGeometry();
  Drag(before.left + 40, before.top + 15, 120, 70);
  ASSERT_TRUE(Loop([&] { return XGeometry().left == before.left + 120 && XGeometry().top == before.top + 70; }))
      << "window at " << XGeometry().left << "," << XGeometry().top;
  EXPECT_EQ(run_.Left() - before.left, 120);
}

TEST_P(FormX11Test, ACornerDragSizesTheRealWindow) {
  const plat::RECT before = XGeometry();
  Drag(before.right - 2, before.bottom - 2, 60, 40);
  ASSERT_TRUE(Loop([&] {
    const plat::RECT now = XGeometry();
    return now.right - now.left == before.right - before.left + 60 && now.bottom - now.top == before.bottom - before.top + 40;
  }));
  EXPECT_EQ(run_.ClientWidth(), 360);
  EXPECT_EQ(run_.ClientHeight(), 240);
}

TEST_P(FormX11Test, MinimiseIconifiesAndRestoreBringsItBack) {
  run_.Minimize();
  ASSERT_TRUE(Loop([&] { return run_.Iconic(); }));
  // Iconifying is a request to the window manager (ICCCM WM_CHANGE_STATE); on a bare server no
  // one takes the window off the screen, so that part is checked under the manager only.
  if (GetParam() == Manager::kOpenbox) {
    EXPECT_TRUE(Loop([&] { return !Viewable(); })) << "the window is still on screen";
  }
  run_.Restore();
  ASSERT_TRUE(Loop([&] { return !run_.Iconic(); }));
  ASSERT_TRUE(Loop([&] { return Viewable(); }));
  EXPECT_TRUE(run_.Normal());
}

TEST_P(FormX11Test, NoDecorationOfItsOwn) {
  if (GetParam() != Manager::kOpenbox) GTEST_SKIP() << "only a window manager decorates";
  // Openbox says how much frame it drew around the window.
  const Atom extents = XInternAtom(client_, "_NET_FRAME_EXTENTS", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ASSERT_EQ(XGetWindowProperty(client_, window_, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                               &data),
            Success);
  ASSERT_EQ(count, 4u);
  const auto* values = reinterpret_cast<const long*>(data);
  for (unsigned long i = 0; i < 4; ++i) EXPECT_EQ(values[i], 0) << "side " << i;
  XFree(data);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, FormX11Test, ::testing::Values(Manager::kNone, Manager::kOpenbox),
                         [](const auto& info) { return info.param == Manager::kNone ? "Bare" : "Openbox"; });

}  // namespace
}  // namespace q88::test
