/*
 * Builds the drawing-layer brush for TBrush on demand. Handle makes it on first use from, in this
 * order, a non-empty pattern bitmap, the solid or clear style, or an 8 x 8 hatch tile, and keeps
 * it in handle_ until DropHandle deletes it. The bitmap is held as a raw pointer plus a weak
 * lifetime token, so a destroyed bitmap reads as none.
 */
#include "framework/graphics/brush.h"

#include <cstdint>

#include "framework/classes/prop_list.h"
#include "framework/graphics/bitmap.h"
#include "platform/gdi/gdi.h"

namespace fw {

namespace {

// Whether pixel (x, y) of an 8 x 8 hatch tile lies on a hatch line.
bool OnHatch(TBrushStyle style, int x, int y) {
  // Lines sit on row 3, column 3 or the two diagonals; for bsBDiagonal, x == 7 - y marks (7, 0)
  // through (0, 7). A style without a case gets a tile with no line.
  switch (style) {
    case bsHorizontal: return y == 3;
    case bsVertical: return x == 3;
    case bsFDiagonal: return x == y;
    case bsBDiagonal: return x == 7 - y;
    case bsCross: return x == 3 || y == 3;
    case bsDiagCross: return x == y || x == 7 - y;
    default: return false;
  }
}

}  // namespace

const TClassInfo& TBrush::StaticClass() {
  static const auto info = MakeClassInfo<TBrush>("TBrush", [](auto& p) {
    p.Color("Color", &TBrush::Color, &TBrush::SetColor).Default(clWhite);
    p.Enumeration("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
  });
  return *info;
}

TBrush::~TBrush() { DropHandle(); }

void TBrush::DropHandle() {
  if (handle_ != nullptr) {
    plat::DeleteObject(handle_);
    handle_ = nullptr;
  }
}

void TBrush::SetColor(TColor color) {
  // Because of this early return, setting a clear brush to its current colour leaves it clear.
  if (color == color_) return;
  color_ = color;
  // A colour set on a clear brush makes it solid again.
  if (style_ == bsClear) style_ = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

// A null bitmap resets the token to an empty weak pointer, which counts as expired, so both a
// cleared bitmap and a destroyed one read as null.
TBitmap* TBrush::Bitmap() const { return bitmap_alive_.expired() ? nullptr : bitmap_; }

void TBrush::SetBitmap(TBitmap* bitmap) {
  bitmap_ = bitmap;
  bitmap_alive_ = bitmap != nullptr ? bitmap->Lifetime() : std::weak_ptr<const void>();
  Changed();
}

plat::HBRUSH TBrush::MakeHatchBrush() const {
  std::uint32_t pixels[64];
  const std::uint32_t ink = ColorToPixel(color_);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) pixels[y * 8 + x] = OnHatch(style_, x, y) ? ink : 0x00FFFFFF;
  }
  // The tile is deleted as soon as the pattern brush has been made from it; this code keeps no
  // reference to it.
  plat::HBITMAP tile = plat::CreateBitmap(8, 8, 1, 32, pixels);
  plat::HBRUSH brush = plat::CreatePatternBrush(tile);
  plat::DeleteObject(tile);
  return brush;
}

plat::HBRUSH TBrush::Handle() const {
  if (handle_ == nullptr) {
    TBitmap* pattern = Bitmap();
    // A bitmap that is set but empty falls through to the style, so the brush acts as if no bitmap
    // were set.
    if (pattern != nullptr && !pattern->Empty()) {
      handle_ = plat::CreatePatternBrush(pattern->Handle());
    } else if (style_ == bsSolid) {
      handle_ = plat::CreateSolidBrush(ColorToRGB(color_));
    } else if (style_ == bsClear) {
      plat::LOGBRUSH lb;
      lb.lbStyle = plat::BS_NULL;
      handle_ = plat::CreateBrushIndirect(&lb);
    } else {
      handle_ = MakeHatchBrush();
    }
  }
  return handle_;
}

void TBrush::Assign(const TPersistent* source) {
  if (const TBrush* other = As<TBrush>(source)) {
    // Self-assignment returns before Changed, so no change is reported.
    if (other == this) return;
    color_ = other->color_;
    style_ = other->style_;
    // The pointer and its token are copied together, so both brushes follow the same bitmap and
    // both forget it once it is destroyed.
    bitmap_ = other->bitmap_;
    bitmap_alive_ = other->bitmap_alive_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(source);
}

}  // namespace fw
