// Conversions between 8-bit code pages and UTF-16. Our own 8-bit code page (CP_ACP) is UTF-8;
// Big5 (950) and the other numbered pages go through iconv.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/types.h"
#include "platform/core/utf.h"

namespace plat {

constexpr UINT CP_ACP = 0;
constexpr UINT CP_OEMCP = 1;
constexpr UINT CP_UTF8 = 65001;
constexpr UINT CP_BIG5 = 950;  // not a Win32 name; the Traditional Chinese page

constexpr DWORD MB_PRECOMPOSED = 0x00000001;
constexpr DWORD MB_ERR_INVALID_CHARS = 0x00000008;

// Win32 semantics: a length of -1 includes the terminator; with `wide_count` 0 the size needed
// is returned. Returns 0 and sets the last error on failure (ERROR_INSUFFICIENT_BUFFER,
// ERROR_NO_UNICODE_TRANSLATION with MB_ERR_INVALID_CHARS, ERROR_INVALID_PARAMETER).
constexpr DWORD ERROR_NO_UNICODE_TRANSLATION = 1113;
int MultiByteToWideChar(UINT code_page, DWORD flags, const char* text, int length, WCHAR* wide, int wide_count);
// Characters without a mapping become `default_char` (default "?"), and `used_default` is set.
int WideCharToMultiByte(UINT code_page, DWORD flags, const WCHAR* wide, int length, char* text, int count,
                        const char* default_char, BOOL* used_default);


}  // namespace plat
