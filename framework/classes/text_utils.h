// Small text helpers: ASCII case-insensitive comparison, trimming, identifier checks, UTF-8 and
// UTF-16 conversion.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/utf.h"

namespace fw {

bool SameText(std::string_view a, std::string_view b);
std::string_view Trim(std::string_view text);
// A letter or underscore, then letters, digits and underscores (ASCII only).
bool IsValidIdent(std::string_view text);
bool IsAscii(std::string_view text);
// UTF-8 and UTF-16 conversion is the platform's.
using plat::IsValidUtf8;
using plat::Utf16ToUtf8;
using plat::Utf8SequenceLength;
using plat::Utf8ToUtf16;

}  // namespace fw
