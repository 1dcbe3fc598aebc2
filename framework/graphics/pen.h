// TPen: colour, width, style and raster mode of the lines a canvas draws. The mode is not part of
// the drawing layer's pen; the canvas applies it when it selects the pen.
#pragma once

#include "framework/classes/colors.h"
#include "framework/graphics/graphics_object.h"
#include "framework/graphics/graphics_types.h"

namespace fw {

class TPen : public TGraphicsObject {
  Q88_CLASS(TPen, TGraphicsObject)
 public:
  TPen() = default;
  ~TPen() override;

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  int Width() const { return width_; }
  void SetWidth(int width);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle style);
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode mode);

  plat::HPEN Handle() const;
  // The drawing layer's R2_ code for Mode.
  int Rop2() const;

  void Assign(const TPersistent* source) override;

 protected:
  void DropHandle() override;

 private:
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
  TPenMode mode_ = pmCopy;
  mutable plat::HPEN handle_ = nullptr;
};

}  // namespace fw
