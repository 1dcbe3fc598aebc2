// Names of enumeration values. An enumeration is declared once with Q88_ENUM, which produces the C++
// enum (values 0, 1, 2, ...) and its TEnumInfo, from which streaming, parsing and printing take the
// names:
//
//   Q88_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)
//   EnumInfo(TAlign{}).Name(alTop) == "alTop"
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class TEnumInfo {
 public:
  // `names` is the comma-separated list of value names, as the preprocessor spells it.
  TEnumInfo(std::string_view type_name, std::string_view names);

  const std::string& TypeName() const { return type_name_; }
  std::size_t Count() const { return names_.size(); }
  // The name of a value, or an empty view when the value is outside the enumeration.
  std::string_view Name(long long value) const;
  // The value whose name matches ignoring ASCII case.
  std::optional<int> Value(std::string_view name) const;

 private:
  std::string type_name_;
  std::vector<std::string> names_;
};

}  // namespace fw

#define Q88_ENUM(Type, ...)                                                     \
  enum Type : int { __VA_ARGS__ };                                              \
  inline const ::fw::TEnumInfo& EnumInfo(Type) {                                \
    static const ::fw::TEnumInfo info(#Type, #__VA_ARGS__);                     \
    return info;                                                                \
  }
