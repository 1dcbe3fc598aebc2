// TImageList: a list of equal-sized images (Width x Height, 16 x 16 by default) kept with alpha,
// drawn onto canvases by index. Adding a bitmap wider than the list adds one image per Width
// columns. Transparency comes from a mask bitmap (non-black = see-through), from a mask colour,
// or from the bitmap's own alpha when it is 32-bit with alpha; with Masked off every image is
// opaque. Changing Width or Height empties the list.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/classes/colors.h"
#include "framework/classes/component.h"
#include "framework/classes/method.h"
#include "platform/core/types.h"

namespace fw {

class TBitmap;
class TCanvas;
class TIcon;

class TImageList : public TComponent {
  Q88_CLASS(TImageList, TComponent)
 public:
  TImageList() = default;
  TImageList(int width, int height);
  ~TImageList() override;

  int Width() const { return width_; }
  void SetWidth(int width);
  int Height() const { return height_; }
  void SetHeight(int height);
  bool Masked() const { return masked_; }
  void SetMasked(bool masked);
  int Count() const { return static_cast<int>(images_.size()); }

  // Each returns the index of the first image added, or -1 when nothing was added.
  int Add(const TBitmap* image, const TBitmap* mask);
  int AddMasked(const TBitmap* image, TColor mask_color);
  // The icon scaled to the list's size.
  int AddIcon(const TIcon* icon);
  void Delete(int index);
  void Clear();

  // Draws image `index` with its top-left corner at (x, y); a disabled image is drawn in grey.
  // An index outside the list draws nothing.
  void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;
  // Copies image `index` into `bitmap` as 32-bit pixels with alpha; false for a bad index.
  bool GetBitmap(int index, TBitmap* bitmap) const;

  TNotifyEvent OnChange;

 private:
  struct Image {
    std::vector<std::uint32_t> pixels;  // width_ * height_, top-down 0xAARRGGBB
    plat::HICON icon = nullptr;
  };
  // The final pixel for the pixel of the added bitmap at (x, y).
  using PixelRule = std::function<std::uint32_t(std::uint32_t pixel, int x, int y)>;
  int AddCells(const TBitmap& image, const PixelRule& rule);
  void Append(std::vector<std::uint32_t> pixels);
  void Resize(int width, int height);
  void Changed() { OnChange(this); }

  int width_ = 16;
  int height_ = 16;
  bool masked_ = true;
  std::vector<Image> images_;
};

}  // namespace fw
