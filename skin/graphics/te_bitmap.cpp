/*
 * Wraps a 32-bit top-down DIB section selected into its own memory device context, giving pixel
 * access through bits_ plus fills, alpha passes and copies over it. SetSize is the only place a
 * surface is made and ReleaseSurface the only place it is freed. Together they keep a process-wide
 * map from each live context to its bitmap, so FromDC can find the bitmap behind a context. The
 * AlphaBlend and Transparent flags are computed by the Checking scans or copied by Assign, and
 * FillRect and DrawModeOf read them.
 */
#include "skin/graphics/te_bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/classes/prop_list.h"
#include "framework/graphics/canvas.h"
#include "skin/graphics/te_bitmap_blit.h"
#include "skin/graphics/te_bitmap_link.h"
#include "skin/graphics/te_bitmap_rows.h"

namespace te {

namespace {

// Every bitmap that currently owns a device context, by that context, so drawing onto a context
// can tell that it belongs to a bitmap and work on the pixels directly.
std::unordered_map<plat::HDC, TteBitmap*>& LiveBitmaps() {
  // Never torn down: a bitmap in a static object leaves this map at exit, possibly after every
  // ordinary static of the program has gone.
  static auto* live = new std::unordered_map<plat::HDC, TteBitmap*>();
  return *live;
}

constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;

}  // namespace

const fw::TClassInfo& TteBitmap::StaticClass() {
  static const auto info = fw::MakeClassInfo<TteBitmap>("TteBitmap");
  return *info;
}

// Every surface is 32 bits per pixel and uncompressed; SetSize copies this header and adds the
// dimensions.
TteBitmap::TteBitmap() {
  header_.biSize = sizeof(plat::BITMAPINFOHEADER);
  header_.biPlanes = 1;
  header_.biBitCount = 32;
  header_.biCompression = plat::BI_RGB;
}

TteBitmap::~TteBitmap() { ReleaseSurface(); }

// Null, or a context that no bitmap currently owns, gives nullptr.
TteBitmap* TteBitmap::FromDC(plat::HDC dc) {
  if (dc == nullptr) return nullptr;
  auto& live = LiveBitmaps();
  auto it = live.find(dc);
  return it == live.end() ? nullptr : it->second;
}

void TteBitmap::ReleaseSurface() {
  // The canvas gives the context its stock objects back before the context goes; it binds
  // the next context when it is next drawn on.
  if (canvas_) canvas_->SetHandle(nullptr);
  if (dc_ != nullptr) {
    LiveBitmaps().erase(dc_);
    // The original object goes back into the context first, so the DIB is no longer selected when
    // the context and then the DIB are deleted. The map entry is removed before DeleteDC so a
    // reused handle value cannot resolve to this bitmap.
    if (previous_bitmap_ != nullptr) plat::SelectObject(dc_, previous_bitmap_);
    plat::DeleteDC(dc_);
  }
  if (surface_bitmap_ != nullptr) plat::DeleteObject(surface_bitmap_);
  dc_ = nullptr;
  surface_bitmap_ = nullptr;
  previous_bitmap_ = nullptr;
  bits_ = nullptr;
  width_ = 0;
  height_ = 0;
  header_.biWidth = 0;
  header_.biHeight = 0;
}

void TteBitmap::SetSize(int width, int height) {
  // Taken as 64-bit so that the most negative int is made positive without overflow.
  const std::int64_t w = std::llabs(static_cast<std::int64_t>(width));
  const std::int64_t h = std::llabs(static_cast<std::int64_t>(height));
  // Negative sizes count as their absolute value, so SetSize(-20, 10) gives 20 x 10. A zero side
  // or an unchanged size returns with the current surface and pixels kept.
  if (w == 0 || h == 0 || (w == width_ && h == height_)) return;
  // From here on any failure leaves the bitmap empty, since the old surface is already gone.
  ReleaseSurface();
  // Beyond 1 GiB of pixels no skin image or buffer is meant; refusing here keeps a bad size from
  // exhausting memory.
  if (w * h > kMaxPixels) throw TteBitmapError("Can't allocate the DIB handle");

  plat::BITMAPINFO info{};
  info.bmiHeader = header_;
  info.bmiHeader.biWidth = static_cast<plat::LONG>(w);
  // A negative height makes the DIB top-down, so row 0 is the top row in bits_.
  info.bmiHeader.biHeight = -static_cast<plat::LONG>(h);
  void* bits = nullptr;
  plat::HBITMAP dib = plat::CreateDIBSection(nullptr, &info, plat::DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib == nullptr || bits == nullptr) {
    if (dib != nullptr) plat::DeleteObject(dib);
    throw TteBitmapError("Can't allocate the DIB handle");
  }
  plat::HDC dc = plat::CreateCompatibleDC(nullptr);
  if (dc == nullptr) {
    plat::DeleteObject(dib);
    throw TteBitmapError("Can't create compatible DC");
  }
  plat::HGDIOBJ previous = plat::SelectObject(dc, dib);
  if (previous == nullptr) {
    plat::DeleteDC(dc);
    plat::DeleteObject(dib);
    throw TteBitmapError("Can't select an object into DC");
  }
  surface_bitmap_ = dib;
  previous_bitmap_ = previous;
  dc_ = dc;
  bits_ = static_cast<TteColor*>(bits);
  width_ = static_cast<int>(w);
  height_ = static_cast<int>(h);
  header_ = info.bmiHeader;
  // Registered only after every step has succeeded, so the map never holds a half-made bitmap.
  LiveBitmaps()[dc_] = this;
}

void TteBitmap::Clear(TteColor color) {
  if (Empty()) return;
  FillLongwordFunc(bits_, width_ * height_, color);
}

void TteBitmap::SetAlpha(std::uint8_t alpha) {
  if (Empty()) return;
  FillAlphaFunc(bits_, width_ * height_, alpha);
}

void TteBitmap::SetAlpha(std::uint8_t alpha, const RECT& rect) {
  const RECT r = IntersectRects(rect, RECT{0, 0, width_, height_});
  if (Empty() || IsRectEmpty(r)) return;
  for (int y = r.top; y < r.bottom; ++y) FillAlphaFunc(GetPixelPtr(r.left, y), RectWidth(r), alpha);
}

void TteBitmap::FillRect(const RECT& rect, TteColor color) {
  const RECT r = IntersectRects(rect, RECT{0, 0, width_, height_});
  if (Empty() || IsRectEmpty(r)) return;
  // Without alpha the colour is written straight in; with AlphaBlend set, a row of the colour is
  // blended onto each line of the clipped rectangle instead.
  if (!AlphaBlend) {
    for (int y = r.top; y < r.bottom; ++y) FillLongwordFunc(GetPixelPtr(r.left, y), RectWidth(r), color);
    return;
  }
  std::vector<TteColor> row(static_cast<std::size_t>(RectWidth(r)), color);
  for (int y = r.top; y < r.bottom; ++y) LineAlphaBlendFunc(row.data(), GetPixelPtr(r.left, y), RectWidth(r));
}

TteColor TteBitmap::GetPixel(int x, int y) const {
  // Reads outside the surface give 0, and writes there do nothing.
  if (Empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return *GetPixelPtr(x, y);
}

void TteBitmap::SetPixel(int x, int y, TteColor color) {
  if (Empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  *GetPixelPtr(x, y) = color;
}

void TteBitmap::CheckingAlphaBlend() {
  AlphaBlend = false;
  if (Empty()) return;
  // True only when some pixel's alpha is strictly between 0 and 255: a pixel at 128 sets it, but a
  // surface of only 0 and 255 does not.
  AlphaBlend = std::any_of(bits_, bits_ + static_cast<std::ptrdiff_t>(width_) * height_, [](TteColor c) {
    const unsigned a = c >> 24;
    return a != 0 && a != 255;
  });
}

void TteBitmap::CheckingTransparent(TteColor color) {
  Transparent = false;
  if (Empty()) return;
  // Each channel must differ by at most 5: against 255,0,255 a pixel of 251,3,250 matches and
  // becomes teTransparent, while 248,0,255 does not.
  auto near = [](unsigned a, unsigned b) { return (a > b ? a - b : b - a) < 6; };
  for (TteColor* p = bits_; p != bits_ + static_cast<std::ptrdiff_t>(width_) * height_; ++p) {
    if (near(RedOf(*p), RedOf(color)) && near(GreenOf(*p), GreenOf(color)) && near(BlueOf(*p), BlueOf(color))) {
      *p = teTransparent;
      Transparent = true;
    }
  }
}

void TteBitmap::FlipHorz() {
  for (int i = 0; i < height_ / 2; ++i) {
    std::swap_ranges(GetScanLine(i), GetScanLine(i) + width_, GetScanLine(height_ - 1 - i));
  }
}

void TteBitmap::Assign(const TteBitmap& source) {
  if (&source == this) return;
  SetSize(source.Width(), source.Height());
  if (source.Empty()) return;
  MoveLongwordFunc(source.Bits(), bits_, width_ * height_);
  name_ = source.Name();
  AlphaBlend = source.AlphaBlend;
  Transparent = source.Transparent;
}

void TteBitmap::MergeDraw(const TteBitmap& src, int x, int y, const RECT& src_rect) {
  MergePixels(View(), src.View(), x, y, src_rect);
}

// The link records this bitmap and a copy of its current name.
std::unique_ptr<TteBitmapLink> TteBitmap::GetBitmapLink(const RECT& rect) {
  auto link = std::make_unique<TteBitmapLink>();
  link->Bitmap = this;
  link->Name = name_;
  link->SetRect(rect);
  return link;
}

std::unique_ptr<TteBitmapLink> TteBitmap::GetBitmapLink(const std::string& rect_text) {
  return GetBitmapLink(StringToRect(rect_text));
}

TteDrawMode DrawModeOf(const TteBitmap& bitmap) {
  // Alpha blending wins over transparency when both flags are set.
  if (bitmap.AlphaBlend) return TteDrawMode::kAlphaBlend;
  if (bitmap.Transparent) return TteDrawMode::kTransparent;
  return TteDrawMode::kOpaque;
}

}  // namespace te
