/*
 * Walks each class record's parent chain up to the root, whose parent is null, to answer
 * inheritance and lookup questions; names match with SameText, so ASCII case is ignored. The Find
 * lookups stop at the first match, so a descendant's declaration hides an ancestor's.
 */
#include "framework/classes/object.h"

#include "framework/classes/text_utils.h"

namespace fw {

TClassInfo::TClassInfo(std::string name, const TClassInfo* parent, Factory factory)
    : name_(std::move(name)), parent_(parent), factory_(factory) {}

// A class counts as inheriting from itself; records are compared by address, not by name.
bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->parent_) {
    if (c == &other) return true;
  }
  return false;
}

std::unique_ptr<TObject> TClassInfo::Create() const {
  if (factory_ == nullptr) return nullptr;
  return factory_();
}

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->parent_) {
    for (const TPropInfo& p : c->properties_) {
      if (SameText(p.name, name)) return &p;
    }
  }
  return nullptr;
}

// Example: the parent declares Left and Top, the child declares top and Width; the result is Left,
// then the child's top in Top's place, then Width.
std::vector<const TPropInfo*> TClassInfo::Properties() const {
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* c = this; c != nullptr; c = c->parent_) chain.push_back(c);
  std::vector<const TPropInfo*> result;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const TPropInfo& p : (*it)->properties_) {
      bool replaced = false;
      for (const TPropInfo*& existing : result) {
        if (SameText(existing->name, p.name)) {
          existing = &p;
          replaced = true;
          break;
        }
      }
      if (!replaced) result.push_back(&p);
    }
  }
  return result;
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->parent_) {
    for (const TMethodInfo& m : c->methods_) {
      if (SameText(m.name, name)) return &m;
    }
  }
  return nullptr;
}

const TClassInfo& TObject::StaticClass() {
  static const TClassInfo info("TObject", nullptr, nullptr);
  return info;
}

std::weak_ptr<const void> TObject::Lifetime() const {
  // Made on the first call only; every weak pointer handed out expires when this member is
  // destroyed with the object.
  if (!lifetime_) lifetime_ = std::make_shared<const int>(0);
  return lifetime_;
}

}  // namespace fw
