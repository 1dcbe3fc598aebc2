/*
 * Computes and draws the pieces of a skin image. Every rectangle is built in 64-bit arithmetic and
 * then held to the int range. NinePieces splits a link and its margins into nine source and
 * destination pairs. NinePartFrame places the frame an image covers for a tile style. DrawPiece
 * draws one pair only after checking its source against the image. ZoneMasked picks which of the
 * link's flags gives a piece its transparency.
 */
#include "skin/skins/se_image_pieces.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "skin/graphics/te_rect.h"

namespace se {

namespace {

using I = std::int64_t;
// Clamps a 64-bit result to [INT_MIN, INT_MAX], so a sum such as INT_MAX + 1 becomes INT_MAX
// instead of wrapping.
int Sat(I v) { return static_cast<int>(std::clamp<I>(v, INT_MIN, INT_MAX)); }
RECT R(I l, I t, I r, I b) { return RECT{Sat(l), Sat(t), Sat(r), Sat(b)}; }

}  // namespace

bool LinkAssigned(const te::TteBitmapLink& link) {
  // A null Bitmap, or an empty or inverted rectangle (Right <= Left or Bottom <= Top), counts as
  // unassigned.
  return link.Bitmap != nullptr && I{link.Right} > link.Left && I{link.Bottom} > link.Top;
}

bool SourceInside(const te::TteBitmap& image, const RECT& source) {
  // Tests bounds only, so an inverted source passes here; DrawPiece therefore checks IsRectEmpty
  // first.
  return source.left >= 0 && source.top >= 0 && source.right <= image.Width() && source.bottom <= image.Height();
}

RECT MovedBy(const RECT& r, int dx, int dy) {
  return R(I{r.left} + dx, I{r.top} + dy, I{r.right} + dx, I{r.bottom} + dy);
}

std::array<TSeNinePiece, 9> NinePieces(const RECT& L, const RECT& m, const RECT& F) {
  // Margins are widened to 64 bits, so each coordinate plus or minus a margin is computed before R
  // saturates it. Example: link {0,0,30,30}, margins {5,5,5,5} and frame {0,0,100,40} give centre
  // {5,5,25,25} to {5,5,95,35}, top edge {5,0,25,5} to {5,0,95,5}, and bottom-right corner
  // {25,25,30,30} to {95,35,100,40}.
  const I ml = m.left, mt = m.top, mr = m.right, mb = m.bottom;
  return {{
      {TSeZone::kCentre, true, R(L.left + ml, L.top + mt, L.right - mr, L.bottom - mb),
       R(F.left + ml, F.top + mt, F.right - mr, F.bottom - mb)},
      {TSeZone::kEdge, true, R(L.left + ml, L.top, L.right - mr, L.top + mt),
       R(F.left + ml, F.top, F.right - mr, F.top + mt)},
      {TSeZone::kEdge, true, R(L.left + ml, L.bottom - mb, L.right - mr, L.bottom),
       R(F.left + ml, F.bottom - mb, F.right - mr, F.bottom)},
      {TSeZone::kEdge, true, R(L.left, L.top + mt, L.left + ml, L.bottom - mb),
       R(F.left, F.top + mt, F.left + ml, F.bottom - mb)},
      {TSeZone::kEdge, true, R(L.right - mr, L.top + mt, L.right, L.bottom - mb),
       R(F.right - mr, F.top + mt, F.right, F.bottom - mb)},
      {TSeZone::kCorner, false, R(L.left, L.top, L.left + ml, L.top + mt), R(F.left, F.top, F.left + ml, F.top + mt)},
      {TSeZone::kCorner, false, R(L.right - mr, L.top, L.right, L.top + mt),
       R(F.right - mr, F.top, F.right, F.top + mt)},
      {TSeZone::kCorner, false, R(L.left, L.bottom - mb, L.left + ml, L.bottom),
       R(F.left, F.bottom - mb, F.left + ml, F.bottom)},
      {TSeZone::kCorner, false, R(L.right - mr, L.bottom - mb, L.right, L.bottom),
       R(F.right - mr, F.bottom - mb, F.right, F.bottom)},
  }};
}

RECT NinePartFrame(TscTileStyle style, int lw, int lh, int w, int h) {
  I fw = w, fh = h;
  switch (style) {
    case tsTile:
    case tsStretch:
      return RECT{0, 0, w, h};
    case tsCenter:
      fw = lw;
      fh = lh;
      break;
    case tsVertCenterStretch:
    case tsVertCenterTile:
      fw = lw;
      break;
    case tsHorzCenterStretch:
    case tsHorzCenterTile:
      fh = lh;
      break;
  }
  // Example: w=100, h=40, a 30x20 link and tsCenter give l=35, t=10 and frame {35,10,65,30}. A
  // link larger than the object gives a negative offset. A style outside the switch keeps w x h
  // and so yields {0,0,w,h}.
  const I l = (I{w} - fw) / 2;
  const I t = (I{h} - fh) / 2;
  return R(l, t, l + fw, t + fh);
}

void DrawPiece(fw::TCanvas& canvas, const te::TteBitmap& image, TscTileStyle style, const RECT& dest,
               const RECT& source, const RECT& object, bool box_rule) {
  // A source reaching outside its image cannot be drawn (the bitmap layer never clips sources);
  // refusing it here also keeps untrusted link rectangles out of the tiling arithmetic.
  if (te::IsRectEmpty(source) || !SourceInside(image, source)) return;
  switch (style) {
    case tsTile:
      image.Tile(canvas, dest, source);
      break;
    case tsStretch:
      image.Draw(canvas, dest, source);
      break;
    case tsCenter: {
      // Centres the source's own size within `object`, not `dest`: object {10,10,110,50} with a
      // 30x20 source draws at (45,20).
      const I x = I{object.left} + (I{object.right} - object.left - (I{source.right} - source.left)) / 2;
      const I y = I{object.top} + (I{object.bottom} - object.top - (I{source.bottom} - source.top)) / 2;
      image.Draw(canvas, Sat(x), Sat(y), source);
      break;
    }
    case tsVertCenterStretch:
    case tsHorzCenterStretch:
      if (!box_rule) image.Draw(canvas, dest, source);
      break;
    case tsVertCenterTile:
    case tsHorzCenterTile:
      if (!box_rule) image.Tile(canvas, dest, source);
      break;
  }
}

bool ZoneMasked(const te::TteBitmapLink& link, TSeZone zone) {
  switch (zone) {
    case TSeZone::kCentre: return link.Masked;
    case TSeZone::kEdge: return link.MaskedBorder;
    case TSeZone::kCorner: return link.MaskedAngles;
  }
  // Reached only for a value outside the three enumerators, and falls back to the centre flag.
  return link.Masked;
}

}  // namespace se
