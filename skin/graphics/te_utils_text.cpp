/*
 * Draws and measures UTF-16 text through the wide text calls, and sizes boxes from
 * GetTextExtentPoint32W. Vertical text is drawn horizontally into a work bitmap of swapped size,
 * in the caller's font and colour. TurnQuarter then turns it a quarter into a second bitmap, which
 * is blitted with the key colour transparent. FormatStr shortens text by measuring ever longer
 * prefixes. StringToWideString converts through a caller-chosen code page, with two fallbacks.
 */
#include "skin/graphics/te_utils_text.h"

#include "skin/graphics/te_bitmap.h"

namespace te {

namespace {

int Length(const std::u16string& text) { return static_cast<int>(text.size()); }

plat::SIZE Extent(plat::HDC dc, const std::u16string& text) {
  plat::SIZE size{};
  // A failed measurement answers 0 by 0, so every width and height built on it is 0 too.
  if (!plat::GetTextExtentPoint32W(dc, text.data(), Length(text), &size)) return plat::SIZE{};
  return size;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

int DrawText(plat::HDC dc, const std::u16string& text, RECT& rect, plat::UINT flags) {
  // The background mode stays transparent on `dc` after the call returns.
  plat::SetBkMode(dc, plat::TRANSPARENT);
  return plat::DrawTextW(dc, text.data(), Length(text), &rect, flags);
}

int DrawText(plat::HDC dc, const std::u16string& text, int x, int y) {
  // The box is exactly the text's extent, so single-line text drawn with no flags is not clipped.
  RECT box{x, y, x + TextWidth(dc, text), y + TextHeight(dc, text)};
  return DrawText(dc, text, box, 0);
}

int TextWidth(plat::HDC dc, const std::u16string& text, plat::UINT flags) {
  if (flags == 0) return Extent(dc, text).cx;
  const std::string narrow = plat::Utf16ToUtf8(text);
  RECT r{};
  // With DT_CALCRECT on a rectangle at the origin, the right edge comes back as the measured
  // width.
  plat::DrawTextA(dc, narrow.data(), static_cast<int>(narrow.size()), &r, flags | plat::DT_CALCRECT);
  return r.right;
}

int TextHeight(plat::HDC dc, const std::u16string& text) { return Extent(dc, text).cy; }

void TurnQuarter(const TteBitmap& work, TteBitmap& target, bool clockwise) {
  const int w = target.Width();
  const int h = target.Height();
  for (int y = 0; y < work.Height(); ++y) {
    for (int x = 0; x < work.Width(); ++x) {
      const TteColor c = work.GetPixel(x, y);
      if (c == teTransparent) continue;
      if (clockwise) {
        // Work is H wide and W tall. For a 20 by 50 target, work pixel (0, 0) lands at (19, 0), so
        // the start of the text sits at the top right and reads downward.
        target.SetPixel(w - 1 - y, x, c);
      } else {
        target.SetPixel(y, h - 1 - x, c);
      }
    }
  }
}

int DrawVerticalText(plat::HDC dc, const std::u16string& text, const RECT& rect, bool clockwise, plat::UINT flags) {
  const int w = RectWidth(rect);
  const int h = RectHeight(rect);
  // An empty or inverted rectangle draws nothing and answers 0.
  if (w <= 0 || h <= 0) return 0;
  TteBitmap work, target;
  work.SetSize(h, w);
  target.SetSize(w, h);
  work.Clear(teTransparent);
  target.Clear(teTransparent);
  // The work bitmap draws in the caller's font and colour.
  plat::HGDIOBJ old_font = plat::SelectObject(work.DC(), plat::GetCurrentObject(dc, plat::OBJ_FONT));
  plat::SetTextColor(work.DC(), plat::GetTextColor(dc));
  // The work area is the target rectangle with width and height swapped.
  RECT area{0, 0, h, w};
  const int result = DrawText(work.DC(), text, area, flags);
  if (old_font != nullptr) plat::SelectObject(work.DC(), old_font);
  TurnQuarter(work, target, clockwise);
  target.Transparent = true;
  target.Draw(dc, rect.left, rect.top);
  return result;
}

std::u16string FormatStr(plat::HDC dc, const std::u16string& text, int max_width) {
  if (Extent(dc, text).cx <= max_width) return text;
  const std::u16string dots = u"...";
  std::u16string result;
  for (std::size_t i = 0; i < text.size();) {
    // A character outside the basic plane is taken whole, never split into halves.
    const std::size_t n = IsHighSurrogate(text[i]) && i + 1 < text.size() ? 2 : 1;
    const std::u16string candidate = result + text.substr(i, n);
    // With 8-pixel letters, 12-pixel dots and max_width 40, "Hel..." measures 36 and fits, but
    // "Hell..." measures 44, so the loop stops there. If no prefix fits, the result is "..."
    // alone, even when that is wider than max_width.
    if (Extent(dc, candidate + dots).cx > max_width) break;
    result = candidate;
    i += n;
  }
  return result + dots;
}

std::u16string StringToWideString(plat::UINT code_page, const std::string& text) {
  // Empty input answers empty without calling the converter.
  if (text.empty()) return {};
  auto convert = [&](plat::UINT page) -> std::u16string {
    // The first call only sizes the output; the second fills it, and the result is trimmed to what
    // was actually written.
    const int needed = plat::MultiByteToWideChar(page, plat::MB_PRECOMPOSED, text.data(), static_cast<int>(text.size()),
                                                 nullptr, 0);
    if (needed <= 0) return {};
    std::u16string wide(static_cast<std::size_t>(needed), u'\0');
    const int written = plat::MultiByteToWideChar(page, plat::MB_PRECOMPOSED, text.data(),
                                                  static_cast<int>(text.size()), wide.data(), needed);
    if (written <= 0) return {};
    wide.resize(static_cast<std::size_t>(written));
    return wide;
  };
  std::u16string wide = convert(code_page);
  // When the requested page already is CP_ACP, it is not tried a second time.
  if (wide.empty() && code_page != plat::CP_ACP) wide = convert(plat::CP_ACP);
  if (wide.empty()) wide.assign(text.size(), u'?');
  return wide;
}

}  // namespace te
