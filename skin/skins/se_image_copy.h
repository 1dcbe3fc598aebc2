// While one skin source copies another, the copies of its objects resolve their picture links
// against the new images, which are pixel copies of the source's. A link whose flags were scanned
// on a source picture, for the same rectangle and margins, would find the same flags again on the
// copy of that picture, so it takes them over instead of scanning. The scope tells which new
// image copies which source image; outside a scope there is no copy and every link is scanned.
#pragma once

#include <utility>
#include <vector>

#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_bitmap_list.h"

namespace se {

class TSeImageCopyScope {
 public:
  // Image i of `copies` is a pixel copy of image i of `originals`, for the scope's lifetime.
  TSeImageCopyScope(const te::TteBitmapList& originals, const te::TteBitmapList& copies);
  ~TSeImageCopyScope();
  TSeImageCopyScope(const TSeImageCopyScope&) = delete;
  TSeImageCopyScope& operator=(const TSeImageCopyScope&) = delete;

  // The pixel copy of `original` in the innermost scope of this thread; null when there is none.
  static const te::TteBitmap* CopyOf(const te::TteBitmap* original);

 private:
  std::vector<std::pair<const te::TteBitmap*, const te::TteBitmap*>> pairs_;
  TSeImageCopyScope* outer_;
};

}  // namespace se
