// Subclass stacks: order, the handled rule, removal while running, procedures set in front with
// GWLP_WNDPROC, and a window made again with a new handle.
#include "tests/platform/win/message_recorder.h"

namespace plat::test {
namespace {

using Subclass = WinTest;

constexpr UINT kSwallow = WM_USER + 1;     // the subclass answers it and passes nothing on
constexpr UINT kRemoveSelf = WM_USER + 2;  // the subclass takes itself out, then passes it on
constexpr UINT kResend = WM_USER + 3;      // the subclass sends kPlain to its own window first
constexpr UINT kPlain = WM_USER + 4;

// Records with its data as the tag, then acts on the message.
LRESULT Tagging(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR id, DWORD_PTR ref) {
  const char* tag = reinterpret_cast<const char*>(ref);
  if (m >= WM_USER) MessageLog::Get().Record(h, m, w, l, tag);
  if (m == kSwallow && id == 2) return 77;
  if (m == kRemoveSelf && id == 2) {
    EXPECT_TRUE(RemoveWindowSubclass(h, Tagging, id));
  }
  if (m == kResend && id == 2) SendMessage(h, kPlain, 0, 0);
  return DefSubclassProc(h, m, w, l);
}

std::vector<std::string> SeenSince(std::size_t from) {
  std::vector<std::string> out;
  const auto& entries = MessageLog::Get().Entries();
  for (std::size_t i = from; i < entries.size(); ++i) {
    if (entries[i].msg < WM_USER) continue;
    out.push_back((entries[i].tag.empty() ? "class" : entries[i].tag) + ":" + std::to_string(entries[i].msg - WM_USER));
  }
  return out;
}

TEST_F(Subclass, LastAddedSeesFirstAndAHandledMessageStopsThere) {
  HWND w = CreateTop(WS_OVERLAPPEDWINDOW);
  ASSERT_TRUE(SetWindowSubclass(w, Tagging, 1, reinterpret_cast<DWORD_PTR>("A")));
  ASSERT_TRUE(SetWindowSubclass(w, Tagging, 2, reinterpret_cast<DWORD_PTR>("B")));
  // Adding a pair again only changes its data; it keeps its place.
  ASSERT_TRUE(SetWindowSubclass(w, Tagging, 2, reinterpret_cast<DWORD_PTR>("B2")));
  DWORD_PTR ref = 0;
  EXPECT_TRUE(GetWindowSubclass(w, Tagging, 2, &ref));
  EXPECT_STREQ(reinterpret_cast<const char*>(ref), "B2");
  EXPECT_FALSE(GetWindowSubclass(w, Tagging, 3, &ref));

  MessageLog::Get().Clear();
  SendMessage(w, kPlain, 0, 0);
  EXPECT_EQ(SendMessage(w, kSwallow, 0, 0), 77);
  PostMessage(w, kPlain, 0, 0);
  Pump();
  EXPECT_EQ(SeenSince(0), (std::vector<std::string>{"B2:4", "A:4", "class:4",
                                                    "B2:1",
                                                    "B2:4", "A:4", "class:4"}));
}

TEST_F(Subclass, NestedMessagesAndRemovalWhileRunningKeepTheChainWhole) {
  HWND w = CreateTop(WS_OVERLAPPEDWINDOW);
  const WNDPROC own = reinterpret_cast<WNDPROC>(GetWindowLongPtr(w, GWLP_WNDPROC));
  SetWindowSubclass(w, Tagging, 1, reinterpret_cast<DWORD_PTR>("A"));
  SetWindowSubclass(w, Tagging, 2, reinterpret_cast<DWORD_PTR>("B"));
  EXPECT_NE(reinterpret_cast<WNDPROC>(GetWindowLongPtr(w, GWLP_WNDPROC)), own);

  MessageLog::Get().Clear();
  SendMessage(w, kResend, 0, 0);
  // The message sent from inside B runs the whole stack; B's own message then goes on below B.
  EXPECT_EQ(SeenSince(0), (std::vector<std::string>{"B:3", "B:4", "A:4", "class:4",
                                                    "A:3", "class:3"}));

  std::size_t mark = MessageLog::Get().Entries().size();
  SendMessage(w, kRemoveSelf, 0, 0);
  SendMessage(w, kPlain, 0, 0);
  EXPECT_EQ(SeenSince(mark), (std::vector<std::string>{"B:2", "A:2", "class:2",
                                                       "A:4", "class:4"}));
  // The last one out gives the window its own procedure back.
  EXPECT_TRUE(RemoveWindowSubclass(w, Tagging, 1));
  EXPECT_FALSE(RemoveWindowSubclass(w, Tagging, 1));
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtr(w, GWLP_WNDPROC)), own);
}

