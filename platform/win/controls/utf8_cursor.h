// Stepping through UTF-8 text by characters, with byte offsets as positions.
#pragma once

#include <cstddef>
#include <string_view>

namespace plat::controls {

// Decodes the character at `pos` and sets `next` to the offset after it; malformed bytes decode
// one at a time as U+FFFD.
char32_t DecodeUtf8At(std::string_view text, std::size_t pos, std::size_t* next);
// The offset of the character before `pos` (0 at the start).
std::size_t PrevCharOffset(std::string_view text, std::size_t pos);
// The offset after the character at `pos` (the text's size at the end).
std::size_t NextCharOffset(std::string_view text, std::size_t pos);
// `pos` moved back to the start of the character that contains it, and clamped to the text.
std::size_t SnapToChar(std::string_view text, std::size_t pos);

}  // namespace plat::controls
