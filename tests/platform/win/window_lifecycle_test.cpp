// Creation and destruction order, stale handles, classes and window data.
#include <cstring>

#include "tests/platform/win/message_recorder.h"

namespace plat::test {
namespace {

using Lifecycle = WinTest;

// The expected list assumes CreateTop leaves the window shown and active, because the show,
// activation and focus messages are part of it. Only the messages in keep are compared, so
// anything else the recorder logs during creation cannot disturb the order check.
TEST_F(Lifecycle, CreationSendsTheWin32SequenceAndShowingActivates) {
  HWND w = CreateTop();
  ASSERT_NE(w, nullptr);
  const std::vector<UINT> keep = {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE,
                                  WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_ACTIVATEAPP,
                                  WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS};
  const std::vector<UINT> expected = {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE,
                                      WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
                                      // activation comes inside the show, before its CHANGED
                                      WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS,
                                      WM_WINDOWPOSCHANGED};
  EXPECT_EQ(Describe(MessageLog::Get().Messages(w, keep)), Describe(expected));
  EXPECT_EQ(GetActiveWindow(), w);
  EXPECT_EQ(GetFocus(), w);
  EXPECT_TRUE(IsWindowVisible(w));
}

TEST_F(Lifecycle, CreateStructCarriesTheArgumentsAndCreateFailureDestroys) {
  // Static, so that the capture-less lambda below can write to it and the test can read it after
  // CreateWindowEx returns.
  static CREATESTRUCT seen;
  // The override is registered with a null window. The test relies on it reaching windows that are
  // still being created, whose handles nobody knows yet.
  SetOverride(nullptr, WM_CREATE, [](HWND, UINT, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    seen = *reinterpret_cast<CREATESTRUCT*>(l);
    // In Win32, returning -1 from WM_CREATE makes creation fail. Only the second window, whose
    // create parameter is the 0xBAD marker, gets -1.
    return seen.lpCreateParams == reinterpret_cast<void*>(0xBAD) ? -1 : 0;
  });
  HWND ok = CreateWindowEx(WS_EX_TOOLWINDOW, kClass, "Name", WS_POPUP, 10, 20, 30, 40, nullptr, nullptr, nullptr,
                           reinterpret_cast<void*>(0x1234));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(seen.x, 10);
  EXPECT_EQ(seen.cy, 40);
  EXPECT_STREQ(seen.lpszName, "Name");
  EXPECT_EQ(seen.dwExStyle, WS_EX_TOOLWINDOW);
  EXPECT_EQ(seen.lpCreateParams, reinterpret_cast<void*>(0x1234));

  // Cleared so that only the failed creation's messages are counted below.
  MessageLog::Get().Clear();
  HWND bad = CreateWindowEx(0, kClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, reinterpret_cast<void*>(0xBAD));
  EXPECT_EQ(bad, nullptr);
  // Filtered with a null window because the failed creation hands back no handle to filter by.
  const auto msgs = MessageLog::Get().Messages(nullptr, {WM_CREATE, WM_DESTROY, WM_NCDESTROY});
  // A failed WM_CREATE still tears the half-built window down with WM_DESTROY and then
  // WM_NCDESTROY.
  EXPECT_EQ(Describe(msgs), Describe({WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
}

// The tree has top with children a and b, a1 under a, and a pop-up owned by top.
TEST_F(Lifecycle, DestroyGoesParentFirstThenNcDestroyChildrenFirst) {
  HWND top = CreateTop();
  HWND a = CreateChild(top, {0, 0, 50, 50});
  HWND a1 = CreateChild(a, {0, 0, 10, 10});
  HWND b = CreateChild(top, {60, 0, 90, 50});
  HWND owned = CreateWindowEx(0, kClass, "owned", WS_POPUP, 0, 0, 10, 10, top, nullptr, nullptr, nullptr);
  MessageLog::Get().Clear();
  ASSERT_TRUE(DestroyWindow(top));
  // Sequence keeps the order across all windows as (window, message) pairs. That is what lets the
  // order between windows be checked.
  auto seq = MessageLog::Get().Sequence({WM_DESTROY, WM_NCDESTROY});
  // The owned pop-up is fully destroyed before top sees anything. After that, WM_DESTROY runs
  // parent first in z-order (top, a, a1, b), and WM_NCDESTROY runs in exactly the reverse order
  // (b, a1, a, top).
  const std::vector<std::pair<HWND, UINT>> expected = {
      {owned, WM_DESTROY}, {owned, WM_NCDESTROY},  // owned windows go first
      {top, WM_DESTROY},   {a, WM_DESTROY},        {a1, WM_DESTROY},   {b, WM_DESTROY},
      {b, WM_NCDESTROY},   {a1, WM_NCDESTROY},     {a, WM_NCDESTROY},  {top, WM_NCDESTROY}};
  EXPECT_EQ(seq, expected);
  for (HWND h : {top, a, a1, b, owned}) EXPECT_FALSE(IsWindow(h));
}

// Destroying a window and creating a like one must give a different handle value. Every call below
// must then reject the old handle instead of acting on the new window.
TEST_F(Lifecycle, StaleHandlesAreDetectedEvenWhenTheSlotIsReused) {
  HWND first = CreateTop(WS_OVERLAPPEDWINDOW);
  ASSERT_TRUE(DestroyWindow(first));
  HWND second = CreateTop(WS_OVERLAPPEDWINDOW);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_TRUE(IsWindow(second));
  // Cleared first, so the check below proves that SendMessage itself set the error.
  SetLastError(0);
  // A message sent to an invalid handle returns 0.
  EXPECT_EQ(SendMessage(first, WM_USER, 0, 0), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_FALSE(PostMessage(first, WM_USER, 0, 0));
  EXPECT_FALSE(DestroyWindow(first));
  RECT r;
  EXPECT_FALSE(GetWindowRect(first, &r));
  EXPECT_EQ(GetWindowLongPtr(first, GWL_STYLE), 0);
}

// The handler destroys its own window in the middle of SendMessage. The send must still return the
// handler's 7, and WM_NCDESTROY must arrive exactly once despite the second DestroyWindow.
TEST_F(Lifecycle, DestroyingItselfInsideAHandlerIsSafe) {
  HWND w = CreateTop();
  SetOverride(w, WM_USER, [](HWND h, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> {
    DestroyWindow(h);
    DestroyWindow(h);  // a second call on a window being destroyed does nothing
    return 7;
  });
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 7);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(MessageLog::Get().Count(w, WM_NCDESTROY), 1);
}

TEST_F(Lifecycle, ClassesRegisterOnceAndStayWhileWindowsUseThem) {
  WNDCLASSEX wc;
  wc.lpfnWndProc = RecordingProc;
  wc.lpszClassName = kClass;
  // kClass is already registered for the test, so a second registration returns 0 and sets
  // ERROR_CLASS_ALREADY_EXISTS.
  EXPECT_EQ(RegisterClassEx(&wc), 0);
  EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
  wc.lpszClassName = "q88testrecorder";  // names compare without case
  EXPECT_EQ(RegisterClassEx(&wc), 0);

  HWND w = CreateTop(WS_OVERLAPPEDWINDOW);
  EXPECT_FALSE(UnregisterClass(kClass, nullptr));
  char name[8];
  // A buffer of 8 holds at most 7 characters plus the terminator. The count returned excludes the
  // terminator.
  EXPECT_EQ(GetClassName(w, name, sizeof name), 7);
  EXPECT_STREQ(name, "Q88Test");
  DestroyWindow(w);
  // An unknown class name makes creation fail with null and ERROR_CANNOT_FIND_WND_CLASS.
  EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
}

TEST_F(Lifecycle, WindowLongsAndExtraBytes) {
  WNDCLASSEX wc;
  wc.lpfnWndProc = DefWindowProc;
  // Room for two LONG_PTR slots. Valid offsets are therefore 0 and sizeof(LONG_PTR), and with
  // 8-byte slots 16 is already past the end.
  wc.cbWndExtra = 2 * static_cast<int>(sizeof(LONG_PTR));
  wc.lpszClassName = "Q88Extra";
  ASSERT_NE(RegisterClassEx(&wc), 0);
  HWND w = CreateWindowEx(0, "Q88Extra", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  // Extra bytes start at zero.
  EXPECT_EQ(GetWindowLongPtr(w, 0), 0);
  // SetWindowLongPtr returns the previous value, here the initial 0.
  EXPECT_EQ(SetWindowLongPtr(w, sizeof(LONG_PTR), 42), 0);
  EXPECT_EQ(GetWindowLongPtr(w, sizeof(LONG_PTR)), 42);
  SetLastError(0);
  EXPECT_EQ(SetWindowLongPtr(w, 2 * sizeof(LONG_PTR), 1), 0);  // past the end
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // GWLP_USERDATA is separate from the class's extra bytes. Its previous value, 0, comes back.
  EXPECT_EQ(SetWindowLongPtr(w, GWLP_USERDATA, 99), 0);
  EXPECT_EQ(GetWindowLongPtr(w, GWLP_USERDATA), 99);
  SetWindowLongPtr(w, GWL_EXSTYLE, WS_EX_LAYERED);
  EXPECT_EQ(GetWindowLongPtr(w, GWL_EXSTYLE), static_cast<LONG_PTR>(WS_EX_LAYERED));
  DestroyWindow(w);
  EXPECT_TRUE(UnregisterClass("Q88Extra", nullptr));
}

// A replaced procedure sees each message first and decides whether the old one sees it.
WNDPROC g_old_proc = nullptr;
LRESULT Subclass(HWND h, UINT m, WPARAM w, LPARAM l) {
  MessageLog::Get().Record(h, m, w, l, "sub");
  if (m == WM_USER + 1) return 11;  // swallowed
  // Every message other than WM_USER + 1 is passed on to the procedure that was replaced.
  return CallWindowProc(g_old_proc, h, m, w, l);
}

TEST_F(Lifecycle, ReplacedWindowProcedureSeesEveryMessageFirstAndChains) {
  HWND w = CreateTop(WS_OVERLAPPEDWINDOW);
  // Replacing GWLP_WNDPROC returns the old procedure. It is kept in a global because Subclass is a
  // plain function with no other way to reach it.
  g_old_proc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass)));
  EXPECT_EQ(g_old_proc, RecordingProc);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtr(w, GWLP_WNDPROC)), Subclass);
  MessageLog::Get().Clear();
  SendMessage(w, WM_USER, 0, 0);
  EXPECT_EQ(SendMessage(w, WM_USER + 1, 0, 0), 11);
  PostMessage(w, WM_USER + 2, 0, 0);
  Pump();
  std::vector<std::string> seen;
  for (const Recorded& r : MessageLog::Get().Entries()) {
    // Messages below WM_USER are skipped, so system traffic during the test does not enter the
    // comparison.
    if (r.msg >= WM_USER) seen.push_back((r.tag.empty() ? "class:" : "sub:") + MessageName(r.msg));
  }
  // WM_USER + 1 appears only under "sub" because Subclass swallows it. The posted WM_USER + 2 also
  // passes through Subclass first once Pump delivers it.
  EXPECT_EQ(seen, (std::vector<std::string>{"sub:WM_USER", "class:WM_USER", "sub:WM_USER+1", "sub:WM_USER+2",
                                            "class:WM_USER+2"}));
  // Putting the old procedure back returns the replacement.
  EXPECT_EQ(reinterpret_cast<WNDPROC>(SetWindowLongPtr(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_old_proc))),
            Subclass);
}

// The narrow calls count UTF-8 bytes (6 for the two characters), while the wide calls count UTF-16
// units (2).
TEST_F(Lifecycle, TextsInUtf8AndUtf16) {
  HWND w = CreateTop(WS_OVERLAPPEDWINDOW, {0, 0, 200, 100}, 0, "\xE7\x87\x92\xE9\x8C\x84");  // two CJK characters
  EXPECT_EQ(GetWindowTextLength(w), 6);
  EXPECT_EQ(GetWindowTextLengthW(w), 2);
  // 5 bytes leave room for 4 bytes of text. The first 3-byte character fits, but the second would
  // need 6 bytes in all.
  char small[5];
  // A buffer too small for the second character gets only the first, never half of one.
  EXPECT_EQ(GetWindowText(w, small, sizeof small), 3);
  EXPECT_STREQ(small, "\xE7\x87\x92");
  char16_t wide[8];
  // The return value is the number of UTF-16 units copied, without the terminator.
  EXPECT_EQ(GetWindowTextW(w, wide, 8), 2);
  EXPECT_EQ(wide[0], u'\u71D2');
  // "Q88 " is 4 UTF-16 units and the character after it needs a surrogate pair, which gives the 6
  // checked below.
  ASSERT_TRUE(SetWindowTextW(w, u"Q88 \U0001F600"));
  EXPECT_EQ(GetWindowTextString(w), "Q88 \xF0\x9F\x98\x80");
  EXPECT_EQ(GetWindowTextLengthW(w), 6);  // a surrogate pair counts two
  // The new title reaches the display's native window as UTF-8.
  EXPECT_EQ(display_->Find(1)->params.title, "Q88 \xF0\x9F\x98\x80");
}

TEST_F(Lifecycle, PropertiesAndTreeQueries) {
  HWND top = CreateTop();
  // The last argument is the child's id, read back through GWLP_ID further down.
  HWND a = CreateChild(top, {0, 0, 10, 10}, WS_CHILD | WS_VISIBLE, 5);
  HWND b = CreateChild(top, {0, 0, 10, 10});
  // A pop-up created with a child window as its parent.
  HWND popup = CreateWindowEx(0, kClass, "", WS_POPUP, 0, 0, 5, 5, a, nullptr, nullptr, nullptr);
  EXPECT_TRUE(SetProp(a, "k", reinterpret_cast<HANDLE>(3)));
  EXPECT_EQ(GetProp(a, "k"), reinterpret_cast<HANDLE>(3));
  // RemoveProp returns the stored handle and deletes the property, so the next GetProp gives null.
  EXPECT_EQ(RemoveProp(a, "k"), reinterpret_cast<HANDLE>(3));
  EXPECT_EQ(GetProp(a, "k"), nullptr);

  EXPECT_EQ(GetParent(a), top);
  EXPECT_EQ(GetWindow(top, GW_CHILD), a);  // creation order is z-order
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
  EXPECT_EQ(GetWindow(popup, GW_OWNER), top);  // the owner is the root of the given parent
  EXPECT_EQ(GetParent(popup), top);            // a pop-up's parent is its owner
  EXPECT_TRUE(IsChild(top, a));
  EXPECT_FALSE(IsChild(top, popup));
  EXPECT_EQ(GetAncestor(a, GA_ROOT), top);
  EXPECT_EQ(GetWindowLongPtr(a, GWLP_ID), 5);
  int count = 0;
  // Only a and b are counted. The pop-up is owned rather than a child, and a has no children of
  // its own.
  EnumChildWindows(top, [](HWND, LPARAM p) { ++*reinterpret_cast<int*>(p); return TRUE; }, reinterpret_cast<LPARAM>(&count));
  EXPECT_EQ(count, 2);

  // SetParent returns the previous parent. Passing null detaches b from top.
  EXPECT_EQ(SetParent(b, nullptr), top);
  EXPECT_EQ(GetParent(b), nullptr);
  // The move fails with null and leaves the tree as it was.
  EXPECT_EQ(SetParent(top, a), nullptr);  // a window cannot move into its own subtree
  EXPECT_EQ(GetParent(a), top);
}

}  // namespace
}  // namespace plat::test

