/*
 * Accepts a phone edition string when it starts with any entry of kAcceptedEditions, compared
 * without regard to ASCII case.
 */
#include "updater/edition.h"

#include <string_view>

#include "platform/core/ascii.h"

namespace q88 {

bool Is_Accepted_Edition(std::span<const char> version) {
  for (const char* edition : kAcceptedEditions) {
    if (plat::StartsWithIgnoringAsciiCase(std::string_view(version.data(), version.size()), edition)) return true;
  }
  return false;
}

}  // namespace q88
