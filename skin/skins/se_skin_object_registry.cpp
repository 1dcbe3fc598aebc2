// The registry of skin object classes, and the searches that need to know the caption-button
// classes.
#include <memory>
#include <vector>

#include "skin/skins/se_image_object.h"
#include "skin/skins/se_image_skin_object.h"
#include "skin/skins/se_skin_object.h"
#include "skin/skins/se_skin_object_classes.h"

namespace se {

namespace {

// Built on first use with the standard classes in a fixed order; RegisterSkinObject appends after
// them.
std::vector<const fw::TClassInfo*>& Registry() {
  static std::vector<const fw::TClassInfo*> classes = [] {
    std::vector<const fw::TClassInfo*> standard = {
        &TSeSkinObject::StaticClass(),           &TSeActiveObject::StaticClass(),
        &TSeBitmapObject::StaticClass(),         &TSeActiveBitmap::StaticClass(),
        &TSeSystemButton::StaticClass(),         &TSeButtonObject::StaticClass(),
        &TSeTextObject::StaticClass(),           &TSeLinkSkinObject::StaticClass(),
        &TSeBitmapSkinObject::StaticClass(),     &TSeFormBitmapSkinObject::StaticClass(),
        &TSeSysButtonSkinObject::StaticClass(),  &TSeActiveSkinObject::StaticClass(),
        &TSeColorButtonObject::StaticClass(),    &TSeBitmapBoxObject::StaticClass(),
        &TSeActiveBitmapBoxObject::StaticClass(), &TSeButtonBitmapBoxObject::StaticClass(),
        &TSeRollPanelObject::StaticClass(),
    };
    return standard;
  }();
  return classes;
}

}  // namespace

const std::vector<const fw::TClassInfo*>& RegObjects() { return Registry(); }

// Classes not derived from TSeSkinObject are ignored; duplicates are not checked and are appended
// again.
void RegisterSkinObject(const fw::TClassInfo& cls) {
  if (!cls.InheritsFrom(TSeSkinObject::StaticClass())) return;
  Registry().push_back(&cls);
}

// Searches in registration order, so the first class with that name wins and a standard class
// shadows a later one with the same name. Returns null when nothing matches.
const fw::TClassInfo* GetSkinObjectClass(std::string_view name) {
  for (const fw::TClassInfo* cls : Registry()) {
    if (cls->Name() == name) return cls;
  }
  return nullptr;
}

// Returns null for a class that cannot be created or is not a skin object; the InheritsFrom check
// is what makes the static_cast correct, and release hands ownership to the returned pointer.
std::unique_ptr<TSeSkinObject> CreateSkinObject(const fw::TClassInfo& cls) {
  if (!cls.CanCreate() || !cls.InheritsFrom(TSeSkinObject::StaticClass())) return nullptr;
  std::unique_ptr<fw::TObject> created = cls.Create();
  return std::unique_ptr<TSeSkinObject>(static_cast<TSeSkinObject*>(created.release()));
}

// Depth-first: the object itself matches first if it is a TSeSystemButton or
// TSeSysButtonSkinObject with that action, then each child's subtree in index order; the first hit
// is returned.
TSeSkinObject* TSeSkinObject::FindObjectByAction(TSeAction action) {
  if (const auto* button = fw::As<TSeSystemButton>(this); button != nullptr && button->Action() == action) return this;
  if (const auto* button = fw::As<TSeSysButtonSkinObject>(this); button != nullptr && button->Action() == action) {
    return this;
  }
  for (int i = 0; i < GetCount(); ++i) {
    if (TSeSkinObject* hit = GetObject(i)->FindObjectByAction(action)) return hit;
  }
  return nullptr;
}

}  // namespace se
