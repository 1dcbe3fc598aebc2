/*
 * Keeps a skin's images as owning pointers in the order they were added, and finds them by index
 * or by name compared ignoring ASCII case. The link lookups first find an image, then hand the
 * rectangle or rectangle text to that image's GetBitmapLink, so an unknown name gives null.
 */
#include "skin/graphics/te_bitmap_list.h"

#include <algorithm>

#include "platform/core/ascii.h"

namespace te {

// The returned pointer stays valid when the vector grows, since only the owning pointer moves; it
// lasts until Clear or the list's destruction.
TteBitmap* TteBitmapList::Add(std::unique_ptr<TteBitmap> image) {
  images_.push_back(std::move(image));
  return images_.back().get();
}

TteBitmap* TteBitmapList::GetImage(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return images_[static_cast<std::size_t>(index)].get();
}

TteBitmap* TteBitmapList::GetBitmapByName(const std::string& name) const {
  for (const auto& image : images_) {
    // Null entries are skipped, and with duplicate names the image added first wins.
    if (image && plat::EqualsIgnoringAsciiCase(image->Name(), name)) return image.get();
  }
  return nullptr;
}

std::unique_ptr<TteBitmapLink> TteBitmapList::GetBitmapLink(const std::string& name, const RECT& rect) const {
  TteBitmap* image = GetBitmapByName(name);
  return image ? image->GetBitmapLink(rect) : nullptr;
}

std::unique_ptr<TteBitmapLink> TteBitmapList::GetBitmapLink(const std::string& name,
                                                            const std::string& rect_text) const {
  TteBitmap* image = GetBitmapByName(name);
  return image ? image->GetBitmapLink(rect_text) : nullptr;
}

std::unique_ptr<TteBitmapLink> TteBitmapList::GetBitmapLink(TteBitmap* image, const RECT& rect) const {
  // Only an image this list owns gives a link; a null pointer or an image from elsewhere gives
  // null, found by a linear scan.
  const bool listed = std::any_of(images_.begin(), images_.end(), [&](const auto& p) { return p.get() == image; });
  return listed && image ? image->GetBitmapLink(rect) : nullptr;
}

}  // namespace te
