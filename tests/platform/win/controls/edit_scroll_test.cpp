// The edit's vertical scroll bar: its geometry as GetScrollBarInfo reports it, and scrolling by
// the arrows (with auto-repeat), the track and the thumb, driven by injected mouse input.
#include <string>
#include <vector>

#include "tests/platform/win/controls/controls_fixture.h"

namespace plat::test {
namespace {

using EditScroll = ControlsTest;

std::string NumberedLines(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// Records the scroll requests an edit receives, then lets the edit handle them.
std::vector<WORD>& Requests() {
  static std::vector<WORD> requests;
  return requests;
}
WNDPROC g_edit_proc = nullptr;
LRESULT RecordScroll(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_VSCROLL) Requests().push_back(LOWORD(w));
  return CallWindowProc(g_edit_proc, hwnd, msg, w, l);
}

class EditScrollBar : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    parent_ = CreateParent();
    edit_ = CreateControl(parent_, "EDIT", NumberedLines(60).c_str(), ES_MULTILINE | ES_READONLY | WS_VSCROLL,
                          {10, 10, 210, 210}, 7, WS_EX_CLIENTEDGE);
    g_edit_proc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordScroll)));
    Requests().clear();
    ASSERT_TRUE(GetScrollBarInfo(edit_, OBJID_VSCROLL, &info_));
    visible_ = static_cast<int>(SendMessage(edit_, EM_GETLINECOUNT, 0, 0)) - MaxFirstLine();
  }

  int FirstLine() const { return static_cast<int>(SendMessage(edit_, EM_GETFIRSTVISIBLELINE, 0, 0)); }
  int MaxFirstLine() const {
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    GetScrollInfo(edit_, SB_VERT, &si);
    return si.nMax - static_cast<int>(si.nPage) + 1;
  }
  POINT DownArrow() const { return {info_.rcScrollBar.left + 8, info_.rcScrollBar.bottom - 8}; }
  POINT UpArrow() const { return {info_.rcScrollBar.left + 8, info_.rcScrollBar.top + 8}; }
  POINT Thumb() const { return {info_.rcScrollBar.left + 8, info_.rcScrollBar.top + (info_.xyThumbTop + info_.xyThumbBottom) / 2}; }
  void Refresh() { ASSERT_TRUE(GetScrollBarInfo(edit_, OBJID_VSCROLL, &info_)); }

  HWND parent_ = nullptr;
  HWND edit_ = nullptr;
  SCROLLBARINFO info_;
  int visible_ = 0;
};

