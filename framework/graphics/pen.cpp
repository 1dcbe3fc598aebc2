/*
 * TPen holds line attributes and builds a drawing-layer pen from colour, width and style only when
 * Handle is first asked for. That pen is cached until DropHandle deletes it. Rop2 turns the mode
 * into the raster code the canvas sets separately. Setters ignore unchanged values and otherwise
 * notify.
 */
#include "framework/graphics/pen.h"

#include "framework/classes/prop_list.h"
#include "platform/gdi/brush_pen.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"

namespace fw {

const TClassInfo& TPen::StaticClass() {
  static const auto info = MakeClassInfo<TPen>("TPen", [](auto& p) {
    p.Color("Color", &TPen::Color, &TPen::SetColor).Default(clBlack);
    p.Enumeration("Mode", &TPen::Mode, &TPen::SetMode).Default(pmCopy);
    p.Enumeration("Style", &TPen::Style, &TPen::SetStyle).Default(psSolid);
    p.Integer("Width", &TPen::Width, &TPen::SetWidth).Default(1);
  });
  return *info;
}

TPen::~TPen() { DropHandle(); }

void TPen::DropHandle() {
  if (handle_ != nullptr) {
    plat::DeleteObject(handle_);
    handle_ = nullptr;
  }
}

void TPen::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TPen::SetWidth(int width) {
  if (width < 0) width = 0;  // 0 draws as thin as 1, as the drawing layer does
  if (width == width_) return;
  width_ = width;
  Changed();
}

void TPen::SetStyle(TPenStyle style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TPen::SetMode(TPenMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  // The mode is a device-context attribute: the handle stays valid.
  OnChange(this);
}

plat::HPEN TPen::Handle() const {
  if (handle_ == nullptr) {
    // A style outside the cases below keeps this PS_SOLID default.
    int style = plat::PS_SOLID;
    switch (style_) {
      case psSolid: style = plat::PS_SOLID; break;
      // The three dash styles share PS_DASH, so psDashDot and psDashDotDot draw as plain dashes.
      case psDash:
      case psDashDot:
      case psDashDotDot: style = plat::PS_DASH; break;
      case psDot: style = plat::PS_DOT; break;
      case psClear: style = plat::PS_NULL; break;
      case psInsideFrame: style = plat::PS_INSIDEFRAME; break;
    }
    // The handle is cached in the mutable member so the const getter can create it. The cache
    // lasts until DropHandle.
    handle_ = plat::CreatePen(style, width_, ColorToRGB(color_));
  }
  return handle_;
}

int TPen::Rop2() const {
  static constexpr int kRop2[] = {
      plat::R2_BLACK,       plat::R2_WHITE,       plat::R2_NOP,         plat::R2_NOT,
      plat::R2_COPYPEN,     plat::R2_NOTCOPYPEN,  plat::R2_MERGEPENNOT, plat::R2_MASKPENNOT,
      plat::R2_MERGENOTPEN, plat::R2_MASKNOTPEN,  plat::R2_MERGEPEN,    plat::R2_NOTMERGEPEN,
      plat::R2_MASKPEN,     plat::R2_NOTMASKPEN,  plat::R2_XORPEN,      plat::R2_NOTXORPEN,
  };
  // The table is indexed by mode_'s enumerator value, so it must list the R2_ codes in TPenMode's
  // declaration order, one entry per mode.
  return kRop2[mode_];
}

void TPen::Assign(const TPersistent* source) {
  if (const TPen* other = As<TPen>(source)) {
    if (other == this) return;
    color_ = other->color_;
    width_ = other->width_;
    style_ = other->style_;
    mode_ = other->mode_;
    // Only the attributes are copied; the source's handle is not shared.
    Changed();
    return;
  }
  TGraphicsObject::Assign(source);
}

}  // namespace fw
