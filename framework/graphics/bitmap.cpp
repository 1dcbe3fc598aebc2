/*
 * Keeps an image as a top-down 32-bit DIB section whose pixels are reached directly through bits_,
 * with a memory DC and a canvas made on first use. Reallocate is the only place the DIB is
 * replaced, and it keeps the memory DC's selected bitmap in step so the DC's original object is
 * back in place before a DIB is deleted. Loading decodes BMP bytes into those pixels through
 * TakeImage, and saving writes 32- or 24-bit BMP depending on pixel_format_, while the stored
 * pixels stay 32-bit. ReadData/WriteData put a 4-byte size in front of the BMP bytes, and each
 * change ends in Changed.
 */
#include "framework/graphics/bitmap.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/classes/prop_list.h"
#include "framework/graphics/bmp_file.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics_errors.h"
#include "framework/graphics/image_bytes.h"
#include "platform/gdi/gdi.h"

namespace fw {

// The bitmap's canvas draws on the bitmap's memory context, made when first needed.
class TBitmap::TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

 protected:
  // The canvas draws on the bitmap's memory DC, so drawing lands in the DIB pixels.
  void CreateHandle() override { SetHandle(bitmap_.MemoryDC()); }

 private:
  TBitmap& bitmap_;
};

namespace {

// Any bit count not listed maps to pf32bit.
TPixelFormat FormatOfBitCount(int bits) {
  switch (bits) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 16: return pf16bit;
    case 24: return pf24bit;
    default: return pf32bit;
  }
}

}  // namespace

const TClassInfo& TBitmap::StaticClass() {
  static const auto info = MakeClassInfo<TBitmap>("TBitmap");
  return *info;
}

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

TBitmap::~TBitmap() {
  // The canvas goes first because it draws on the DC. The DC's original bitmap is selected back
  // before the DC and the DIB are deleted.
  canvas_.reset();
  if (dc_ != nullptr) {
    if (dib_ != nullptr) plat::SelectObject(dc_, dc_default_bitmap_);
    plat::DeleteDC(dc_);
  }
  if (dib_ != nullptr) plat::DeleteObject(dib_);
}

void TBitmap::Reallocate(int width, int height, bool keep) {
  if (width < 0 || height < 0) throw EInvalidGraphicOperation("Invalid bitmap size");
  // The pixel product is computed in 64 bits, so it cannot overflow: 70000 × 70000 is 4.9 billion,
  // more than 32 bits hold.
  if (width > kMaxImageSide || height > kMaxImageSide ||
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxImagePixels) {
    throw EInvalidGraphicOperation("Bitmap is too large");
  }

  plat::HBITMAP fresh = nullptr;
  std::uint32_t* fresh_bits = nullptr;
  // A zero width or height makes no DIB: bits_ stays null and the bitmap counts as empty.
  if (width > 0 && height > 0) {
    plat::BITMAPINFO info{};
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows top to bottom
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    fresh = plat::CreateDIBSection(nullptr, &info, plat::DIB_RGB_COLORS, &bits, nullptr, 0);
    if (fresh == nullptr || bits == nullptr) {
      if (fresh != nullptr) plat::DeleteObject(fresh);
      throw EOutOfResources("Out of system resources");
    }
    fresh_bits = static_cast<std::uint32_t*>(bits);
    // With keep, the overlapping top-left area is copied row by row, each buffer using its own row
    // length. Going from 100×50 to 80×60 copies 50 rows of 80 pixels.
    if (keep && bits_ != nullptr && fresh_bits != nullptr) {
      int w = std::min(width, width_);
      int h = std::min(height, height_);
      for (int y = 0; y < h; ++y) {
        std::memcpy(fresh_bits + static_cast<std::size_t>(y) * width, bits_ + static_cast<std::size_t>(y) * width_,
                    static_cast<std::size_t>(w) * 4);
      }
    }
  }

  // When the first DIB goes into an existing DC, the DC's original object is remembered. When the
  // bitmap becomes empty, that object is selected back so the old DIB can be deleted.
  if (dc_ != nullptr) {
    if (fresh != nullptr) {
      plat::HGDIOBJ previous = plat::SelectObject(dc_, fresh);
      if (dib_ == nullptr) dc_default_bitmap_ = previous;
    } else if (dib_ != nullptr) {
      plat::SelectObject(dc_, dc_default_bitmap_);
    }
  }
  if (dib_ != nullptr) plat::DeleteObject(dib_);
  dib_ = fresh;
  bits_ = fresh_bits;
  width_ = width;
  height_ = height;
}

void TBitmap::SetSize(int width, int height) {
  if (width == width_ && height == height_) return;
  Reallocate(width, height, true);
  Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == pixel_format_) return;
  pixel_format_ = format;
  Changed();
}

std::uint32_t* TBitmap::ScanLine(int y) const {
  // Rows are top to bottom with width_ pixels each; an out-of-range row or an empty bitmap throws.
  if (y < 0 || y >= height_ || bits_ == nullptr) throw EInvalidGraphicOperation("Scan line index out of range");
  return bits_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
}

plat::HDC TBitmap::MemoryDC() {
  if (dc_ == nullptr) {
    dc_ = plat::CreateCompatibleDC(nullptr);
    if (dc_ == nullptr) throw EOutOfResources("Out of system resources");
    // An existing DIB is selected into the new DC, and the DC's original object is kept for the
    // destructor and Reallocate.
    if (dib_ != nullptr) dc_default_bitmap_ = plat::SelectObject(dc_, dib_);
  }
  return dc_;
}

