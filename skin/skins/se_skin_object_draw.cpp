// Plain drawing, text, and window regions of skin objects.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "framework/graphics/canvas.h"
#include "platform/gdi/gdi.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/skins/se_skin_object.h"
#include "skin/skins/se_skin_object_region.h"

namespace se {

namespace {

// Margins and bounds may hold any values a stream gave them.
int Sat(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// Text rectangles are held well inside the int range so that the text layout's own width and
// centring arithmetic cannot overflow; no surface reaches that far.
constexpr int kTextCoordinateLimit = 1 << 28;
// Caps a text coordinate at plus or minus 2^28 (268435456), so a left edge near INT_MAX plus a
// margin still yields a usable rectangle edge.
int TextCoord(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -kTextCoordinateLimit, kTextCoordinateLimit)); }

// Objects with zero or negative width or height are neither drawn nor given a region.
bool HasArea(const TSeSkinObject& o) { return o.Width() > 0 && o.Height() > 0; }

// Maps a text alignment to DrawText flags; any value outside the list falls back to centring both
// ways, like taCenter. The vertical flags work because DrawObjectText always adds DT_SINGLELINE.
plat::UINT TextAlignFlags(TSeTextAlign align) {
  using namespace plat;
  switch (align) {
    case taTopLeft: return DT_LEFT | DT_TOP;
    case taTopCenter: return DT_CENTER | DT_TOP;
    case taTopRight: return DT_RIGHT | DT_TOP;
    case taLeft: return DT_LEFT | DT_VCENTER;
    case taRight: return DT_RIGHT | DT_VCENTER;
    case taBottomLeft: return DT_LEFT | DT_BOTTOM;
    case taBottomCenter: return DT_CENTER | DT_BOTTOM;
    case taBottomRight: return DT_RIGHT | DT_BOTTOM;
    case taCenter:
    default: return DT_CENTER | DT_VCENTER;
  }
}

// Gives the canvas its font back when text drawing is done, also on error.
class TCanvasFontRestore {
 public:
  // Copies the canvas font at construction and assigns it back in the destructor; copying is
  // deleted so the restore runs exactly once.
  explicit TCanvasFontRestore(fw::TCanvas& canvas) : canvas_(canvas) { saved_.Assign(canvas.Font()); }
  ~TCanvasFontRestore() { canvas_.Font()->Assign(&saved_); }
  TCanvasFontRestore(const TCanvasFontRestore&) = delete;
  TCanvasFontRestore& operator=(const TCanvasFontRestore&) = delete;

 private:
  fw::TCanvas& canvas_;
  fw::TFont saved_;
};

// Corner ellipses from a stream may be any size; beyond this the rows of the rounded corners would
// cost more than they show.
constexpr int kMaxCornerExtent = 4096;

}  // namespace

// Draw only forwards to DrawPlain; DrawChild calls each child's Draw, so a child's own Draw
// decides how that child is painted.
void TSeSkinObject::Draw(fw::TCanvas& canvas, const RECT& clip) { DrawPlain(canvas, clip); }

// An empty clip means draw everything; otherwise an object outside the clip is skipped together
// with its children. skRoundMask objects only shape the window region and paint nothing, children
// included. The object's own fill and text are drawn only for a leaf or with draw_if_owner_,
// before the children so that they paint over it.
void TSeSkinObject::DrawPlain(fw::TCanvas& canvas, const RECT& clip) {
  if (!visible_ || !HasArea(*this)) return;
  const RECT bounds = GetBoundsRect();
  if (!te::IsRectEmpty(clip) && !te::RectsIntersect(clip, bounds)) return;
  if (kind_ == skRoundMask) return;
  if (GetCount() == 0 || draw_if_owner_) {
    if (color_ != fw::clNone) te::FillRect(canvas, bounds, color_);
    DrawObjectText(canvas);
  }
  DrawChild(canvas, clip);
}

// Children are drawn in index order, so later ones cover earlier ones; invisible, empty or
// out-of-clip children are not called at all.
void TSeSkinObject::DrawChild(fw::TCanvas& canvas, const RECT& clip) {
  for (int i = 0; i < GetCount(); ++i) {
    TSeSkinObject* child = GetObject(i);
    if (!child->Visible() || !HasArea(*child)) continue;
    if (te::IsRectEmpty(clip) || te::RectsIntersect(clip, child->GetBoundsRect())) child->Draw(canvas, clip);
  }
}

