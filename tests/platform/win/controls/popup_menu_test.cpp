// Popup menus: building them, and choosing from a running menu by keyboard and by mouse.
#include <functional>

#include "platform/win/controls/menu_layout.h"
#include "platform/win/controls/menu_model.h"
#include "tests/platform/win/controls/controls_fixture.h"

namespace plat::test {
namespace {

// The timer callback is a plain function that cannot capture anything, so the action waits here in
// a function-local static; Track fills it before the menu runs and clears it afterwards.
std::function<void()>& InMenu() {
  static std::function<void()> fn;
  return fn;
}
void RunInMenu(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  // The timer is killed first so the action runs only once, from inside the loop that
  // TrackPopupMenu runs while the menu is up.
  KillTimer(hwnd, id);
  if (InMenu()) InMenu()();
}

enum : UINT { kOpen = 101, kSave = 102, kGrey = 103, kExit = 104 };

class PopupMenu : public ControlsTest {
 protected:
  // Builds the menu in this order: Open at position 0, the separator at 1, the checked Save at 2,
  // the greyed item at 3 and Exit at 4; the key sequences and ItemPoint depend on this order.
  void SetUp() override {
    ControlsTest::SetUp();
    owner_ = CreateParent();
    menu_ = CreatePopupMenu();
    AppendMenu(menu_, MF_STRING, kOpen, "&Open\tCtrl+O");
    AppendMenu(menu_, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu_, MF_STRING | MF_CHECKED, kSave, "&Save");
    AppendMenu(menu_, MF_STRING | MF_GRAYED, kGrey, "&Greyed");
    AppendMenu(menu_, MF_STRING, kExit, "E&xit");
  }
  void TearDown() override {
    // The menu is destroyed before the base teardown; a test that destroys menu_ itself must leave
    // a fresh menu in its place.
    DestroyMenu(menu_);
    ControlsTest::TearDown();
  }
  // Runs the menu at (200, 200); `act` runs while it is up.
  BOOL Track(UINT flags, std::function<void()> act) {
    InMenu() = std::move(act);
    SetTimer(owner_, 88, 50, RunInMenu);
    // With TPM_RETURNCMD the result is the chosen command, or 0 on cancel; without it, the result
    // only reports success.
    const BOOL r = TrackPopupMenu(menu_, flags, 200, 200, 0, owner_, nullptr);
    InMenu() = nullptr;
    return r;
  }
  void Keys(std::initializer_list<UINT> vks) {
    for (UINT vk : vks) {
      display_->InjectKey(vk, true);
      display_->InjectKey(vk, false);
    }
  }
  // The screen point in the middle of item `index` of the running menu.
  POINT ItemPoint(int index) {
    // Finds the running menu's window through the capture it holds, then walks the rows with a
    // border of 3, items of 17 and a separator of 9. For example, index 2 gives y = top + 3 + 17 +
    // 9 = top + 29, and the point is at top + 37.
    HWND w = GetCapture();
    RECT wr{};
    GetWindowRect(w, &wr);
    const int item_h = 17, border = 3, separator = 9;
    int y = wr.top + border;
    // Only position 1 is the separator, so only that step adds the separator's height.
    for (int i = 0; i < index; ++i) y += i == 1 ? separator : item_h;
    return {wr.left + 30, y + item_h / 2};
  }

