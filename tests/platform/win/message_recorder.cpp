/*
 * Fixture shared by the Win32 tests. Every window of the test class runs RecordingProc, which
 * appends each message to a process-wide MessageLog and then lets a per-window or any-window
 * override answer, or else falls back to DefWindowProc. The log queries ignore entries that carry
 * a tag. SetUp installs a headless display with virtual time and registers the class. TearDown
 * destroys what is left, empties the queue and clears the overrides and the log, so each test
 * starts clean. MessageName and Describe turn message ids into readable lists for failure output.
 */
#include "tests/platform/win/message_recorder.h"

#include <map>
#include <memory>
#include <sstream>

#include "platform/display/display.h"

namespace plat::test {

namespace {

// Orders by window, then by message, for use as a map key. A null window stands for any window.
struct OverrideKey {
  HWND hwnd;
  UINT msg;
  bool operator<(const OverrideKey& o) const { return hwnd != o.hwnd ? hwnd < o.hwnd : msg < o.msg; }
};

// Created on first use and shared by all tests; TearDown clears it.
std::map<OverrideKey, Override>& Overrides() {
  static std::map<OverrideKey, Override> table;
  return table;
}

}  // namespace

MessageLog& MessageLog::Get() {
  static MessageLog log;
  return log;
}

void MessageLog::Record(HWND hwnd, UINT msg, WPARAM w, LPARAM l, std::string tag) {
  entries_.push_back(Recorded{hwnd, msg, w, l, std::move(tag)});
}

// A null hwnd takes every window and an empty keep list takes every message. Tagged entries are
// always skipped.
std::vector<UINT> MessageLog::Messages(HWND hwnd, const std::vector<UINT>& keep) const {
  std::vector<UINT> out;
  for (const Recorded& e : entries_) {
    if (hwnd && e.hwnd != hwnd) continue;
    if (!e.tag.empty()) continue;
    if (!keep.empty() && std::find(keep.begin(), keep.end(), e.msg) == keep.end()) continue;
    out.push_back(e.msg);
  }
  return out;
}

std::vector<std::pair<HWND, UINT>> MessageLog::Sequence(const std::vector<UINT>& keep) const {
  std::vector<std::pair<HWND, UINT>> out;
  for (const Recorded& e : entries_) {
    if (e.tag.empty() && std::find(keep.begin(), keep.end(), e.msg) != keep.end()) out.emplace_back(e.hwnd, e.msg);
  }
  return out;
}

// Scans from the newest entry and returns the latest untagged match, or null when none exists.
const Recorded* MessageLog::Last(HWND hwnd, UINT msg) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->hwnd == hwnd && it->msg == msg && it->tag.empty()) return &*it;
  }
  return nullptr;
}

int MessageLog::Count(HWND hwnd, UINT msg) const {
  int n = 0;
  for (const Recorded& e : entries_) n += (e.hwnd == hwnd && e.msg == msg && e.tag.empty()) ? 1 : 0;
  return n;
}

// The message is recorded before any override runs, so even answered messages appear in the log.
// The window's own override is tried before the any-window one. An override that returns nullopt
// stops the search and falls through to DefWindowProc. For example, an override on WM_SYSCOMMAND
// that returns 0 stops a minimise from being carried out.
LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  MessageLog::Get().Record(hwnd, msg, w, l);
  auto& table = Overrides();
  for (HWND key : {hwnd, static_cast<HWND>(nullptr)}) {
    auto it = table.find(OverrideKey{key, msg});
    if (it != table.end()) {
      if (std::optional<LRESULT> r = it->second(hwnd, msg, w, l)) return *r;
      break;
    }
  }
  return DefWindowProc(hwnd, msg, w, l);
}

