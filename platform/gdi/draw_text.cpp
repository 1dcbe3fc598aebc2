/*
 * Lays out and paints formatted text for DrawTextA and DrawTextW. DrawTextImpl clamps the
 * rectangle and strips prefix ampersands, remembering one character to underline. BuildRows then
 * splits the text into paragraphs, lays each out with the DC's current font, expands tabs, wraps
 * words and adds end ellipses. The rows give the total height; DT_CALCRECT writes that height back
 * and draws nothing. Otherwise each row is placed and painted with the DC's background mode,
 * colours and clip.
 */
#include "platform/gdi/draw_text.h"

#include <algorithm>
#include <string>

#include "platform/gdi/codepage.h"
#include "platform/gdi/dc_internal.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/text_render.h"
#include "platform/gdi/text_wrap.h"

namespace plat {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The text with prefix characters removed and the position of the character to underline.
struct Prefixed {
  std::u16string text;
  std::size_t underline = kNone;  // UTF-16 offset in `text`
};

// Each & is dropped and the next unit kept. A doubled && yields a literal &; any other follower is
// marked for underline, and the last such mark wins. For example, "&File && &Edit" gives "File &
// Edit" with underline 7.
Prefixed ProcessPrefixes(std::u16string_view in, bool enabled) {
  Prefixed out;
  if (!enabled) {
    out.text = in;
    return out;
  }
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != u'&') {
      out.text += in[i];
      continue;
    }
    if (i + 1 >= in.size()) break;  // a lone prefix at the end shows nothing
    if (in[i + 1] != u'&') out.underline = out.text.size();
    out.text += in[i + 1];
    ++i;
  }
  return out;
}

// One drawn line: a range of the prefixed text laid out, with its width.
struct Row {
  TextLine line;
  std::size_t underline_glyph = kNone;
};

// Gives each tab the advance that reaches the next multiple of tab_width. With tab_width 64 and a
// tab at pen 70, its advance becomes 128 - 70 = 58.
void ExpandTabs(TextLine& line, std::u16string_view text, int tab_width) {
  if (tab_width <= 0) return;
  int pen = 0;
  for (PlacedGlyph& g : line.glyphs) {
    if (text[g.source] == u'\t') g.advance = (pen / tab_width + 1) * tab_width - pen;
    pen += g.advance;
  }
  line.width = pen;
}

// Cuts `line` so that it and the ellipsis fit `max_width`, then appends the ellipsis.
void AddEndEllipsis(FontInstance& font, Row& row, int max_width) {
  if (row.line.width <= max_width) return;
  TextLine dots = LayoutLine(font, u"...");
  // Glyphs are dropped from the end until the rest plus "..." fits. If the dots alone are too
  // wide, every glyph is dropped.
  while (!row.line.glyphs.empty() && row.line.width + dots.width > max_width) {
    row.line.width -= row.line.glyphs.back().advance;
    row.line.glyphs.pop_back();
  }
  // An underline on a dropped glyph is cleared so that it cannot point into the dots.
  if (row.underline_glyph != kNone && row.underline_glyph >= row.line.glyphs.size()) row.underline_glyph = kNone;
  for (PlacedGlyph g : dots.glyphs) {
    g.source = kNone;
    row.line.glyphs.push_back(g);
  }
  row.line.width += dots.width;
}

// Splits into paragraphs at CR, LF or CR LF.
std::vector<std::pair<std::size_t, std::size_t>> Paragraphs(std::u16string_view text) {
  // Returns [begin, end) ranges without the break characters. For example, "a\r\nb\n" gives (0,1)
  // and (3,4). Empty text gives one empty range.
  std::vector<std::pair<std::size_t, std::size_t>> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    out.emplace_back(start, i);
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size() || out.empty()) out.emplace_back(start, text.size());
  return out;
}