  HWND owner_ = nullptr;
  HMENU menu_ = nullptr;
};

TEST_F(PopupMenu, KeyboardChoosesSkippingSeparatorsButNotGreyItems) {
  // The first Down selects Open and the second skips the separator to land on Save.
  EXPECT_EQ(Track(TPM_RETURNCMD, [&] { Keys({VK_DOWN, VK_DOWN, VK_RETURN}); }), static_cast<BOOL>(kSave));
  // Up from nothing wraps to the last item.
  EXPECT_EQ(Track(TPM_RETURNCMD, [&] { Keys({VK_UP, VK_RETURN}); }), static_cast<BOOL>(kExit));
  // Enter on a grey item does nothing; Esc then cancels.
  EXPECT_EQ(Track(TPM_RETURNCMD, [&] { Keys({VK_UP, VK_UP, VK_RETURN, VK_ESCAPE}); }), 0);
  // An accelerator letter chooses at once.
  EXPECT_EQ(Track(TPM_RETURNCMD, [&] {
              // 'x' is the marked letter of "E&xit".
              display_->InjectKey('X', true, "x");
              display_->InjectKey('X', false);
            }),
            static_cast<BOOL>(kExit));
  // The capture is released once the menu has ended.
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(PopupMenu, MouseChoosesAndAClickOutsideCancels) {
  // Without TPM_RETURNCMD the choice arrives as WM_COMMAND.
  Notifications().clear();
  EXPECT_TRUE(Track(0, [&] {
    const POINT p = ItemPoint(2);
    display_->InjectMouseMove(p);
    display_->InjectMouseButton(p, display::MouseButton::kLeft, true);
    display_->InjectMouseButton(p, display::MouseButton::kLeft, false);
  }));
  // Pending messages are run before the notifications are counted.
  Pump();
  ASSERT_EQ(Notifications().size(), 1u);
  EXPECT_EQ(Notifications()[0].id, kSave);

  // A click on a grey item keeps the menu open; one outside closes it.
  EXPECT_EQ(Track(TPM_RETURNCMD, [&] {
              // Item 3 is the greyed one; the later click at (5, 5) lies outside the menu, which
              // opens at (200, 200).
              const POINT grey = ItemPoint(3);
              display_->InjectMouseMove(grey);
              display_->InjectClick(grey);
              display_->InjectClick({5, 5});
            }),
            0);
  // The release of the click that opened the menu, with the pointer not moved onto an item,
  // chooses nothing by itself.
  const POINT first_item{230, 211};
  // The button goes down before the menu opens. (230, 211) is the middle of item 0 if the menu
  // window's corner is at (200, 200): 200 + 30 across, and 200 + 3 + 17 / 2 down. The first check
  // inside the menu confirms this.
  display_->InjectMouseMove(first_item);
  display_->InjectMouseButton(first_item, display::MouseButton::kLeft, true);
  Pump();
  EXPECT_EQ(Track(TPM_RETURNCMD, [&] {
              ASSERT_EQ(ItemPoint(0).y, first_item.y);
              display_->InjectMouseButton(first_item, display::MouseButton::kLeft, false);
              display_->InjectKey(VK_ESCAPE, true);
            }),
            0);
  // Escape was pressed inside the menu; it is released here, after the menu has ended.
  display_->InjectKey(VK_ESCAPE, false);
  Pump();
}

TEST_F(PopupMenu, ItemsCanBeCheckedEnabledAndInspected) {
  EXPECT_EQ(GetMenuItemCount(menu_), 5);
  // CheckMenuItem and EnableMenuItem return the item's earlier state, and 0xFFFFFFFF for an item
  // that does not exist.
  EXPECT_EQ(CheckMenuItem(menu_, kSave, MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(GetMenuState(menu_, kSave, MF_BYCOMMAND) & MF_CHECKED, 0u);
  // Position 4 is Exit, which was unchecked.
  EXPECT_EQ(CheckMenuItem(menu_, 4, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(EnableMenuItem(menu_, kGrey, MF_ENABLED), MF_GRAYED | MF_DISABLED);
  EXPECT_EQ(EnableMenuItem(menu_, 999, MF_GRAYED), 0xFFFFFFFFu);
  EXPECT_EQ(GetMenuItemID(menu_, 1), 0xFFFFFFFFu);  // the separator

  MENUITEMINFO mii;
  // fMask selects which of the fields are read or filled in.
  mii.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE;
  mii.wID = 200;
  mii.fState = MFS_CHECKED;
  char text[] = "&First";
  mii.dwTypeData = text;
  // TRUE means by position, so the new item goes before Open and becomes position 0.
  EXPECT_TRUE(InsertMenuItem(menu_, 0, TRUE, &mii));
  EXPECT_EQ(GetMenuItemID(menu_, 0), 200u);
  char buffer[16];
  MENUITEMINFO out;
  out.fMask = MIIM_STRING | MIIM_STATE;
  out.dwTypeData = buffer;
  out.cch = sizeof buffer;
  // FALSE means by command, so 200 is looked up as an ID.
  ASSERT_TRUE(GetMenuItemInfo(menu_, 200, FALSE, &out));
  EXPECT_STREQ(buffer, "&First");
  EXPECT_EQ(out.fState & MFS_CHECKED, MFS_CHECKED);

  HMENU sub = CreatePopupMenu();
  AppendMenu(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "More");
  EXPECT_TRUE(DestroyMenu(menu_));
  EXPECT_FALSE(IsMenu(sub));  // submenus go with their menu
  EXPECT_EQ(GetMenuItemCount(menu_), -1);
  // A fresh menu takes the place of the destroyed one, so TearDown still has a live handle.
  menu_ = CreatePopupMenu();
}

TEST(MenuLabel, AcceleratorsShortcutsAndNavigation) {
  struct Case {
    const char* label;
    char32_t accelerator;
    const char* text;
    const char* shortcut;
  };
  // The text keeps its ampersands and ends at a tab, and the part after the tab is the shortcut.
  // "&&" is a literal ampersand, and a trailing '&' marks nothing; the accelerator is given in
  // lower case.
  const Case cases[] = {
      {"&Open\tCtrl+O", U'o', "&Open", "Ctrl+O"},
      {"Save &As", U'a', "Save &As", ""},
      {"Fish && Chips", 0, "Fish && Chips", ""},
      {"&&Not &this", U't', "&&Not &this", ""},
      {"\xE9\x96\x8B\xE5\x95\x9F(&O)", U'o', "\xE9\x96\x8B\xE5\x95\x9F(&O)", ""},
      {"trailing &", 0, "trailing &", ""},
  };
  for (const Case& c : cases) {
    const controls::MenuLabel l = controls::ParseMenuLabel(c.label);
    EXPECT_EQ(l.accelerator, c.accelerator) << c.label;
    EXPECT_EQ(l.text, c.text) << c.label;
    EXPECT_EQ(l.shortcut, c.shortcut) << c.label;
  }
  std::vector<controls::MenuItem> items(4);
  items[1].type = MF_SEPARATOR;
  // The separator at 1 is skipped, stepping on from the last item wraps to 0, and -1 going
  // backwards wraps to the last item. An empty list gives -1.
  EXPECT_EQ(controls::NextSelectableItem(items, 0, 1), 2);
  EXPECT_EQ(controls::NextSelectableItem(items, 3, 1), 0);
  EXPECT_EQ(controls::NextSelectableItem(items, -1, -1), 3);
  EXPECT_EQ(controls::NextSelectableItem({}, -1, 1), -1);

  // The separator row is 9 high. The shortcut column starts 16 past the widest text, which is 60
  // here, and a point below the menu hits nothing.
  const controls::MenuGeometry g = controls::ComputeMenuGeometry({{false, {40, 13}, 30}, {true, {}, 0}, {false, {60, 13}, 0}});
  EXPECT_EQ(g.items[1].bottom - g.items[1].top, 9);
  EXPECT_EQ(g.shortcut_x, g.text_x + 60 + 16);
  EXPECT_EQ(controls::HitTestMenu(g, {10, g.items[2].top + 1}), 2);
  EXPECT_EQ(controls::HitTestMenu(g, {10, g.size.cy + 5}), -1);
}

}  // namespace
}  // namespace plat::test
