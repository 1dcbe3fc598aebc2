// TteBitmapList: the images of one skin, owned, found by name ignoring case.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_bitmap_link.h"

namespace te {

class TteBitmapList {
 public:
  int Count() const { return static_cast<int>(images_.size()); }
  // Takes ownership; returns the added image.
  TteBitmap* Add(std::unique_ptr<TteBitmap> image);
  void Clear() { images_.clear(); }

  TteBitmap* GetImage(int index) const;
  TteBitmap* GetBitmapByName(const std::string& name) const;
  std::unique_ptr<TteBitmapLink> GetBitmapLink(const std::string& name, const RECT& rect) const;
  std::unique_ptr<TteBitmapLink> GetBitmapLink(const std::string& name, const std::string& rect_text) const;
  std::unique_ptr<TteBitmapLink> GetBitmapLink(TteBitmap* image, const RECT& rect) const;

 private:
  std::vector<std::unique_ptr<TteBitmap>> images_;
};

}  // namespace te
