// What the screen shows with and without a compositing manager (xcompmgr on the test's own
// Xvfb): the drag outline, translucent windows, and screen copies.
#include "desktop_fixture.h"

#include "platform/gdi/gdi.h"

namespace q88::test {
namespace {

using namespace plat;

using X11Compositor = DesktopTest;

constexpr std::uint32_t kBlue = 0x2040C0u;

bool Near(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int da = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (da < -3 || da > 3) return false;
  }
  return true;
}

TEST_F(X11Compositor, DragOutlineShowsWithAndWithoutACompositor) {
  HWND hwnd = MakeWindow("under the outline", WS_POPUP, {100, 100, 300, 250}, RGB(0x20, 0x40, 0xC0));
  ASSERT_NE(hwnd, nullptr);
  ASSERT_TRUE(Loop([&] { return ScreenPixel(200, 200) == kBlue; }));
  // The outline is a black-and-white checker on its frame and leaves the inside alone.
  auto check_outline = [&] {
    const RECT r{150, 150, 250, 220};
    ASSERT_TRUE(SetDragOutline(&r, 2));
    EXPECT_TRUE(Loop([&] { return ScreenPixel(150, 150) == 0xFFFFFFu && ScreenPixel(151, 150) == 0x000000u; }));
    EXPECT_EQ(ScreenPixel(249, 219), 0xFFFFFFu);
    EXPECT_EQ(ScreenPixel(200, 185), kBlue);
    ASSERT_TRUE(SetDragOutline(nullptr, 0));
    EXPECT_TRUE(Loop([&] { return ScreenPixel(150, 150) == kBlue; }));
  };
  check_outline();

  Q88_REQUIRE_DESKTOP(StartCompositor());
  BOOL composited = FALSE;
  DwmIsCompositionEnabled(&composited);
  EXPECT_TRUE(composited);
  ASSERT_TRUE(Loop([&] { return ScreenPixel(200, 200) == kBlue; }));
  check_outline();
}

TEST_F(X11Compositor, TranslucentWindowShowsWhatIsBehindIt) {
  Q88_REQUIRE_DESKTOP(StartCompositor());
  HWND back = MakeWindow("behind", WS_POPUP, {100, 100, 300, 250}, RGB(0, 0, 0xFF));
  HWND front = MakeWindow("in front", WS_POPUP, {150, 150, 250, 200}, RGB(0xFF, 0, 0), WS_EX_LAYERED);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(front, nullptr);
  ASSERT_TRUE(Loop([&] { return ScreenPixel(200, 175) == 0xFF0000u; }));
  ASSERT_TRUE(SetLayeredWindowAttributes(front, 0, 128, LWA_ALPHA));
  EXPECT_TRUE(Loop([&] { return Near(ScreenPixel(200, 175), 0x80007Fu); })) << std::hex << ScreenPixel(200, 175);
  EXPECT_EQ(ScreenPixel(120, 120), 0x0000FFu);
}

TEST_F(X11Compositor, ScreenCopyReadsWhatTheScreenShows) {
  HWND hwnd = MakeWindow("copied", WS_POPUP, {100, 100, 300, 250}, RGB(0x20, 0x40, 0xC0));
  ASSERT_NE(hwnd, nullptr);
  ASSERT_TRUE(Loop([&] { return ScreenPixel(200, 200) == kBlue; }));

  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = 40;
  bi.bmiHeader.biHeight = -20;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(memory, bitmap);
  struct Release {
    HDC dc;
    HGDIOBJ old;
    HBITMAP bitmap;
    ~Release() {
      SelectObject(dc, old);
      DeleteDC(dc);
      DeleteObject(bitmap);
    }
  } release{memory, old, bitmap};
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  auto copy_and_check = [&] {
    // Straddling the window's left edge and, below, the screen's bottom edge. A compositor may
    // still be redrawing the desktop between the copy and the reference read, so the copy is
    // taken again until both agree.
    const RECT on_edge{80, 110, 120, 130};
    std::uint32_t beside = 0;
    EXPECT_TRUE(Loop([&] {
      if (!CopyScreenToDC(memory, 0, 0, &on_edge)) return false;
      beside = ScreenPixel(90, 115);
      return pixels[5 * 40 + 10] == beside && pixels[5 * 40 + 30] == kBlue;
    }));
    EXPECT_EQ(pixels[5 * 40 + 30], kBlue);  // (110, 115): the window
    EXPECT_EQ(pixels[5 * 40 + 10], beside);  // (90, 115): what lies beside it
    const RECT off_bottom{0, 760, 40, 780};
    ASSERT_TRUE(CopyScreenToDC(memory, 0, 0, &off_bottom));
    EXPECT_EQ(pixels[15 * 40 + 5], 0u);                     // below the screen: black
  };
  copy_and_check();
  Q88_REQUIRE_DESKTOP(StartCompositor());
  ASSERT_TRUE(Loop([&] { return ScreenPixel(200, 200) == kBlue; }));
  copy_and_check();
}

}  // namespace
}  // namespace q88::test
