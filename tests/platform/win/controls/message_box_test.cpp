// Message boxes: answered by Enter, Esc or a click while the test looks at the running box
// from a timer; the owner is disabled while it runs and active again afterwards.
#include <functional>

#include "platform/win/controls/message_box_layout.h"
#include "tests/platform/win/controls/controls_fixture.h"

namespace plat::test {
namespace {

// What the timer does inside the box's loop.
std::function<void()>& InBox() {
  static std::function<void()> fn;
  return fn;
}
void RunInBox(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  KillTimer(hwnd, id);
  if (InBox()) InBox()();
}

void PostQuitLater(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  KillTimer(hwnd, id);
  PostQuitMessage(3);
}

class MessageBoxTest : public ControlsTest {
 protected:
  // Shows the box; `act` runs while it is up.
  int Show(HWND owner, const char* text, UINT type, std::function<void()> act) {
    InBox() = std::move(act);
    SetTimer(owner, 77, 50, RunInBox);
    const int answer = MessageBox(owner, text, "Caption", type);
    InBox() = nullptr;
    return answer;
  }
  // The running box, as a test finds it.
  static HWND Box() {
    HWND box = GetActiveWindow();
    char cls[16] = {};
    GetClassName(box, cls, sizeof cls);
    return std::string(cls) == "#32770" ? box : nullptr;
  }
};

TEST_F(MessageBoxTest, EnterAnswersOkWhileTheOwnerIsDisabled) {
  HWND owner = CreateParent();
  SetActiveWindow(owner);
  bool seen = false;
  const int answer = Show(owner, "first line\nsecond line", MB_OK | MB_ICONINFORMATION, [&] {
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_EQ(GetWindow(box, GW_OWNER), owner);
    EXPECT_EQ(GetWindowTextString(box), "Caption");
    EXPECT_EQ(GetWindowTextString(GetDlgItem(box, kMessageBoxTextId)), "first line\nsecond line");
    EXPECT_NE(GetDlgItem(box, IDOK), nullptr);
    // Centred on the owner.
    RECT o{}, b{};
    GetWindowRect(owner, &o);
    GetWindowRect(box, &b);
    EXPECT_NEAR((b.left + b.right) / 2, (o.left + o.right) / 2, 1);
    EXPECT_NEAR((b.top + b.bottom) / 2, (o.top + o.bottom) / 2, 1);
    display_->InjectKey(VK_RETURN, true, "\r");
    display_->InjectKey(VK_RETURN, false);
  });
  EXPECT_TRUE(seen);
  EXPECT_EQ(answer, IDOK);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(MessageBoxTest, EscapeAndClicksGiveTheButtonCodes) {
  HWND owner = CreateParent();
  SetActiveWindow(owner);
  const auto press = [&](UINT vk) {
    return [this, vk] {
      display_->InjectKey(vk, true);
      display_->InjectKey(vk, false);
    };
  };
  EXPECT_EQ(Show(owner, "Esc cancels", MB_OKCANCEL, press(VK_ESCAPE)), IDCANCEL);
  EXPECT_EQ(Show(owner, "Esc on a lone OK", MB_OK, press(VK_ESCAPE)), IDOK);
  EXPECT_EQ(Show(owner, "Enter on the second default", MB_YESNOCANCEL | MB_DEFBUTTON2, [&] {
              display_->InjectKey(VK_RETURN, true, "\r");
              display_->InjectKey(VK_RETURN, false);
            }),
            IDNO);
  // Yes/No has no cancel: Esc and the close request do nothing, a click on No answers.
  EXPECT_EQ(Show(owner, "Delete?", MB_YESNO | MB_ICONQUESTION, [&] {
              HWND box = Box();
              ASSERT_NE(box, nullptr);
              display_->InjectKey(VK_ESCAPE, true);
              display_->InjectKey(VK_ESCAPE, false);
              SendMessage(box, WM_CLOSE, 0, 0);
              RECT r{};
              GetWindowRect(GetDlgItem(box, IDNO), &r);
              const POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
              display_->InjectMouseMove(p);
              display_->InjectMouseButton(p, display::MouseButton::kLeft, true);
              display_->InjectMouseButton(p, display::MouseButton::kLeft, false);
            }),
            IDNO);
  // The marked letter of a button presses it.
  EXPECT_EQ(Show(owner, "Keep?", MB_YESNO, [&] {
              display_->InjectKey('N', true, "n");
              display_->InjectKey('N', false);
            }),
            IDNO);
  // Tab moves to the next button; Space presses it.
  EXPECT_EQ(Show(owner, "Retry?", MB_RETRYCANCEL | MB_ICONWARNING, [&] {
              display_->InjectKey(VK_TAB, true, "\t");
              display_->InjectKey(VK_TAB, false);
              display_->InjectKey(VK_SPACE, true, " ");
              display_->InjectKey(VK_SPACE, false);
            }),
            IDCANCEL);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(MessageBoxTest, OtherWindowsKeepWorkingAndQuitEndsTheBox) {
  HWND owner = CreateParent();
  HWND other = CreateParent({600, 100, 800, 300});
  SetActiveWindow(owner);
  const int answer = Show(owner, "quit", MB_OKCANCEL, [&] {
    // The box's loop still serves other windows' messages.
    RECT r{0, 0, 10, 10};
    InvalidateRect(other, &r, TRUE);
    SetTimer(owner, 78, 50, PostQuitLater);
  });
  EXPECT_EQ(answer, IDCANCEL);
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(other, &update, FALSE));  // it was painted
  MSG m;
  ASSERT_TRUE(PeekMessage(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));  // the quit is passed on
  EXPECT_EQ(m.wParam, 3u);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST(MessageBoxLayout, ButtonsAreCentredBelowTheTextAndIcon) {
  const controls::MessageBoxLayout l = controls::ComputeMessageBoxLayout({200, 20}, true, 2);
  EXPECT_EQ(l.icon.left, 12);
  EXPECT_EQ(l.text.left, 12 + 32 + 12);
  EXPECT_GE(l.buttons[0].top, l.icon.bottom);
  EXPECT_EQ(l.buttons[0].left - 0, l.client.cx - l.buttons[1].right);
  // A short text still leaves room for the row of buttons.
  const controls::MessageBoxLayout narrow = controls::ComputeMessageBoxLayout({10, 13}, false, 3);
  EXPECT_GE(narrow.client.cx, 3 * 75 + 2 * 6 + 24);
}

}  // namespace
}  // namespace plat::test
