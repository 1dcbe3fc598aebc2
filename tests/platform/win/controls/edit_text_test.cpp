// The edit's text handling through its messages and injected input: wrapping to the width,
// selection by mouse and keyboard, copying, read-only, notifications, following appended text,
// and the colours its parent chooses.
#include <string>

#include "platform/display/display.h"
#include "tests/platform/win/controls/controls_fixture.h"

namespace plat::test {
namespace {

using EditText = ControlsTest;

std::pair<DWORD, DWORD> Selection(HWND edit) {
  DWORD lo = 0, hi = 0;
  SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
  return {lo, hi};
}

std::string LineText(HWND edit, int line) {
  const std::string text = GetWindowTextString(edit);
  const auto start = static_cast<std::size_t>(SendMessage(edit, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
  const auto length = static_cast<std::size_t>(SendMessage(edit, EM_LINELENGTH, start, 0));
  return text.substr(start, length);
}

int TextWidth(HWND edit, const std::string& s) {
  HDC dc = GetDC(edit);
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE size{};
  GetTextExtentPoint32(dc, s.c_str(), static_cast<int>(s.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(edit, dc);
  return size.cx;
}

TEST_F(EditText, WrapsLatinAtSpacesAndIdeographsAnywhereWithinTheWidth) {
  HWND parent = CreateParent();
  const std::string latin = "The quick brown fox jumps over the lazy dog and keeps on running far away";
  const std::string cjk = "請勿中斷軟體更新過程更新過程如果發生中斷將手機電池拔起後再裝回去";
  HWND edit = CreateControl(parent, "EDIT", (latin + "\r\n" + cjk).c_str(), ES_MULTILINE, {10, 10, 150, 300});
  RECT client{};
  GetClientRect(edit, &client);
  const int lines = static_cast<int>(SendMessage(edit, EM_GETLINECOUNT, 0, 0));
  ASSERT_GT(lines, 4);
  std::string rebuilt_latin, rebuilt_cjk;
  bool in_cjk = false;
  for (int i = 0; i < lines; ++i) {
    const std::string line = LineText(edit, i);
    std::string shown = line;
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();  // hanging spaces
    EXPECT_LE(TextWidth(edit, shown), client.right - 2) << line;
    if (line.rfind("\xE8\xAB\x8B", 0) == 0) in_cjk = true;  // 請 starts the second paragraph
    (in_cjk ? rebuilt_cjk : rebuilt_latin) += line;
    // Latin lines end after a space (or at the paragraph's end); no word is cut.
    if (!in_cjk && line != latin.substr(latin.size() - line.size())) {
      EXPECT_EQ(line.back(), ' ') << line;
    }
  }
  EXPECT_EQ(rebuilt_latin, latin);
  EXPECT_EQ(rebuilt_cjk, cjk);
  // Narrowing the edit wraps again.
  const int before = lines;
  SetWindowPos(edit, nullptr, 0, 0, 90, 300, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_GT(SendMessage(edit, EM_GETLINECOUNT, 0, 0), before);
}

TEST_F(EditText, SelectsByMouseAndKeyboardAndCopiesToTheClipboard) {
  HWND parent = CreateParent();
  HWND edit = CreateControl(parent, "EDIT", "hello world\r\nhello again", ES_MULTILINE | ES_READONLY, {10, 10, 300, 200});
  // A drag across the first line from its start to past its end.
  Press(ScreenPoint(edit, 1, 5));
  EXPECT_EQ(GetFocus(), edit);
  MoveTo(ScreenPoint(edit, 280, 5));
  Release(ScreenPoint(edit, 280, 5));
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{0, 11}));

  KeyDown(VK_CONTROL);
  Key('C');
  KeyUp(VK_CONTROL);
  std::string clip;
  ASSERT_TRUE(display_->GetClipboardText(clip));
  EXPECT_EQ(clip, "hello world");

  // Shift extends from the anchor; the caret keeps its column across lines.
  SendMessage(edit, EM_SETSEL, 6, 6);
  KeyDown(VK_SHIFT);
  Key(VK_DOWN);
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{6, 19}));
  Key(VK_END);
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{6, 24}));
  Key(VK_LEFT);
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{6, 23}));
  KeyUp(VK_SHIFT);
  Key(VK_HOME);
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{13, 13}));
  Key(VK_LEFT);  // over the line end in one step
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{11, 11}));
  KeyDown(VK_CONTROL);
  Key('A');
  Key(VK_HOME);
  KeyUp(VK_CONTROL);
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{0, 0}));

  // EM_SETSEL snaps into the text; -1 drops the selection.
  SendMessage(edit, EM_SETSEL, 3, static_cast<LPARAM>(-1));
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{3, 24}));
  SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{24, 24}));
}

