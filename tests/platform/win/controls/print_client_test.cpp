// Controls draw into a device context handed to them in WM_PAINT or WM_PRINTCLIENT, which is how
// off-screen copies of a control are made.
#include <cstring>

#include "tests/platform/win/controls/controls_fixture.h"

namespace plat::test {
namespace {

class PrintClientTest : public ControlsTest {};

// A 32-bit memory bitmap filled with a marker colour, selected into a fresh DC.
struct OffScreen {
  // The negative height makes the bitmap top-down. Every pixel starts as the marker, so any
  // drawing shows up as a changed pixel.
  OffScreen(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    old = SelectObject(dc, bitmap);
    for (int i = 0; i < width * height; ++i) bits[i] = kMarker;
    count = width * height;
  }
  // The earlier bitmap is selected back into the DC before the bitmap is deleted.
  ~OffScreen() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  int Changed() const {
    int changed = 0;
    // The top byte is masked off because drawing may set it without changing the colour.
    for (int i = 0; i < count; ++i) changed += (bits[i] & 0xFFFFFF) != kMarker;
    return changed;
  }
  static constexpr std::uint32_t kMarker = 0x123456;
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  std::uint32_t* bits = nullptr;
  int count = 0;
};

TEST_F(PrintClientTest, StandardControlsDrawIntoAGivenContext) {
  HWND parent = CreateParent();
  struct Case {
    const char* cls;
    const char* text;
    DWORD style;
  };
  const Case cases[] = {
      {"EDIT", "first line\r\nsecond line", ES_MULTILINE | ES_READONLY | WS_VSCROLL},
      {"BUTTON", "OK", BS_PUSHBUTTON},
      {"STATIC", "label", SS_LEFT},
      {"msctls_progress32", "", 0},
  };
  for (const Case& c : cases) {
    HWND control = CreateControl(parent, c.cls, c.text, WS_CHILD | WS_VISIBLE | c.style, {10, 10, 150, 70});
    ASSERT_NE(control, nullptr) << c.cls;
    // Pending messages run first, so the control's own first paint is already done.
    Pump();
    for (UINT msg : {WM_PRINTCLIENT, WM_PAINT}) {
      OffScreen off(140, 60);
      SendMessage(control, msg, reinterpret_cast<WPARAM>(off.dc), 0);
      // More than half of the 8400 pixels must change, which a control that only drew text would
      // not reach.
      EXPECT_GT(off.Changed(), 140 * 60 / 2) << c.cls << " did not paint its background into the context";
    }
    // Each control is destroyed before the next one is created in the same place.
    DestroyWindow(control);
  }
}

}  // namespace
}  // namespace plat::test
