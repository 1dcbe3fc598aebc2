// TteBitmap with the framework's graphics: its canvas, the canvas forms of drawing, rendering a
// framework graphic into it, and assignment to and from framework bitmaps, pictures and the
// clipboard.
#include <cstring>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/clipboard.h"
#include "framework/graphics/graphic.h"
#include "framework/graphics/picture.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_bitmap_rows.h"

namespace te {

namespace {

// The colour a graphic is rendered over; pixels still showing it were not painted.
constexpr TteColor kUnpaintedRgb = 0x00FF00FF;
constexpr TteColor kUnpaintedFill = 0xFF000000 | kUnpaintedRgb;

}  // namespace

// Binds the bitmap's current device context whenever drawing needs one, so a size change (which
// detaches the canvas) needs no further bookkeeping.
class TteBitmap::TteBitmapCanvas : public fw::TCanvas {
 public:
  explicit TteBitmapCanvas(const TteBitmap& bitmap) : bitmap_(bitmap) {}

 protected:
  void CreateHandle() override {
    if (bitmap_.DC() != nullptr) SetHandle(bitmap_.DC());
  }

 private:
  const TteBitmap& bitmap_;
};

fw::TCanvas* TteBitmap::GetCanvas() {
  if (!canvas_) canvas_ = std::make_unique<TteBitmapCanvas>(*this);
  return canvas_.get();
}

void TteBitmap::Draw(fw::TCanvas& target, int x, int y) const { Draw(target.Handle(), x, y); }
void TteBitmap::Draw(fw::TCanvas& target, int x, int y, const RECT& src_rect) const {
  Draw(target.Handle(), x, y, src_rect);
}
void TteBitmap::Draw(fw::TCanvas& target, const RECT& dst_rect) const { Draw(target.Handle(), dst_rect); }
void TteBitmap::Draw(fw::TCanvas& target, const RECT& dst_rect, const RECT& src_rect) const {
  Draw(target.Handle(), dst_rect, src_rect);
}
void TteBitmap::Tile(fw::TCanvas& target, const RECT& dst_rect, const RECT& src_rect) const {
  Tile(target.Handle(), dst_rect, src_rect);
}
void TteBitmap::TileClip(fw::TCanvas& target, const RECT& dst_rect, const RECT& src_rect,
                         const RECT& clip_rect) const {
  TileClip(target.Handle(), dst_rect, src_rect, clip_rect);
}

void TteBitmap::DrawGraphic(const fw::TGraphic* graphic, const RECT& rect) {
  if (Empty() || graphic == nullptr || graphic->Empty()) return;
  fw::TBitmap work(width_, height_);
  work.SetPixelFormat(fw::pf32bit);
  for (int y = 0; y < height_; ++y) FillLongwordFunc(work.ScanLine(y), width_, kUnpaintedFill);
  // Drawing leaves the graphic as it is; the canvas only takes it by a mutable pointer.
  work.Canvas()->StretchDraw(rect, const_cast<fw::TGraphic*>(graphic));
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* row = work.ScanLine(y);
    for (int x = 0; x < width_; ++x) {
      if ((row[x] & 0x00FFFFFF) != kUnpaintedRgb) SetPixel(x, y, row[x]);
    }
  }
}

void TteBitmap::Assign(const fw::TPersistent* source) {
  const fw::TPersistent* image = source;
  // A picture stands for the graphic it holds; an empty picture has nothing to give.
  if (const auto* picture = fw::As<fw::TPicture>(source)) {
    image = picture->Graphic();
    if (image == nullptr) return;
  }
  if (const auto* other = fw::As<TteBitmap>(image)) {
    Assign(*other);
    return;
  }
  if (const auto* bitmap = fw::As<fw::TBitmap>(image)) {
    if (bitmap->Empty()) return;
    SetSize(bitmap->Width(), bitmap->Height());
    for (int y = 0; y < height_; ++y) {
      std::memcpy(GetScanLine(y), bitmap->ScanLine(y), static_cast<std::size_t>(width_) * sizeof(TteColor));
    }
    // Only a 32-bit image carries meaningful alpha; any other one is opaque.
    if (bitmap->PixelFormat() == fw::pf32bit) {
      CheckingAlphaBlend();
    } else {
      SetAlpha(255);
    }
    return;
  }
  if (const auto* graphic = fw::As<fw::TGraphic>(image)) {
    if (graphic->Empty()) return;
    SetSize(graphic->Width(), graphic->Height());
    // The graphic may leave pixels unpainted: they must not show an earlier image.
    Clear(0);
    DrawGraphic(graphic, RECT{0, 0, width_, height_});
    SetAlpha(255);
    return;
  }
  inherited::Assign(source);
}

namespace {

// Makes `dest` a 32-bit bitmap of the image's size with every pixel 0, then draws the image on it
// as its flags say.
void FillFrameworkBitmap(const TteBitmap& image, fw::TBitmap& dest) {
  dest.SetPixelFormat(fw::pf32bit);
  dest.SetSize(0, 0);
  dest.SetSize(image.Width(), image.Height());
  if (image.Empty()) return;
  image.Draw(*dest.Canvas(), 0, 0);
}

}  // namespace

void TteBitmap::AssignTo(fw::TPersistent* dest) const {
  if (auto* bitmap = fw::As<fw::TBitmap>(dest)) {
    FillFrameworkBitmap(*this, *bitmap);
    return;
  }
  if (auto* picture = fw::As<fw::TPicture>(dest)) {
    FillFrameworkBitmap(*this, *picture->Bitmap());
    return;
  }
  if (auto* clipboard = fw::As<fw::TClipboard>(dest)) {
    fw::TBitmap copy;
    FillFrameworkBitmap(*this, copy);
    clipboard->Assign(&copy);
    return;
  }
  inherited::AssignTo(dest);
}

}  // namespace te
