// Joins pieces of text into one string. (Chains of `"literal" + std::string` trip a false
// -Wrestrict warning in GCC 12 at -O3; appending piece by piece does not.)
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace q88dfm {

inline std::string Concat(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (std::string_view piece : pieces) out.append(piece);
  return out;
}

}  // namespace q88dfm
