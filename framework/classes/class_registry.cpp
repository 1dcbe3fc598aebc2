/*
 * Keeps one process-wide list of class descriptions that FindClass searches by exact,
 * case-sensitive name.
 */
#include "framework/classes/class_registry.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/classes/exceptions.h"

namespace fw {

namespace {

// A function-local static, so the list exists on first use even when registration runs during
// start-up.
std::vector<const TClassInfo*>& Registry() {
  static std::vector<const TClassInfo*> classes;
  return classes;
}

}  // namespace

void RegisterClass(const TClassInfo& cls) {
  const TClassInfo* existing = FindClass(cls.Name());
  // Registering the same description again does nothing; only a different class under a taken name
  // throws.
  if (existing == &cls) return;
  if (existing != nullptr) throw EFilerError("Class " + cls.Name() + " already exists");
  Registry().push_back(&cls);
}

void RegisterClasses(std::initializer_list<const TClassInfo*> classes) {
  for (const TClassInfo* cls : classes) RegisterClass(*cls);
}

void UnregisterClass(const TClassInfo& cls) {
  auto& classes = Registry();
  classes.erase(std::remove(classes.begin(), classes.end(), &cls), classes.end());
}

const TClassInfo* FindClass(std::string_view name) {
  for (const TClassInfo* cls : Registry()) {
    if (cls->Name() == name) return cls;
  }
  return nullptr;
}

}  // namespace fw
