// Update regions, the paint messages and what lands in the backing store.
#include "tests/platform/win/message_recorder.h"

namespace plat::test {
namespace {

using Paint = WinTest;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The colour of a window pixel as the display shows it (window coordinates of the top level).
COLORREF Shown(display::HeadlessBackend* d, HWND top, int x, int y) {
  // Pending window drawing is flushed first, so the pixels reflect everything drawn so far.
  FlushWindowDrawing();
  RECT r;
  GetWindowRect(top, &r);
  // The native window is the first one in stacking order whose rectangle equals the top level's
  // window rectangle. x and y are not checked against its size.
  for (display::NativeWindow id : d->Stacking()) {
    const auto* w = d->Find(id);
    if (w->params.rect == r) {
      // Pixels are stored row by row, `width` per row, as 0x00RRGGBB; RGB repacks the three bytes
      // into a COLORREF.
      std::uint32_t p = w->pixels[static_cast<std::size_t>(y) * w->width + x];
      return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
  }
  // When no native window matches, CLR_INVALID makes any colour comparison fail.
  return CLR_INVALID;
}

// Fills the client rectangle as the DC's coordinates see it; the brush is made for each call and
// deleted after FillRect.
void FillClient(HDC dc, HWND hwnd, COLORREF color) {
  RECT r;
  GetClientRect(hwnd, &r);
  HBRUSH b = CreateSolidBrush(color);
  FillRect(dc, &r, b);
  DeleteObject(b);
}

TEST_F(Paint, InvalidFrameGetsNcPaintBeforeTheClientIsPainted) {
  HWND w = CreateTop();
  Pump();
  MessageLog::Get().Clear();
  RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
  Pump();
  // WM_PAINT is logged on arrival, before its default handling sends WM_NCPAINT and WM_ERASEBKGND
  // from inside it.
  EXPECT_EQ(Describe(MessageLog::Get().Messages(w, {WM_PAINT, WM_NCPAINT, WM_ERASEBKGND})),
            Describe({WM_PAINT, WM_NCPAINT, WM_ERASEBKGND}));
  EXPECT_EQ(MessageLog::Get().Last(w, WM_NCPAINT)->wparam, 1u);  // the whole frame

  // Only part of the frame: WM_NCPAINT alone, with that part as a screen region.
  static RECT box;
  SetOverride(w, WM_NCPAINT, [](HWND, UINT, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    // Reset on every call, so a wparam of 0 or 1, which is no region handle, leaves the box empty.
    box = RECT{};
    if (wp > 1) GetRgnBox(reinterpret_cast<HRGN>(wp), &box);
    return std::nullopt;
  });
  MessageLog::Get().Clear();
  RECT caption_part{0, -10, 50, -5};  // client coordinates above the client area
  // Only part of the frame is invalidated and the client is left alone, so no WM_PAINT follows.
  RedrawWindow(w, &caption_part, nullptr, RDW_INVALIDATE | RDW_FRAME);
  Pump();
  EXPECT_EQ(Describe(MessageLog::Get().Messages(w, {WM_PAINT, WM_NCPAINT})), Describe({WM_NCPAINT}));
  POINT origin{0, 0};
  ClientToScreen(w, &origin);
  // WM_NCPAINT gets the region in screen coordinates: the client-relative rectangle shifted by the
  // client origin.
  EXPECT_EQ(box, (RECT{origin.x, origin.y - 10, origin.x + 50, origin.y - 5}));
}

TEST_F(Paint, BeginPaintReportsTheUpdateAndTheEraseOutcome) {
  HWND w = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  Pump();
  static PAINTSTRUCT seen;
  // `seen` is static, so the last BeginPaint result outlives the handler; each WM_PAINT overwrites
  // it.
  SetOverride(w, WM_PAINT, [](HWND h, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> {
    BeginPaint(h, &seen);
    EndPaint(h, &seen);
    return 0;
  });
  RECT r{10, 20, 30, 40};
  // Both invalidations pass FALSE for erasing, and neither is painted until the pump.
  InvalidateRect(w, &r, FALSE);
  r = {50, 50, 60, 60};
  InvalidateRect(w, &r, FALSE);
  MessageLog::Get().Clear();
  Pump();
  // The paint bounds are the union of the two rectangles: left 10 and top 20 from the first, right
  // and bottom 60 from the second.
  EXPECT_EQ(seen.rcPaint, (RECT{10, 20, 60, 60}));
  EXPECT_FALSE(seen.fErase);
  EXPECT_EQ(MessageLog::Get().Count(w, WM_ERASEBKGND), 0);
  EXPECT_EQ(MessageLog::Get().Count(w, WM_PAINT), 1);  // validated: no second paint

  // Erase requested and done by the class brush: fErase is FALSE; refused: TRUE.
  InvalidateRect(w, nullptr, TRUE);
  Pump();
  EXPECT_FALSE(seen.fErase);
  // Returning 0 says the background was not erased, so BeginPaint reports TRUE.
  SetOverride(w, WM_ERASEBKGND, [](HWND, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> { return 0; });
  InvalidateRect(w, nullptr, TRUE);
  Pump();
  EXPECT_TRUE(seen.fErase);

  // Validated before the loop got to it: no paint at all.
  MessageLog::Get().Clear();
  InvalidateRect(w, nullptr, TRUE);
  // ValidateRect with null clears the whole update region before any pump could deliver a
  // WM_PAINT.
  ValidateRect(w, nullptr);
  RECT update;
  EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(w, WM_PAINT), 0);
}

TEST_F(Paint, ClassBrushFromSystemColourErasesTheBackground) {
  HWND w = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  Pump();
  // The middle of a frameless popup shows the background that the first pump erased.
  EXPECT_EQ(Shown(display_, w, 25, 25), GetSysColor(COLOR_WINDOW));
}

TEST_F(Paint, ChildrenAndSiblingsAreClippedPerStyle) {
  for (bool clip_children : {false, true}) {
    SCOPED_TRACE(clip_children ? "WS_CLIPCHILDREN" : "no clip");
    // Each round builds and destroys its own top level, since Shown finds the native window by
    // rectangle and both rounds use the same rectangle.
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE | (clip_children ? WS_CLIPCHILDREN : 0), {0, 0, 200, 100});
    HWND lower = CreateChild(top, {20, 20, 120, 80}, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
    HWND upper = CreateChild(top, {100, 20, 180, 80}, WS_CHILD | WS_VISIBLE);
    // Children are created at the bottom; put `upper` above `lower`.
    SetWindowPos(upper, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The pump lets both children erase their backgrounds before the parent draws.
    Pump();
    HDC dc = GetDC(top);
    // With WS_CLIPCHILDREN, GetDC excludes the children, so the red fill misses (50, 50) inside
    // `lower`; without the style it covers them.
    FillClient(dc, top, kRed);
    ReleaseDC(top, dc);
    EXPECT_EQ(Shown(display_, top, 5, 5), kRed);
    EXPECT_EQ(Shown(display_, top, 50, 50), clip_children ? GetSysColor(COLOR_WINDOW) : kRed);

    dc = GetDC(lower);
    FillClient(dc, lower, kBlue);
    ReleaseDC(lower, dc);
    EXPECT_EQ(Shown(display_, top, 50, 50), kBlue);
    // The part of `lower` under `upper` stays as it was: `lower` clips its siblings above.
    EXPECT_EQ(Shown(display_, top, 110, 50), clip_children ? GetSysColor(COLOR_WINDOW) : kRed);
    // Row 90 is below row 80, where both children end.
    EXPECT_EQ(Shown(display_, top, 150, 90), kRed);  // outside both children
    DestroyWindow(top);
  }
}

TEST_F(Paint, ChildPaintsIntoItsTopLevelBackingStoreAtItsOffset) {
  HWND top = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  HWND child = CreateChild(top, {10, 10, 30, 30});
  SetOverride(child, WM_PAINT, [](HWND h, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    FillClient(dc, h, kBlue);
    EndPaint(h, &ps);
    return 0;
  });
  Pump();
  // The client origin of this frame is (frame, frame + caption) in window coordinates.
  const int frame = GetSystemMetrics(SM_CXFRAME);
  const int top_edge = frame + GetSystemMetrics(SM_CYCAPTION);
  POINT p{10, 10};
  ClientToScreen(top, &p);
  EXPECT_EQ(p, (POINT{100 + frame + 10, 100 + top_edge + 10}));
  EXPECT_EQ(Shown(display_, top, frame + 10, top_edge + 10), kBlue);
  // The child covers client pixels 10..29, so 30 is one past its right and bottom.
  EXPECT_EQ(Shown(display_, top, frame + 29, top_edge + 29), kBlue);
  EXPECT_EQ(Shown(display_, top, frame + 30, top_edge + 30), GetSysColor(COLOR_WINDOW));
  // Row frame + 2 lies inside the caption.
  EXPECT_EQ(Shown(display_, top, 50, frame + 2), GetSysColor(COLOR_ACTIVECAPTION));  // the classic caption

  // Moving the child repaints both its old place in the parent and its new one.
  MoveWindow(child, 50, 10, 20, 20, TRUE);
  // The pump paints both places: the parent erases client (10, 10), and the child paints at client
  // x 50.
  Pump();
  EXPECT_EQ(Shown(display_, top, frame + 10, top_edge + 10), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(Shown(display_, top, frame + 50, top_edge + 10), kBlue);
}

TEST_F(Paint, WindowRegionShapesDrawingHitTestingAndTheDisplay) {
  HWND w = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND below = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 300, 300});
  // `below` was created last and lies on top, so this raises `w` above it again.
  SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  HRGN rgn = CreateRectRgn(0, 0, 50, 50);
  // The window takes the region; the end of the test shows it deletes it when the region is
  // replaced.
  ASSERT_TRUE(SetWindowRgn(w, rgn, TRUE));
  Pump();

  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  // GetWindowRgn copies into the caller's region, here a single rectangle, hence SIMPLEREGION.
  EXPECT_EQ(GetWindowRgn(w, copy), SIMPLEREGION);
  RECT box;
  GetRgnBox(copy, &box);
  EXPECT_EQ(box, (RECT{0, 0, 50, 50}));
  DeleteObject(copy);
  // A window that never got a region answers ERROR.
  EXPECT_EQ(GetWindowRgn(below, CreateRectRgn(0, 0, 0, 0)), ERROR);

  HDC dc = GetWindowDC(w);
  // The client covers the whole popup, but the window DC is clipped to the region, so the fill
  // reaches (10, 10) and not (70, 70).
  FillClient(dc, w, kRed);
  ReleaseDC(w, dc);
  EXPECT_EQ(Shown(display_, w, 10, 10), kRed);
  EXPECT_NE(Shown(display_, w, 70, 70), kRed);

  EXPECT_EQ(WindowFromPoint({10, 10}), w);
  // Outside the region the point falls through to the window beneath.
  EXPECT_EQ(WindowFromPoint({70, 70}), below);
  const auto* native = display_->Find(display_->WindowAt({10, 10}));
  ASSERT_NE(native, nullptr);
  EXPECT_TRUE(native->shaped);
  EXPECT_EQ(native->shape, (std::vector<RECT>{{0, 0, 50, 50}}));
  MessageLog::Get().Clear();
  display_->InjectClick({70, 70});
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(w, WM_LBUTTONDOWN), 0);
  EXPECT_EQ(MessageLog::Get().Count(below, WM_LBUTTONDOWN), 1);

  SetWindowRgn(w, nullptr, TRUE);  // the window deletes the region it owned
  // GetObjectType returning 0 shows the old handle no longer names an object.
  EXPECT_EQ(GetObjectType(rgn), 0u);
  EXPECT_FALSE(display_->Find(display_->WindowAt({10, 10}))->shaped);
}

}  // namespace
}  // namespace plat::test

namespace plat::test {
namespace {

// Each case checks whether invalidating the parent reaches its child. By default it does only when
// the parent lacks WS_CLIPCHILDREN, while RDW_ALLCHILDREN and RDW_NOCHILDREN force it either way.
TEST_F(Paint, RedrawWindowChildrenAndImmediateUpdates) {
  struct Case {
    const char* name;
    DWORD parent_style;
    UINT flags;
    bool child_invalid;
  } cases[] = {
      {"default without clip", 0, RDW_INVALIDATE, true},
      {"default with clip", WS_CLIPCHILDREN, RDW_INVALIDATE, false},
      {"all children", WS_CLIPCHILDREN, RDW_INVALIDATE | RDW_ALLCHILDREN, true},
      {"no children", 0, RDW_INVALIDATE | RDW_NOCHILDREN, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE | c.parent_style, {0, 0, 100, 100});
    HWND child = CreateChild(top, {10, 10, 50, 50});
    Pump();
    RedrawWindow(top, nullptr, nullptr, c.flags);
    // With a null rectangle, GetUpdateRect only tells whether the update region is not empty.
    EXPECT_EQ(GetUpdateRect(child, nullptr, FALSE) != 0, c.child_invalid);
    EXPECT_TRUE(GetUpdateRect(top, nullptr, FALSE));
    DestroyWindow(top);
  }

  // UpdateWindow and RDW_UPDATENOW paint at once, parent first; RDW_ERASENOW only erases.
  HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND child = CreateChild(top, {10, 10, 50, 50});
  Pump();
  MessageLog::Get().Clear();
  // RDW_ERASENOW sends WM_ERASEBKGND at once, parent before child, with no pump and no WM_PAINT.
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_ERASENOW);
  EXPECT_EQ(MessageLog::Get().Sequence({WM_PAINT, WM_ERASEBKGND}),
            (std::vector<std::pair<HWND, UINT>>{{top, WM_ERASEBKGND}, {child, WM_ERASEBKGND}}));
  EXPECT_TRUE(GetUpdateRect(top, nullptr, FALSE));  // still to be painted
  MessageLog::Get().Clear();
  // UpdateWindow paints at once without the pump, parent before child. The backgrounds were
  // already erased, so no WM_ERASEBKGND is sent.
  UpdateWindow(top);
  EXPECT_EQ(MessageLog::Get().Sequence({WM_PAINT, WM_ERASEBKGND}),
            (std::vector<std::pair<HWND, UINT>>{{top, WM_PAINT}, {child, WM_PAINT}}));
  EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
  EXPECT_FALSE(GetUpdateRect(child, nullptr, FALSE));
}

}  // namespace
}  // namespace plat::test

namespace plat::test {
namespace {

TEST_F(Paint, InternalPaintGivesOneWmPaintWithoutAnUpdateRegion) {
  HWND w = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  Pump();
  MessageLog::Get().Clear();
  // RDW_INTERNALPAINT marks the window for painting without adding to its update region.
  // GetUpdateRect sees nothing, yet the pump still delivers one WM_PAINT, and there is nothing to
  // erase.
  RedrawWindow(w, nullptr, nullptr, RDW_INTERNALPAINT);
  EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(w, WM_PAINT), 1);
  EXPECT_EQ(MessageLog::Get().Count(w, WM_ERASEBKGND), 0);
}

}  // namespace
}  // namespace plat::test
