/*
 * The collection owns its items through unique pointers, creates them from the item class fixed at
 * construction, and gives each an ID from a counter that only grows. Each structural change calls
 * Changed, which reaches the virtual Update only while no BeginUpdate is pending. Nested
 * BeginUpdate/EndUpdate pairs therefore fold many changes into a single Update(nullptr) when the
 * outermost pair closes.
 */
#include "framework/classes/collection.h"

#include "framework/classes/exceptions.h"
#include "framework/classes/prop_list.h"
#include "framework/classes/scope_exit.h"

namespace fw {

const TClassInfo& TCollectionItem::StaticClass() {
  static const auto info = MakeClassInfo<TCollectionItem>("TCollectionItem");
  return *info;
}

const TClassInfo& TCollection::StaticClass() {
  static const auto info = MakeClassInfo<TCollection>("TCollection");
  return *info;
}

// Found by a linear search; an item outside any collection gives -1.
int TCollectionItem::Index() const {
  if (collection_ == nullptr) return -1;
  for (int i = 0; i < collection_->Count(); ++i) {
    if (collection_->items_[static_cast<std::size_t>(i)].get() == this) return i;
  }
  return -1;
}

void TCollectionItem::SetIndex(int index) {
  int current = Index();
  if (current >= 0 && current != index) collection_->Move(current, index);
}

TPersistent* TCollectionItem::GetOwner() const { return collection_; }

void TCollectionItem::Changed(bool all) {
  if (collection_ != nullptr) collection_->Changed(all ? nullptr : this);
}

TCollection::TCollection(const TClassInfo& item_class, TPersistent* owner)
    : item_class_(&item_class), owner_(owner) {
  if (!item_class.InheritsFrom(TCollectionItem::StaticClass()) || !item_class.CanCreate()) {
    throw EComponentError(item_class.Name() + " cannot be a collection item class");
  }
}

TCollection::~TCollection() {
  ++update_count_;  // no change notifications while tearing down
  items_.clear();
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError(msg::ListIndexError(index));
  return items_[static_cast<std::size_t>(index)].get();
}

TCollectionItem* TCollection::Add() { return Insert(Count()); }

TCollectionItem* TCollection::Insert(int index) {
  if (index < 0 || index > Count()) throw EListError(msg::ListIndexError(index));
  // Construction already checked that the class is a creatable TCollectionItem descendant; a null
  // result still throws rather than storing an empty slot.
  std::unique_ptr<TCollectionItem> item = CreateInstanceOf<TCollectionItem>(*item_class_);
  if (item == nullptr) throw EListError("Cannot create items of class " + item_class_->Name());
  TCollectionItem* raw = item.get();
  raw->collection_ = this;
  // IDs are never reused: after items 0, 1 and 2 and a Delete, the next Insert gets 3, so
  // FindItemID cannot mistake a new item for a deleted one.
  raw->id_ = next_id_++;
  items_.insert(items_.begin() + index, std::move(item));
  Changed(nullptr);
  return raw;
}

void TCollection::Delete(int index) {
  if (index < 0 || index >= Count()) throw EListError(msg::ListIndexError(index));
  items_.erase(items_.begin() + index);
  Changed(nullptr);
}

void TCollection::Clear() {
  // An empty collection returns early, so clearing it sends no Update.
  if (items_.empty()) return;
  BeginUpdate();
  items_.clear();
  EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int id) const {
  for (const auto& item : items_) {
    if (item->id_ == id) return item.get();
  }
  return nullptr;
}

void TCollection::BeginUpdate() { ++update_count_; }

void TCollection::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored instead of making the count negative.
  if (update_count_ == 0) return;
  if (--update_count_ == 0) Changed(nullptr);
}

void TCollection::Changed(TCollectionItem* item) {
  if (update_count_ == 0) Update(item);
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Move(int from, int to) {
  if (to < 0) to = 0;
  // The target is clamped: with 3 items, to = -2 becomes 0 and to = 7 becomes 2; `from` is not
  // checked here and comes from Index().
  if (to >= Count()) to = Count() - 1;
  auto item = std::move(items_[static_cast<std::size_t>(from)]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(item));
  Changed(nullptr);
}

void TCollection::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TCollection*>(source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  if (other == this) return;
  BeginUpdate();
  // The update ends even if copying an item throws, so the count is never left raised, and the one
  // Update runs when the pair closes.
  ScopeExit end_update([this] { EndUpdate(); });
  items_.clear();
  for (int i = 0; i < other->Count(); ++i) Add()->Assign(other->Items(i));
}

}  // namespace fw
