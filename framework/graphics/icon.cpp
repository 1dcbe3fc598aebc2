/*
 * TIcon owns one drawing-layer icon handle, its size and, when it was read from a file, that
 * file's bytes. Every change of handle passes through Replace, which destroys the old handle,
 * stores the new size and bytes, and fires Changed. Loading parses the directory, picks an entry,
 * decodes it to ARGB and builds the handle from that. Saving writes the kept bytes back, or builds
 * a one-image file from Pixels when there are none.
 */
#include "framework/graphics/icon.h"

#include <cstring>
#include <utility>

#include "framework/classes/prop_list.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics_errors.h"
#include "framework/graphics/ico_file.h"
#include "platform/gdi/gdi.h"

namespace fw {

const TClassInfo& TIcon::StaticClass() {
  static const auto info = MakeClassInfo<TIcon>("TIcon");
  return *info;
}

TIcon::~TIcon() {
  if (handle_ != nullptr) plat::DestroyIcon(handle_);
}

void TIcon::SetWidth(int) { throw EInvalidGraphicOperation("Cannot change the size of an icon"); }
void TIcon::SetHeight(int) { throw EInvalidGraphicOperation("Cannot change the size of an icon"); }

void TIcon::Replace(plat::HICON icon, int width, int height, std::vector<std::uint8_t> file) {
  // The second test lets the current handle be passed in again without being destroyed under its
  // new owner.
  if (handle_ != nullptr && handle_ != icon) plat::DestroyIcon(handle_);
  handle_ = icon;
  width_ = icon != nullptr ? width : 0;
  height_ = icon != nullptr ? height : 0;
  file_ = std::move(file);
  Changed();
}

void TIcon::SetHandle(plat::HICON icon) {
  if (icon == handle_) return;
  int width = 0;
  int height = 0;
  plat::ICONINFO info{};
  if (icon != nullptr && plat::GetIconInfo(icon, &info)) {
    plat::BITMAP bm{};
    if (info.hbmColor != nullptr && plat::GetObject(info.hbmColor, sizeof bm, &bm) != 0) {
      width = bm.bmWidth;
      // A negative height marks a top-down bitmap, so the absolute value is the size.
      height = bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight;
    }
    // The colour and mask bitmaps that GetIconInfo hands back belong to the caller. They are
    // deleted here whether or not the size could be read.
    if (info.hbmColor != nullptr) plat::DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr) plat::DeleteObject(info.hbmMask);
  }
  Replace(icon, width, height, {});
}

plat::HICON TIcon::ReleaseHandle() {
  plat::HICON icon = handle_;
  // Cleared first so that Replace sees no handle to destroy, and the caller receives a live one.
  handle_ = nullptr;
  Replace(nullptr, 0, 0, {});
  return icon;
}

std::vector<std::uint32_t> TIcon::Pixels() const {
  std::vector<std::uint32_t> pixels;
  if (handle_ == nullptr) return pixels;
  // The colour image of the icon carries its alpha.
  plat::ICONINFO info{};
  if (!plat::GetIconInfo(handle_, &info)) return pixels;
  // Pixels stay empty when the colour bitmap has no readable surface. Otherwise each row is copied
  // whole, at 4 bytes per pixel.
  if (auto surface = plat::GetBitmapSurface(info.hbmColor)) {
    pixels.resize(static_cast<std::size_t>(surface->width) * static_cast<std::size_t>(surface->height));
    for (int y = 0; y < surface->height; ++y) {
      std::memcpy(pixels.data() + static_cast<std::size_t>(y) * surface->width, surface->Row(y),
                  static_cast<std::size_t>(surface->width) * 4);
    }
  }
  plat::DeleteObject(info.hbmColor);
  plat::DeleteObject(info.hbmMask);
  return pixels;
}

void TIcon::LoadFromBytes(std::span<const std::uint8_t> bytes) {
  std::vector<TIconEntry> entries = ReadIconDirectory(bytes);
  const int want = plat::GetSystemMetrics(plat::SM_CXICON);
  // When the metric is 0 or negative, 32 x 32 is asked for. For example, entries 16x16 8-bit,
  // 32x32 4-bit and 32x32 32-bit with a wanted size of 32 give the 32-bit 32 x 32 one.
  int index = ChooseIconEntry(entries, want > 0 ? want : 32, want > 0 ? want : 32);
  // Everything that can throw runs before Replace, so a failed load leaves the icon as it was.
  if (index < 0) throw EInvalidGraphic("PNG icon images are not supported");
  TDecodedImage image = ReadIconImage(bytes, entries[static_cast<std::size_t>(index)]);
  plat::HICON icon = plat::CreateIconFromArgb(image.width, image.height, image.pixels.data());
  if (icon == nullptr) throw EOutOfResources("Out of system resources");
  Replace(icon, image.width, image.height, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void TIcon::LoadFromStream(TStream& stream) {
  // An icon file has no overall length: it runs to the end of its last image, which may be
  // followed by other data; the whole rest is kept so that saving gives the same bytes.
  std::vector<std::uint8_t> bytes = stream.ReadToEnd();
  LoadFromBytes(bytes);
}

void TIcon::SaveToStream(TStream& stream) const {
  if (handle_ == nullptr) return;
  // An icon made from a handle has no file, so one is built from its current pixels.
  if (!file_.empty()) {
    stream.WriteBuffer(file_.data(), file_.size());
    return;
  }
  std::vector<std::uint32_t> pixels = Pixels();
  std::vector<std::uint8_t> file = WriteIconFile(width_, height_, pixels);
  stream.WriteBuffer(file.data(), file.size());
}

void TIcon::Draw(TCanvas& canvas, const TRect& rect) {
  if (handle_ == nullptr) return;
  plat::DrawIconEx(canvas.Handle(), rect.left, rect.top, handle_, rect.right - rect.left, rect.bottom - rect.top, 0,
                   nullptr, plat::DI_NORMAL);
}

void TIcon::Assign(const TPersistent* source) {
  if (source == nullptr) {
    Replace(nullptr, 0, 0, {});
    return;
  }
  if (const TIcon* other = As<TIcon>(source)) {
    if (other == this) return;
    // Width and height 0 copy the icon at its own size, so each of the two icons owns a separate
    // handle.
    plat::HICON copy = other->handle_ != nullptr
                           ? static_cast<plat::HICON>(plat::CopyImage(other->handle_, plat::IMAGE_ICON, 0, 0, 0))
                           : nullptr;
    if (other->handle_ != nullptr && copy == nullptr) throw EOutOfResources("Out of system resources");
    // The file bytes are copied too, so the copy saves the same file.
    Replace(copy, other->width_, other->height_, other->file_);
    return;
  }
  TGraphic::Assign(source);
}

void TIcon::AssignTo(TPersistent* dest) const {
  if (TBitmap* bitmap = As<TBitmap>(dest)) {
    std::vector<std::uint32_t> pixels = Pixels();
    bitmap->SetSize(0, 0);
    bitmap->SetPixelFormat(pf32bit);
    bitmap->SetSize(width_, height_);
    // When Pixels comes back empty, the bitmap is left sized but unfilled.
    for (int y = 0; y < height_ && !pixels.empty(); ++y) {
      std::memcpy(bitmap->ScanLine(y), pixels.data() + static_cast<std::size_t>(y) * width_,
                  static_cast<std::size_t>(width_) * 4);
    }
    return;
  }
  TGraphic::AssignTo(dest);
}

}  // namespace fw
