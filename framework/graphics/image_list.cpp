/*
 * TImageList stores each image twice: as width x height ARGB pixels, and as an icon handle that
 * Append builds from them for drawing. Every Add variant funnels through AddCells. AddCells slices
 * the source bitmap into cells of the list's size and passes each source pixel through a
 * per-variant rule that yields its final ARGB value.
 */
#include "framework/graphics/image_list.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "framework/classes/prop_list.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics_errors.h"
#include "framework/graphics/icon.h"
#include "platform/gdi/gdi.h"

namespace fw {

namespace {

constexpr int kMaxImageListSide = 1024;

// A 32-bit bitmap whose alpha bytes are all 0 counts as having no alpha, so Add makes it opaque
// instead of fully transparent.
bool HasAlpha(const TBitmap& bitmap) {
  if (bitmap.PixelFormat() != pf32bit) return false;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint32_t* row = bitmap.ScanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      if ((row[x] >> 24) != 0) return true;
    }
  }
  return false;
}

std::uint32_t Opaque(std::uint32_t pixel) { return pixel | 0xFF000000u; }

// Grey of the same lightness, alpha kept.
std::uint32_t Grey(std::uint32_t pixel) {
  std::uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  // The weights sum to 256, so white stays 255. Pure red 0xFFFF0000 gives (255 * 77) >> 8 = 76,
  // which is 0xFF4C4C4C.
  std::uint32_t v = (r * 77 + g * 151 + b * 28) >> 8;
  return (pixel & 0xFF000000u) | (v << 16) | (v << 8) | v;
}

}  // namespace

const TClassInfo& TImageList::StaticClass() {
  static const auto info = MakeClassInfo<TImageList>("TImageList", [](auto& p) {
    p.Integer("Height", &TImageList::Height, &TImageList::SetHeight).Default(16);
    p.Boolean("Masked", &TImageList::Masked, &TImageList::SetMasked).Default(true);
    p.Integer("Width", &TImageList::Width, &TImageList::SetWidth).Default(16);
  });
  return *info;
}

TImageList::TImageList(int width, int height) { Resize(width, height); }

TImageList::~TImageList() { Clear(); }

void TImageList::Resize(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxImageListSide || height > kMaxImageListSide) {
    throw EInvalidGraphicOperation("Invalid image size");
  }
  // An unchanged size keeps the images. Any other size clears them first, since every stored image
  // is exactly width_ x height_.
  if (width == width_ && height == height_) return;
  Clear();
  width_ = width;
  height_ = height;
}

void TImageList::SetWidth(int width) { Resize(width, height_); }
void TImageList::SetHeight(int height) { Resize(width_, height); }

void TImageList::SetMasked(bool masked) {
  if (masked == masked_) return;
  masked_ = masked;
  Changed();
}

void TImageList::Append(std::vector<std::uint32_t> pixels) {
  Image image;
  // The icon is made before anything is stored, so a failure throws without adding a half-built
  // entry.
  image.icon = plat::CreateIconFromArgb(width_, height_, pixels.data());
  if (image.icon == nullptr) throw EOutOfResources("Out of system resources");
  image.pixels = std::move(pixels);
  images_.push_back(std::move(image));
}

int TImageList::AddCells(const TBitmap& image, const PixelRule& rule) {
  if (image.Empty()) return -1;
  const int first = Count();
  // There is one cell per full width_ columns, and at least one. A 40-wide bitmap in a 16-wide
  // list gives 2 cells and drops columns 32-39. A 10-wide one gives 1 cell whose columns 10-15
  // stay 0, which is fully transparent; rows past the bitmap's height stay 0 too.
  const int cells = std::max(1, image.Width() / width_);
  for (int cell = 0; cell < cells; ++cell) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * height_, 0);
    for (int y = 0; y < height_ && y < image.Height(); ++y) {
      const std::uint32_t* row = image.ScanLine(y);
      for (int x = 0; x < width_; ++x) {
        int sx = cell * width_ + x;
        if (sx >= image.Width()) break;
        // With Masked off, the rule is bypassed and every pixel is made opaque. The rule receives
        // source-bitmap coordinates, not cell coordinates.
        std::uint32_t p = masked_ ? rule(row[sx], sx, y) : Opaque(row[sx]);
        pixels[static_cast<std::size_t>(y) * width_ + x] = p;
      }
    }
    Append(std::move(pixels));
  }
  Changed();
  return first;
}

