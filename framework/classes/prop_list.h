// Declaring a class's record and its published properties and methods, once per class:
//
//   // button.h
//   class TButton : public TWinControl {
//     Q88_CLASS(TButton, TWinControl)
//    public:
//     const std::string& Caption() const;
//     void SetCaption(const std::string& value);
//     TFont* Font() const;
//     TNotifyEvent OnClick;
//   };
//
//   // button.cpp
//   const fw::TClassInfo& TButton::StaticClass() {
//     static const auto info = fw::MakeClassInfo<TButton>("TButton", [](auto& p) {
//       p.String("Caption", &TButton::Caption, &TButton::SetCaption);
//       p.Object("Font", &TButton::Font);
//       p.Boolean("Default", &TButton::IsDefault, &TButton::SetDefault).Default(false);
//       p.Event("OnClick", &TButton::OnClick);
//     });
//     return *info;
//   }
//
// Getters are member functions (or callables) taking the instance; setters take the instance and the
// value. Enumerations and sets take their names from the Q88_ENUM declaration of the value type.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/classes/charsets.h"
#include "framework/classes/colors.h"
#include "framework/classes/enum_info.h"
#include "framework/classes/exceptions.h"
#include "framework/classes/object.h"
#include "framework/classes/set.h"

namespace fw {

template <class T>
class TPropertyList;

// Returned by each declaration so that a default or a stored rule can follow.
template <class T>
class TPropDecl {
 public:
  explicit TPropDecl(TPropInfo& info) : info_(info) {}

  TPropDecl& Default(std::int64_t value) {
    info_.default_ordinal = value;
    return *this;
  }
  TPropDecl& Default(int value) { return Default(std::int64_t{value}); }
  // Colours.
  TPropDecl& Default(std::uint32_t value) { return Default(std::int64_t{value}); }
  TPropDecl& Default(double value) {
    info_.default_float = value;
    return *this;
  }
  TPropDecl& Default(const char* value) {
    info_.default_string = value;
    return *this;
  }
  TPropDecl& Default(std::u16string value) {
    info_.default_wide = std::move(value);
    return *this;
  }
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  TPropDecl& Default(E value) {
    info_.default_ordinal = static_cast<std::int64_t>(value);
    return *this;
  }
  template <class E>
  TPropDecl& Default(TSet<E> value) {
    info_.default_ordinal = static_cast<std::int64_t>(value.Bits());
    return *this;
  }
  TPropDecl& Default(bool value) {
    info_.default_ordinal = value ? 1 : 0;
    return *this;
  }
  TPropDecl& Stored(bool stored) {
    info_.stored = [stored](const TObject&) { return stored; };
    return *this;
  }
  template <class F>
  TPropDecl& StoredIf(F rule) {
    info_.stored = [rule](const TObject& o) { return std::invoke(rule, static_cast<const T&>(o)); };
    return *this;
  }

 private:
  TPropInfo& info_;
};

template <class T>
class TPropertyList {
 public:
  explicit TPropertyList(TClassInfo& info) : info_(info) {}

