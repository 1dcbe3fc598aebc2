/*
 * Converts between 8-bit text and UTF-16 under Win32 calling rules. Both directions build the
 * whole result in a local string and only then check it against the caller's buffer, so a size
 * query and a real call share one path. UTF-8 pages are decoded and encoded in-process. Every
 * other page goes through an iconv descriptor that is opened per call and closed before returning.
 */
#include "platform/gdi/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace plat {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at text[i]; returns false for an invalid one (overlong forms,
// surrogates and values past U+10FFFF included), consuming one byte.
bool DecodeUtf8(std::string_view text, std::size_t& i, char32_t& out) {
  auto b = static_cast<unsigned char>(text[i]);
  if (b < 0x80) {
    out = b;
    ++i;
    return true;
  }
  // The lead byte sets the length: 110xxxxx adds one continuation byte, 1110xxxx two, 11110xxx
  // three; continuation bytes and 0xF8 upward give 0 and fail.
  int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 0;
  // Needs extra + 1 bytes from i, so a sequence cut off by the end of the input fails.
  if (extra == 0 || text.size() - i <= static_cast<std::size_t>(extra)) {
    ++i;
    return false;
  }
  // Keeps the lead byte's payload bits: for E2 82 AC, extra is 2 and c goes 0x02, then 0x82, then
  // 0x20AC.
  char32_t c = b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((cont & 0xC0) != 0x80) {
      ++i;
      return false;
    }
    c = (c << 6) | (cont & 0x3F);
  }
  // Each length has a smallest value it may carry; C0 80 decodes to 0, below 0x80, and fails as
  // overlong.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return false;
  }
  out = c;
  i += static_cast<std::size_t>(extra) + 1;
  return true;
}

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    // A supplementary code point becomes a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D
    // and 0xDE00.
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

// Our 8-bit code page is UTF-8; the numbered pages are handed to iconv by their common names.
bool IsUtf8Page(UINT cp) { return cp == CP_ACP || cp == CP_OEMCP || cp == CP_UTF8; }

std::string IconvName(UINT cp) {
  switch (cp) {
    case 950: return "BIG5";
    case 936: return "GBK";
    case 932: return "SHIFT_JIS";
    case 949: return "CP949";
    case 1200: return "UTF-16LE";
    case 20127: return "ASCII";
    case 28591: return "ISO-8859-1";
    default: return "CP" + std::to_string(cp);
  }
}

// Decodes with iconv into UTF-16; invalid input either fails (strict) or becomes U+FFFD.
bool IconvToUtf16(UINT cp, std::string_view in, bool strict, std::u16string& out) {
  iconv_t cd = iconv_open("UTF-16LE", IconvName(cp).c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  char* src = const_cast<char*>(in.data());
  std::size_t left = in.size();
  // The buffer is reused on every pass; on E2BIG the loop empties it and calls iconv again from
  // where it stopped.
  std::vector<char> buffer(in.size() * 4 + 16);
  bool ok = true;
  while (left > 0) {
    char* dst = buffer.data();
    std::size_t room = buffer.size();
    std::size_t r = iconv(cd, &src, &left, &dst, &room);
    // The output is UTF-16LE, so each byte pair is joined low byte first. This must run before the
    // next iconv call overwrites the buffer.
    for (char* p = buffer.data(); p + 1 < dst; p += 2) {
      out += static_cast<char16_t>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
    }
    if (r == static_cast<std::size_t>(-1)) {
      if (errno == E2BIG) continue;
      if (strict) {
        ok = false;
        break;
      }
      out += kReplacement;
      // Resuming one byte later means a single bad multi-byte sequence may yield more than one
      // U+FFFD.
      ++src;  // skip one byte of the bad or incomplete sequence
      --left;
    }
  }
  iconv_close(cd);
  return ok;
}

// Encodes one code point with iconv; false when the page has no mapping for it.
bool IconvFromCodePoint(iconv_t cd, char32_t c, std::string& out) {
  std::string utf8;
  AppendUtf8(utf8, c);
  char* src = utf8.data();
  std::size_t left = utf8.size();
  char buffer[16];
  char* dst = buffer;
  std::size_t room = sizeof buffer;
  // Resets the descriptor's shift state, so each code point is encoded on its own from the initial
  // state.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // On failure nothing is appended, so the caller can put its fallback in its place.
  if (iconv(cd, &src, &left, &dst, &room) == static_cast<std::size_t>(-1)) return false;
  out.append(buffer, static_cast<std::size_t>(dst - buffer));
  return true;
}

std::u32string DecodeUtf16(std::u16string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t u = text[i];
    // A high surrogate followed by a low one combines; any other surrogate becomes U+FFFD.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      out += static_cast<char32_t>(0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      out += kReplacement;
    } else {
      out += u;
    }
  }
  return out;
}

}  // namespace