std::vector<Row> BuildRows(FontInstance& font, const Prefixed& p, const RECT& rect, UINT format) {
  std::vector<Row> rows;
  int max_width = rect.right - rect.left;
  // Tab stops are eight average characters apart. The width is at least 1 per character, so a zero
  // average width still gives stops.
  int tab_width = (format & DT_EXPANDTABS) ? 8 * std::max(font.ave_char_width, 1) : 0;
  auto paragraphs = (format & DT_SINGLELINE) ? std::vector<std::pair<std::size_t, std::size_t>>{{0, p.text.size()}}
                                             : Paragraphs(p.text);
  std::u16string_view all(p.text);
  for (auto [begin, end] : paragraphs) {
    std::u16string_view part = all.substr(begin, end - begin);
    TextLine laid = LayoutLine(font, part);
    ExpandTabs(laid, part, tab_width);
    std::vector<LineSpan> spans;
    // Without wrapping, each paragraph is one row even when it is wider than the rectangle.
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
      std::vector<char16_t> units;
      std::vector<int> widths;
      for (const PlacedGlyph& g : laid.glyphs) {
        units.push_back(part[g.source]);
        widths.push_back(g.advance);
      }
      spans = WrapLine(units, widths, max_width);
    } else {
      spans.push_back(LineSpan{0, laid.glyphs.size()});
    }
    for (const LineSpan& s : spans) {
      Row row;
      for (std::size_t i = s.begin; i < s.end; ++i) {
        PlacedGlyph g = laid.glyphs[i];
        // g.source is relative to the paragraph, so `begin` is added before comparing it with the
        // offset in the whole prefixed text.
        if (p.underline != kNone && begin + g.source == p.underline) row.underline_glyph = row.line.glyphs.size();
        row.line.width += g.advance;
        row.line.glyphs.push_back(g);
      }
      if (format & DT_END_ELLIPSIS) AddEndEllipsis(font, row, max_width);
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// Text coordinates are kept within +-2^27, as GDI keeps its logical coordinates: far enough for
// any surface, and near enough that widths, centring sums and device offsets never overflow an int.
constexpr int kTextCoordinateLimit = 1 << 27;

RECT ClampTextRect(const RECT& r) {
  auto clamp = [](int v) { return std::clamp(v, -kTextCoordinateLimit, kTextCoordinateLimit); };
  return RECT{clamp(r.left), clamp(r.top), clamp(r.right), clamp(r.bottom)};
}

int DrawTextImpl(HDC hdc, std::u16string_view text, RECT* caller_rect, UINT format) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || !caller_rect) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Works on a clamped copy; only a measuring call writes back, and then the measured rectangle.
  RECT clamped = ClampTextRect(*caller_rect);
  RECT* rect = &clamped;
  FontInstance* font = CurrentFont(*dc);
  if (!font) return 0;
  Prefixed p = ProcessPrefixes(text, !(format & DT_NOPREFIX));
  std::vector<Row> rows = BuildRows(*font, p, *rect, format);
  int line_height = font->Height() + ((format & DT_EXTERNALLEADING) ? font->external_leading : 0);
  int total = line_height * static_cast<int>(rows.size());
  int widest = 0;
  for (const Row& r : rows) widest = std::max(widest, r.line.width);

  // Measuring keeps left and top and sets right and bottom from the widest row and the total
  // height.
  if (format & DT_CALCRECT) {
    caller_rect->left = rect->left;
    caller_rect->top = rect->top;
    caller_rect->right = rect->left + widest;
    caller_rect->bottom = rect->top + total;
    return total;
  }
  // Vertical placement applies to single lines only, as in Win32.
  int top = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) {
      // For example, a 100-high rectangle and a 16-high line give top = rect.top + 42.
      top = rect->top + (rect->bottom - rect->top - total) / 2;
    } else if (format & DT_BOTTOM) {
      top = rect->bottom - total;
    }
  }
  // This clip copy is narrowed to the rectangle in surface space unless DT_NOCLIP is set, and it
  // is passed to every paint call below.
  Region clip = dc->Clip();
  POINT off = dc->Offset();
  if (!(format & DT_NOCLIP)) clip.Intersect(RECT{rect->left + off.x, rect->top + off.y, rect->right + off.x, rect->bottom + off.y});
  bool show_underline = !(format & DT_HIDEPREFIX);
  bool only_underline = (format & DT_PREFIXONLY) != 0;
  DcState& s = dc->state;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    int x = rect->left;
    if (format & DT_CENTER) {
      x = rect->left + (rect->right - rect->left - row.line.width) / 2;
    } else if (format & DT_RIGHT) {
      x = rect->right - row.line.width;
    }
    int y = top + static_cast<int>(i) * line_height;
    // Row positions are logical; adding the offset gives surface coordinates, and the baseline
    // lies the font ascent below the row top.
    int sx = x + off.x, sy = y + off.y;
    int baseline = sy + font->ascent;
    if (!only_underline) {
      // The background box spans the row width and one font height, with leading excluded, and is
      // painted before the glyphs.
      if (s.bk_mode == OPAQUE) {
        Region cell(RECT{sx, sy, sx + row.line.width, sy + font->Height()});
        cell.Intersect(clip);
        Ink bk;
        bk.color = ColorToPixel(s.bk_color);
        PaintRegion(*dc, cell, bk);
      }
      DrawLine(*dc, *font, row.line, sx, baseline, s.text_color, clip);
    }
    // DT_HIDEPREFIX hides only the underline; the & characters have already been removed.
    if (show_underline && row.underline_glyph != kNone) {
      UnderlineGlyphs(*dc, *font, row.line, row.underline_glyph, row.underline_glyph + 1, sx, baseline, s.text_color,
                      clip);
    }
  }
  // For a placed single line, the height is measured from rect.top. In the example above this
  // gives 42 + 16 = 58.
  if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM))) return top - rect->top + total;
  return total;
}

}  // namespace

int DrawTextW(HDC dc, const WCHAR* text, int count, RECT* rect, UINT format) {
  if (!text) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // A negative count means the text runs to its terminator. Otherwise exactly count units are
  // used.
  std::u16string_view t = count < 0 ? std::u16string_view(text) : std::u16string_view(text, static_cast<std::size_t>(count));
  return DrawTextImpl(dc, t, rect, format);
}

int DrawTextA(HDC dc, const char* text, int count, RECT* rect, UINT format) {
  if (!text) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string_view t = count < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(count));
  // The narrow text is converted by Utf8ToUtf16 before layout, so the prefix offsets refer to the
  // converted text.
  return DrawTextImpl(dc, Utf8ToUtf16(t), rect, format);
}

}  // namespace plat
