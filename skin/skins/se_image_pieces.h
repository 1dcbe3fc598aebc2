// Drawing pieces of a skin image: one source rectangle into one destination by a tile style, the
// nine pieces of an image with borders, and the image's see-through flag set per piece and given
// back afterwards. Pieces are drawn straight from the skin's image; nothing is copied.
#pragma once

#include <array>

#include "framework/graphics/canvas.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_bitmap_link.h"
#include "skin/skins/se_skin_object_types.h"

namespace se {

using plat::RECT;

// Which of a link's flags gives a piece its transparency.
enum class TSeZone { kCentre, kEdge, kCorner };

struct TSeNinePiece {
  TSeZone zone;
  bool edge_or_centre;  // false: a corner, drawn unscaled
  RECT source;
  // Relative to the object's top-left; corners use only left and top.
  RECT dest;
};

// The nine pieces in drawing order: centre, top, bottom, left and right edges, then the corners
// top-left, top-right, bottom-left, bottom-right (so corners cover the ends of the edges). `link`
// is the source rectangle, `margins` (left, top, right, bottom) the border widths and `frame` the
// rectangle the image covers, relative to the object.
std::array<TSeNinePiece, 9> NinePieces(const RECT& link, const RECT& margins, const RECT& frame);

// `r` moved by (dx, dy), each coordinate held to the int range.
RECT MovedBy(const RECT& r, int dx, int dy);

// The frame a nine-part image covers inside a W x H object for the tile style (relative).
RECT NinePartFrame(TscTileStyle style, int link_width, int link_height, int width, int height);

// Draws `source` of `image` into `dest` by `style`; `object` is the drawing object's bounds (the
// centred style centres there, whatever `dest` is). A source without area draws nothing. With
// `box_rule`, the centred-stretch and centred-tile styles draw nothing.
void DrawPiece(fw::TCanvas& canvas, const te::TteBitmap& image, TscTileStyle style, const RECT& dest,
               const RECT& source, const RECT& object, bool box_rule = false);

// Sets an image's Transparent flag for a while and gives the original back when it goes.
class TSeImageFlagRestore {
 public:
  explicit TSeImageFlagRestore(te::TteBitmap* image) : image_(image), saved_(image != nullptr && image->Transparent) {}
  ~TSeImageFlagRestore() {
    if (image_ != nullptr) image_->Transparent = saved_;
  }
  TSeImageFlagRestore(const TSeImageFlagRestore&) = delete;
  TSeImageFlagRestore& operator=(const TSeImageFlagRestore&) = delete;
  void Set(bool transparent) {
    if (image_ != nullptr) image_->Transparent = transparent;
  }

 private:
  te::TteBitmap* image_;
  bool saved_;
};

// Whether the link has an image and a rectangle with area; the rectangle may hold any values a
// stream gave it, so the extent is computed in 64 bits.
bool LinkAssigned(const te::TteBitmapLink& link);

// Whether `source` lies within the image (pieces reaching outside are not drawn).
bool SourceInside(const te::TteBitmap& image, const RECT& source);

// The flag of `link` that a piece of `zone` takes its transparency from.
bool ZoneMasked(const te::TteBitmapLink& link, TSeZone zone);

}  // namespace se