TEST_F(EditScrollBar, ScrollBarInfoDescribesTheBarInsideTheClientEdge) {
  RECT wr{};
  GetWindowRect(edit_, &wr);
  EXPECT_EQ(info_.rcScrollBar.right, wr.right - 2);
  EXPECT_EQ(info_.rcScrollBar.left, wr.right - 2 - GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(info_.rcScrollBar.top, wr.top + 2);
  EXPECT_EQ(info_.rcScrollBar.bottom, wr.bottom - 2);
  EXPECT_EQ(info_.dxyLineButton, GetSystemMetrics(SM_CYVSCROLL));
  EXPECT_EQ(info_.xyThumbTop, info_.dxyLineButton);  // at the top of the track
  EXPECT_GT(info_.xyThumbBottom, info_.xyThumbTop);
  EXPECT_EQ(info_.rgstate[0], 0u);
  // The client area ends where the bar begins.
  RECT client{};
  GetClientRect(edit_, &client);
  EXPECT_EQ(client.right, wr.right - wr.left - 4 - GetSystemMetrics(SM_CXVSCROLL));

  SCROLLBARINFO h;
  ASSERT_TRUE(GetScrollBarInfo(edit_, OBJID_HSCROLL, &h));
  EXPECT_TRUE(h.rgstate[0] & STATE_SYSTEM_INVISIBLE);
  EXPECT_FALSE(GetScrollBarInfo(edit_, OBJID_CLIENT, &h));

  // A text that fits leaves the bar in place but unavailable, without a thumb.
  SetWindowText(edit_, "short");
  Refresh();
  EXPECT_TRUE(info_.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
  EXPECT_FALSE(info_.rgstate[0] & STATE_SYSTEM_INVISIBLE);
  EXPECT_TRUE(info_.rgstate[3] & STATE_SYSTEM_INVISIBLE);
}

TEST_F(EditScrollBar, ArrowsStepAndRepeatWhileHeld) {
  Click(DownArrow());
  EXPECT_EQ(FirstLine(), 1);
  EXPECT_EQ(GetScrollPos(edit_, SB_VERT), 1);
  EXPECT_EQ(Requests(), (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL}));

  // Held: a pause, then steps every 50 ms; the arrow shows pressed meanwhile.
  Requests().clear();
  Press(DownArrow());
  Refresh();
  EXPECT_TRUE(info_.rgstate[5] & STATE_SYSTEM_PRESSED);
  Advance(390);
  EXPECT_EQ(FirstLine(), 2);
  Advance(510);
  const int after_hold = FirstLine();
  EXPECT_GE(after_hold, 10);
  // Moving off the arrow pauses the repeat.
  MoveTo({UpArrow().x - 40, UpArrow().y});
  Advance(200);
  EXPECT_EQ(FirstLine(), after_hold);
  Release({UpArrow().x - 40, UpArrow().y});
  EXPECT_EQ(Requests().back(), SB_ENDSCROLL);
  EXPECT_EQ(GetCapture(), nullptr);

  Click(UpArrow());
  EXPECT_EQ(FirstLine(), after_hold - 1);
}

TEST_F(EditScrollBar, TrackPagesUntilTheThumbReachesThePointer) {
  const POINT below{info_.rcScrollBar.left + 8, info_.rcScrollBar.top + info_.xyThumbBottom + 10};
  Click(below);
  EXPECT_EQ(FirstLine(), visible_ - 1);  // a page keeps one line of overlap
  Requests().clear();
  // Held near the bottom, the paging goes on to the end and stops there.
  const POINT bottom{info_.rcScrollBar.left + 8, info_.rcScrollBar.bottom - 20};
  Press(bottom);
  Advance(2000);
  Release(bottom);
  EXPECT_EQ(FirstLine(), MaxFirstLine());
  EXPECT_EQ(Requests().front(), SB_PAGEDOWN);
  EXPECT_EQ(Requests().back(), SB_ENDSCROLL);
}

TEST_F(EditScrollBar, DraggingTheThumbTracksAndCommitsThePosition) {
  const POINT start = Thumb();
  Press(start);
  MoveTo({start.x, start.y + 40});
  const int tracked = FirstLine();
  EXPECT_GT(tracked, 0);  // the view follows the thumb while it moves
  SCROLLINFO si;
  si.fMask = SIF_TRACKPOS | SIF_POS;
  GetScrollInfo(edit_, SB_VERT, &si);
  EXPECT_EQ(si.nTrackPos, tracked);
  // Far past the end: the last position.
  MoveTo({start.x, info_.rcScrollBar.bottom + 100});
  Release({start.x, info_.rcScrollBar.bottom + 100});
  EXPECT_EQ(FirstLine(), MaxFirstLine());
  EXPECT_EQ(GetScrollPos(edit_, SB_VERT), MaxFirstLine());
  ASSERT_GE(Requests().size(), 4u);
  EXPECT_EQ(Requests()[0], SB_THUMBTRACK);
  EXPECT_EQ(Requests()[Requests().size() - 2], SB_THUMBPOSITION);
  EXPECT_EQ(Requests().back(), SB_ENDSCROLL);
  Refresh();
  EXPECT_EQ(info_.xyThumbBottom, info_.rcScrollBar.bottom - info_.rcScrollBar.top - info_.dxyLineButton);
}

TEST_F(EditScroll, UnwrappedLinesScrollSidewaysToTheCaret) {
  HWND parent = CreateParent();
  std::string wide;
  for (int i = 0; i < 40; ++i) wide += "word" + std::to_string(i) + " ";
  HWND edit = CreateControl(parent, "EDIT", (wide + "\r\nshort").c_str(), ES_MULTILINE | WS_HSCROLL, {10, 10, 210, 110});
  EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 2);  // no wrapping with a horizontal bar
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  ASSERT_TRUE(GetScrollInfo(edit, SB_HORZ, &si));
  EXPECT_GT(si.nMax, 400);
  EXPECT_EQ(si.nPos, 0);
  SCROLLBARINFO info;
  ASSERT_TRUE(GetScrollBarInfo(edit, OBJID_HSCROLL, &info));
  Click({info.rcScrollBar.right - 8, info.rcScrollBar.top + 8});
  EXPECT_GT(GetScrollPos(edit, SB_HORZ), 0);
  // End brings the end of the line into view; Home the start.
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 0, 0);
  Key(VK_END);
  EXPECT_GT(GetScrollPos(edit, SB_HORZ), si.nMax - static_cast<int>(si.nPage) - 60);
  Key(VK_HOME);
  EXPECT_EQ(GetScrollPos(edit, SB_HORZ), 0);
}

TEST_F(EditScroll, PlainWindowScrollBarsFollowTheirRange) {
  HWND w = CreateWindowEx(0, kParentClass, "Scrolled", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL, 50, 50, 300, 200,
                          nullptr, nullptr, nullptr, nullptr);
  Pump();
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = 9;
  si.nPage = 20;  // everything fits: the bar goes
  SetScrollInfo(w, SB_VERT, &si, TRUE);
  EXPECT_FALSE(GetWindowLong(w, GWL_STYLE) & static_cast<LONG>(WS_VSCROLL));
  SCROLLBARINFO info;
  ASSERT_TRUE(GetScrollBarInfo(w, OBJID_VSCROLL, &info));
  EXPECT_TRUE(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);

  si.nMax = 99;
  si.nPage = 10;
  si.nPos = 500;  // clamped to the last position
  EXPECT_EQ(SetScrollInfo(w, SB_VERT, &si, TRUE), 90);
  EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & static_cast<LONG>(WS_VSCROLL));
  EXPECT_EQ(SetScrollPos(w, SB_VERT, 40, TRUE), 90);
  int lo = -1, hi = -1;
  EXPECT_TRUE(GetScrollRange(w, SB_VERT, &lo, &hi));
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 99);

  // Disabled arrows show in the state and ignore clicks.
  EXPECT_TRUE(EnableScrollBar(w, SB_VERT, ESB_DISABLE_BOTH));
  ASSERT_TRUE(GetScrollBarInfo(w, OBJID_VSCROLL, &info));
  EXPECT_TRUE(info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE);
  EXPECT_TRUE(info.rgstate[5] & STATE_SYSTEM_UNAVAILABLE);
  EXPECT_TRUE(ShowScrollBar(w, SB_VERT, FALSE));
  EXPECT_FALSE(GetWindowLong(w, GWL_STYLE) & static_cast<LONG>(WS_VSCROLL));
  EXPECT_FALSE(GetScrollInfo(nullptr, SB_VERT, &si));
}

}  // namespace
}  // namespace plat::test
