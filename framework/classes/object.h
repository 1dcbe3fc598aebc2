// TObject, the root of the framework's classes, and TClassInfo, the record each class has: its
// name, its parent class, how to create an instance, its published properties and methods.
//
// A class declares itself with Q88_CLASS in its body and defines StaticClass() with MakeClassInfo
// (see prop_list.h for the whole pattern).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/classes/method.h"
#include "framework/classes/prop_info.h"

namespace fw {

class TObject;

class TClassInfo {
 public:
  using Factory = std::unique_ptr<TObject> (*)();

  TClassInfo(std::string name, const TClassInfo* parent, Factory factory);
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  const std::string& Name() const { return name_; }
  const TClassInfo* Parent() const { return parent_; }
  bool InheritsFrom(const TClassInfo& other) const;

  // Classes that are abstract or need constructor arguments have no factory.
  bool CanCreate() const { return factory_ != nullptr; }
  std::unique_ptr<TObject> Create() const;

  // The property of that name (ASCII case ignored), the class's own declaration first, then its
  // ancestors'.
  const TPropInfo* FindProperty(std::string_view name) const;
  // Every published property in stream order: ancestors' first; a property declared again further
  // down keeps its ancestor's place and takes the new declaration.
  std::vector<const TPropInfo*> Properties() const;
  const TMethodInfo* FindMethod(std::string_view name) const;

  // Filled once, while the class record is built.
  std::vector<TPropInfo>& MutableProperties() { return properties_; }
  std::vector<TMethodInfo>& MutableMethods() { return methods_; }

 private:
  std::string name_;
  const TClassInfo* parent_;
  Factory factory_;
  std::vector<TPropInfo> properties_;
  std::vector<TMethodInfo> methods_;
};

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClassInfo& StaticClass();
  virtual const TClassInfo& ClassType() const { return StaticClass(); }

  const std::string& ClassName() const { return ClassType().Name(); }
  bool InheritsFrom(const TClassInfo& cls) const { return ClassType().InheritsFrom(cls); }
  template <class T>
  bool Is() const {
    return InheritsFrom(T::StaticClass());
  }

  // A published method of this object's class or its ancestors, by name (ASCII case ignored).
  const TMethodInfo* MethodAddress(std::string_view name) const { return ClassType().FindMethod(name); }

  // Expires when this object is destroyed; lets a holder of a raw pointer check it is still valid.
  std::weak_ptr<const void> Lifetime() const;

 private:
  mutable std::shared_ptr<const int> lifetime_;
};

// Converts an object pointer to T when the object is a T, else nullptr.
template <class T>
T* As(TObject* object) {
  return object != nullptr && object->Is<T>() ? static_cast<T*>(object) : nullptr;
}
template <class T>
const T* As(const TObject* object) {
  return object != nullptr && object->Is<T>() ? static_cast<const T*>(object) : nullptr;
}

// A new instance of `cls` as a T; null when the class cannot be created or is not a T.
template <class T>
std::unique_ptr<T> CreateInstanceOf(const TClassInfo& cls) {
  if (!cls.CanCreate() || !cls.InheritsFrom(T::StaticClass())) return nullptr;
  return std::unique_ptr<T>(static_cast<T*>(cls.Create().release()));
}

}  // namespace fw

// In a class body: names the parent and declares the class record.
#define Q88_CLASS(Class, Base)                                                            \
 public:                                                                                  \
  using inherited = Base;                                                                 \
  static const ::fw::TClassInfo& StaticClass();                                           \
  const ::fw::TClassInfo& ClassType() const override { return Class::StaticClass(); }    \
                                                                                          \
 private:
