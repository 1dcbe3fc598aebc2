/*
 * Draws a skin theme's elements into bitmaps and saves them as PNG. RenderElement draws one
 * element at a chosen size. RenderGallery first measures a sheet with a row per element kind and a
 * cell per state, then draws every cell and its labels. Both draw through DrawElement and then
 * raise the alpha byte, since drawing leaves it zero. For a window, RenderElement afterwards
 * clears the pixels outside the theme's window region. WriteBitmapPng writes to a temporary file
 * and renames it over the target, so the target is replaced only by a finished PNG.
 */
#include "tools/skin/skin_render.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "framework/graphics/brush.h"
#include "framework/graphics/canvas.h"
#include "platform/core/utf.h"
#include "platform/display/headless/png_file.h"
#include "platform/gdi/gdi.h"
#include "skin/graphics/te_rect.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme.h"

namespace q88skin {

namespace {

using te::TteBitmap;

constexpr te::TteColor kWhite = 0xFFFFFFFF;
constexpr te::TteColor kSheet = 0xFFF4F5F7;
// Gallery layout: kMargin surrounds the sheet, kLabelColumn is the width left of the cells for the
// kind names, and kStateLabel is the height below each cell for the state name.
constexpr int kMargin = 12;
constexpr int kLabelColumn = 96;
constexpr int kStateLabel = 16;

// Drawing leaves the alpha byte 0; the picture is opaque wherever it was drawn or cleared.
void MakeOpaque(TteBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    te::TteColor* row = bitmap.GetScanLine(y);
    // OR-ing in the top byte keeps the colour, e.g. 0x00F4F5F7 becomes 0xFFF4F5F7.
    for (int x = 0; x < bitmap.Width(); ++x) row[x] |= 0xFF000000u;
  }
}

// Every call sets height, colour and style afresh, so a plain label after a bold one is not drawn
// bold; the clear brush leaves the background behind the text unpainted.
void Label(fw::TCanvas& canvas, int x, int y, const std::string& text, fw::TColor color, bool bold) {
  fw::TFont* font = canvas.Font();
  font->SetHeight(-12);
  font->SetColor(color);
  fw::TFontStyles style;
  if (bold) style.Include(fw::fsBold);
  font->SetStyle(style);
  canvas.Brush()->SetStyle(fw::bsClear);
  te::DrawText(canvas, plat::Utf8ToUtf16(text), x, y);
}

// Pixels outside the region become fully transparent; the region's rectangles never overlap.
void CutToRegion(TteBitmap& bitmap, plat::HRGN region) {
  // One byte per pixel, 0 meaning outside; if the region data cannot be read, no pixel is marked
  // and the whole picture becomes transparent.
  std::vector<std::uint8_t> inside(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height(), 0);
  // The first call, with no buffer, only asks how many bytes the region data needs.
  const plat::DWORD size = plat::GetRegionData(region, 0, nullptr);
  if (size >= sizeof(plat::RGNDATAHEADER)) {
    std::vector<std::uint8_t> buffer(size);
    auto* data = reinterpret_cast<plat::RGNDATA*>(buffer.data());
    if (plat::GetRegionData(region, size, data) != 0) {
      const auto* rects = reinterpret_cast<const plat::RECT*>(data->Buffer);
      for (plat::DWORD i = 0; i < data->rdh.nCount; ++i) {
        // Each rectangle is intersected with the bitmap's bounds so the mask is indexed only
        // inside the picture.
        const plat::RECT r = te::IntersectRects(rects[i], plat::RECT{0, 0, bitmap.Width(), bitmap.Height()});
        for (int y = r.top; y < r.bottom; ++y) {
          for (int x = r.left; x < r.right; ++x) inside[static_cast<std::size_t>(y) * bitmap.Width() + x] = 1;
        }
      }
    }
  }
  for (int y = 0; y < bitmap.Height(); ++y) {
    te::TteColor* row = bitmap.GetScanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      // Zeroing the whole pixel, alpha included, makes it fully transparent.
      if (inside[static_cast<std::size_t>(y) * bitmap.Width() + x] == 0) row[x] = 0;
    }
  }
}

