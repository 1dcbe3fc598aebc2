// The headless display: composing the screen, PNG snapshots, input routing and virtual time.
#include "platform/display/headless/headless_backend.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include <unistd.h>

namespace plat::display {
namespace {

// Records what the back end delivers.
struct EventLog : InputSink {
  // Each entry is the event name, "@" and the window id; pointer events add "(x,y)", and key
  // events are "key+" or "key-" followed by the key code, its text, "@" and the window.
  std::vector<std::string> events;
  void OnPointerMotion(NativeWindow w, POINT p, DWORD) override { Add("move", w, p); }
  void OnPointerButton(NativeWindow w, POINT p, MouseButton, bool down, DWORD) override { Add(down ? "down" : "up", w, p); }
  void OnPointerWheel(NativeWindow w, POINT p, int, DWORD) override { Add("wheel", w, p); }
  void OnPointerCrossing(NativeWindow w, bool entered, DWORD) override { Add(entered ? "enter" : "leave", w, {}); }
  void OnKey(NativeWindow w, UINT vk, bool down, bool, const std::string& text, DWORD) override {
    events.push_back((down ? "key+" : "key-") + std::to_string(vk) + text + "@" + std::to_string(w));
  }
  void OnFocusChange(NativeWindow w, bool focused) override { Add(focused ? "focus" : "blur", w, {}); }
  void OnCloseRequest(NativeWindow w) override { Add("close", w, {}); }
  void OnConfigured(NativeWindow w, const RECT&) override { Add("configure", w, {}); }
  void Add(const std::string& what, NativeWindow w, POINT p) {
    // Crossing, focus, blur and close entries carry no point; configure is not in that list, so it
    // is logged with "(0,0)" from the empty POINT passed for it.
    events.push_back(what + "@" + std::to_string(w) + (what == "enter" || what == "leave" || what == "focus" ||
                                                               what == "blur" || what == "close"
                                                           ? ""
                                                           : "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"));
  }
};

// Fills every row of a freshly allocated surface, w pixels each, with the one color.
std::shared_ptr<Surface> Solid(int w, int h, std::uint32_t color) {
  auto s = Surface::Allocate(w, h);
  for (int y = 0; y < h; ++y) std::fill_n(s->Row(y), w, color);
  return s;
}

// Creates a window at r, presents a solid surface the size of r over its whole extent, and only
// then shows it.
NativeWindow Shown(HeadlessBackend& d, RECT r, std::uint32_t color) {
  NativeWindowParams p;
  p.rect = r;
  NativeWindow id = d.CreateNativeWindow(p);
  auto s = Solid(r.right - r.left, r.bottom - r.top, color);
  d.Present(id, *s, {RECT{0, 0, s->width, s->height}});
  d.ShowNativeWindow(id, true);
  return id;
}

TEST(HeadlessDisplay, ScreenIsComposedBottomToTopAndCutByShapes) {
  HeadlessBackend::Options o;
  o.screen = {64, 48};
  HeadlessBackend d(o);
  NativeWindow a = Shown(d, {0, 0, 30, 30}, 0x00FF0000);  // GDI leaves alpha 0; the screen shows it opaque
  NativeWindow b = Shown(d, {20, 20, 50, 40}, 0xFF00FF00);
  // ComposeScreen's buffer is row-major with a stride of 64, the screen width set above, so
  // (25,25) is index 25*64+25 = 1625; the screen is composed again on every call.
  auto px = [&](int x, int y) { return d.ComposeScreen()[static_cast<std::size_t>(y) * 64 + x]; };
  EXPECT_EQ(px(25, 25), 0xFF00FF00u);  // b was created last, so it is on top
  // The test expects a on top afterwards, so this list runs from top to bottom.
  d.RestackNativeWindows({a, b});
  EXPECT_EQ(px(25, 25), 0xFFFF0000u);
  // a's shape is now only its 10x10 corner: (25,25) shows b again, and (15,5), inside a's
  // rectangle but outside its shape, shows the desktop color made opaque and hits no window.
  d.SetNativeShape(a, {RECT{0, 0, 10, 10}}, false);
  EXPECT_EQ(px(25, 25), 0xFF00FF00u);
  EXPECT_EQ(px(5, 5), 0xFFFF0000u);
  EXPECT_EQ(px(15, 5), o.desktop_color | 0xFF000000u);
  EXPECT_EQ(d.WindowAt({15, 5}), 0u);
  // Only b covered (45,35), so with b iconic the desktop shows there.
  d.SetNativeIconic(b, true);
  EXPECT_EQ(px(45, 35), o.desktop_color | 0xFF000000u);
  // Only the presented rectangles change.
  auto blue = Solid(30, 20, 0x000000FF);
  d.SetNativeIconic(b, false);
  // Only the 5x5 rectangle at b's origin, screen 20..24, takes blue; (26,26) just past it keeps
  // b's earlier green.
  d.Present(b, *blue, {RECT{0, 0, 5, 5}});
  EXPECT_EQ(px(20, 20), 0xFF0000FFu);
  EXPECT_EQ(px(26, 26), 0xFF00FF00u);
}

TEST(HeadlessDisplay, PngSnapshotsReadBack) {
  HeadlessBackend::Options o;
  o.screen = {40, 30};
  HeadlessBackend d(o);
  NativeWindow w = Shown(d, {5, 5, 25, 15}, 0x00123456);
  d.SetNativeShape(w, {RECT{0, 0, 10, 10}}, false);
  // The process id in the name keeps parallel test processes from sharing a directory.
  const auto dir = std::filesystem::temp_directory_path() / ("q88-display-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "window.png").string();
  ASSERT_TRUE(d.SaveWindowPng(w, path));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  // Asking libpng for RGBA gives four bytes per pixel in R, G, B, A order, which at() indexes with
  // a row stride of 20 pixels.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));
  // The file holds the window's whole 20x10 rectangle, not just its 10x10 shape.
  EXPECT_EQ(image.width, 20u);
  EXPECT_EQ(image.height, 10u);
  auto at = [&](int x, int y) { return &rgba[(static_cast<std::size_t>(y) * 20 + x) * 4]; };
  // 0x00123456 is read back as red 0x12 and blue 0x56, and inside the shape its zero alpha comes
  // out as 255.
  EXPECT_EQ(at(2, 2)[0], 0x12);
  EXPECT_EQ(at(2, 2)[2], 0x56);
  EXPECT_EQ(at(2, 2)[3], 255);
  EXPECT_EQ(at(15, 2)[3], 0);  // outside the shape: transparent

  ASSERT_TRUE(d.SaveScreenPng((dir / "screen.png").string()));
  EXPECT_GT(std::filesystem::file_size(dir / "screen.png"), 0u);
  std::string error;
  // The "missing" directory does not exist, so the save fails and fills `error`; the id 999 was
  // never created.
  EXPECT_FALSE(d.SaveScreenPng((dir / "missing" / "x.png").string(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(d.SaveWindowPng(999, path, &error));
  std::filesystem::remove_all(dir);
}

TEST(HeadlessDisplay, PointerStaysWithThePressedWindowAndCrossingsAreReported) {
  HeadlessBackend d;
  EventLog log;
  d.SetInputSink(&log);
  // The windows lie 100 pixels apart, and (400,400) is over neither of them.
  NativeWindow a = Shown(d, {0, 0, 100, 100}, 0);
  NativeWindow b = Shown(d, {200, 0, 300, 100}, 0);
  d.InjectMouseMove({10, 10});
  d.InjectMouseButton({10, 10}, MouseButton::kLeft, true);
  d.InjectMouseMove({250, 50});  // dragged over b: still a's
  d.InjectMouseButton({250, 50}, MouseButton::kLeft, false);
  d.InjectMouseMove({400, 400});
  // Between the release and the last move the log shows a left, b entered and b left; motion over
  // the bare desktop is reported with window 0.
  const std::vector<std::string> expected = {
      "enter@" + std::to_string(a), "move@" + std::to_string(a) + "(10,10)", "down@" + std::to_string(a) + "(10,10)",
      "move@" + std::to_string(a) + "(250,50)", "up@" + std::to_string(a) + "(250,50)",
      "leave@" + std::to_string(a), "enter@" + std::to_string(b), "leave@" + std::to_string(b),
      "move@0(400,400)"};
  EXPECT_EQ(log.events, expected);

  log.events.clear();
  // While b holds the grab, motion at (10,10), over a, goes to b with no crossings; the grab is
  // then released with 0, the key goes to the focused window a, and the close request names b.
  d.GrabPointer(b);
  d.InjectMouseMove({10, 10});
  d.GrabPointer(0);
  d.InjectFocus(a);
  d.InjectKey(65, true, "a");
  d.InjectCloseRequest(b);
  EXPECT_EQ(log.events, (std::vector<std::string>{"move@" + std::to_string(b) + "(10,10)", "focus@" + std::to_string(a),
                                                  "key+65a@" + std::to_string(a), "close@" + std::to_string(b)}));
}

TEST(HeadlessDisplay, VirtualTimeMovesOnlyWhenWaiting) {
  HeadlessBackend::Options o;
  o.virtual_time = true;
  HeadlessBackend d(o);
  const DWORD start = d.TickCount();
  // Under virtual time, a wait that ends with no event returns false and moves the clock forward
  // by exactly its timeout.
  EXPECT_FALSE(d.WaitForEvents(250));
  EXPECT_EQ(d.TickCount() - start, 250u);
  d.Wake();
  // A pending wake makes the wait return true without moving the clock.
  EXPECT_TRUE(d.WaitForEvents(1000));  // woken: no time passes
  EXPECT_EQ(d.TickCount() - start, 250u);
  EXPECT_EQ(d.WorkArea().bottom, d.ScreenSize().cy - o.taskbar_height);
}

TEST(HeadlessDisplay, RealTimeWaitEndsOnWake) {
  HeadlessBackend d;
  d.Wake();
  // The wake is already pending, so even an endless wait returns at once; it does not stay
  // pending, so the next 1 ms wait times out.
  EXPECT_TRUE(d.WaitForEvents(-1));  // returns at once: the wake was already there
  EXPECT_FALSE(d.WaitForEvents(1));
}

}  // namespace
}  // namespace plat::display
