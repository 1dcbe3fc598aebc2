// TBrush: how a canvas fills. Solid and clear (hollow) brushes, the six hatch styles (drawn as an
// 8 x 8 pattern of hatch lines in Color on white, since the drawing layer has no hatch brush), and
// pattern brushes from a bitmap. The brush reads the bitmap when it makes its handle; a bitmap
// destroyed before that is simply forgotten.
#pragma once

#include <memory>

#include "framework/classes/colors.h"
#include "framework/graphics/graphics_object.h"
#include "framework/graphics/graphics_types.h"

namespace fw {

class TBitmap;

class TBrush : public TGraphicsObject {
  Q88_CLASS(TBrush, TGraphicsObject)
 public:
  TBrush() = default;
  ~TBrush() override;

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style);
  // Not owned. Setting a bitmap makes a pattern brush until the bitmap is set to null again.
  TBitmap* Bitmap() const;
  void SetBitmap(TBitmap* bitmap);

  plat::HBRUSH Handle() const;

  void Assign(const TPersistent* source) override;

 protected:
  void DropHandle() override;

 private:
  plat::HBRUSH MakeHatchBrush() const;

  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
  TBitmap* bitmap_ = nullptr;
  std::weak_ptr<const void> bitmap_alive_;
  mutable plat::HBRUSH handle_ = nullptr;
};

}  // namespace fw
