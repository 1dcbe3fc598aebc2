/*
 * Splits a comma list of enumerator names into a table whose positions are the enum values, and
 * looks names up by value or values by name ignoring ASCII case.
 */
#include "framework/classes/enum_info.h"

#include "framework/classes/text_utils.h"

namespace fw {

TEnumInfo::TEnumInfo(std::string_view type_name, std::string_view names) : type_name_(type_name) {
  std::size_t start = 0;
  // The `<=` makes one more pass after the last comma, and blank items are skipped, so "a, ,b,"
  // yields a at 0 and b at 1.
  while (start <= names.size()) {
    std::size_t comma = names.find(',', start);
    if (comma == std::string_view::npos) comma = names.size();
    std::string_view item = Trim(names.substr(start, comma - start));
    if (!item.empty()) names_.emplace_back(item);
    start = comma + 1;
  }
}

std::string_view TEnumInfo::Name(long long value) const {
  if (value < 0 || static_cast<unsigned long long>(value) >= names_.size()) return {};
  return names_[static_cast<std::size_t>(value)];
}

std::optional<int> TEnumInfo::Value(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (SameText(names_[i], name)) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace fw