int MultiByteToWideChar(UINT code_page, DWORD flags, const char* text, int length, WCHAR* wide, int wide_count) {
  if (!text || length < -1 || wide_count < 0 || (wide_count > 0 && !wide)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // With -1 the terminating NUL is counted, so the result ends with a 0 code unit.
  std::size_t n = length == -1 ? std::strlen(text) + 1 : static_cast<std::size_t>(length);
  std::string_view in(text, n);
  bool strict = (flags & MB_ERR_INVALID_CHARS) != 0;
  std::u16string out;
  // On UTF-8 pages an invalid sequence either fails the whole call under MB_ERR_INVALID_CHARS or
  // becomes one U+FFFD.
  if (IsUtf8Page(code_page)) {
    for (std::size_t i = 0; i < in.size();) {
      char32_t c;
      if (DecodeUtf8(in, i, c)) {
        AppendUtf16(out, c);
      } else if (strict) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
      } else {
        out += kReplacement;
      }
    }
  } else if (!IconvToUtf16(code_page, in, strict, out)) {
    // This also covers iconv_open refusing the page; the error code depends only on whether strict
    // mode was asked for.
    SetLastError(strict ? ERROR_NO_UNICODE_TRANSLATION : ERROR_INVALID_PARAMETER);
    return 0;
  }
  // A zero count turns the call into a size query, returning the UTF-16 units needed.
  if (wide_count == 0) return static_cast<int>(out.size());
  if (out.size() > static_cast<std::size_t>(wide_count)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(wide, out.data(), out.size() * sizeof(WCHAR));
  return static_cast<int>(out.size());
}

int WideCharToMultiByte(UINT code_page, DWORD, const WCHAR* wide, int length, char* text, int count,
                        const char* default_char, BOOL* used_default) {
  if (!wide || length < -1 || count < 0 || (count > 0 && !text)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::size_t n = 0;
  if (length == -1) {
    while (wide[n]) ++n;
    ++n;
  } else {
    n = static_cast<std::size_t>(length);
  }
  std::u16string_view in(wide, n);
  // Cleared up front, so it reads FALSE after the UTF-8 path too.
  if (used_default) *used_default = FALSE;
  std::string out;
  if (IsUtf8Page(code_page)) {
    out = Utf16ToUtf8(in);
  } else {
    iconv_t cd = iconv_open(IconvName(code_page).c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    const char* fallback = default_char ? default_char : "?";
    for (char32_t c : DecodeUtf16(in)) {
      // A NUL is written straight into the output.
      if (c == 0) {
        out += '\0';
      } else if (!IconvFromCodePoint(cd, c, out)) {
        // Only the first character of default_char is used.
        out += fallback[0];
        if (used_default) *used_default = TRUE;
      }
    }
    iconv_close(cd);
  }
  if (count == 0) return static_cast<int>(out.size());
  if (out.size() > static_cast<std::size_t>(count)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(text, out.data(), out.size());
  return static_cast<int>(out.size());
}

}  // namespace plat
