/*
 * Makes the six system-menu pictures from the text grids below and registers each as a 24-bit
 * bitmap file under its name in kSysMenuImageNames. It then fills one lazily created image list
 * from those resources, with the mask colour keyed out. BuildSysMenuImages registers first, then
 * clears and refills the list, so calling it again never doubles the images. FreeSysMenuImages
 * drops the list, and the next SysMenuImages call makes a new, empty one.
 */
#include "skin/controls/te_sysmenu_images.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/classes/stream.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/bmp_file.h"
#include "framework/graphics/image_list.h"
#include "framework/resources/resource_registry.h"

namespace te {

namespace {

constexpr int kSize = 16;
// Drawn in the glyph colour on the mask colour, which the image list keys out.
constexpr std::uint32_t kGlyphRgb = 0x1B1F24;
constexpr std::uint32_t kMaskRgb = 0xFF00FF;
constexpr fw::TColor kMaskColor = 0x00FF00FF;  // the same colour as a framework value

// Our own pictures, one row of text per pixel row: '#' glyph, anything else mask.
constexpr std::array<std::array<const char*, kSize>, 6> kPictures{{
    {"................", "................", "................", "...##......##...", "....##....##....",
     ".....##..##.....", "......####......", ".......##.......", "......####......", ".....##..##.....",
     "....##....##....", "...##......##...", "................", "................", "................",
     "................"},
    {"................", "................", "................", "................", "................",
     "................", "................", "................", "................", "................",
     "....########....", "....########....", "................", "................", "................",
     "................"},
    {"................", "................", "...##########...", "...##########...", "...#........#...",
     "...#........#...", "...#........#...", "...#........#...", "...#........#...", "...#........#...",
     "...#........#...", "...##########...", "................", "................", "................",
     "................"},
    {"................", "................", ".....#########..", ".....#########..", ".....#.......#..",
     "..#########..#..", "..#########..#..", "..#.......#..#..", "..#.......####..", "..#.......#.....",
     "..#.......#.....", "..#########.....", "................", "................", "................",
     "................"},
    {"................", "................", "................", "................", ".......##.......",
     "......####......", ".....##..##.....", "....##....##....", "...##......##...", "................",
     "................", "................", "................", "................", "................",
     "................"},
    {"................", "................", "................", "................", "................",
     "................", "......####......", ".....######.....", ".....######.....", "......####......",
     "................", "................", "................", "................", "................",
     "................"},
}};

// BmpFile reads exactly kSize characters of each row, so this compile-time check keeps those reads
// inside every string literal; a row of 15 or 17 characters stops the build.
constexpr bool AllRowsFull() {
  for (const auto& picture : kPictures) {
    for (const char* row : picture) {
      int n = 0;
      while (row[n] != 0) ++n;
      if (n != kSize) return false;
    }
  }
  return true;
}
static_assert(AllRowsFull(), "every picture row has one character per pixel");

// A 24-bit bitmap file of one picture.
std::vector<std::uint8_t> BmpFile(const std::array<const char*, kSize>& rows) {
  // Pixels are appended row after row from the first text row down, 256 in all for 16 x 16.
  std::vector<std::uint32_t> pixels;
  pixels.reserve(kSize * kSize);
  for (const char* row : rows) {
    for (int x = 0; x < kSize; ++x) pixels.push_back(row[x] == '#' ? kGlyphRgb : kMaskRgb);
  }
  return fw::WriteBmpFile(kSize, kSize, pixels, 24);
}

std::unique_ptr<fw::TImageList>& ImagesSlot() {
  static std::unique_ptr<fw::TImageList> images;
  return images;
}

}  // namespace

void RegisterSysMenuResources() {
  // The registry keeps views, so the files live for the whole program.
  static const std::vector<std::vector<std::uint8_t>> files = [] {
    std::vector<std::vector<std::uint8_t>> made;
    for (const auto& picture : kPictures) made.push_back(BmpFile(picture));
    // Picture i goes under name i, which ties the order of kPictures to the index order of
    // kSysMenuImageNames.
    for (std::size_t i = 0; i < made.size(); ++i) fw::RegisterResourceStream(kSysMenuImageNames[i], made[i]);
    return made;
  }();
  (void)files;
}

fw::TImageList& SysMenuImages() {
  auto& slot = ImagesSlot();
  if (slot == nullptr) slot = std::make_unique<fw::TImageList>(kSize, kSize);
  return *slot;
}

void BuildSysMenuImages() {
  RegisterSysMenuResources();
  fw::TImageList& images = SysMenuImages();
  images.Clear();
  for (std::string_view name : kSysMenuImageNames) {
    const auto bytes = fw::FindResourceStream(name);
    // A name with no resource adds nothing, and every image after it then sits one index lower.
    if (!bytes) continue;
    fw::TMemoryStream stream(*bytes);
    fw::TBitmap bitmap;
    bitmap.LoadFromStream(stream);
    // Pixels of the mask colour become transparent in the list.
    images.AddMasked(&bitmap, kMaskColor);
  }
}

void FreeSysMenuImages() { ImagesSlot().reset(); }

}  // namespace te