TCanvas* TBitmap::Canvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TBitmapCanvas>(*this);
    // Drawing on the canvas marks the bitmap as changed.
    canvas_->OnChange = [this](TObject*) { Changed(); };
  }
  return canvas_.get();
}

TColor TBitmap::TransparentColor() const {
  // In tmAuto the colour is that of the bottom-left pixel, row height-1 and column 0; an empty
  // bitmap gives clDefault.
  if (transparent_mode_ == tmFixed) return transparent_color_;
  if (Empty()) return clDefault;
  return PixelToColor(bits_[static_cast<std::size_t>(height_ - 1) * static_cast<std::size_t>(width_)]);
}

void TBitmap::SetTransparentColor(TColor color) {
  transparent_color_ = color;
  // Setting clDefault switches back to automatic mode.
  transparent_mode_ = color == clDefault ? tmAuto : tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode mode) {
  if (mode == transparent_mode_) return;
  transparent_mode_ = mode;
  if (mode == tmAuto) transparent_color_ = clDefault;
  Changed();
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) {
  if (Empty()) return;
  plat::HDC dst = canvas.Handle();
  plat::HDC src = MemoryDC();
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  // The whole bitmap is stretched into rect. When transparent, pixels of the transparent colour
  // are left out.
  if (Transparent()) {
    plat::TransparentBlt(dst, rect.left, rect.top, w, h, src, 0, 0, width_, height_, ColorToRGB(TransparentColor()));
  } else {
    plat::StretchBlt(dst, rect.left, rect.top, w, h, src, 0, 0, width_, height_, canvas.CopyMode());
  }
}

void TBitmap::TakeImage(const TDecodedImage& image, TPixelFormat format) {
  // keep is false because the pixels are overwritten. The copy takes four bytes for each entry in
  // image.pixels.
  Reallocate(image.width, image.height, false);
  if (bits_ != nullptr) std::memcpy(bits_, image.pixels.data(), image.pixels.size() * 4);
  pixel_format_ = format;
  Changed();
}

void TBitmap::LoadFromBytes(std::span<const std::uint8_t> bytes) {
  // Empty input clears the bitmap instead of failing.
  if (bytes.empty()) {
    Reallocate(0, 0, false);
    Changed();
    return;
  }
  TBmpFile file = ReadBmpFile(bytes);
  TakeImage(file.image, FormatOfBitCount(file.image.bits_per_pixel));
}

void TBitmap::LoadFromStream(TStream& stream) {
  const std::int64_t start = stream.Position();
  std::vector<std::uint8_t> bytes = stream.ReadToEnd();
  if (bytes.empty()) {
    LoadFromBytes(bytes);
    return;
  }
  TBmpFile file = ReadBmpFile(bytes);
  TakeImage(file.image, FormatOfBitCount(file.image.bits_per_pixel));
  // The rest of the stream is read, but the position is then set just past the BMP's own size, so
  // later data stays for the next reader: start 100 and file size 5000 leave the position at 5100.
  stream.SetPosition(start + static_cast<std::int64_t>(file.size));
}

std::vector<std::uint8_t> TBitmap::SaveToBytes() const {
  if (Empty()) return {};
  // Only pf32bit and pfDevice save 32 bits per pixel; every other format saves 24.
  const int bits = pixel_format_ == pf32bit || pixel_format_ == pfDevice ? 32 : 24;
  return WriteBmpFile(width_, height_,
                      std::span<const std::uint32_t>(bits_, static_cast<std::size_t>(width_) * height_), bits);
}

void TBitmap::SaveToStream(TStream& stream) const {
  std::vector<std::uint8_t> bytes = SaveToBytes();
  stream.WriteBuffer(bytes.data(), bytes.size());
}

void TBitmap::ReadData(TStream& stream) {
  std::uint8_t size_bytes[4];
  stream.ReadBuffer(size_bytes, 4);
  const std::int32_t size = image_bytes::I32(size_bytes, 0, "Invalid bitmap data");
  const std::int64_t remaining = stream.Size() - stream.Position();
  // The size prefix is checked against the bytes left in the stream, so a bad size throws instead
  // of allocating more than the stream holds.
  if (size < 0 || size > remaining) throw EInvalidGraphic("Invalid bitmap data");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  stream.ReadBuffer(bytes.data(), bytes.size());
  LoadFromBytes(bytes);
}

void TBitmap::WriteData(TStream& stream) const {
  std::vector<std::uint8_t> bytes = SaveToBytes();
  std::vector<std::uint8_t> size;
  // An empty bitmap writes size 0, which ReadData loads back as an empty bitmap.
  image_bytes::Put32(size, static_cast<std::uint32_t>(bytes.size()));
  stream.WriteBuffer(size.data(), size.size());
  stream.WriteBuffer(bytes.data(), bytes.size());
}

void TBitmap::Assign(const TPersistent* source) {
  // A null source clears the bitmap and assigning a bitmap to itself does nothing. Other types go
  // to TGraphic::Assign.
  if (source == nullptr) {
    Reallocate(0, 0, false);
    Changed();
    return;
  }
  if (const TBitmap* other = As<TBitmap>(source)) {
    if (other == this) return;
    Reallocate(other->width_, other->height_, false);
    if (bits_ != nullptr) std::memcpy(bits_, other->bits_, static_cast<std::size_t>(width_) * height_ * 4);
    pixel_format_ = other->pixel_format_;
    transparent_color_ = other->transparent_color_;
    transparent_mode_ = other->transparent_mode_;
    StoreTransparent(other->Transparent());
    Changed();
    return;
  }
  TGraphic::Assign(source);
}

}  // namespace fw
