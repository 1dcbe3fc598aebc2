/*
 * Converts logical fonts between the 8-bit form, whose face name is UTF-8, and the wide form,
 * whose face name is UTF-16. Both directions copy every numeric and style field unchanged through
 * one shared template, then re-encode the face name. The read of the name stops at the fixed array
 * size, and the result is truncated so the terminator always fits.
 */
#include "platform/gdi/font.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/gdi/codepage.h"

namespace plat {

namespace {

// Works in either direction because both structs use the same field names; the face name is left
// to the callers because its element type differs.
template <class From, class To>
void CopyCommon(const From& in, To& out) {
  out.lfHeight = in.lfHeight;
  out.lfWidth = in.lfWidth;
  out.lfEscapement = in.lfEscapement;
  out.lfOrientation = in.lfOrientation;
  out.lfWeight = in.lfWeight;
  out.lfItalic = in.lfItalic;
  out.lfUnderline = in.lfUnderline;
  out.lfStrikeOut = in.lfStrikeOut;
  out.lfCharSet = in.lfCharSet;
  out.lfOutPrecision = in.lfOutPrecision;
  out.lfClipPrecision = in.lfClipPrecision;
  out.lfQuality = in.lfQuality;
  out.lfPitchAndFamily = in.lfPitchAndFamily;
}

}  // namespace

LOGFONTW ToLogFontW(const LOGFONTA& lf) {
  LOGFONTW out;
  CopyCommon(lf, out);
  // strnlen stops at the first zero or at LF_FACESIZE, so an input name with no terminator is
  // still read only within its array.
  std::u16string name = Utf8ToUtf16(std::string_view(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)));
  // At most LF_FACESIZE - 1 (31) code units are kept, so index n can always hold the terminator.
  std::size_t n = std::min<std::size_t>(name.size(), LF_FACESIZE - 1);
  std::copy_n(name.begin(), n, out.lfFaceName);
  out.lfFaceName[n] = 0;
  return out;
}

LOGFONTA ToLogFontA(const LOGFONTW& lf) {
  LOGFONTA out;
  CopyCommon(lf, out);
  std::size_t len = 0;
  while (len < LF_FACESIZE && lf.lfFaceName[len]) ++len;
  std::string name = Utf16ToUtf8(std::u16string_view(lf.lfFaceName, len));
  // Cut at a character boundary so the stored name stays valid UTF-8.
  std::size_t n = std::min<std::size_t>(name.size(), LF_FACESIZE - 1);
  while (n > 0 && n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  // By this point n is 31 or less. For example, with a 33-byte name whose last character takes
  // bytes 30 to 32, the loop above backs n from 31 to 30, so only whole characters are copied.
  std::memcpy(out.lfFaceName, name.data(), n);
  out.lfFaceName[n] = 0;
  return out;
}

}  // namespace plat
