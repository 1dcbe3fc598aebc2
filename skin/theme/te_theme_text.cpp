/*
 * Converts between DT_ flags and TteTextInfo and draws a TteTextInfo the way the base theme does.
 * Alignment is a 3x3 grid encoded as 3 * column + row, which RowOf and ColumnOf decode.
 * ThemeTextFlags derives the flags and the alignment actually used, PlaceTextBox positions a
 * measured box for that alignment, and DrawThemeTextOn combines them, measuring with DT_CALCRECT
 * before drawing unless the text sits at the top-left.
 */
#include "skin/theme/te_theme_text.h"

#include "framework/graphics/canvas.h"
#include "platform/gdi/draw_text.h"
#include "skin/graphics/te_rect.h"
#include "skin/graphics/te_utils_text.h"

namespace te {

namespace {

// Example: ktxaBottomCenter is 5, so its row is 5 % 3 = 2 (bottom) and its column is 5 / 3 = 1
// (centre).
int RowOf(TteTextAlign align) { return static_cast<int>(align) % 3; }
int ColumnOf(TteTextAlign align) { return static_cast<int>(align) / 3; }

}  // namespace

TteTextInfo TextInfo(const plat::RECT& rect, const std::u16string& text, TteTextAlign align, TteTextStyles style,
                     TteTextOrientation orientation) {
  return TteTextInfo{rect, text, align, style, orientation};
}

TteTextInfo TextInfo(const plat::RECT& rect, const std::u16string& text, plat::UINT platform_flags) {
  // DT_VCENTER is tested before DT_BOTTOM and DT_CENTER before DT_RIGHT, so the centred choice
  // wins when both are set; with neither set, the row or column is 0, top or left.
  const int row = (platform_flags & plat::DT_VCENTER) ? 1 : (platform_flags & plat::DT_BOTTOM) ? 2 : 0;
  const int column = (platform_flags & plat::DT_CENTER) ? 1 : (platform_flags & plat::DT_RIGHT) ? 2 : 0;
  TteTextStyles style;
  if (platform_flags & plat::DT_RTLREADING) style.Include(ktxsRTLReading);
  if (platform_flags & plat::DT_NOPREFIX) style.Include(ktxsNoPrefix);
  if (platform_flags & plat::DT_SINGLELINE) style.Include(ktxsSingleLine);
  if (platform_flags & plat::DT_WORDBREAK) style.Include(ktxsWordBreak);
  // Example: DT_BOTTOM | DT_RIGHT gives row 2 and column 2, so 3 * 2 + 2 = 8, which is
  // ktxaBottomRight.
  return TteTextInfo{rect, text, static_cast<TteTextAlign>(3 * column + row), style, ktxoHorizontal};
}

plat::UINT ThemeTextFlags(const TteTextInfo& info, TteTextAlign& align) {
  plat::UINT flags = 0;
  align = info.Align;
  if (info.Style.Contains(ktxsRTLReading)) {
    flags |= plat::DT_RTLREADING;
    // Right-to-left text starts at the right edge: the left column becomes the right one.
    if (ColumnOf(align) == 0) align = static_cast<TteTextAlign>(6 + RowOf(align));
  }
  if (info.Style.Contains(ktxsNoPrefix)) flags |= plat::DT_NOPREFIX;
  if (info.Style.Contains(ktxsWordBreak)) flags |= plat::DT_WORDBREAK;
  if (info.Style.Contains(ktxsSingleLine)) flags |= plat::DT_SINGLELINE;
  return flags;
}

plat::RECT PlaceTextBox(const plat::RECT& rect, int box_width, int box_height, TteTextAlign align) {
  // The free space goes negative when the box is larger than the rectangle, so a centred, right or
  // bottom box then starts before the rectangle's edge. Example: a width of 100 with a box of 40,
  // centred, gives free_x 60 and dx 30, so the box spans left + 30 to left + 70.
  const int free_x = RectWidth(rect) - box_width;
  const int free_y = RectHeight(rect) - box_height;
  const int row = RowOf(align);
  const int column = ColumnOf(align);
  const int dy = row == 1 ? free_y / 2 : row == 2 ? free_y : 0;
  const int dx = column == 1 ? free_x / 2 : column == 2 ? free_x : 0;
  return plat::RECT{rect.left + dx, rect.top + dy, rect.left + dx + box_width, rect.top + dy + box_height};
}

void DrawThemeTextOn(fw::TCanvas& canvas, const TteTextInfo& info) {
  TteTextAlign align = ktxaTopLeft;
  const plat::UINT flags = ThemeTextFlags(info, align);
  const plat::HDC dc = canvas.Handle();
  const plat::RECT& r = info.Rect;

  if (info.Orientation == ktxoHorizontal) {
    plat::RECT box = r;
    // Top-left text needs no measuring, because the rectangle's corner is already where it starts.
    if (align != ktxaTopLeft) {
      plat::RECT measured = r;
      // The measuring pass uses a copy and the same flags as the real draw, so word breaking and
      // single-line settings produce the size that will actually be drawn.
      DrawText(dc, info.Text, measured, flags | plat::DT_CALCRECT);
      box = PlaceTextBox(r, RectWidth(measured), RectHeight(measured), align);
    }
    DrawText(dc, info.Text, box, flags);
    return;
  }

  // Vertical text reads downward when it starts at the top, upward when it starts at the bottom.
  const bool clockwise = info.Orientation == ktxoVerticalTop;
  if (align == ktxaTopLeft) {
    DrawVerticalText(dc, info.Text, r, clockwise, flags);
  } else if (align == ktxaMiddleCenter) {
    // Measured as horizontal text in the rectangle turned a quarter, then turned back.
    plat::RECT measured{r.left, r.top, r.left + RectHeight(r), r.top + RectWidth(r)};
    DrawText(dc, info.Text, measured, flags | plat::DT_CALCRECT);
    const int text_length = RectWidth(measured);
    const int text_thickness = RectHeight(measured);
    // The measured width becomes the box's height and the measured height its width, and the box
    // is then centred in r. Example: r is 30 wide and the thickness is 14, so the box moves right
    // by (30 - 14) / 2 = 8.
    plat::RECT box{r.left, r.top, r.left + text_thickness, r.top + text_length};
    box = OffsetRectBy(box, (RectWidth(r) - text_thickness) / 2, (RectHeight(r) - text_length) / 2);
    // The box is lengthened by 2 pixels at each end along the text's direction before drawing.
    box.top -= 2;
    box.bottom += 2;
    DrawVerticalText(dc, info.Text, box, clockwise, flags);
  }
  // Other alignments of vertical text are not drawn.
}

void SetFont(fw::TFont* font, const std::string& name, int size, fw::TColor color, fw::TFontStyles style) {
  // A null font is ignored, not treated as an error.
  if (font == nullptr) return;
  font->SetName(name);
  font->SetSize(size);
  font->SetStyle(style);
  font->SetColor(color);
}

}  // namespace te
