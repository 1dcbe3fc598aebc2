// TBitmap: a 32-bit device-independent bitmap (rows top to bottom, 0xAARRGGBB pixels, stride 4 *
// Width) with a canvas over a memory device context.
//
// PixelFormat records what the image was made or read as: pixels are always stored at 32 bits,
// and saving writes 32 bits for pf32bit and pfDevice and 24 bits for everything else. The stream
// form is a bitmap file; the "Data" property of a component stream holds its byte count (int32)
// followed by the file.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "framework/graphics/graphic.h"
#include "framework/graphics/graphics_types.h"
#include "platform/core/types.h"

namespace fw {

class TCanvas;
struct TDecodedImage;

class TBitmap : public TGraphic {
  Q88_CLASS(TBitmap, TGraphic)
 public:
  TBitmap();
  TBitmap(int width, int height);
  ~TBitmap() override;

  bool Empty() const override { return width_ == 0 || height_ == 0; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetWidth(int width) override { SetSize(width, height_); }
  void SetHeight(int height) override { SetSize(width_, height); }
  // Keeps the pixels of the area both sizes share; new pixels are 0. A side of 0 empties the
  // bitmap but the other side is remembered, so setting Width and then Height makes the image;
  // negative sides and images beyond the readers' limits raise EInvalidGraphicOperation.
  void SetSize(int width, int height);

  TPixelFormat PixelFormat() const { return pixel_format_; }
  void SetPixelFormat(TPixelFormat format);

  // Row y; raises EInvalidGraphicOperation "Scan line index out of range" outside 0..Height-1.
  std::uint32_t* ScanLine(int y) const;
  // The drawing layer's bitmap; null while empty.
  plat::HBITMAP Handle() const { return dib_; }
  TCanvas* Canvas();

  // Transparent drawing leaves out pixels of TransparentColor: with tmAuto the colour of the
  // bottom-left pixel, with tmFixed the colour set (setting one switches to tmFixed).
  TColor TransparentColor() const;
  void SetTransparentColor(TColor color);
  TTransparentMode TransparentMode() const { return transparent_mode_; }
  void SetTransparentMode(TTransparentMode mode);

  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;
  // Reads a bitmap file held in memory; the bitmap is unchanged when it raises.
  void LoadFromBytes(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> SaveToBytes() const;

  void Assign(const TPersistent* source) override;

 protected:
  void Draw(TCanvas& canvas, const TRect& rect) override;
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) const override;

 private:
  class TBitmapCanvas;
  friend class TBitmapCanvas;
  // Replaces the storage; `keep` copies the shared area of the old pixels.
  void Reallocate(int width, int height, bool keep);
  void TakeImage(const TDecodedImage& image, TPixelFormat format);
  plat::HDC MemoryDC();

  int width_ = 0;
  int height_ = 0;
  std::uint32_t* bits_ = nullptr;
  plat::HBITMAP dib_ = nullptr;
  plat::HDC dc_ = nullptr;
  plat::HGDIOBJ dc_default_bitmap_ = nullptr;
  std::unique_ptr<TCanvas> canvas_;
  TPixelFormat pixel_format_ = pfDevice;
  TColor transparent_color_ = clDefault;
  TTransparentMode transparent_mode_ = tmAuto;
};

}  // namespace fw
