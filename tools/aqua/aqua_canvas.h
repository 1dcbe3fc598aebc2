// The generator's drawing surface: a picture of straight-alpha colours in double precision that
// shapes are painted onto by their coverage (0..1 per pixel). Only additions, multiplications,
// divisions and square roots are used, so the same program gives the same bytes at any
// optimisation level.
#pragma once

#include <cstdint>
#include <vector>

namespace aqua {

// A colour with straight (not premultiplied) alpha, every channel 0..1.
struct TRgba {
  double r = 0, g = 0, b = 0, a = 0;
};

// 0xRRGGBB (the way a designer writes it) with an alpha.
TRgba Hex(std::uint32_t rgb, double alpha = 1.0);
// Linear mix: t = 0 gives `from`, t = 1 gives `to`.
TRgba Mix(const TRgba& from, const TRgba& to, double t);
TRgba WithAlpha(const TRgba& colour, double alpha);

// The key colour that window regions and transparent images cut away (low 24 bits 0x7F007F).
inline constexpr std::uint32_t kKeyPixel = 0x007F007Fu;

class TAquaCanvas {
 public:
  TAquaCanvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Lays `colour` over pixel (x, y) with the given coverage (source-over).
  void Blend(int x, int y, const TRgba& colour, double coverage);
  // Replaces the pixel.
  void Set(int x, int y, const TRgba& colour);
  TRgba At(int x, int y) const;

  // Paints every pixel whose coverage is above 0: `shape(x, y)` gives the coverage of the pixel
  // whose centre is (x + 0.5, y + 0.5), `paint(x, y)` its colour.
  template <class Shape, class Paint>
  void Fill(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const double c = shape(x, y);
        if (c > 0) Blend(x, y, paint(x, y), c);
      }
    }
  }
  template <class Shape>
  void Fill(const Shape& shape, const TRgba& colour) {
    Fill(shape, [&](int, int) { return colour; });
  }

  // Copies another canvas with its top-left at (x, y) (pixels replaced, not blended).
  void Put(const TAquaCanvas& source, int x, int y);

  // 8-bit 0xAARRGGBB pixels, rows top to bottom, with their alpha.
  std::vector<std::uint32_t> Pixels() const;
  // Opaque pixels for pictures cut by the key colour: pixels less than half covered become the
  // key colour, the rest are laid over `matte` (the colour an edge pixel shows against).
  std::vector<std::uint32_t> KeyedPixels(const TRgba& matte) const;

 private:
  int width_;
  int height_;
  std::vector<TRgba> pixels_;
};

}  // namespace aqua