int TImageList::Add(const TBitmap* image, const TBitmap* mask) {
  if (image == nullptr) return -1;
  if (mask != nullptr && !mask->Empty()) {
    return AddCells(*image, [mask](std::uint32_t p, int x, int y) -> std::uint32_t {
      // Mask coordinates match the source bitmap's. Any non-zero RGB bit means see-through, and
      // pixels beyond the mask stay opaque.
      bool see_through = x < mask->Width() && y < mask->Height() && (mask->ScanLine(y)[x] & 0x00FFFFFF) != 0;
      return see_through ? 0 : Opaque(p);
    });
  }
  if (HasAlpha(*image)) return AddCells(*image, [](std::uint32_t p, int, int) { return p; });
  return AddCells(*image, [](std::uint32_t p, int, int) { return Opaque(p); });
}

int TImageList::AddMasked(const TBitmap* image, TColor mask_color) {
  if (image == nullptr) return -1;
  const std::uint32_t key = ColorToPixel(mask_color);
  return AddCells(*image, [key](std::uint32_t p, int, int) -> std::uint32_t {
    // Only the RGB bits are compared with the key; matching pixels become fully transparent 0.
    return (p & 0x00FFFFFF) == key ? 0 : Opaque(p);
  });
}

int TImageList::AddIcon(const TIcon* icon) {
  if (icon == nullptr || icon->Empty()) return -1;
  // CopyImage does the scaling to the list's size. The temporary TIcon below takes ownership and
  // destroys the copy when it goes out of scope.
  plat::HICON scaled = static_cast<plat::HICON>(plat::CopyImage(icon->Handle(), plat::IMAGE_ICON, width_, height_, 0));
  if (scaled == nullptr) throw EOutOfResources("Out of system resources");
  TIcon copy;
  copy.SetHandle(scaled);
  std::vector<std::uint32_t> pixels = copy.Pixels();
  // The pixels must fill exactly one cell. An empty or mis-sized result adds nothing and returns
  // -1.
  if (pixels.size() != static_cast<std::size_t>(width_) * height_) return -1;
  const int index = Count();
  Append(std::move(pixels));
  Changed();
  return index;
}

void TImageList::Delete(int index) {
  if (index < 0 || index >= Count()) throw EListError(msg::ListIndexError(index));
  plat::DestroyIcon(images_[static_cast<std::size_t>(index)].icon);
  images_.erase(images_.begin() + index);
  Changed();
}

void TImageList::Clear() {
  if (images_.empty()) return;
  for (Image& image : images_) plat::DestroyIcon(image.icon);
  images_.clear();
  Changed();
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const {
  if (index < 0 || index >= Count()) return;
  const Image& image = images_[static_cast<std::size_t>(index)];
  if (enabled) {
    plat::DrawIconEx(canvas.Handle(), x, y, image.icon, 0, 0, 0, nullptr, plat::DI_NORMAL);
    return;
  }
  // A disabled image gets a temporary grey icon, built on each call and destroyed after drawing.
  // If that icon cannot be made, nothing is drawn.
  std::vector<std::uint32_t> grey(image.pixels.size());
  std::transform(image.pixels.begin(), image.pixels.end(), grey.begin(), Grey);
  plat::HICON icon = plat::CreateIconFromArgb(width_, height_, grey.data());
  if (icon == nullptr) return;
  plat::DrawIconEx(canvas.Handle(), x, y, icon, 0, 0, 0, nullptr, plat::DI_NORMAL);
  plat::DestroyIcon(icon);
}

bool TImageList::GetBitmap(int index, TBitmap* bitmap) const {
  if (bitmap == nullptr || index < 0 || index >= Count()) return false;
  const Image& image = images_[static_cast<std::size_t>(index)];
  bitmap->SetSize(0, 0);
  bitmap->SetPixelFormat(pf32bit);
  bitmap->SetSize(width_, height_);
  for (int y = 0; y < height_; ++y) {
    std::memcpy(bitmap->ScanLine(y), image.pixels.data() + static_cast<std::size_t>(y) * width_,
                static_cast<std::size_t>(width_) * 4);
  }
  return true;
}

}  // namespace fw
