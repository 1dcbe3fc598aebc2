// TteBitmap: the 32-bit image of the skin layer. A top-down pixel buffer with straight alpha
// (row stride exactly 4 * Width), owned by a device-independent bitmap selected into a memory
// device context, so platform text and shape drawing can paint into it too. Drawing it onto
// another bitmap or onto a device context copies, stretches or tiles in software, opaque,
// key-colour transparent or alpha-blended, through the row routines of te_bitmap_rows.h.
//
// It is a framework persistent object: Assign takes another TteBitmap, a framework bitmap, a
// picture or any other graphic; AssignTo fills a framework bitmap, a picture or the clipboard.
// GetCanvas gives a framework canvas on the bitmap's own device context.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/classes/persistent.h"
#include "platform/gdi/gdi.h"
#include "skin/graphics/te_color.h"
#include "skin/graphics/te_pixel_view.h"
#include "skin/graphics/te_rect.h"

namespace fw {
class TCanvas;
class TGraphic;
}  // namespace fw

namespace te {

class TteBitmapLink;

// Raised when pixel storage cannot be obtained, and for unreadable stream records.
class TteBitmapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TteBitmap : public fw::TPersistent {
  Q88_CLASS(TteBitmap, fw::TPersistent)
 public:
  TteBitmap();
  ~TteBitmap() override;

  // Reallocates (contents are lost) unless a side is 0 or the size is unchanged; negative sizes
  // count as positive. Throws TteBitmapError and leaves the bitmap empty on failure.
  void SetSize(int width, int height);
  bool Empty() const { return surface_bitmap_ == nullptr; }

  TteColor* Bits() const { return bits_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The memory device context whose selected bitmap owns Bits.
  plat::HDC DC() const { return dc_; }
  const plat::BITMAPINFOHEADER& Header() const { return header_; }
  TtePixelView View() const { return TtePixelView{bits_, width_, width_, height_}; }

  bool AlphaBlend = false;   // drawing blends by per-pixel alpha
  bool Transparent = false;  // drawing skips key-colour pixels

  void Clear(TteColor color);
  void SetAlpha(std::uint8_t alpha);
  void SetAlpha(std::uint8_t alpha, const RECT& rect);
  void FillRect(const RECT& rect, TteColor color);
  TteColor GetPixel(int x, int y) const;
  void SetPixel(int x, int y, TteColor color);
  TteColor* GetScanLine(int y) const { return bits_ + static_cast<std::ptrdiff_t>(y) * width_; }
  TteColor* GetPixelPtr(int x, int y) const { return GetScanLine(y) + x; }
  void CheckingAlphaBlend();
  void CheckingTransparent(TteColor color);
  // Turns the image upside down (row i trades places with row Height - 1 - i).
  void FlipHorz();

  // Copies size, pixels, name and flags of another bitmap (nothing when it is empty).
  void Assign(const TteBitmap& source);
  // Also takes a framework bitmap (a 32-bit one with its alpha, any other made opaque), a picture
  // or any other graphic (rendered through DrawGraphic and made opaque); raises the framework's
  // EConvertError for anything else.
  void Assign(const fw::TPersistent* source) override;

  // A canvas on DC(), made on first use and kept across size changes; while the bitmap is empty
  // it has no context and refuses to draw.
  fw::TCanvas* GetCanvas();

  // Renders `graphic` scaled into `rect` of this bitmap; pixels the graphic leaves untouched keep
  // their value.
  void DrawGraphic(const fw::TGraphic* graphic, const RECT& rect);

  // Drawing onto another bitmap.
  void Draw(TteBitmap& target, int x, int y) const;
  void Draw(TteBitmap& target, int x, int y, const RECT& src_rect) const;
  void Draw(TteBitmap& target, const RECT& dst_rect) const;
  void Draw(TteBitmap& target, const RECT& dst_rect, const RECT& src_rect) const;
  void Tile(TteBitmap& target, const RECT& dst_rect, const RECT& src_rect) const;
  void TileClip(TteBitmap& target, const RECT& dst_rect, const RECT& src_rect, const RECT& clip_rect) const;

  // Drawing onto a device context (a TteBitmap's own context is recognised and drawn into
  // directly).
  void Draw(plat::HDC target, int x, int y) const;
  void Draw(plat::HDC target, int x, int y, const RECT& src_rect) const;
  void Draw(plat::HDC target, const RECT& dst_rect) const;
  void Draw(plat::HDC target, const RECT& dst_rect, const RECT& src_rect) const;
  void Tile(plat::HDC target, const RECT& dst_rect, const RECT& src_rect) const;
  void TileClip(plat::HDC target, const RECT& dst_rect, const RECT& src_rect, const RECT& clip_rect) const;

  // Drawing onto a framework canvas goes to its device context.
  void Draw(fw::TCanvas& target, int x, int y) const;
  void Draw(fw::TCanvas& target, int x, int y, const RECT& src_rect) const;
  void Draw(fw::TCanvas& target, const RECT& dst_rect) const;
  void Draw(fw::TCanvas& target, const RECT& dst_rect, const RECT& src_rect) const;
  void Tile(fw::TCanvas& target, const RECT& dst_rect, const RECT& src_rect) const;
  void TileClip(fw::TCanvas& target, const RECT& dst_rect, const RECT& src_rect, const RECT& clip_rect) const;

  // Lays `src_rect` of `src` behind this bitmap's pixels with its top-left at (x, y).
  void MergeDraw(const TteBitmap& src, int x, int y, const RECT& src_rect);

  // A new link (owned by the caller) on a rectangle of this bitmap, named after it.
  std::unique_ptr<TteBitmapLink> GetBitmapLink(const RECT& rect);
  std::unique_ptr<TteBitmapLink> GetBitmapLink(const std::string& rect_text);

  // Whole-image colour changes; pixels with alpha 0 are never touched.
  void ChangeBitmapBrightness(int delta);
  void ChangeBitmapHue(int delta);
  void ChangeBitmapSat(int delta);
  void SetBitmapHue(int hue);

  // The bitmap record: int32 name length, name bytes, int32 width, int32 height, then the pixels
  // top to bottom (a height of 0 or less marks rows stored bottom to top).
  void LoadFromStream(std::istream& in);
  void SaveToStream(std::ostream& out) const;

  // The live bitmap whose device context is `dc`, or null.
  static TteBitmap* FromDC(plat::HDC dc);

 protected:
  // Fills a framework bitmap (or a picture's bitmap) with this image drawn by its flags onto a
  // cleared 32-bit bitmap of the same size; the clipboard is offered such a bitmap.
  void AssignTo(fw::TPersistent* dest) const override;

 private:
  class TteBitmapCanvas;
  void ReleaseSurface();
  void DrawToDC(plat::HDC target, const RECT& dst_rect, const RECT& src_rect) const;
  void TileToDC(plat::HDC target, const RECT& dst_rect, const RECT& src_rect, const RECT& clip_rect) const;

  TteColor* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::string name_;
  plat::BITMAPINFOHEADER header_;
  plat::HBITMAP surface_bitmap_ = nullptr;
  plat::HGDIOBJ previous_bitmap_ = nullptr;
  plat::HDC dc_ = nullptr;
  std::unique_ptr<fw::TCanvas> canvas_;
};

TteDrawMode DrawModeOf(const TteBitmap& bitmap);

}  // namespace te
