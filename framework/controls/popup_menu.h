// TMenuItem and TPopupMenu: a tree of menu items shown with the platform's popup menus. Popup
// builds the platform menu from the visible items, runs it, and clicks the chosen item.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/classes/component.h"
#include "framework/classes/method.h"
#include "platform/core/types.h"

namespace fw {

class TMenuItem : public TComponent {
  Q88_CLASS(TMenuItem, TComponent)
 public:
  TMenuItem();
  ~TMenuItem() override;

  // "-" makes a separator; '&' marks the accelerator letter.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value) { caption_ = value; }
  bool Checked() const { return checked_; }
  void SetChecked(bool value) { checked_ = value; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  bool Visible() const { return visible_; }
  void SetVisible(bool value) { visible_ = value; }
  bool Default() const { return default_; }
  void SetDefault(bool value) { default_ = value; }
  bool IsLine() const { return caption_ == "-"; }

  // --- the submenu; items are not owned (their owner is the form or whoever made them)
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  void Add(TMenuItem* item);
  void Remove(TMenuItem* item);
  TMenuItem* ParentItem() const { return parent_; }

  // The identifier of the item in the platform menu being shown.
  plat::UINT Command() const { return command_; }

  virtual void Click() { OnClick(this); }
  TNotifyEvent OnClick;

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

 private:
  friend class TPopupMenu;
  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  bool default_ = false;
  std::vector<TMenuItem*> items_;
  TMenuItem* parent_ = nullptr;
  class TPopupMenu* menu_ = nullptr;  // set on the root item of a popup menu
  plat::UINT command_ = 0;
};

class TPopupMenu : public TComponent {
  Q88_CLASS(TPopupMenu, TComponent)
 public:
  TPopupMenu();
  ~TPopupMenu() override;

  // The root of the item tree (not in the stream itself; its children are).
  TMenuItem* Items() const { return items_.get(); }
  bool AutoPopup() const { return auto_popup_; }
  void SetAutoPopup(bool value) { auto_popup_ = value; }
  TComponent* PopupComponent() const { return popup_component_; }
  void SetPopupComponent(TComponent* component) { popup_component_ = component; }

  // Shows the menu at a screen point and clicks the chosen item; answers it (null when the menu
  // was cancelled).
  TMenuItem* Popup(int x, int y);
  // The item with that platform identifier, or null.
  TMenuItem* FindItem(plat::UINT command) const;

  TNotifyEvent OnPopup;

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

 private:
  plat::HMENU BuildMenu(TMenuItem* parent);

  std::unique_ptr<TMenuItem> items_;
  bool auto_popup_ = true;
  TComponent* popup_component_ = nullptr;
};

}  // namespace fw
