// Fonts as GDI objects, TextOut / ExtTextOut, extents and metrics.
#include "platform/gdi/text.h"

#include <cstring>
#include <string>

#include "platform/gdi/codepage.h"
#include "platform/gdi/font.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/text_render.h"

namespace plat {

namespace {

// The last face-name slot is forced to zero so a name that fills the whole array still ends inside
// it.
HFONT AddFont(const LOGFONTW& lf) {
  auto f = std::make_shared<FontData>();
  f->logfont = lf;
  f->logfont.lfFaceName[LF_FACESIZE - 1] = 0;
  return static_cast<HFONT>(AddGdi(std::move(f)));
}

// A null pointer gives empty text; a negative count means the text runs to its terminating zero.
std::u16string_view WideText(const WCHAR* text, int count) {
  if (!text) return {};
  if (count < 0) return std::u16string_view(text);
  return std::u16string_view(text, static_cast<std::size_t>(count));
}

std::string_view NarrowText(const char* text, int count) {
  if (!text) return {};
  if (count < 0) return std::string_view(text);
  return std::string_view(text, static_cast<std::size_t>(count));
}

BOOL ExtTextOutImpl(HDC hdc, int x, int y, UINT options, const RECT* rect, std::u16string_view text,
                    const std::vector<int>* dx) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return FALSE;
  FontInstance* font = CurrentFont(*dc);
  if (!font) return FALSE;
  DcState& s = dc->state;
  // With TA_UPDATECP the caller's x and y are ignored: drawing starts at the DC's current
  // position, and that position moves right by the line width afterwards.
  bool update_cp = (s.text_align & TA_UPDATECP) != 0;
  if (update_cp) {
    x = s.position.x;
    y = s.position.y;
  }
  TextLine line = LayoutLine(*font, text);
  // Caller advances replace the font's: each glyph takes the sum of the entries for its UTF-16
  // units, so a surrogate pair with advances 7 and 0 moves the pen 7. Entries past the end of dx
  // add nothing.
  if (dx) {
    line.width = 0;
    for (PlacedGlyph& g : line.glyphs) {
      g.advance = 0;
      for (std::size_t k = g.source; k < g.source + g.length && k < dx->size(); ++k) g.advance += (*dx)[k];
      line.width += g.advance;
    }
  }
  POINT at = dc->ToSurface(x, y);
  int left = at.x;
  // TA_CENTER's bits include TA_RIGHT's, so masking with TA_CENTER yields left (0), right or
  // centre; a 40-pixel line centred at x = 100 starts at 80.
  UINT horizontal = s.text_align & TA_CENTER;
  if (horizontal == TA_CENTER) {
    left -= line.width / 2;
  } else if (horizontal == TA_RIGHT) {
    left -= line.width;
  }
  // By default y is the top of the cell: with ascent 9 the baseline lies 9 below y; TA_BASELINE
  // puts it at y, and TA_BOTTOM with descent 2 puts it 2 above y.
  int baseline = at.y + font->ascent;
  UINT vertical = s.text_align & TA_BASELINE;
  if (vertical == TA_BASELINE) {
    baseline = at.y;
  } else if (vertical == TA_BOTTOM) {
    baseline = at.y - font->descent;
  }
  Region clip = dc->Clip();
  RECT surface_rect{};
  // The rectangle is mapped corner by corner into surface coordinates, once, for both the opaque
  // fill and the clipping below.
  if (rect) {
    POINT a = dc->ToSurface(rect->left, rect->top), b = dc->ToSurface(rect->right, rect->bottom);
    surface_rect = RECT{a.x, a.y, b.x, b.y};
  }
  // ETO_OPAQUE fills the whole given rectangle with the background colour; only without it does an
  // OPAQUE background mode fill just the text cell, which ETO_CLIPPED then trims to the rectangle.
  if (rect && (options & ETO_OPAQUE)) {
    Region area(surface_rect);
    area.Intersect(clip);
    Ink bk;
    bk.color = ColorToPixel(s.bk_color);
    PaintRegion(*dc, area, bk);
  } else if (s.bk_mode == OPAQUE) {
    Region cell(RECT{left, baseline - font->ascent, left + line.width, baseline + font->descent});
    if (rect && (options & ETO_CLIPPED)) cell.Intersect(surface_rect);
    Ink bk;
    bk.color = ColorToPixel(s.bk_color);
    PaintRegion(*dc, cell, bk);
  }
  // The clip narrows only after the background is painted, so an ETO_OPAQUE fill is bounded by the
  // DC clip alone.
  if (rect && (options & ETO_CLIPPED)) clip.Intersect(surface_rect);
  DrawLine(*dc, *font, line, left, baseline, s.text_color, clip);
  if (update_cp) s.position.x += line.width;
  return TRUE;
}

// The width comes from a full layout of the text, so it matches what ExtTextOut would draw without
// dx; the height is the font's cell height whatever the text.
BOOL ExtentImpl(HDC hdc, std::u16string_view text, SIZE* size) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || !size) return FALSE;
  FontInstance* font = CurrentFont(*dc);
  if (!font) return FALSE;
  *size = SIZE{LineWidth(*font, text), font->Height()};
  return TRUE;
}

}  // namespace

