// UTF-8 and UTF-16 conversion, used wherever 8-bit text (always UTF-8 here) meets wide text.
// Malformed input never fails: each byte that starts no well-formed sequence, and each unpaired
// surrogate, becomes U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Length in bytes of the well-formed UTF-8 sequence at `pos`, or 0 when the bytes there are not one
// (overlong forms, surrogates and values past U+10FFFF are not well-formed).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos);
bool IsValidUtf8(std::string_view text);

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
void AppendUtf8(std::string& out, char32_t code_point);

// The longest prefix of `text` with at most `max_bytes` bytes that does not split a character.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t max_bytes);

}  // namespace plat
