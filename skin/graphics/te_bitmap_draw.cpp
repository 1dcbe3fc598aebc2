// The drawing family of TteBitmap: every form ends in one of three cores (onto a device context,
// bitmap to bitmap, tiling).
#include "skin/graphics/te_bitmap_draw.h"

#include <algorithm>
#include <cstdint>

#include "skin/graphics/te_bitmap_blit.h"
#include "skin/graphics/te_winapi.h"

namespace te {

namespace {

template <TteDrawMode Mode, TteMapRounding Rounding>
void StretchPixels(const TtePixelView& dst, const RECT& dst_rect, const RECT& clip, const TtePixelView& src,
                   const RECT& src_rect) {
  DrawPixels(dst, dst_rect, clip, src, src_rect, Mode, Rounding);
}

TteStretchPixelsProc BitmapCore(TteDrawMode mode, bool scaled) {
  switch (mode) {
    case TteDrawMode::kAlphaBlend:
      return scaled ? StretchAlphaBlendFunc : BltAlphaBlendFunc;
    case TteDrawMode::kTransparent:
      return scaled ? StretchTransparentFunc : BltTransparentFunc;
    case TteDrawMode::kOpaque:
      break;
  }
  return scaled ? StretchOpaqueFunc : BltOpaqueFunc;
}

TteStretchPixelsProc DibCore(TteDrawMode mode) {
  switch (mode) {
    case TteDrawMode::kAlphaBlend:
      return StretchToDibAlphaBlendFunc;
    case TteDrawMode::kTransparent:
      return StretchToDibTransparentFunc;
    case TteDrawMode::kOpaque:
      break;
  }
  return StretchToDibOpaqueFunc;
}

int Saturate(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// The destination of an unscaled drawing of `src` at (x, y), computed without overflow.
RECT PlacedAt(int x, int y, const RECT& src) {
  return RECT{x, y, Saturate(std::int64_t{x} + src.right - src.left), Saturate(std::int64_t{y} + src.bottom - src.top)};
}

bool SameSize(const RECT& a, const RECT& b) {
  return std::int64_t{a.right} - a.left == std::int64_t{b.right} - b.left &&
         std::int64_t{a.bottom} - a.top == std::int64_t{b.bottom} - b.top;
}

// Bitmap to bitmap with the mode taken from the source's flags.
void DrawBitmapToBitmap(const TteBitmap& src, TteBitmap& target, const RECT& dst_rect, const RECT& clip,
                        const RECT& src_rect) {
  BitmapCore(DrawModeOf(src), !SameSize(dst_rect, src_rect))(target.View(), dst_rect, clip, src.View(), src_rect);
}

// Logical coordinates of a bitmap's own device context become pixel coordinates.
RECT ShiftByWindowOrigin(plat::HDC dc, const RECT& r) {
  plat::POINT origin{};
  plat::GetWindowOrgEx(dc, &origin);
  return OffsetRectBy(r, -origin.x, -origin.y);
}

// Pieces up to this many pixels share one scratch bitmap per thread; bigger ones get their own,
// so that one large stretch does not keep its memory for the rest of the program.
constexpr std::int64_t kSharedScratchPixels = 512 * 512;

// A bitmap of at least width x height for DrawThroughScratch. Making a device bitmap for every
// piece of a nine-part picture costs about as much as blending the piece, so small pieces reuse
// one that only grows; `own` holds the bitmap of a piece too big to share.
TteBitmap& ScratchFor(int width, int height, TteBitmap& own) {
  thread_local TteBitmap shared;
  if (shared.Width() >= width && shared.Height() >= height) return shared;
  // Grown in both directions at once, so a wide piece after a tall one is checked as the bitmap
  // both would need.
  const int grown_width = std::max(shared.Width(), width), grown_height = std::max(shared.Height(), height);
  if (std::int64_t{grown_width} * grown_height > kSharedScratchPixels) {
    own.SetSize(width, height);
    return own;
  }
  shared.SetSize(grown_width, grown_height);
  return shared;
}

// Copies the target's pixels under the visible part of dst_rect into a scratch bitmap, lets
// `paint` draw into the scratch's top-left width x height pixels (given dst_rect relative to
// them), and copies the result back.
template <class Paint>
void DrawThroughScratch(plat::HDC target, const RECT& dst_rect, Paint&& paint) {
  RECT area = dst_rect;
  RECT visible{};
  const int complexity = plat::GetClipBox(target, &visible);
  if (complexity == plat::NULLREGION) return;
  if (complexity != plat::ERROR) area = IntersectRects(area, visible);
  if (IsRectEmpty(area)) return;
  // A clip with holes (a frame around an excluded client area) may leave nothing of the piece.
  if (complexity == plat::COMPLEXREGION && !plat::RectVisible(target, &area)) return;
  const int width = RectWidth(area), height = RectHeight(area);
  TteBitmap own;
  TteBitmap& scratch = ScratchFor(width, height, own);
  TtePixelView view = scratch.View();
  view.width = width;
  view.height = height;
  plat::BitBlt(scratch.DC(), 0, 0, width, height, target, area.left, area.top, plat::SRCCOPY);
  paint(view, RECT{Saturate(std::int64_t{dst_rect.left} - area.left), Saturate(std::int64_t{dst_rect.top} - area.top),
                   Saturate(std::int64_t{dst_rect.right} - area.left), Saturate(std::int64_t{dst_rect.bottom} - area.top)});
  plat::BitBlt(target, area.left, area.top, width, height, scratch.DC(), 0, 0, plat::SRCCOPY);
}

void StretchToDCOpaque(const TteBitmap& src, plat::HDC target, const RECT& dst_rect, const RECT& src_rect) {
  const int old_mode = plat::SetStretchBltMode(target, plat::COLORONCOLOR);
  plat::StretchBlt(target, dst_rect.left, dst_rect.top, RectWidth(dst_rect), RectHeight(dst_rect), src.DC(),
                   src_rect.left, src_rect.top, RectWidth(src_rect), RectHeight(src_rect), plat::SRCCOPY);
  if (old_mode != 0) plat::SetStretchBltMode(target, old_mode);
}

void StretchToDCThroughScratch(const TteBitmap& src, plat::HDC target, const RECT& dst_rect, const RECT& src_rect,
                               TteDrawMode mode) {
  DrawThroughScratch(target, dst_rect, [&](const TtePixelView& scratch, const RECT& relative) {
    DrawPixels(scratch, relative, RECT{0, 0, scratch.width, scratch.height}, src.View(), src_rect, mode);
  });
}

void StretchToDCAlphaBlend(const TteBitmap& src, plat::HDC target, const RECT& dst_rect, const RECT& src_rect) {
  StretchToDCThroughScratch(src, target, dst_rect, src_rect, TteDrawMode::kAlphaBlend);
}

void StretchToDCTransparent(const TteBitmap& src, plat::HDC target, const RECT& dst_rect, const RECT& src_rect) {
  if (UseTransparentBltForDC()) {
    TransparentBltFunc(target, dst_rect.left, dst_rect.top, RectWidth(dst_rect), RectHeight(dst_rect), src.DC(),
                       src_rect.left, src_rect.top, RectWidth(src_rect), RectHeight(src_rect), teTransparent);
    return;
  }
  StretchToDCThroughScratch(src, target, dst_rect, src_rect, TteDrawMode::kTransparent);
}

bool GetBitsFromDC(plat::HDC dc, void** bits, int* width, int* height, int* bits_per_pixel) {
  plat::HGDIOBJ bitmap = plat::GetCurrentObject(dc, plat::OBJ_BITMAP);
  plat::DIBSECTION dib{};
  if (bitmap == nullptr || plat::GetObject(bitmap, sizeof(dib), &dib) != static_cast<int>(sizeof(dib))) return false;
  if (dib.dsBm.bmBits == nullptr) return false;
  *bits = dib.dsBm.bmBits;
  *width = dib.dsBm.bmWidth;
  *height = dib.dsBmih.biHeight;
  *bits_per_pixel = dib.dsBm.bmBitsPixel;
  return true;
}

// A bottom-up 32-bit device bitmap behind `dc` as a pixel view, or an empty view.
TtePixelView BottomUpDibOf(plat::HDC dc) {
  void* bits = nullptr;
  int width = 0, height = 0, bpp = 0;
  if (!GetBitsFromDCFunc(dc, &bits, &width, &height, &bpp) || bpp != 32 || height <= 0 || width <= 0) return {};
  TteColor* lowest = static_cast<TteColor*>(bits);
  return TtePixelView{lowest + static_cast<std::ptrdiff_t>(height - 1) * width, -static_cast<std::ptrdiff_t>(width),
                      width, height};
}

RECT LogicalToDevice(plat::HDC dc, const RECT& r) {
  plat::POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
  plat::LPtoDP(dc, corners, 2);
  return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

}  // namespace

TteStretchToDCProc StretchToDCOpaqueFunc = &StretchToDCOpaque;
TteStretchToDCProc StretchToDCAlphaBlendFunc = &StretchToDCAlphaBlend;
TteStretchToDCProc StretchToDCTransparentFunc = &StretchToDCTransparent;
TteStretchPixelsProc StretchToDibOpaqueFunc = &StretchPixels<TteDrawMode::kOpaque, TteMapRounding::kNearest>;
TteStretchPixelsProc StretchToDibAlphaBlendFunc = &StretchPixels<TteDrawMode::kAlphaBlend, TteMapRounding::kNearest>;
TteStretchPixelsProc StretchToDibTransparentFunc =
    &StretchPixels<TteDrawMode::kTransparent, TteMapRounding::kNearest>;
TteStretchPixelsProc StretchOpaqueFunc = &StretchPixels<TteDrawMode::kOpaque, TteMapRounding::kTruncate>;
TteStretchPixelsProc StretchAlphaBlendFunc = &StretchPixels<TteDrawMode::kAlphaBlend, TteMapRounding::kTruncate>;
TteStretchPixelsProc StretchTransparentFunc = &StretchPixels<TteDrawMode::kTransparent, TteMapRounding::kTruncate>;
TteStretchPixelsProc BltOpaqueFunc = &StretchPixels<TteDrawMode::kOpaque, TteMapRounding::kTruncate>;
TteStretchPixelsProc BltAlphaBlendFunc = &StretchPixels<TteDrawMode::kAlphaBlend, TteMapRounding::kTruncate>;
TteStretchPixelsProc BltTransparentFunc = &StretchPixels<TteDrawMode::kTransparent, TteMapRounding::kTruncate>;
TteGetBitsFromDCProc GetBitsFromDCFunc = &GetBitsFromDC;
bool EnableDibOperation = true;

bool UseTransparentBltForDC() {
  static const bool use = [] {
    if (!IsMsImg() || TransparentBltFunc == nullptr) return false;
    plat::HDC screen = plat::CreateCompatibleDC(nullptr);
    if (screen == nullptr) return false;
    const int depth = plat::GetDeviceCaps(screen, plat::BITSPIXEL) * plat::GetDeviceCaps(screen, plat::PLANES);
    plat::DeleteDC(screen);
    return depth > 23;
  }();
  return use;
}

void TteBitmap::Draw(TteBitmap& target, int x, int y) const {
  Draw(target, PlacedAt(x, y, RECT{0, 0, width_, height_}), RECT{0, 0, width_, height_});
}

void TteBitmap::Draw(TteBitmap& target, int x, int y, const RECT& src_rect) const {
  Draw(target, PlacedAt(x, y, src_rect), src_rect);
}

void TteBitmap::Draw(TteBitmap& target, const RECT& dst_rect) const {
  Draw(target, dst_rect, RECT{0, 0, width_, height_});
}

void TteBitmap::Draw(TteBitmap& target, const RECT& dst_rect, const RECT& src_rect) const {
  if (Empty()) return;
  DrawBitmapToBitmap(*this, target, dst_rect, dst_rect, src_rect);
}

void TteBitmap::Tile(TteBitmap& target, const RECT& dst_rect, const RECT& src_rect) const {
  TileClip(target, dst_rect, src_rect, RECT{});
}

void TteBitmap::TileClip(TteBitmap& target, const RECT& dst_rect, const RECT& src_rect, const RECT& clip_rect) const {
  if (Empty()) return;
  for (const TteTile& tile : LayoutTiles(dst_rect, src_rect, clip_rect, RECT{0, 0, target.Width(), target.Height()})) {
    DrawBitmapToBitmap(*this, target, tile.dst, tile.dst, tile.src);
  }
}

void TteBitmap::Draw(plat::HDC target, int x, int y) const {
  Draw(target, PlacedAt(x, y, RECT{0, 0, width_, height_}), RECT{0, 0, width_, height_});
}

void TteBitmap::Draw(plat::HDC target, int x, int y, const RECT& src_rect) const {
  Draw(target, PlacedAt(x, y, src_rect), src_rect);
}

void TteBitmap::Draw(plat::HDC target, const RECT& dst_rect) const {
  Draw(target, dst_rect, RECT{0, 0, width_, height_});
}

void TteBitmap::Draw(plat::HDC target, const RECT& dst_rect, const RECT& src_rect) const {
  if (Empty() || target == nullptr) return;
  DrawToDC(target, dst_rect, src_rect);
}

void TteBitmap::DrawToDC(plat::HDC target, const RECT& dst_rect, const RECT& src_rect) const {
  if (TteBitmap* bitmap = FromDC(target)) {
    const RECT shifted = ShiftByWindowOrigin(target, dst_rect);
    DrawBitmapToBitmap(*this, *bitmap, shifted, shifted, src_rect);
    return;
  }
  // The scratch-bitmap paths would copy the target's pixels for nothing.
  if (IsRectEmpty(dst_rect) || IsRectEmpty(src_rect) || src_rect.left < 0 || src_rect.top < 0 ||
      src_rect.right > width_ || src_rect.bottom > height_) {
    return;
  }
  switch (DrawModeOf(*this)) {
    case TteDrawMode::kAlphaBlend:
      StretchToDCAlphaBlendFunc(*this, target, dst_rect, src_rect);
      break;
    case TteDrawMode::kTransparent:
      StretchToDCTransparentFunc(*this, target, dst_rect, src_rect);
      break;
    case TteDrawMode::kOpaque:
      StretchToDCOpaqueFunc(*this, target, dst_rect, src_rect);
      break;
  }
}

void TteBitmap::Tile(plat::HDC target, const RECT& dst_rect, const RECT& src_rect) const {
  TileClip(target, dst_rect, src_rect, RECT{});
}

void TteBitmap::TileClip(plat::HDC target, const RECT& dst_rect, const RECT& src_rect, const RECT& clip_rect) const {
  if (Empty() || target == nullptr) return;
  TileToDC(target, dst_rect, src_rect, clip_rect);
}

void TteBitmap::TileToDC(plat::HDC target, const RECT& dst_rect, const RECT& src_rect, const RECT& clip_rect) const {
  if (TteBitmap* bitmap = FromDC(target)) {
    TileClip(*bitmap, ShiftByWindowOrigin(target, dst_rect), src_rect,
             IsRectEmpty(clip_rect) ? clip_rect : ShiftByWindowOrigin(target, clip_rect));
    return;
  }
  // Only tiles inside the context's clip box can show.
  RECT visible{};
  const int complexity = plat::GetClipBox(target, &visible);
  if (complexity == plat::NULLREGION) return;
  if (complexity == plat::ERROR) visible = RECT{};
  const std::vector<TteTile> tiles = LayoutTiles(dst_rect, src_rect, clip_rect, visible);
  const TtePixelView dib = EnableDibOperation ? BottomUpDibOf(target) : TtePixelView{};
  if (!dib.Empty()) {
    // Written straight into the pixels: logical coordinates become device ones, and nothing is
    // written outside the clip box.
    const TteStretchPixelsProc core = DibCore(DrawModeOf(*this));
    const RECT device_clip = IsRectEmpty(visible) ? RECT{0, 0, dib.width, dib.height} : LogicalToDevice(target, visible);
    for (const TteTile& tile : tiles) {
      const RECT device = LogicalToDevice(target, tile.dst);
      core(dib, device, IntersectRects(device, device_clip), View(), tile.src);
    }
    return;
  }
  for (const TteTile& tile : tiles) DrawToDC(target, tile.dst, tile.src);
}

}  // namespace te
