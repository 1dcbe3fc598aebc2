// Small text helpers: ASCII case-insensitive comparison, trimming, identifier checks, UTF-8 and
// UTF-16 conversion.
#pragma once

#include <string>
#include <string_view>

namespace fw {

bool SameText(std::string_view a, std::string_view b);
std::string_view Trim(std::string_view text);
// A letter or underscore, then letters, digits and underscores (ASCII only).
bool IsValidIdent(std::string_view text);
bool IsAscii(std::string_view text);
// True when `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// Length in bytes of the well-formed UTF-8 sequence at `pos`, or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos);
// Malformed bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace fw
