// UTF-8 and UTF-16 conversion for the W forms of the text functions. Invalid input becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace plat::win {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
// The longest prefix of `utf8` with at most `max_bytes` bytes that does not split a character.
std::size_t Utf8PrefixLength(std::string_view utf8, std::size_t max_bytes);

}  // namespace plat::win
