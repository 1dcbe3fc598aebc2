// Which phone editions the image is for. The phone's edition string is compared by prefix, without
// regard to case; anything after the prefix is ignored.
#pragma once

#include <cstddef>
#include <span>

namespace q88 {

inline constexpr const char* kAcceptedEditions[] = {"Q88-OPR-TW-D103-1", "Q88-TAVU-TW-D103-1"};

// True when `version` begins with one of the accepted editions. A zero byte (or the end of the
// buffer) before the end of an edition is a mismatch.
bool Is_Accepted_Edition(std::span<const char> version);

}  // namespace q88
