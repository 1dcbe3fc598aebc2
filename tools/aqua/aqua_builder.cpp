/*
 * Turns painted canvases into named bitmaps of the skin and builds the skin objects that refer to
 * them. Both image helpers convert a canvas to 32-bit pixels and hand them to AddImage, which
 * copies them into a new bitmap owned by the skin's bitmap list. Objects then name those bitmaps
 * through SetLink, so the name strings passed to both must match.
 */
#include "tools/aqua/aqua_builder.h"

#include <algorithm>

#include "skin/graphics/te_bitmap.h"

namespace aqua {

namespace {

void AddImage(se::TSeSkinSource& skin, const std::string& name, int width, int height,
              const std::vector<std::uint32_t>& pixels, bool transparent, bool alpha_blend) {
  auto image = std::make_unique<te::TteBitmap>();
  image->SetName(name);
  image->SetSize(width, height);
  // SetSize comes first so that Bits() points at room for width * height pixels, which is the
  // count both canvas conversions produce.
  std::copy(pixels.begin(), pixels.end(), image->Bits());
  image->Transparent = transparent;
  image->AlphaBlend = alpha_blend;
  skin.Bitmaps().Add(std::move(image));
}

}  // namespace

fw::TColor ObjectColor(std::uint32_t rgb) {
  // Swaps the red and blue bytes and drops the top byte: 0x1B1F24 becomes 0x241F1B.
  return fw::TColor{(rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF)};
}

void AddAlphaImage(se::TSeSkinSource& skin, const std::string& name, const TAquaCanvas& canvas) {
  AddImage(skin, name, canvas.Width(), canvas.Height(), canvas.Pixels(), false, true);
}

void AddKeyedImage(se::TSeSkinSource& skin, const std::string& name, const TAquaCanvas& canvas, const TRgba& matte) {
  const std::vector<std::uint32_t> pixels = canvas.KeyedPixels(matte);
  // The bitmap is marked transparent only if at least one pixel was cut to the key colour, so a
  // fully covered canvas gives an opaque bitmap.
  const bool keyed = std::any_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p == kKeyPixel; });
  AddImage(skin, name, canvas.Width(), canvas.Height(), pixels, keyed, false);
}

void SetLink(te::TteBitmapLink& link, const std::string& image, RECT rect) {
  link.Name = image;
  link.SetRect(rect);
}

// Shifts top and bottom together, which keeps the height: {0, 0, 34, 22} moved by 22 rows gives
// {0, 22, 34, 44}.
RECT Below(RECT rect, int rows) { return RECT{rect.left, rect.top + rows, rect.right, rect.bottom + rows}; }

void SetFont(fw::TFont& font, std::uint32_t rgb, bool bold) {
  font.SetName("Tahoma");
  font.SetSize(8);
  font.SetColor(ObjectColor(rgb));
  fw::TFontStyles style;
  if (bold) style.Include(fw::fsBold);
  font.SetStyle(style);
}

se::TSeSkinObject* AddTopObject(se::TSeSkinSource& skin, const std::string& name, RECT bounds) {
  auto object = NewObject<se::TSeSkinObject>(name, se::skNone, se::saNone, bounds);
  se::TSeSkinObject* raw = object.get();
  // The pointer is taken before ownership moves into the skin, so the caller gets a non-owning
  // pointer to an object the skin now holds.
  skin.Add(std::move(object));
  return raw;
}

}  // namespace aqua
