// EDIT, BUTTON and the progress bar keep their state owned by their window: it survives a program
// writing the window's extra bytes, and it is freed (checked by the leak checker of sanitizer
// builds) when a procedure put in front of the class's one keeps WM_NCDESTROY to itself.
#include "tests/platform/win/controls/controls_fixture.h"

namespace plat::test {
namespace {

using ControlStateOwnership = ControlsTest;

WNDPROC g_class_proc = nullptr;

LRESULT KeepNcDestroy(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_NCDESTROY) return 0;
  return CallWindowProc(g_class_proc, hwnd, msg, w, l);
}

struct Case {
  const char* cls;
  DWORD style;
  UINT set;
  WPARAM set_w;
  LPARAM set_l;
  UINT get;
  LRESULT expected;
};

TEST_F(ControlStateOwnership, StateSurvivesExtraBytesAndIsFreedWithoutNcDestroy) {
  static const char kText[] = "abc";
  const Case cases[] = {
      {"EDIT", WS_CHILD | WS_VISIBLE | ES_MULTILINE, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kText),
       WM_GETTEXTLENGTH, 3},
      {"BUTTON", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, BM_SETSTATE, TRUE, 0, BM_GETSTATE, BST_PUSHED},
      {"msctls_progress32", WS_CHILD | WS_VISIBLE, PBM_SETPOS, 40, 0, PBM_GETPOS, 40},
  };
  HWND parent = CreateParent();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    HWND control = CreateControl(parent, c.cls, "", c.style, RECT{10, 10, 200, 60});
    ASSERT_NE(control, nullptr);
    SendMessage(control, c.set, c.set_w, c.set_l);
    // Whatever a program writes into the extra bytes is not taken for the control's state.
    SetWindowLongPtr(control, 0, 0x1234);
    EXPECT_EQ(SendMessage(control, c.get, 0, 0) & c.expected, c.expected);

    g_class_proc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&KeepNcDestroy)));
    EXPECT_TRUE(DestroyWindow(control));
    EXPECT_FALSE(IsWindow(control));
  }
}

}  // namespace
}  // namespace plat::test
