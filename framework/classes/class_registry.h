// The classes the component stream reader may create by name. Each module registers its own
// classes (typically from one function called at start-up); registering the same class twice is
// harmless, registering another class under a taken name is an error.
#pragma once

#include <initializer_list>
#include <string_view>

#include "framework/classes/object.h"

namespace fw {

void RegisterClass(const TClassInfo& cls);
void RegisterClasses(std::initializer_list<const TClassInfo*> classes);
void UnregisterClass(const TClassInfo& cls);
// The registered class with exactly this name, or nullptr.
const TClassInfo* FindClass(std::string_view name);

template <class... T>
void RegisterClassesOf() {
  (RegisterClass(T::StaticClass()), ...);
}

}  // namespace fw
