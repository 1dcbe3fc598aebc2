// Bitmap and icon files from anywhere: the readers must either decode or raise the framework's
// graphic error, never read outside the data or allocate beyond what the data can describe. A
// bitmap that decodes must survive a write and a read unchanged, and both must load into the
// framework objects.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "framework/classes/exceptions.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/bmp_file.h"
#include "framework/graphics/ico_file.h"
#include "framework/graphics/icon.h"

namespace {

void CheckBmp(std::span<const std::uint8_t> bytes) {
  fw::TBmpFile file;
  try {
    file = fw::ReadBmpFile(bytes);
  } catch (const fw::Exception&) {
    return;
  }
  if (file.size > bytes.size()) std::abort();
  const fw::TDecodedImage& image = file.image;
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    std::abort();
  }
  std::vector<std::uint8_t> written = fw::WriteBmpFile(image.width, image.height, image.pixels, 32);
  fw::TBmpFile again = fw::ReadBmpFile(written);
  if (again.image.pixels != image.pixels) std::abort();

  fw::TBitmap bitmap;
  bitmap.LoadFromBytes(bytes);
  if (bitmap.Width() != image.width || bitmap.Height() != image.height) std::abort();
}

void CheckIcon(std::span<const std::uint8_t> bytes) {
  std::vector<fw::TIconEntry> entries;
  try {
    entries = fw::ReadIconDirectory(bytes);
  } catch (const fw::Exception&) {
    return;
  }
  for (const fw::TIconEntry& entry : entries) {
    try {
      fw::TDecodedImage image = fw::ReadIconImage(bytes, entry);
      if (image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        std::abort();
      }
    } catch (const fw::Exception&) {
    }
  }
  try {
    fw::TIcon icon;
    icon.LoadFromBytes(bytes);
  } catch (const fw::Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  CheckBmp(bytes);
  CheckIcon(bytes);
  return 0;
}
