/*
 * Keeps a tree of menu items and turns it into a platform popup menu on demand. Each item takes a
 * command identifier when it is constructed. Popup calls OnPopup, builds a fresh platform menu
 * from the visible items with BuildMenu, and runs it with TrackPopupMenu, which returns the chosen
 * identifier. It then destroys the menu, finds the item by that identifier with FindItem, and
 * clicks it if it is enabled. Add, Remove and the destructor keep parent links consistent in both
 * directions, but a parent never owns its items.
 */
#include "framework/controls/popup_menu.h"

#include <algorithm>
#include <functional>

#include "framework/classes/prop_list.h"
#include "framework/controls/application.h"
#include "platform/win/controls/controls.h"
#include "platform/win/win.h"

namespace fw {

namespace {
// Hands out identifiers from 101 upward and wraps back to 101 on reaching 0xF000, so identifiers
// can repeat after many items are made; FindItem then returns the first match in tree order.
plat::UINT NextCommand() {
  static plat::UINT next = 100;
  if (++next >= 0xF000) next = 101;
  return next;
}
}  // namespace

const TClassInfo& TMenuItem::StaticClass() {
  static const auto info = MakeClassInfo<TMenuItem>("TMenuItem", [](auto& p) {
    p.String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
    p.Boolean("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).Default(false);
    p.Boolean("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(true);
    p.Boolean("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(true);
    p.Boolean("Default", &TMenuItem::Default, &TMenuItem::SetDefault).Default(false);
    p.Event("OnClick", &TMenuItem::OnClick);
    p.Ignored("ShortCut");
    p.Ignored("ImageIndex");
  });
  return *info;
}

TMenuItem::TMenuItem() : command_(NextCommand()) {}

// Detaches from the parent's list and clears each child's parent link so neither side keeps a
// dangling pointer; the children themselves are not deleted.
TMenuItem::~TMenuItem() {
  if (parent_ != nullptr) parent_->Remove(this);
  for (TMenuItem* child : items_) child->parent_ = nullptr;
}

void TMenuItem::Add(TMenuItem* item) {
  if (item == nullptr || item == this) return;
  // An item has at most one parent, so adding it here first takes it out of its previous one.
  if (item->parent_ != nullptr) item->parent_->Remove(item);
  items_.push_back(item);
  item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
  // Erases every occurrence; the parent link is cleared only if it points here, so removing an
  // item that belongs elsewhere leaves it attached there.
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
  if (item->parent_ == this) item->parent_ = nullptr;
}

TComponent* TMenuItem::GetParentComponent() const {
  // Items directly under a popup menu's root report the menu as their parent component, since the
  // root item itself is not streamed.
  if (parent_ != nullptr && parent_->menu_ != nullptr) return parent_->menu_;
  return parent_;
}

// Parents other than a popup menu or a menu item are ignored.
void TMenuItem::SetParentComponent(TComponent* parent) {
  if (auto* menu = As<TPopupMenu>(parent)) {
    menu->Items()->Add(this);
  } else if (auto* item = As<TMenuItem>(parent)) {
    item->Add(this);
  }
}

void TMenuItem::GetChildren(const TGetChildProc& proc, TComponent*) {
  for (TMenuItem* child : items_) proc(child);
}

const TClassInfo& TPopupMenu::StaticClass() {
  static const auto info = MakeClassInfo<TPopupMenu>("TPopupMenu", [](auto& p) {
    p.Boolean("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
    p.Event("OnPopup", &TPopupMenu::OnPopup);
  });
  return *info;
}

TPopupMenu::TPopupMenu() : items_(std::make_unique<TMenuItem>()) { items_->menu_ = this; }

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::GetChildren(const TGetChildProc& proc, TComponent* root) { items_->GetChildren(proc, root); }

TMenuItem* TPopupMenu::FindItem(plat::UINT command) const {
  // Depth-first: each child is checked before its own submenu, so the first match in tree order
  // wins; the root itself is never matched.
  std::function<TMenuItem*(TMenuItem*)> find = [&](TMenuItem* item) -> TMenuItem* {
    for (TMenuItem* child : item->items_) {
      if (child->command_ == command) return child;
      if (TMenuItem* inner = find(child)) return inner;
    }
    return nullptr;
  };
  return find(items_.get());
}

// Builds a new platform menu recursively. A hidden item is skipped along with its whole submenu,
// and separators carry no flags or identifier. An item with children is appended with its submenu
// handle as the identifier instead of its own command.
plat::HMENU TPopupMenu::BuildMenu(TMenuItem* parent) {
  plat::HMENU menu = plat::CreatePopupMenu();
  for (TMenuItem* item : parent->items_) {
    if (!item->visible_) continue;
    if (item->IsLine()) {
      plat::AppendMenu(menu, plat::MF_SEPARATOR, 0, nullptr);
      continue;
    }
    plat::UINT flags = plat::MF_STRING;
    if (item->checked_) flags |= plat::MF_CHECKED;
    if (!item->enabled_) flags |= plat::MF_GRAYED;
    if (item->default_) flags |= plat::MF_DEFAULT;
    if (!item->items_.empty()) {
      plat::HMENU sub = BuildMenu(item);
      plat::AppendMenu(menu, flags | plat::MF_POPUP, reinterpret_cast<plat::UINT_PTR>(sub), item->caption_.c_str());
    } else {
      plat::AppendMenu(menu, flags, item->command_, item->caption_.c_str());
    }
  }
  return menu;
}

TMenuItem* TPopupMenu::Popup(int x, int y) {
  OnPopup(this);
  plat::HMENU menu = BuildMenu(items_.get());
  // The application's window owns the menu when there is an application.
  plat::HWND owner = Application() != nullptr ? Application()->Handle() : nullptr;
  const plat::UINT chosen = static_cast<plat::UINT>(
      plat::TrackPopupMenu(menu, plat::TPM_RETURNCMD | plat::TPM_LEFTALIGN, x, y, 0, owner, nullptr));
  // The menu is rebuilt on each Popup and destroyed here before the item is clicked; destroying it
  // also destroys the nested submenus.
  plat::DestroyMenu(menu);
  // 0 means the menu was cancelled; a disabled item is not clicked and yields null, the same as a
  // cancel.
  TMenuItem* item = chosen != 0 ? FindItem(chosen) : nullptr;
  if (item != nullptr && item->enabled_) {
    item->Click();
    return item;
  }
  return nullptr;
}

}  // namespace fw