TEST_F(EditText, ReadOnlyRefusesTypingUntilSwitchedOff) {
  HWND parent = CreateParent();
  HWND edit = CreateControl(parent, "EDIT", "abc", ES_MULTILINE | ES_READONLY, {10, 10, 300, 200}, 42);
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 3, 3);
  Notifications().clear();
  Key('X', "x");
  Key(VK_BACK);
  EXPECT_EQ(GetWindowTextString(edit), "abc");
  EXPECT_EQ(CountNotifications(EN_CHANGE), 0);

  EXPECT_TRUE(SendMessage(edit, EM_SETREADONLY, FALSE, 0));
  Key('X', "x");
  Key(VK_RETURN);
  Key('Y', "\xE4\xB8\xAD");  // one character of three bytes
  EXPECT_EQ(GetWindowTextString(edit), "abcx\r\n\xE4\xB8\xAD");
  Key(VK_BACK);              // removes the whole character
  Key(VK_BACK);              // and the whole line end
  EXPECT_EQ(GetWindowTextString(edit), "abcx");
  EXPECT_EQ(CountNotifications(EN_CHANGE), 5);
  EXPECT_EQ(CountNotifications(EN_UPDATE), 5);
  EXPECT_EQ(Notifications().back().id, 42);
  EXPECT_EQ(Notifications().back().from, edit);
  EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
  // The text length is in bytes of UTF-8, and WM_GETTEXT never cuts a character. A text set by
  // message is no change the user made.
  SetWindowText(edit, "\xE4\xB8\xAD\xE6\x96\x87");
  EXPECT_EQ(CountNotifications(EN_CHANGE), 5);
  EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));
  EXPECT_EQ(GetWindowTextLength(edit), 6);
  char buffer[6];
  EXPECT_EQ(GetWindowText(edit, buffer, sizeof buffer), 3);
}

TEST_F(EditText, AppendingAtTheEndKeepsTheEndInView) {
  HWND parent = CreateParent();
  HWND edit = CreateControl(parent, "EDIT", "", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, {10, 10, 300, 110});
  std::string text;
  for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\r\n";
  SetWindowText(edit, text.c_str());
  // A text replacing an empty one shows its top, with the caret at its end.
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  EXPECT_EQ(Selection(edit).first, text.size());
  const auto last_first = [&] {
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    GetScrollInfo(edit, SB_VERT, &si);
    return static_cast<LRESULT>(si.nMax - static_cast<int>(si.nPage) + 1);
  };

  // The log pattern: caret to the end, then replace the empty selection.
  const auto length = static_cast<WPARAM>(GetWindowTextLength(edit));
  SendMessage(edit, EM_SETSEL, length, static_cast<LPARAM>(length));
  SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("appended\r\n"));
  EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 42);
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), last_first());
  EXPECT_EQ(GetScrollPos(edit, SB_VERT), last_first());

  // Rewriting the whole text with the caret at the end follows the end too.
  text = GetWindowTextString(edit) + "more\r\nand more\r\n";
  SetWindowText(edit, text.c_str());
  EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 44);
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), last_first());

  // With the caret elsewhere, a new text starts at the top.
  SendMessage(edit, EM_SETSEL, 0, 0);
  SetWindowText(edit, (text + "x\r\n").c_str());
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  EXPECT_TRUE(SendMessage(edit, EM_LINESCROLL, 0, 5));
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 5);
  SendMessage(edit, EM_SETSEL, 0, 0);
  SendMessage(edit, EM_SCROLLCARET, 0, 0);
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 99, 0), -1);

  // Emptied, then rewritten with one line more each time: the newest line stays in view.
  SetWindowText(edit, "");
  for (int i = 0; i < 30; ++i) SetWindowText(edit, (GetWindowTextString(edit) + "step\r\n").c_str());
  EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 31);
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), last_first());
}

TEST_F(EditText, ParentColoursAndTheDefaultFontApply) {
  HWND parent = CreateParent();
  ColorBrush() = CreateSolidBrush(RGB(0xC0, 0x20, 0x20));
  ColorText() = RGB(0, 0, 0xFF);
  HWND ro = CreateControl(parent, "EDIT", "", ES_MULTILINE | ES_READONLY, {10, 10, 110, 60});
  HWND rw = CreateControl(parent, "EDIT", "", ES_MULTILINE, {120, 10, 220, 60});
  Pump();
  EXPECT_EQ(ScreenPixel(ScreenPoint(ro, 50, 30)), 0xC02020u);
  EXPECT_EQ(ScreenPixel(ScreenPoint(rw, 50, 30)), 0xC02020u);
  DeleteObject(ColorBrush());
  ColorBrush() = nullptr;
  InvalidateRect(ro, nullptr, TRUE);
  InvalidateRect(rw, nullptr, TRUE);
  Pump();
  // Without an answer: read-only edits are grey, editable ones white.
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(ScreenPixel(ScreenPoint(ro, 50, 30)),
            (std::uint32_t{GetRValue(face)} << 16) | (std::uint32_t{GetGValue(face)} << 8) | GetBValue(face));
  EXPECT_EQ(ScreenPixel(ScreenPoint(rw, 50, 30)), 0xFFFFFFu);
  EXPECT_EQ(SendMessage(ro, WM_GETFONT, 0, 0), 0);
  HFONT font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  SendMessage(ro, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(ro, WM_GETFONT, 0, 0)), font);
}

TEST_F(EditText, CaretBlinksOnlyWhileFocused) {
  HWND parent = CreateParent();
  HWND edit = CreateControl(parent, "EDIT", "", ES_MULTILINE, {10, 10, 110, 60});
  const POINT caret = ScreenPoint(edit, 1, 5);  // the caret stands at the text's left margin
  EXPECT_EQ(ScreenPixel(caret), 0xFFFFFFu);
  SetFocus(edit);
  Pump();
  EXPECT_EQ(ScreenPixel(caret), 0x000000u);
  Advance(540);
  EXPECT_EQ(ScreenPixel(caret), 0xFFFFFFu);
  Advance(540);
  EXPECT_EQ(ScreenPixel(caret), 0x000000u);
  SetFocus(parent);
  Pump();
  EXPECT_EQ(ScreenPixel(caret), 0xFFFFFFu);
  Advance(1100);
  EXPECT_EQ(ScreenPixel(caret), 0xFFFFFFu);
}

}  // namespace
}  // namespace plat::test