WNDPROC g_behind_front = nullptr;
LRESULT Front(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m >= WM_USER) MessageLog::Get().Record(h, m, w, l, "front");
  return CallWindowProc(g_behind_front, h, m, w, l);
}

TEST_F(Subclass, AProcedureSetInFrontStaysThereWhenTheStackEmpties) {
  HWND w = CreateTop(WS_OVERLAPPEDWINDOW);
  SetWindowSubclass(w, Tagging, 1, reinterpret_cast<DWORD_PTR>("A"));
  g_behind_front = reinterpret_cast<WNDPROC>(SetWindowLongPtr(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Front)));
  MessageLog::Get().Clear();
  SendMessage(w, kPlain, 0, 0);
  EXPECT_TRUE(RemoveWindowSubclass(w, Tagging, 1));
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtr(w, GWLP_WNDPROC)), Front);
  SendMessage(w, kPlain, 0, 0);
  // A new subclass goes into the stack that the front procedure still calls.
  SetWindowSubclass(w, Tagging, 1, reinterpret_cast<DWORD_PTR>("A"));
  SendMessage(w, kPlain, 0, 0);
  EXPECT_EQ(SeenSince(0), (std::vector<std::string>{"front:4", "A:4", "class:4",
                                                    "front:4", "class:4",
                                                    "front:4", "A:4", "class:4"}));
}

// What a hook component does: its subclass ends with the window, and a request posted to a helper
// window puts it on the window that replaces the old one.
struct Hook {
  HWND target = nullptr;
  int destroys_seen = 0;
  int messages_seen = 0;
};
constexpr UINT kReinstall = WM_APP + 1;

LRESULT HookProc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
  auto* hook = reinterpret_cast<Hook*>(ref);
  if (m == WM_NCDESTROY) ++hook->destroys_seen;
  if (m == kPlain) ++hook->messages_seen;
  return DefSubclassProc(h, m, w, l);
}

Hook* g_hook = nullptr;
LRESULT HelperProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == kReinstall && IsWindow(g_hook->target)) {
    SetWindowSubclass(g_hook->target, HookProc, 0, reinterpret_cast<DWORD_PTR>(g_hook));
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

TEST_F(Subclass, WindowMadeAgainGetsTheSubclassBackAndTheOldHandleIsDead) {
  WNDCLASSEX wc;
  wc.lpfnWndProc = HelperProc;
  wc.lpszClassName = "Q88SubclassHelper";
  ASSERT_NE(RegisterClassEx(&wc), 0);
  HWND helper = CreateWindowEx(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  Hook hook;
  g_hook = &hook;

  HWND first = CreateTop(WS_OVERLAPPEDWINDOW);
  hook.target = first;
  ASSERT_TRUE(SetWindowSubclass(first, HookProc, 0, reinterpret_cast<DWORD_PTR>(&hook)));
  SendMessage(first, kPlain, 0, 0);
  DestroyWindow(first);
  EXPECT_EQ(hook.destroys_seen, 1);
  EXPECT_FALSE(GetWindowSubclass(first, HookProc, 0, nullptr));
  EXPECT_FALSE(SetWindowSubclass(first, HookProc, 0, reinterpret_cast<DWORD_PTR>(&hook)));

  HWND second = CreateTop(WS_OVERLAPPEDWINDOW);
  ASSERT_NE(second, first);
  EXPECT_FALSE(GetWindowSubclass(second, HookProc, 0, nullptr));  // nothing carried over by a reused slot
  hook.target = second;
  PostMessage(helper, kReinstall, 0, 0);
  Pump();
  SendMessage(second, kPlain, 0, 0);
  EXPECT_EQ(hook.messages_seen, 2);
  DestroyWindow(second);
  EXPECT_EQ(hook.destroys_seen, 2);
  DestroyWindow(helper);
  EXPECT_TRUE(UnregisterClass(wc.lpszClassName, nullptr));
}

}  // namespace
}  // namespace plat::test
