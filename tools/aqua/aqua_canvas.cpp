/*
 * Implements the drawing surface. Colours are built from 0xRRGGBB values, mixed linearly and laid
 * onto pixels by source-over blending with straight alpha. Every pixel read and write is
 * bounds-checked, so shapes may reach past the edges. Pixels and KeyedPixels are the two ways out,
 * and both round each channel to a byte through Pack.
 */
#include "tools/aqua/aqua_canvas.h"

#include <algorithm>

namespace aqua {

namespace {

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Clamps, then rounds half up: 0.5 gives 128, and 1.2 gives 255.
std::uint32_t Byte(double v) { return static_cast<std::uint32_t>(Clamp01(v) * 255.0 + 0.5); }

// Packs the channels as 0xAARRGGBB.
std::uint32_t Pack(const TRgba& c) { return Byte(c.a) << 24 | Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b); }

}  // namespace

TRgba Hex(std::uint32_t rgb, double alpha) {
  return TRgba{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

TRgba Mix(const TRgba& from, const TRgba& to, double t) {
  const double s = 1 - t;
  return TRgba{from.r * s + to.r * t, from.g * s + to.g * t, from.b * s + to.b * t, from.a * s + to.a * t};
}

TRgba WithAlpha(const TRgba& colour, double alpha) { return TRgba{colour.r, colour.g, colour.b, alpha}; }

TAquaCanvas::TAquaCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

void TAquaCanvas::Blend(int x, int y, const TRgba& colour, double coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  TRgba& d = pixels_[static_cast<std::size_t>(y) * width_ + x];
  // The source alpha is the colour's alpha scaled by the coverage, each clamped to 0..1.
  const double sa = Clamp01(colour.a * Clamp01(coverage));
  const double out_a = sa + d.a * (1 - sa);
  // A fully transparent result is reset to zero rather than divided by zero.
  if (out_a <= 0) {
    d = TRgba{};
    return;
  }
  // Straight-alpha over: each channel is weighted by its alpha and then divided by the new alpha.
  // For example, white at alpha 0.5 over opaque black gives out_a 1, keep 0.5 and r 0.5.
  const double keep = d.a * (1 - sa);
  d.r = (colour.r * sa + d.r * keep) / out_a;
  d.g = (colour.g * sa + d.g * keep) / out_a;
  d.b = (colour.b * sa + d.b * keep) / out_a;
  d.a = out_a;
}

void TAquaCanvas::Set(int x, int y, const TRgba& colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

TRgba TAquaCanvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return TRgba{};
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void TAquaCanvas::Put(const TAquaCanvas& source, int x, int y) {
  for (int sy = 0; sy < source.height_; ++sy) {
    for (int sx = 0; sx < source.width_; ++sx) Set(x + sx, y + sy, source.At(sx, sy));
  }
}

std::vector<std::uint32_t> TAquaCanvas::Pixels() const {
  std::vector<std::uint32_t> out;
  out.reserve(pixels_.size());
  // A pixel whose alpha rounds to a zero byte becomes all zero, so its colour bits are not kept.
  for (const TRgba& p : pixels_) out.push_back(p.a * 255.0 < 0.5 ? 0u : Pack(p));
  return out;
}

std::vector<std::uint32_t> TAquaCanvas::KeyedPixels(const TRgba& matte) const {
  std::vector<std::uint32_t> out;
  out.reserve(pixels_.size());
  for (const TRgba& p : pixels_) {
    if (p.a < 0.5) {
      out.push_back(kKeyPixel);
      continue;
    }
    // The colour is mixed onto the opaque matte by the pixel's alpha: alpha 0.75 gives 25% matte
    // and 75% pixel, and the alpha byte is then forced to 0xFF.
    const TRgba flat = Mix(WithAlpha(matte, 1), WithAlpha(p, 1), p.a);
    out.push_back(Pack(flat) | 0xFF000000u);
  }
  return out;
}

}  // namespace aqua
