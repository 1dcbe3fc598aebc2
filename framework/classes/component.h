// TComponent: a named object in an ownership tree. An owner frees the components it owns (in
// reverse order of insertion); components tell interested others when they go away
// (FreeNotification / Notification); streaming creates them by class name and fills them by their
// published properties.
//
// Components are created owned with owner->CreateOwned<T>() (the owner keeps the only owning
// pointer) or unowned with std::make_unique<T>(). Raw pointers to components never own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/classes/enum_info.h"
#include "framework/classes/persistent.h"
#include "framework/classes/set.h"

namespace fw {

class TReader;
class TWriter;

Q88_ENUM(TComponentStateItem, csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor,
         csUpdating, csFixups, csFreeNotification, csInline, csDesignInstance)
using TComponentState = TSet<TComponentStateItem>;

Q88_ENUM(TOperation, opInsert, opRemove)

class TComponent : public TPersistent {
  Q88_CLASS(TComponent, TPersistent)
 public:
  using TGetChildProc = std::function<void(TComponent*)>;

  TComponent() = default;
  ~TComponent() override;

  // Creates a T owned by this component and returns it (not owning).
  template <class T, class... Args>
  T* CreateOwned(Args&&... args) {
    auto created = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = created.get();
    InsertComponent(std::move(created));
    return raw;
  }
  // Takes ownership of `component` (which must have no owner) and returns it.
  TComponent* InsertComponent(std::unique_ptr<TComponent> component);
  // Gives up ownership of `component` after telling the tree it is removed.
  std::unique_ptr<TComponent> RemoveComponent(TComponent* component);
  // Destroys an owned component: it tells everyone who asked, then its owner frees it.
  void Free();
  // Destroys every owned component, last first.
  void DestroyComponents();

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  int ComponentIndex() const;
  // The owned component with that name, ignoring ASCII case; nullptr for none or an empty name.
  TComponent* FindComponent(std::string_view name) const;

  const std::string& Name() const { return name_; }
  // Empty, or a valid identifier unique among the owner's components.
  virtual void SetName(const std::string& name);
  std::int32_t Tag() const { return tag_; }
  void SetTag(std::int32_t tag) { tag_ = tag; }

  TComponentState ComponentState() const { return state_; }
  void SetDesigning(bool designing);

  // Asks `component` to call this->Notification(component, opRemove) when it is destroyed.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);
  // Told when a component is inserted into or removed from this one's tree, or when a component
  // that FreeNotification named is destroyed. The base forwards to every owned component.
  virtual void Notification(TComponent* component, TOperation operation);

  // Called once the component and every other component of its stream has been read and all
  // references are resolved; the base ends the loading state.
  virtual void Loaded();

  // Visual nesting, which the stream records as child lists. Plain components have no parent.
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* parent);
  // The components written as this one's children in `root`'s stream. The base lists, for the root
  // itself, the owned components that have no parent; containers add their nested components.
  virtual void GetChildren(const TGetChildProc& proc, TComponent* root);

  TPersistent* GetOwner() const override { return owner_; }

 protected:
  // Marks the component as going away and sends the removal notifications; runs once.
  void Destroying();

 private:
  friend class TReader;
  friend class TWriter;
  void IncludeState(TComponentStateItem item) { state_.Include(item); }
  void ExcludeState(TComponentStateItem item) { state_.Exclude(item); }
  void ValidateRename(const TComponent* component, std::string_view new_name) const;
  void UnlinkFreeNotifications();

  TComponent* owner_ = nullptr;
  std::vector<std::unique_ptr<TComponent>> components_;
  std::vector<TComponent*> free_notifies_;
  std::string name_;
  std::int32_t tag_ = 0;
  TComponentState state_;
  bool removal_notified_ = false;
};

}  // namespace fw
