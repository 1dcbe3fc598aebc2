// One published property: its name, its kind, how to read and write it on an instance, its default
// and whether it is stored. Classes declare these with TPropertyList (prop_list.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/classes/method.h"

namespace fw {

class TObject;
class TClassInfo;
class TEnumInfo;

enum class TPropKind {
  kInteger,      // int32
  kInt64,
  kEnumeration,  // names from enum_info
  kSet,          // bits over enum_info
  kBoolean,
  kFloat,
  kString,       // UTF-8
  kWideString,   // UTF-16
  kColor,
  kCharset,
  kObject,       // a sub-object owned by the instance (a font, a collection, a string list)
  kComponent,    // a reference to another component, by name in the stream
  kMethod,       // an event bound to a published method of the root, by name in the stream
  kIgnored,      // accepted in streams and skipped; never written
};

// How a float property is stored.
enum class TFloatType { kExtended, kSingle, kDouble, kCurrency, kDate };

struct TPropInfo {
  std::string name;
  TPropKind kind = TPropKind::kInteger;
  const TEnumInfo* enum_info = nullptr;
  // Object and Component: the declared class. A function, because a class may refer to itself
  // (a component property of its own class) while its record is being built.
  const TClassInfo& (*class_of)() = nullptr;
  TFloatType float_type = TFloatType::kExtended;

  // Integer, Int64, Enumeration, Set (the bits), Boolean, Color, Charset.
  std::function<std::int64_t(const TObject&)> get_ordinal;
  std::function<void(TObject&, std::int64_t)> set_ordinal;
  std::function<double(const TObject&)> get_float;
  std::function<void(TObject&, double)> set_float;
  std::function<std::string(const TObject&)> get_string;
  std::function<void(TObject&, const std::string&)> set_string;
  std::function<std::u16string(const TObject&)> get_wide;
  std::function<void(TObject&, const std::u16string&)> set_wide;
  // Object and Component.
  std::function<TObject*(const TObject&)> get_object;
  std::function<void(TObject&, TObject*)> set_object;
  std::function<TMethod(const TObject&)> get_method;
  std::function<void(TObject&, const TMethod&)> set_method;

  // No default: an ordinal or float is always written. Strings default to empty.
  std::optional<std::int64_t> default_ordinal;
  std::optional<double> default_float;
  std::string default_string;
  std::u16string default_wide;
  std::function<bool(const TObject&)> stored;  // empty: always stored

  bool IsStored(const TObject& instance) const { return !stored || stored(instance); }
};

}  // namespace fw
