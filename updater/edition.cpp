#include "updater/edition.h"

#include <cctype>
#include <cstring>

namespace q88 {
namespace {

bool StartsWithIgnoringCase(std::span<const char> text, const char* prefix) {
  std::size_t length = std::strlen(prefix);
  if (text.size() < length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char a = static_cast<unsigned char>(text[i]);
    unsigned char b = static_cast<unsigned char>(prefix[i]);
    if (a == 0 || std::toupper(a) != std::toupper(b)) return false;
  }
  return true;
}

}  // namespace

bool Is_Accepted_Edition(std::span<const char> version) {
  for (const char* edition : kAcceptedEditions) {
    if (StartsWithIgnoringCase(version, edition)) return true;
  }
  return false;
}

}  // namespace q88
