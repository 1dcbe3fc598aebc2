// SetWindowPos flags, z-order, show states, redraw switching and DCs with a clip region.
#include "tests/platform/win/message_recorder.h"

namespace plat::test {
namespace {

using Geometry = WinTest;

// Every case starts from a window at {0, 0, 200, 100} and asks for position (20, 30) and size
// 250×150; the flags decide what is applied. Moving gives 20 + 200 = 220 and 30 + 100 = 130.
// Sizing keeps (0, 0). SWP_NOSENDCHANGING drops only WM_WINDOWPOSCHANGING. SWP_FRAMECHANGED adds
// WM_NCCALCSIZE without changing the rectangle.
TEST_F(Geometry, SetWindowPosFlagsDecideWhatChangesAndWhichMessagesFollow) {
  struct Case {
    const char* name;
    UINT flags;
    RECT expected;  // window rectangle afterwards
    std::vector<UINT> messages;
  } cases[] = {
      {"move", SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, {20, 30, 220, 130},
       {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE}},
      {"size", SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE, {0, 0, 250, 150},
       {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_SIZE}},
      {"nothing", SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, {0, 0, 200, 100},
       {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}},
      {"frame", SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED, {0, 0, 200, 100},
       {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED}},
      {"no changing", SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING, {20, 30, 220, 130},
       {WM_WINDOWPOSCHANGED, WM_MOVE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh window for each case, so an earlier case's move cannot carry over.
    HWND w = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 200, 100});
    // Pumping and clearing keep creation and show messages out of the comparison.
    Pump();
    MessageLog::Get().Clear();
    ASSERT_TRUE(SetWindowPos(w, nullptr, 20, 30, 250, 150, c.flags));
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r, c.expected);
    EXPECT_EQ(Describe(MessageLog::Get().Messages(w, {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE,
                                                      WM_SIZE})),
              Describe(c.messages));
    DestroyWindow(w);
  }
}

// The handler rewrites the request: cx becomes 123 instead of 300, and SWP_NOMOVE keeps the origin
// at (0, 0) instead of (50, 50). The requested cy of 300 is untouched, which gives {0, 0, 123,
// 300}.
TEST_F(Geometry, ChangingHandlerCanAlterThePosition) {
  HWND w = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 200, 100});
  SetOverride(w, WM_WINDOWPOSCHANGING, [](HWND, UINT, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    auto* wp = reinterpret_cast<WINDOWPOS*>(l);
    wp->cx = 123;
    wp->flags |= SWP_NOMOVE;
    return 0;
  });
  SetWindowPos(w, nullptr, 50, 50, 300, 300, SWP_NOZORDER);
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r, (RECT{0, 0, 123, 300}));
}

// Growing from 100×100 to 150×120 makes the update rectangle cover the whole window either way, so
// only the region tells the two cases apart. (50, 50) lies in the old area and (120, 50) and (50,
// 110) in the new right and bottom strips.
TEST_F(Geometry, ResizeKeepsPixelsUnlessNoCopyBits) {
  for (bool no_copy : {false, true}) {
    SCOPED_TRACE(no_copy ? "SWP_NOCOPYBITS" : "copy");
    HWND w = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    Pump();
    MessageLog::Get().Clear();
    SetWindowPos(w, nullptr, 0, 0, 150, 120, SWP_NOMOVE | SWP_NOZORDER | (no_copy ? SWP_NOCOPYBITS : 0));
    RECT update;
    ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
    EXPECT_EQ(update, (RECT{0, 0, 150, 120}));
    // Kept pixels need no repaint: without SWP_NOCOPYBITS only the new strips are invalid.
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(w, rgn, FALSE);
    EXPECT_EQ(PtInRegion(rgn, 50, 50) != 0, no_copy);
    EXPECT_TRUE(PtInRegion(rgn, 120, 50));
    EXPECT_TRUE(PtInRegion(rgn, 50, 110));
    DeleteObject(rgn);
    DestroyWindow(w);
  }
}