std::string MessageName(UINT msg) {
  static const std::map<UINT, const char*> names = {
      {WM_CREATE, "WM_CREATE"}, {WM_DESTROY, "WM_DESTROY"}, {WM_MOVE, "WM_MOVE"}, {WM_SIZE, "WM_SIZE"},
      {WM_ACTIVATE, "WM_ACTIVATE"}, {WM_SETFOCUS, "WM_SETFOCUS"}, {WM_KILLFOCUS, "WM_KILLFOCUS"},
      {WM_PAINT, "WM_PAINT"}, {WM_CLOSE, "WM_CLOSE"}, {WM_QUIT, "WM_QUIT"}, {WM_ERASEBKGND, "WM_ERASEBKGND"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"}, {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"}, {WM_SETCURSOR, "WM_SETCURSOR"},
      {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"}, {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
      {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"}, {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
      {WM_NCCREATE, "WM_NCCREATE"}, {WM_NCDESTROY, "WM_NCDESTROY"}, {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
      {WM_NCHITTEST, "WM_NCHITTEST"}, {WM_NCPAINT, "WM_NCPAINT"}, {WM_NCACTIVATE, "WM_NCACTIVATE"},
      {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"}, {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"}, {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
      {WM_KEYDOWN, "WM_KEYDOWN"}, {WM_KEYUP, "WM_KEYUP"}, {WM_CHAR, "WM_CHAR"}, {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
      {WM_TIMER, "WM_TIMER"}, {WM_MOUSEMOVE, "WM_MOUSEMOVE"}, {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
      {WM_LBUTTONUP, "WM_LBUTTONUP"}, {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"}, {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
      {WM_MOUSELEAVE, "WM_MOUSELEAVE"}, {WM_NCMOUSELEAVE, "WM_NCMOUSELEAVE"}, {WM_ENTERSIZEMOVE, "WM_ENTERSIZEMOVE"},
      {WM_EXITSIZEMOVE, "WM_EXITSIZEMOVE"}, {WM_MOVING, "WM_MOVING"}, {WM_SIZING, "WM_SIZING"},
      {WM_USER, "WM_USER"}, {WM_USER + 1, "WM_USER+1"}, {WM_USER + 2, "WM_USER+2"}};
  auto it = names.find(msg);
  if (it != names.end()) return it->second;
  // Unknown ids print as hex, e.g. WM_USER + 3 becomes "0x403".
  std::ostringstream s;
  s << "0x" << std::hex << msg;
  return s.str();
}

std::string Describe(const std::vector<UINT>& msgs) {
  std::string out;
  // Joins the names with ", ", e.g. {WM_USER, WM_USER + 1} becomes "WM_USER, WM_USER+1". Comparing
  // these strings shows readable names when a test fails.
  for (UINT m : msgs) out += (out.empty() ? "" : ", ") + MessageName(m);
  return out;
}

void WinTest::SetUp() {
  display::HeadlessBackend::Options options;
  options.virtual_time = true;
  auto backend = std::make_unique<display::HeadlessBackend>(options);
  // The raw pointer is taken before ownership moves into InstallBackend.
  display_ = backend.get();
  display::InstallBackend(std::move(backend));
  WNDCLASSEX wc;
  // CS_DBLCLKS lets quick repeated clicks arrive as WM_LBUTTONDBLCLK.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = RecordingProc;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // A system colour index plus one is accepted as a class background brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
  wc.lpszClassName = kClass;
  ASSERT_NE(RegisterClassEx(&wc), 0);
  MessageLog::Get().Clear();
}

void WinTest::TearDown() {
  std::vector<HWND> tops;
  // Only top-level windows are listed; destroying them also destroys their children. Overrides
  // stay installed until after the destruction messages have run.
  EnumWindows([](HWND h, LPARAM p) {
    reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
    return TRUE;
  }, reinterpret_cast<LPARAM>(&tops));
  for (HWND h : tops) DestroyWindow(h);
  MSG m;
  // Leftover posted messages are discarded so that none reaches the next test.
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
  }
  EXPECT_TRUE(UnregisterClass(kClass, nullptr));
  Overrides().clear();
  MessageLog::Get().Clear();
}

HWND WinTest::CreateTop(DWORD style, RECT r, DWORD ex, const char* title) {
  return CreateWindowEx(ex, kClass, title, style, r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                        nullptr, nullptr);
}

HWND WinTest::CreateChild(HWND parent, RECT r, DWORD style, LONG_PTR id) {
  // A child window's id travels in the menu argument.
  return CreateWindowEx(0, kClass, "", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                        reinterpret_cast<HMENU>(id), nullptr, nullptr);
}

void WinTest::Pump() {
  MSG m;
  // Dispatches until the queue is empty, with a guard against endless reposting. WM_QUIT is
  // skipped so that a test's posted quit does not end the pump.
  for (int guard = 0; guard < 10000 && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE); ++guard) {
    if (m.message == WM_QUIT) continue;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
}

// Replaces any override already set for the same window and message.
void WinTest::SetOverride(HWND hwnd, UINT msg, Override fn) { Overrides()[OverrideKey{hwnd, msg}] = std::move(fn); }

}  // namespace plat::test
