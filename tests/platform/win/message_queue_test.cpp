// Queue order, filters, keyboard translation and timers.
#include "tests/platform/win/message_recorder.h"

namespace plat::test {
namespace {

using Queue = WinTest;

// Removes up to 100 messages in the given range and returns their ids in the order they were
// retrieved. The limit keeps a handler that keeps posting from looping forever. WM_QUIT is
// returned but never dispatched.
std::vector<UINT> Drain(HWND, UINT min = 0, UINT max = 0) {
  std::vector<UINT> got;
  MSG m;
  for (int guard = 0; guard < 100 && PeekMessage(&m, nullptr, min, max, PM_REMOVE); ++guard) {
    got.push_back(m.message);
    if (m.message != WM_QUIT) DispatchMessage(&m);
  }
  return got;
}

// The messages are produced as timer, paint, input, quit, posted, but they are retrieved as posted
// (in post order), input, quit, paint, timer. The timer is due because 20 ms have passed on a 10
// ms interval. The first Pump has already handled the creation paint, so only the invalidation
// paints here.
TEST_F(Queue, PostedThenInputThenQuitThenPaintThenTimer) {
  HWND w = CreateTop();
  Pump();  // the first paint
  SetTimer(w, 1, 10, nullptr);
  display_->AdvanceTime(20);
  InvalidateRect(w, nullptr, TRUE);
  display_->InjectMouseMove({200, 200});
  PostQuitMessage(3);
  PostMessage(w, WM_USER, 0, 0);
  PostMessage(w, WM_USER + 1, 0, 0);
  EXPECT_EQ(Describe(Drain(w)),
            Describe({WM_USER, WM_USER + 1, WM_MOUSEMOVE, WM_QUIT, WM_PAINT, WM_TIMER}));
}

// SendMessage calls the procedure at once and bypasses the queue, so WM_USER is logged before the
// earlier-posted WM_USER + 1, which waits for Pump.
TEST_F(Queue, SentMessagesRunAtOnceWhilePostedOnesWait) {
  HWND w = CreateTop();
  Pump();
  MessageLog::Get().Clear();
  PostMessage(w, WM_USER + 1, 0, 0);
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 0);
  EXPECT_EQ(Describe(MessageLog::Get().Messages(w)), Describe({WM_USER}));
  Pump();
  EXPECT_EQ(Describe(MessageLog::Get().Messages(w)), Describe({WM_USER, WM_USER + 1}));
}

TEST_F(Queue, FiltersAndNoRemove) {
  HWND a = CreateTop();
  HWND b = CreateTop();
  Pump();
  PostMessage(a, WM_USER, 1, 0);
  PostMessage(b, WM_USER + 1, 2, 0);
  PostMessage(nullptr, WM_USER + 2, 3, 0);
  MSG m;
  // PM_NOREMOVE leaves the message in place, so it is found again below.
  ASSERT_TRUE(PeekMessage(&m, b, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, WM_USER + 1);
  // A message range can pick a later message ahead of earlier ones. A message posted with a null
  // window stays unaddressed.
  ASSERT_TRUE(PeekMessage(&m, nullptr, WM_USER + 2, WM_USER + 2, PM_REMOVE));  // out of order by range
  EXPECT_EQ(m.wParam, 3u);
  EXPECT_EQ(m.hwnd, nullptr);
  ASSERT_TRUE(PeekMessage(&m, b, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.wParam, 2u);
  EXPECT_FALSE(PeekMessage(&m, b, 0, 0, PM_REMOVE));
  ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.hwnd, a);
  // Messages for a destroyed window are dropped.
  PostMessage(a, WM_USER, 0, 0);
  // Messages still queued for a window are dropped when it is destroyed.
  DestroyWindow(a);
  EXPECT_FALSE(PeekMessage(&m, nullptr, WM_USER, WM_USER, PM_REMOVE));
}

TEST_F(Queue, KeysGoToTheFocusAndTranslateToCharacters) {
  HWND w = CreateTop();
  HWND edit = CreateChild(w, {10, 10, 100, 30});
  SetFocus(edit);
  Pump();
  MessageLog::Get().Clear();
  // Pump's TranslateMessage places each WM_CHAR right after its key-down. 'a' comes from the text
  // the display supplies; Return, which has no text, yields '\r'.
  display_->InjectKey('A', true, "a");
  display_->InjectKey('A', false);
  display_->InjectKey(VK_RETURN, true);  // no text from the display: the key's own character
  display_->InjectKey(VK_RETURN, false);
  Pump();
  std::vector<std::pair<UINT, WPARAM>> keys;
  for (const Recorded& r : MessageLog::Get().Entries()) {
    if (r.msg >= WM_KEYFIRST && r.msg <= WM_KEYLAST) {
      EXPECT_EQ(r.hwnd, edit);
      keys.emplace_back(r.msg, r.wparam);
    }
  }
  const std::vector<std::pair<UINT, WPARAM>> expected = {
      {WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}, {WM_KEYUP, 'A'}, {WM_KEYDOWN, VK_RETURN}, {WM_CHAR, '\r'}, {WM_KEYUP, VK_RETURN}};
  EXPECT_EQ(keys, expected);
  // A non-negative result means the high bit is clear, so 'A' is up after its release.
  EXPECT_GE(GetAsyncKeyState('A'), 0);
}

TEST_F(Queue, AltKeysAreSystemKeysAndAltF4Closes) {
  HWND w = CreateTop();
  Pump();
  MessageLog::Get().Clear();
  // While Alt is held, both key-downs arrive as WM_SYSKEYDOWN. Default handling turns Alt+F4 into
  // WM_SYSCOMMAND, then WM_CLOSE, then destruction.
  display_->InjectKey(VK_MENU, true);
  display_->InjectKey(VK_F4, true);
  Pump();
  const auto msgs = MessageLog::Get().Messages(w, {WM_KEYDOWN, WM_SYSKEYDOWN, WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY});
  EXPECT_EQ(Describe(msgs), Describe({WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
  EXPECT_FALSE(IsWindow(w));
  // The releases only drain the key state, since the window is already gone.
  display_->InjectKey(VK_F4, false);
  display_->InjectKey(VK_MENU, false);
  Pump();
}

TEST_F(Queue, TimersFireByIntervalAndCallTheirProcedure) {
  HWND w = CreateTop();
  Pump();
  // The procedure is a lambda without captures, so that it converts to a timer function pointer.
  // It therefore counts in a static, which is reset on every run.
  static int proc_calls = 0;
  proc_calls = 0;
  SetTimer(w, 7, 100, nullptr);
  // An interval of 240 is due at 240 and at 480 within the 500 ms loop, which gives two calls.
  SetTimer(w, 8, 240, [](HWND, UINT msg, UINT_PTR id, DWORD) {
    EXPECT_EQ(msg, WM_TIMER);
    EXPECT_EQ(id, 8u);
    ++proc_calls;
  });
  const DWORD start = GetTickCount();
  MessageLog::Get().Clear();
  MSG m;
  std::vector<DWORD> fired_at;
  // The time is checked before each wait. After the tick at 400 (and after timer 8 at 480) the
  // loop waits again until 500, and only then stops.
  while (GetTickCount() - start < 500 && GetMessage(&m, nullptr, 0, 0) > 0) {
    if (m.message == WM_TIMER && m.wParam == 7) fired_at.push_back(GetTickCount() - start);
    DispatchMessage(&m);
  }
  // GetMessage slept exactly until each timer was due (virtual time, no busy waiting).
  EXPECT_EQ(fired_at, (std::vector<DWORD>{100, 200, 300, 400, 500}));
  EXPECT_EQ(proc_calls, 2);
  // Both timers feed the loop. DispatchMessage calls timer 8's procedure in place of the window
  // procedure, so only timer 7's five ticks are logged for w.
  EXPECT_EQ(MessageLog::Get().Count(w, WM_TIMER), 5);  // the procedure timer's messages skip the window

  EXPECT_TRUE(KillTimer(w, 7));
  EXPECT_FALSE(KillTimer(w, 7));
  KillTimer(w, 8);
  // Killed timers produce nothing, however much time passes.
  display_->AdvanceTime(1000);
  EXPECT_FALSE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
}

TEST_F(Queue, TimerMessageTimeAndPosition) {
  HWND w = CreateTop();
  Pump();
  display_->InjectMouseMove({150, 160});
  Pump();
  SetTimer(w, 1, 50, nullptr);
  MSG m;
  // GetMessage waits on virtual time for the 50 ms tick.
  ASSERT_EQ(GetMessage(&m, nullptr, WM_TIMER, WM_TIMER), 1);
  EXPECT_EQ(GetMessageTime(), m.time);
  // GetMessagePos packs the cursor position of the last retrieved message, x in the low word and y
  // in the high word; here it is the last injected move.
  EXPECT_EQ(GET_X_LPARAM(GetMessagePos()), 150);
  EXPECT_EQ(GET_Y_LPARAM(GetMessagePos()), 160);
  KillTimer(w, 1);
}

}  // namespace
}  // namespace plat::test