// Later windows are created on top, with the topmost band above everything else, so the starting
// order is t, b, a.
TEST_F(Geometry, ZOrderWithTopmostBand) {
  HWND a = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
  HWND b = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
  HWND t = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10}, WS_EX_TOPMOST);
  auto order = [] {
    std::vector<HWND> z;
    EnumWindows([](HWND h, LPARAM p) { reinterpret_cast<std::vector<HWND>*>(p)->push_back(h); return TRUE; },
                reinterpret_cast<LPARAM>(&z));
    return z;
  };
  EXPECT_EQ(order(), (std::vector<HWND>{t, b, a}));
  // HWND_TOP brings a to the top of the normal band, below t.
  SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // stays under the topmost one
  EXPECT_EQ(order(), (std::vector<HWND>{t, a, b}));
  // HWND_TOPMOST moves b into the topmost band above t and sets WS_EX_TOPMOST on it.
  SetWindowPos(b, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order(), (std::vector<HWND>{b, t, a}));
  EXPECT_TRUE(GetWindowLongPtr(b, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // HWND_NOTOPMOST puts b back at the top of the normal band.
  SetWindowPos(b, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order(), (std::vector<HWND>{t, b, a}));
  // HWND_BOTTOM sends t below a, which takes it out of the topmost band.
  SetWindowPos(t, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order(), (std::vector<HWND>{b, a, t}));
  // With a window as the insert-after argument, b goes directly below a.
  SetWindowPos(b, a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(order(), (std::vector<HWND>{a, b, t}));
  // The display stacks its native windows the same way.
  std::vector<display::NativeWindow> natives = display_->Stacking();
  EXPECT_EQ(natives.size(), 3u);
  // All three windows cover (5, 5), so the hit is the first native window in the stacking order.
  EXPECT_EQ(display_->WindowAt({5, 5}), natives.front());
}

TEST_F(Geometry, MinimizeMaximizeRestore) {
  HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  Pump();
  MessageLog::Get().Clear();
  ShowWindow(w, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(w));
  // Minimizing reports SIZE_MINIMIZED and moves activation away from the window.
  EXPECT_EQ(MessageLog::Get().Last(w, WM_SIZE)->wparam, SIZE_MINIMIZED);
  EXPECT_TRUE(display_->Find(display_->Stacking().front())->iconic);
  EXPECT_NE(GetActiveWindow(), w);
  WINDOWPLACEMENT wp;
  GetWindowPlacement(w, &wp);
  EXPECT_EQ(wp.showCmd, static_cast<UINT>(SW_SHOWMINIMIZED));
  // The placement keeps the normal rectangle while the window is minimized.
  EXPECT_EQ(wp.rcNormalPosition, (RECT{100, 100, 400, 300}));

  ShowWindow(w, SW_MAXIMIZE);
  EXPECT_TRUE(IsZoomed(w));
  EXPECT_FALSE(IsIconic(w));
  ShowWindow(w, SW_MINIMIZE);
  // The first restore returns to the maximized state the window had before minimizing. The second
  // restore returns to the normal rectangle.
  ShowWindow(w, SW_RESTORE);  // back to maximized, as it was before minimizing
  EXPECT_TRUE(IsZoomed(w));
  ShowWindow(w, SW_RESTORE);
  EXPECT_FALSE(IsZoomed(w));
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r, (RECT{100, 100, 400, 300}));
  const Recorded* size = MessageLog::Get().Last(w, WM_SIZE);
  EXPECT_EQ(size->wparam, SIZE_RESTORED);
  RECT c;
  GetClientRect(w, &c);
  // The client rectangle starts at (0, 0), so right and bottom are the width and height packed
  // into WM_SIZE's lparam.
  EXPECT_EQ(size->lparam, MAKELPARAM(c.right, c.bottom));

  // ShowWindow returns whether the window was visible before the call.
  EXPECT_TRUE(ShowWindow(w, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(w));
  EXPECT_FALSE(ShowWindow(w, SW_HIDE));  // was already hidden
}

TEST_F(Geometry, SetRedrawFalseSuppressesPaintingUntilTurnedBackOn) {
  HWND w = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  Pump();
  SendMessage(w, WM_SETREDRAW, FALSE, 0);
  MessageLog::Get().Clear();
  InvalidateRect(w, nullptr, TRUE);
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(w, WM_PAINT), 0);
  // WM_SETREDRAW FALSE also makes the window report itself as not visible.
  EXPECT_FALSE(IsWindowVisible(w));
  SendMessage(w, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(w, nullptr, TRUE);
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(w, WM_PAINT), 1);
}

// DC coordinates are relative to the window. The screen region 10..30 therefore covers DC points
// 0..20, so (5, 5) lies inside it and (50, 50) outside.
TEST_F(Geometry, GetDCExIntersectsOrExcludesAScreenRegion) {
  HWND w = CreateTop(WS_POPUP | WS_VISIBLE, {10, 10, 110, 110});
  Pump();
  struct Case {
    DWORD flags;
    bool inside, outside;  // whether a pixel inside / outside the region may be drawn
  } cases[] = {{DCX_WINDOW | DCX_INTERSECTRGN, true, false}, {DCX_WINDOW | DCX_EXCLUDERGN, false, true},
               {DCX_WINDOW, true, true}};
  for (const Case& c : cases) {
    HRGN rgn = CreateRectRgn(10, 10, 30, 30);  // screen coordinates: the window's top-left corner
    HDC dc = GetDCEx(w, rgn, c.flags);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(PtVisible(dc, 5, 5) != 0, c.inside) << std::hex << c.flags;
    EXPECT_EQ(PtVisible(dc, 50, 50) != 0, c.outside) << std::hex << c.flags;
    EXPECT_EQ(WindowFromDC(dc), w);
    EXPECT_EQ(ReleaseDC(w, dc), 1);
    RECT box;
    EXPECT_EQ(GetRgnBox(rgn, &box), SIMPLEREGION);  // still the caller's
    DeleteObject(rgn);
  }
  EXPECT_EQ(ReleaseDC(w, reinterpret_cast<HDC>(0x1234)), 0);
}

TEST_F(Geometry, CoordinateMapping) {
  HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {100, 50, 300, 250});
  // Child coordinates are relative to top's client area. The mapped result shows that area
  // starting at top's own origin of (100, 50).
  HWND child = CreateChild(top, {10, 20, 60, 70});
  POINT pts[2] = {{0, 0}, {5, 5}};
  // For a single source window the return packs the x offset in the low word and the y offset in
  // the high word, so x is 100 + 10 = 110.
  const int offset = MapWindowPoints(child, nullptr, pts, 2);
  EXPECT_EQ(pts[0], (POINT{110, 70}));
  EXPECT_EQ(pts[1], (POINT{115, 75}));
  EXPECT_EQ(GET_X_LPARAM(offset), 110);
  POINT p{110, 70};
  ScreenToClient(child, &p);
  EXPECT_EQ(p, (POINT{0, 0}));
  // The points are in top's client coordinates. (15, 25) lies inside the child's 10..60 by 20..70
  // area. (150, 150) is inside top but under no child, so top itself is returned. (-5, 0) is
  // outside top, so the result is null.
  EXPECT_EQ(ChildWindowFromPoint(top, {15, 25}), child);
  EXPECT_EQ(ChildWindowFromPoint(top, {150, 150}), top);
  EXPECT_EQ(ChildWindowFromPoint(top, {-5, 0}), nullptr);
  RECT r{0, 0, 100, 50};
  // With no menu, the rectangle grows by the frame on the left, right and bottom, and by the frame
  // plus the caption at the top.
  AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
  const int frame = GetSystemMetrics(SM_CXFRAME);
  EXPECT_EQ(r, (RECT{-frame, -frame - GetSystemMetrics(SM_CYCAPTION), 100 + frame, 50 + frame}));
}

}  // namespace
}  // namespace plat::test