namespace plat::test {
namespace {

TEST_F(Lifecycle, NativeWindowFollowsTheTopLevelWindow) {
  HWND w = CreateTop(WS_POPUP, {10, 20, 110, 70}, WS_EX_TOPMOST, "native");
  ASSERT_EQ(display_->Stacking().size(), 1u);
  // The top-level window has exactly one native window, and it is the only one in the stack.
  const display::NativeWindow id = display_->Stacking().front();
  const auto* n = display_->Find(id);
  EXPECT_FALSE(n->visible);  // created hidden
  EXPECT_TRUE(n->params.topmost);
  EXPECT_TRUE(n->params.popup);
  ShowWindow(w, SW_SHOW);
  EXPECT_TRUE(display_->Find(id)->visible);
  // Moving to (30, 40) with size 200×100 gives right = 30 + 200 = 230 and bottom = 40 + 100 = 140.
  MoveWindow(w, 30, 40, 200, 100, TRUE);
  EXPECT_EQ(display_->Find(id)->params.rect, (RECT{30, 40, 230, 140}));
  ShowWindow(w, SW_HIDE);
  EXPECT_FALSE(display_->Find(id)->visible);
  // The desktop gets the big icon as straight ARGB; a masked icon without alpha is opaque where
  // its mask does not let the background through.
  const std::uint32_t argb[4] = {0x80FF0000, 0xFF00FF00, 0x00000000, 0xFF0000FF};
  HICON big = CreateIconFromArgb(2, 2, argb);
  SendMessage(w, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  // An ARGB icon reaches the display unchanged.
  EXPECT_EQ(display_->Find(id)->icon, std::vector<std::uint32_t>(argb, argb + 4));
  const std::uint32_t rgb[4] = {0x00123456, 0, 0, 0x00ABCDEF};
  const std::uint32_t through[4] = {0, 0x00FFFFFF, 0x00FFFFFF, 0};
  ICONINFO info;
  info.hbmColor = CreateBitmap(2, 2, 1, 32, rgb);
  info.hbmMask = CreateBitmap(2, 2, 1, 32, through);
  HICON masked = CreateIconIndirect(&info);
  SendMessage(w, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(masked));
  EXPECT_EQ(display_->Find(id)->icon, (std::vector<std::uint32_t>{0xFF123456, 0, 0, 0xFFABCDEF}));
  // Setting a null big icon clears the display's icon.
  SendMessage(w, WM_SETICON, ICON_BIG, 0);
  EXPECT_TRUE(display_->Find(id)->icon.empty());
  DestroyIcon(big);
  DestroyIcon(masked);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  // Children have no native window of their own.
  CreateChild(w, {0, 0, 10, 10});
  // Still one entry: the child added no native window.
  EXPECT_EQ(display_->Stacking().size(), 1u);
  DestroyWindow(w);
  // Destroying the window also removes its native window from the display.
  EXPECT_EQ(display_->Find(id), nullptr);
}

TEST_F(Lifecycle, CloseRequestFromTheDisplayClosesTheWindow) {
  HWND w = CreateTop();
  Pump();
  // The close request arrives as WM_SYSCOMMAND. Default handling then sends WM_CLOSE, which in
  // turn destroys the window.
  display_->InjectCloseRequest(display_->Stacking().front());
  Pump();
  EXPECT_EQ(Describe(MessageLog::Get().Messages(w, {WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY})),
            Describe({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
  EXPECT_FALSE(IsWindow(w));
}

}  // namespace
}  // namespace plat::test