// The text "-" draws a separator instead: a line one pixel above half height, 3 pixels in from
// each side, in the font colour. With top_ 10 and height_ 20, y is 19. The y uses top_, not
// bounds.top.
void TSeSkinObject::DrawObjectText(fw::TCanvas& canvas) {
  const RECT bounds = GetBoundsRect();
  if (text_ == u"-") {
    const int y = Sat(std::int64_t{top_} + height_ / 2 - 1);
    te::MoveTo(canvas, Sat(std::int64_t{bounds.left} + 3), y);
    te::LineTo(canvas, Sat(std::int64_t{bounds.right} - 3), y, GetFont()->Color());
    return;
  }
  if (text_.empty()) return;
  // The restore object is made before the canvas font is replaced, so the canvas gets its font
  // back even if drawing throws.
  TCanvasFontRestore restore(canvas);
  canvas.Font()->Assign(font_.get());
  // Left, top and right are inset by the text margins; the bottom is not.
  RECT r{TextCoord(std::int64_t{bounds.left} + text_margin_left_), TextCoord(std::int64_t{bounds.top} + text_margin_top_),
         TextCoord(std::int64_t{bounds.right} - text_margin_right_), TextCoord(bounds.bottom)};
  std::u16string text = text_;
  // Title text is passed through te::FormatStr with the width left between the two text margins,
  // clamped like the rectangle.
  if (kind_ == skTitle) text = te::FormatStr(canvas, text, TextCoord(std::int64_t{width_} - text_margin_left_ - text_margin_right_));
  // DT_NOPREFIX makes '&' print as itself.
  const plat::UINT flags = plat::DT_SINGLELINE | plat::DT_NOPREFIX | TextAlignFlags(text_align_);
  // The shadow is a grey copy one pixel right and down, drawn first so the real text lands on top;
  // the canvas colour is then set back to the object font's colour.
  if (text_effect_ == teShadow) {
    const fw::TColor color = font_->Color();
    canvas.Font()->SetColor(0x808080);
    RECT shadow = te::OffsetRectBy(r, 1, 1);
    te::DrawText(canvas, text, shadow, flags);
    canvas.Font()->SetColor(color);
  }
  te::DrawText(canvas, text, r, flags);
}

// A round mask grows one pixel right and down unless that edge is already INT_MAX, and takes its
// corner ellipse from margin_left_ and margin_top_. The caller owns the returned region.
plat::HRGN TSeSkinObject::CreateRegion() {
  const RECT b = GetBoundsRect();
  if (kind_ == skRoundMask) {
    return CreateRoundRectRegion(RECT{b.left, b.top, b.right < INT_MAX ? b.right + 1 : b.right,
                                      b.bottom < INT_MAX ? b.bottom + 1 : b.bottom},
                                 margin_left_, margin_top_);
  }
  return plat::CreateRectRgn(b.left, b.top, b.right, b.bottom);
}

// Null means no region: transparent kinds, skNoMask and empty objects. A leaf, a draw_if_owner_
// object or an unmasked object gives its own shape; a masked parent unites its visible children's
// regions into an initially empty one, deleting each part after combining, and can return an empty
// region.
plat::HRGN TSeSkinObject::GetRegion() {
  if (kind_ == skTranparent || kind_ == skTranparentOnly || kind_ == skNoMask || !HasArea(*this)) return nullptr;
  if (GetCount() == 0 || draw_if_owner_ || !masked_) return CreateRegion();
  plat::HRGN region = plat::CreateRectRgn(0, 0, 0, 0);
  for (int i = 0; i < GetCount(); ++i) {
    TSeSkinObject* child = GetObject(i);
    if (!child->Visible()) continue;
    if (plat::HRGN part = child->GetRegion()) {
      plat::CombineRgn(region, region, part, plat::RGN_OR);
      plat::DeleteObject(part);
    }
  }
  return region;
}

// Sizes are taken in 64 bits; an empty rectangle gives an empty region. Ellipse sizes are clamped
// to 0 through the side length or 4096, and below 2 on either axis the plain rectangle is
// returned.
plat::HRGN CreateRoundRectRegion(const RECT& r, int ellipse_width, int ellipse_height) {
  const std::int64_t w = std::int64_t{r.right} - r.left;
  const std::int64_t h = std::int64_t{r.bottom} - r.top;
  if (w <= 0 || h <= 0) return plat::CreateRectRgn(0, 0, 0, 0);
  const int ew = static_cast<int>(std::clamp<std::int64_t>(ellipse_width, 0, std::min<std::int64_t>(w, kMaxCornerExtent)));
  const int eh = static_cast<int>(std::clamp<std::int64_t>(ellipse_height, 0, std::min<std::int64_t>(h, kMaxCornerExtent)));
  if (ew < 2 || eh < 2) return plat::CreateRectRgn(r.left, r.top, r.right, r.bottom);
  // The straight middle band, then each corner row narrowed by its ellipse quarter.
  const int band = eh / 2;
  // eh/2 rows at top and bottom are built one row at a time; with eh 10 the band is 5 and the
  // middle spans top+5 to bottom-5.
  plat::HRGN region = plat::CreateRectRgn(r.left, r.top + band, r.right, r.bottom - band);
  const double a = ew / 2.0;
  const double b = eh / 2.0;
  for (int row = 0; row < band; ++row) {
    const double dy = b - (row + 0.5);
    // Inset at the row's centre on the ellipse. With ew = eh = 10, row 0: a = b = 5, dy = 4.5,
    // sqrt(0.19) ≈ 0.436, inset ≈ 2.82, dx 3; row 4: dy 0.5, inset ≈ 0.03, dx 0.
    const double inset = a - a * std::sqrt(std::max(0.0, 1.0 - (dy * dy) / (b * b)));
    const int dx = static_cast<int>(std::lround(inset));
    // A one-pixel row at the top and its mirror at the bottom are united into the region and freed
    // right away.
    plat::HRGN top = plat::CreateRectRgn(r.left + dx, r.top + row, r.right - dx, r.top + row + 1);
    plat::HRGN bottom = plat::CreateRectRgn(r.left + dx, r.bottom - row - 1, r.right - dx, r.bottom - row);
    plat::CombineRgn(region, region, top, plat::RGN_OR);
    plat::CombineRgn(region, region, bottom, plat::RGN_OR);
    plat::DeleteObject(top);
    plat::DeleteObject(bottom);
  }
  return region;
}

}  // namespace se
