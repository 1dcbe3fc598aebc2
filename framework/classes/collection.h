// TCollection, an owned, ordered list of items of one class (TCollectionItem descendants), which the
// component stream stores as a collection value: each item with its published properties.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/classes/persistent.h"

namespace fw {

class TCollection;

class TCollectionItem : public TPersistent {
  Q88_CLASS(TCollectionItem, TPersistent)
 public:
  TCollectionItem() = default;

  TCollection* Collection() const { return collection_; }
  int Index() const;
  // Moves the item within its collection.
  void SetIndex(int index);
  int ID() const { return id_; }
  // What lists show for the item; the class name unless a descendant knows better.
  virtual std::string DisplayName() const { return ClassName(); }

  TPersistent* GetOwner() const override;

 protected:
  // Tells the collection that this item changed (all = the whole collection changed).
  void Changed(bool all);

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
  int id_ = 0;
};

class TCollection : public TPersistent {
  Q88_CLASS(TCollection, TPersistent)
 public:
  // `item_class` must be a creatable TCollectionItem descendant.
  explicit TCollection(const TClassInfo& item_class, TPersistent* owner = nullptr);
  ~TCollection() override;

  const TClassInfo& ItemClass() const { return *item_class_; }
  int Count() const { return static_cast<int>(items_.size()); }
  TCollectionItem* Items(int index) const;
  template <class T>
  T* ItemAs(int index) const {
    return static_cast<T*>(Items(index));
  }

  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);
  void Clear();
  TCollectionItem* FindItemID(int id) const;

  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return update_count_; }

  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override { return owner_; }

 protected:
  // Called after a change while not updating; item is null when the whole collection changed.
  virtual void Update(TCollectionItem* item);

 private:
  friend class TCollectionItem;
  void Changed(TCollectionItem* item);
  void Move(int from, int to);

  const TClassInfo* item_class_;
  TPersistent* owner_;
  std::vector<std::unique_ptr<TCollectionItem>> items_;
  int next_id_ = 0;
  int update_count_ = 0;
};

}  // namespace fw
