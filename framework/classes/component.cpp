/*
 * Components own their children through unique pointers and keep their owner as a raw pointer;
 * FreeNotification links are mutual raw pointers stored on both sides. Destroying runs once, marks
 * the component, and sends opRemove to every linked component, and the destructor then frees the
 * owned components last first. Free has the owner release the component after notifying the
 * owner's tree, and the released pointer then destroys it. Names are checked for uniqueness among
 * an owner's components, ignoring ASCII case, on insertion and on rename.
 */
#include "framework/classes/component.h"

#include <algorithm>
#include <stdexcept>

#include "framework/classes/exceptions.h"
#include "framework/classes/prop_list.h"
#include "framework/classes/text_utils.h"

namespace fw {

const TClassInfo& TComponent::StaticClass() {
  static const auto info = MakeClassInfo<TComponent>("TComponent", [](auto& p) {
    p.String("Name", &TComponent::Name, &TComponent::SetName).Stored(false);
    p.Integer("Tag", &TComponent::Tag, &TComponent::SetTag).Default(std::int64_t{0});
  });
  return *info;
}

// Free calls Destroying as well; its flag keeps the notifications from being sent twice.
TComponent::~TComponent() {
  Destroying();
  DestroyComponents();
}

void TComponent::Destroying() {
  if (removal_notified_) return;
  removal_notified_ = true;
  state_.Include(csDestroying);
  UnlinkFreeNotifications();
}

void TComponent::UnlinkFreeNotifications() {
  // Each link is popped and its back-link erased before Notification runs, so a notified component
  // that calls RemoveFreeNotification finds nothing left, and the loop cannot revisit it.
  while (!free_notifies_.empty()) {
    TComponent* other = free_notifies_.back();
    free_notifies_.pop_back();
    auto& back_links = other->free_notifies_;
    back_links.erase(std::remove(back_links.begin(), back_links.end(), this), back_links.end());
    other->Notification(this, opRemove);
  }
}

TComponent* TComponent::InsertComponent(std::unique_ptr<TComponent> component) {
  if (!component) throw EComponentError("Cannot insert a nil component");
  if (component->owner_ != nullptr) throw EComponentError("Component " + component->name_ + " already has an owner");
  // The name is checked before the component is attached, so a duplicate throws while the
  // unique_ptr still owns the newcomer and frees it.
  ValidateRename(component.get(), component->name_);
  TComponent* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  // A component inserted under a designing owner becomes designing too, down through its own
  // components.
  if (state_.Contains(csDesigning)) raw->SetDesigning(true);
  Notification(raw, opInsert);
  return raw;
}

std::unique_ptr<TComponent> TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [component](const auto& owned) { return owned.get() == component; });
  // A component not owned here gives nullptr and triggers no notification.
  if (it == components_.end()) return nullptr;
  Notification(component, opRemove);
  // The notification may have changed the list; look again.
  it = std::find_if(components_.begin(), components_.end(),
                    [component](const auto& owned) { return owned.get() == component; });
  if (it == components_.end()) return nullptr;
  std::unique_ptr<TComponent> released = std::move(*it);
  components_.erase(it);
  // Clearing owner_ lets the caller insert it elsewhere, since InsertComponent rejects components
  // that still have an owner.
  released->owner_ = nullptr;
  return released;
}

void TComponent::Free() {
  if (owner_ == nullptr) throw std::logic_error("TComponent::Free on a component without owner");
  // Links are notified while this component is still whole, before its owner lets it go.
  Destroying();
  std::unique_ptr<TComponent> self = owner_->RemoveComponent(this);
  // `self` goes out of scope here and destroys this component.
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    std::unique_ptr<TComponent> last = std::move(components_.back());
    components_.pop_back();
    last->owner_ = nullptr;
    last.reset();
  }
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) throw EListError(msg::ListIndexError(index));
  return components_[static_cast<std::size_t>(index)].get();
}

int TComponent::ComponentIndex() const {
  if (owner_ == nullptr) return -1;
  for (std::size_t i = 0; i < owner_->components_.size(); ++i) {
    if (owner_->components_[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const auto& c : components_) {
    if (SameText(c->name_, name)) return c.get();
  }
  return nullptr;
}

void TComponent::ValidateRename(const TComponent* component, std::string_view new_name) const {
  // Empty names are never compared, so any number of components may stay unnamed.
  if (new_name.empty()) return;
  TComponent* existing = FindComponent(new_name);
  if (existing != nullptr && existing != component) {
    throw EComponentError("A component named " + std::string(new_name) + " already exists");
  }
}

void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (!name.empty() && !IsValidIdent(name)) {
    throw EComponentError("'" + name + "' is not a valid component name");
  }
  if (owner_ != nullptr) owner_->ValidateRename(this, name);
  name_ = name;
}

void TComponent::SetDesigning(bool designing) {
  if (designing) {
    state_.Include(csDesigning);
  } else {
    state_.Exclude(csDesigning);
  }
  for (const auto& c : components_) c->SetDesigning(designing);
}

void TComponent::FreeNotification(TComponent* component) {
  if (component == nullptr || component == this) return;
  state_.Include(csFreeNotification);
  // Components of the same owner hear of each other's removal through the owner already.
  if (owner_ != nullptr && component->owner_ == owner_) return;
  // The link is stored once and on both sides, so either end's destruction or
  // RemoveFreeNotification can undo it from both.
  if (std::find(free_notifies_.begin(), free_notifies_.end(), component) == free_notifies_.end()) {
    free_notifies_.push_back(component);
    component->free_notifies_.push_back(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (component == nullptr) return;
  free_notifies_.erase(std::remove(free_notifies_.begin(), free_notifies_.end(), component), free_notifies_.end());
  auto& back_links = component->free_notifies_;
  back_links.erase(std::remove(back_links.begin(), back_links.end(), this), back_links.end());
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  // The removed component's links are dropped first, so this component keeps no pointer to it
  // afterwards.
  if (operation == opRemove && component != nullptr) RemoveFreeNotification(component);
  // Index loop: a notified component may remove itself or others from this list.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    components_[i]->Notification(component, operation);
  }
}

void TComponent::Loaded() { state_.Exclude(csLoading); }

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::GetChildren(const TGetChildProc& proc, TComponent* root) {
  // Only the root lists children here; for any other root the base lists none, and components that
  // have a parent are left for their container to list.
  if (root != this) return;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!components_[i]->HasParent()) proc(components_[i].get());
  }
}

}  // namespace fw