HFONT CreateFontIndirectW(const LOGFONTW* lf) {
  if (!lf) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return AddFont(*lf);
}

HFONT CreateFontIndirectA(const LOGFONTA* lf) {
  if (!lf) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return AddFont(ToLogFontW(*lf));
}

BOOL TextOutA(HDC dc, int x, int y, const char* text, int count) {
  return ExtTextOutImpl(dc, x, y, 0, nullptr, Utf8ToUtf16(NarrowText(text, count)), nullptr);
}

BOOL TextOutW(HDC dc, int x, int y, const WCHAR* text, int count) {
  return ExtTextOutImpl(dc, x, y, 0, nullptr, WideText(text, count), nullptr);
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, const WCHAR* text, UINT count, const INT* dx) {
  std::u16string_view t = WideText(text, static_cast<int>(count));
  std::vector<int> advances;
  // The wide form takes one advance per UTF-16 unit, so exactly as many entries as the text has
  // units are read from dx.
  if (dx) advances.assign(dx, dx + t.size());
  return ExtTextOutImpl(dc, x, y, options, rect, t, dx ? &advances : nullptr);
}

BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, UINT count, const INT* dx) {
  std::string_view narrow = NarrowText(text, static_cast<int>(count));
  std::u16string wide = Utf8ToUtf16(narrow);
  if (!dx) return ExtTextOutImpl(dc, x, y, options, rect, wide, nullptr);
  // The 8-bit form gives one advance per byte: each UTF-16 unit takes the advances of the bytes
  // of its UTF-8 sequence (the low half of a surrogate pair takes none).
  std::vector<int> advances;
  std::size_t byte = 0;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char16_t u = wide[i];
    if (u >= 0xDC00 && u <= 0xDFFF && i > 0) {
      advances.push_back(0);
      continue;
    }
    // The number of UTF-8 bytes that encoded this unit: for text "aé" the advances become dx[0]
    // for 'a' and dx[1] + dx[2] for 'é'. A high surrogate takes all four bytes of its pair;
    // reading stops at the end of the narrow text.
    std::size_t bytes = u < 0x80 ? 1 : u < 0x800 ? 2 : (u >= 0xD800 && u <= 0xDBFF) ? 4 : 3;
    int sum = 0;
    for (std::size_t k = 0; k < bytes && byte < narrow.size(); ++k, ++byte) sum += dx[byte];
    advances.push_back(sum);
  }
  return ExtTextOutImpl(dc, x, y, options, rect, wide, &advances);
}

BOOL GetTextExtentPoint32A(HDC dc, const char* text, int count, SIZE* size) {
  return ExtentImpl(dc, Utf8ToUtf16(NarrowText(text, count)), size);
}

BOOL GetTextExtentPoint32W(HDC dc, const WCHAR* text, int count, SIZE* size) {
  return ExtentImpl(dc, WideText(text, count), size);
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || !tm) return FALSE;
  FontInstance* font = CurrentFont(*dc);
  if (!font) return FALSE;
  TEXTMETRIC m;
  m.tmHeight = font->Height();
  m.tmAscent = font->ascent;
  m.tmDescent = font->descent;
  m.tmInternalLeading = font->internal_leading;
  m.tmExternalLeading = font->external_leading;
  m.tmAveCharWidth = font->ave_char_width;
  m.tmMaxCharWidth = font->max_char_width;
  // A font requested with FW_DONTCARE reports normal weight.
  m.tmWeight = font->logfont.lfWeight == FW_DONTCARE ? FW_NORMAL : font->logfont.lfWeight;
  m.tmFirstChar = 0x20;
  m.tmLastChar = 0xFFFC;
  m.tmDefaultChar = 0x1F;
  m.tmBreakChar = 0x20;
  m.tmItalic = font->logfont.lfItalic;
  m.tmUnderlined = font->logfont.lfUnderline;
  m.tmStruckOut = font->logfont.lfStrikeOut;
  // As in GDI, the low bit set means a variable pitch font.
  bool fixed = FT_IS_FIXED_WIDTH(font->primary->face());
  m.tmPitchAndFamily = static_cast<BYTE>((fixed ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE |
                                         (fixed ? FF_MODERN : FF_SWISS));
  // A font requested with DEFAULT_CHARSET reports ANSI_CHARSET.
  m.tmCharSet = font->logfont.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : font->logfont.lfCharSet;
  *tm = m;
  return TRUE;
}

int GetTextFaceA(HDC hdc, int count, char* name) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return 0;
  FontInstance* font = CurrentFont(*dc);
  if (!font) return 0;
  const std::string& family = font->family;
  // With no buffer the result is the room needed, terminating zero included.
  if (!name) return static_cast<int>(family.size()) + 1;
  if (count <= 0) return 0;
  // The name is cut to count - 1 characters and always terminated; for "Tahoma" and a count of 4
  // the buffer holds "Tah" and 3 is returned, the terminator not counted.
  std::size_t n = std::min(family.size(), static_cast<std::size_t>(count - 1));
  std::memcpy(name, family.data(), n);
  name[n] = 0;
  return static_cast<int>(n);
}

}  // namespace plat