// Cells are at least 112 wide to leave room for the state label, plus a 12 gap: an element 80 wide
// gets 124, one 200 wide gets 212.
int CellWidth(const TElementKind& kind) { return std::max(kind.width, 112) + 12; }

}  // namespace

std::unique_ptr<TteBitmap> RenderElement(te::TteTheme& theme, const TElementKind& kind, const std::string& state,
                                         int width, int height, const std::u16string& caption,
                                         const std::string& object_name) {
  auto bitmap = std::make_unique<TteBitmap>();
  bitmap->SetSize(width, height);
  // Where the element paints nothing the picture stays white.
  bitmap->Clear(kWhite);
  const plat::RECT rect{0, 0, width, height};
  DrawElement(theme, *bitmap->GetCanvas(), kind, state, rect, caption, object_name);
  // Must come before CutToRegion: raising alpha after the cut would turn its transparent pixels
  // opaque black.
  MakeOpaque(*bitmap);
  if (kind.name == "window") {
    // The region is deleted here after use; with no region the window picture stays a full opaque
    // rectangle.
    if (plat::HRGN region = theme.WindowGetRegion(te::kwscStandard, rect, object_name)) {
      CutToRegion(*bitmap, region);
      plat::DeleteObject(region);
    }
  }
  return bitmap;
}

std::unique_ptr<TteBitmap> RenderGallery(te::TteTheme& theme, const std::string& title) {
  const std::vector<TElementKind>& kinds = ElementKinds();
  // Measuring pass: two kinds 20 and 30 high give 12 + 24 + (20+16+14) + (30+16+14) + 12 = 158
  // rows of pixels.
  int width = 0, height = kMargin + 24;
  for (const TElementKind& kind : kinds) {
    // A kind 80 wide with four states needs 96 + 4 × 124 = 592, before both margins are added.
    width = std::max(width, kLabelColumn + static_cast<int>(kind.states.size()) * CellWidth(kind));
    height += kind.height + kStateLabel + 14;
  }
  width += 2 * kMargin;
  height += kMargin;

  auto sheet = std::make_unique<TteBitmap>();
  sheet->SetSize(width, height);
  sheet->Clear(kSheet);
  fw::TCanvas& canvas = *sheet->GetCanvas();
  Label(canvas, kMargin, kMargin, title, 0x00202020, true);
  int y = kMargin + 24;
  for (const TElementKind& kind : kinds) {
    // A kind the skin does not define is still drawn, with a note beneath its name.
    const bool defined = ElementDefined(theme, kind);
    Label(canvas, kMargin, y, kind.name, 0x00202020, true);
    if (!defined) Label(canvas, kMargin, y + 16, "(not in skin)", 0x00606060, false);
    int x = kMargin + kLabelColumn;
    for (const std::string& state : kind.states) {
      const plat::RECT cell{x, y, x + kind.width, y + kind.height};
      // Window captions show the CJK text the program's own window carries.
      const std::u16string caption = kind.name == "window" ? u"Q88 韌體更新" : u"Text";
      DrawElement(theme, canvas, kind, state, cell, caption);
      Label(canvas, x, y + kind.height + 2, state, 0x00505050, false);
      x += CellWidth(kind);
    }
    // This step must equal the one in the measuring pass, or the last rows would not fit on the
    // sheet.
    y += kind.height + kStateLabel + 14;
  }
  // Done after all drawing, so the labels become opaque too.
  MakeOpaque(*sheet);
  return sheet;
}

void WriteBitmapPng(const TteBitmap& bitmap, const std::string& path) {
  // The pixels are gathered one scan line at a time into the flat buffer WritePng takes.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::copy_n(bitmap.GetScanLine(y), bitmap.Width(),
                pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.Width());
  }
  // On either failure the temporary file is removed and std::runtime_error is raised, with a fixed
  // text when WritePng gives none.
  const std::string temporary = path + ".part";
  std::string error;
  if (!plat::display::WritePng(temporary, bitmap.Width(), bitmap.Height(), pixels, &error)) {
    std::remove(temporary.c_str());
    throw std::runtime_error(error.empty() ? "cannot write the PNG file" : error);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw std::runtime_error("cannot write the PNG file");
  }
}

}  // namespace q88skin