  template <class G, class S>
  TPropDecl<T> Integer(std::string name, G getter, S setter) {
    return Ordinal(TPropKind::kInteger, std::move(name), getter, setter, INT32_MIN, INT32_MAX);
  }
  template <class G, class S>
  TPropDecl<T> Int64(std::string name, G getter, S setter) {
    return Ordinal(TPropKind::kInt64, std::move(name), getter, setter, INT64_MIN, INT64_MAX);
  }
  template <class G, class S>
  TPropDecl<T> Boolean(std::string name, G getter, S setter) {
    return Ordinal(TPropKind::kBoolean, std::move(name), getter, setter, 0, 1);
  }
  template <class G, class S>
  TPropDecl<T> Color(std::string name, G getter, S setter) {
    TPropInfo& p = Add(std::move(name), TPropKind::kColor);
    p.get_ordinal = [getter](const TObject& o) {
      return static_cast<std::int64_t>(static_cast<TColor>(std::invoke(getter, Self(o))));
    };
    p.set_ordinal = [setter](TObject& o, std::int64_t v) {
      if (v < INT32_MIN || v > static_cast<std::int64_t>(UINT32_MAX)) {
        throw EConvertError(msg::kInvalidPropertyValue);
      }
      std::invoke(setter, Self(o), static_cast<TColor>(static_cast<std::uint32_t>(v)));
    };
    return TPropDecl<T>(p);
  }
  template <class G, class S>
  TPropDecl<T> Charset(std::string name, G getter, S setter) {
    return Ordinal(TPropKind::kCharset, std::move(name), getter, setter, 0, 255);
  }
  template <class G, class S>
  TPropDecl<T> Enumeration(std::string name, G getter, S setter) {
    using E = Value<G>;
    static_assert(std::is_enum_v<E>, "an enumeration property reads an enum declared with Q88_ENUM");
    const TEnumInfo& names = EnumInfo(E{});
    TPropDecl<T> decl = Ordinal(TPropKind::kEnumeration, std::move(name), getter, setter, 0,
                                static_cast<std::int64_t>(names.Count()) - 1);
    info_.MutableProperties().back().enum_info = &names;
    return decl;
  }
  template <class G, class S>
  TPropDecl<T> Set(std::string name, G getter, S setter) {
    using SetType = Value<G>;
    using E = decltype(SetElement(SetType{}));
    const TEnumInfo& names = EnumInfo(E{});
    TPropInfo& p = Add(std::move(name), TPropKind::kSet);
    p.enum_info = &names;
    p.get_ordinal = [getter](const TObject& o) {
      return static_cast<std::int64_t>(std::invoke(getter, Self(o)).Bits());
    };
    p.set_ordinal = [setter](TObject& o, std::int64_t v) {
      std::invoke(setter, Self(o), SetType::FromBits(static_cast<std::uint64_t>(v)));
    };
    return TPropDecl<T>(p);
  }
  template <class G, class S>
  TPropDecl<T> Float(std::string name, G getter, S setter, TFloatType type = TFloatType::kExtended) {
    TPropInfo& p = Add(std::move(name), TPropKind::kFloat);
    p.float_type = type;
    p.get_float = [getter](const TObject& o) { return static_cast<double>(std::invoke(getter, Self(o))); };
    p.set_float = [setter](TObject& o, double v) {
      using V = Value<G>;
      if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<V>::max())) {
        throw EConvertError(msg::kInvalidPropertyValue);
      }
      std::invoke(setter, Self(o), static_cast<V>(v));
    };
    return TPropDecl<T>(p);
  }
  template <class G, class S>
  TPropDecl<T> String(std::string name, G getter, S setter) {
    TPropInfo& p = Add(std::move(name), TPropKind::kString);
    p.get_string = [getter](const TObject& o) { return std::string(std::invoke(getter, Self(o))); };
    p.set_string = [setter](TObject& o, const std::string& v) { std::invoke(setter, Self(o), v); };
    return TPropDecl<T>(p);
  }
  template <class G, class S>
  TPropDecl<T> WideString(std::string name, G getter, S setter) {
    TPropInfo& p = Add(std::move(name), TPropKind::kWideString);
    p.get_wide = [getter](const TObject& o) { return std::u16string(std::invoke(getter, Self(o))); };
    p.set_wide = [setter](TObject& o, const std::u16string& v) { std::invoke(setter, Self(o), v); };
    return TPropDecl<T>(p);
  }

  // A sub-object the instance owns (a font, a collection, a string list). The stream reads into the
  // object the getter returns; the setter, when given, is what code uses to assign from another one.
  template <class G>
  TPropDecl<T> Object(std::string name, G getter) {
    using P = std::remove_pointer_t<Value<G>>;
    TPropInfo& p = Add(std::move(name), TPropKind::kObject);
    p.class_of = &P::StaticClass;
    p.get_object = [getter](const TObject& o) -> TObject* { return std::invoke(getter, Self(o)); };
    return TPropDecl<T>(p);
  }
  template <class G, class S>
  TPropDecl<T> Object(std::string name, G getter, S setter) {
    using P = std::remove_pointer_t<Value<G>>;
    TPropDecl<T> decl = Object(std::move(name), getter);
    info_.MutableProperties().back().set_object = [setter](TObject& o, TObject* v) {
      std::invoke(setter, Self(o), static_cast<P*>(v));
    };
    return decl;
  }
  template <class G>
  TPropDecl<T> Collection(std::string name, G getter) {
    return Object(std::move(name), getter);
  }
  template <class G, class... S>
  TPropDecl<T> Strings(std::string name, G getter, S... setter) {
    return Object(std::move(name), getter, setter...);
  }

  // A reference to a component of the declared class (or a descendant), stored by name.
  template <class G, class S>
  TPropDecl<T> Component(std::string name, G getter, S setter) {
    using C = std::remove_pointer_t<Value<G>>;
    TPropInfo& p = Add(std::move(name), TPropKind::kComponent);
    p.class_of = &C::StaticClass;
    p.get_object = [getter](const TObject& o) -> TObject* { return std::invoke(getter, Self(o)); };
    p.set_object = [setter](TObject& o, TObject* v) {
      if (v != nullptr && !v->InheritsFrom(C::StaticClass())) throw EConvertError(msg::kInvalidPropertyValue);
      std::invoke(setter, Self(o), static_cast<C*>(v));
    };
    return TPropDecl<T>(p);
  }

  // An event field bound by name to a published method of the root component.
  template <class C, class... Args>
  TPropDecl<T> Event(std::string name, TEvent<Args...> C::*field) {
    TPropInfo& p = Add(std::move(name), TPropKind::kMethod);
    p.get_method = [field](const TObject& o) { return (Self(o).*field).Method(); };
    p.set_method = [field](TObject& o, const TMethod& m) { (Self(o).*field).SetMethod(m); };
    return TPropDecl<T>(p);
  }

  // A property that streams from elsewhere may carry but this class has no use for: its value is
  // read and dropped, and it is never written.
  void Ignored(std::string name) { Add(std::move(name), TPropKind::kIgnored); }

  // A published method: event properties of components read from a stream are bound to these, on
  // the root component, by name.
  template <class C, class... Args>
  void Method(std::string name, void (C::*method)(Args...)) {
    std::function<void(TObject&, Args...)> invoker = [method](TObject& self, Args... args) {
      (static_cast<C&>(self).*method)(args...);
    };
    info_.MutableMethods().push_back(TMethodInfo{std::move(name), std::move(invoker)});
  }

 private:
  template <class G>
  using Value = std::decay_t<std::invoke_result_t<G, const T&>>;
  template <class E>
  static E SetElement(TSet<E>);

  static const T& Self(const TObject& o) { return static_cast<const T&>(o); }
  static T& Self(TObject& o) { return static_cast<T&>(o); }

  TPropInfo& Add(std::string name, TPropKind kind) {
    TPropInfo& p = info_.MutableProperties().emplace_back();
    p.name = std::move(name);
    p.kind = kind;
    return p;
  }

  template <class G, class S>
  TPropDecl<T> Ordinal(TPropKind kind, std::string name, G getter, S setter, std::int64_t min,
                       std::int64_t max) {
    using V = Value<G>;
    TPropInfo& p = Add(std::move(name), kind);
    p.get_ordinal = [getter](const TObject& o) { return static_cast<std::int64_t>(std::invoke(getter, Self(o))); };
    p.set_ordinal = [setter, min, max](TObject& o, std::int64_t v) {
      if (v < min || v > max) throw EConvertError(msg::kInvalidPropertyValue);
      std::invoke(setter, Self(o), static_cast<V>(v));
    };
    return TPropDecl<T>(p);
  }

  TClassInfo& info_;
};

namespace detail {
template <class T>
std::unique_ptr<TObject> CreateInstance() {
  return std::make_unique<T>();
}
}  // namespace detail

// Builds the class record of T: its name, T::inherited as parent, a factory when T can be created
// without arguments, and the properties and methods that `declare` adds.
template <class T, class Declare>
std::unique_ptr<TClassInfo> MakeClassInfo(std::string name, Declare declare) {
  TClassInfo::Factory factory = nullptr;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    factory = &detail::CreateInstance<T>;
  }
  auto info = std::make_unique<TClassInfo>(std::move(name), &T::inherited::StaticClass(), factory);
  TPropertyList<T> list(*info);
  declare(list);
  return info;
}

template <class T>
std::unique_ptr<TClassInfo> MakeClassInfo(std::string name) {
  return MakeClassInfo<T>(std::move(name), [](TPropertyList<T>&) {});
}

}  // namespace fw
