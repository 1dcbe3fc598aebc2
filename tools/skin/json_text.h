// JSON string literals for text that may not be valid UTF-8: valid UTF-8 passes through, control
// characters and invalid bytes are escaped (an invalid byte b as \u00bb, as if it were Latin-1).
#pragma once

#include <string>
#include <string_view>

namespace q88skin {

std::string JsonString(std::string_view text);

}  // namespace q88skin
