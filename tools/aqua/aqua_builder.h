// Helpers that the element groups share to put their pictures and objects into the skin being
// built: images from canvases, links, objects with a name, kind, alignment and bounds, fonts.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/classes/colors.h"
#include "skin/graphics/te_bitmap_link.h"
#include "skin/skins/se_skin_source.h"
#include "tools/aqua/aqua_canvas.h"

namespace aqua {

using se::RECT;

// Colours of the palette as the skin objects store them (0x00BBGGRR).
fw::TColor ObjectColor(std::uint32_t rgb);

// Adds a picture that is drawn blended by its alpha.
void AddAlphaImage(se::TSeSkinSource& skin, const std::string& name, const TAquaCanvas& canvas);
// Adds a picture whose uncovered pixels are the key colour (window frames); edge pixels are laid
// over `matte`.
void AddKeyedImage(se::TSeSkinSource& skin, const std::string& name, const TAquaCanvas& canvas, const TRgba& matte);

// Points a link of an object at `rect` of the image named `image`.
void SetLink(te::TteBitmapLink& link, const std::string& image, RECT rect);
// The picture `rect` moved down by `rows` (the next state picture of a column of states).
RECT Below(RECT rect, int rows);

// The text font of a state: Tahoma 8 points, the given colour, bold when asked; characters that
// Tahoma lacks (Traditional Chinese) come from the CJK fallback face.
void SetFont(fw::TFont& font, std::uint32_t rgb, bool bold = false);

// A new object of class T, not yet placed in a tree.
template <class T>
std::unique_ptr<T> NewObject(const std::string& name, se::TSeKind kind, se::TSeAlign align, RECT bounds) {
  auto object = std::make_unique<T>();
  object->SetName(name);
  object->SetKind(kind);
  object->SetAlign(align);
  object->SetColor(fw::clNone);
  object->SetBoundsRect(bounds);
  SetFont(*object->Font(), 0x1B1F24);
  return object;
}

// A new object of class T appended to `parent`'s children.
template <class T>
T* AddChild(se::TSeSkinObject& parent, const std::string& name, se::TSeKind kind, se::TSeAlign align, RECT bounds) {
  return static_cast<T*>(parent.Add(NewObject<T>(name, kind, align, bounds)));
}

// A plain top-level object (a container that draws only its children).
se::TSeSkinObject* AddTopObject(se::TSeSkinSource& skin, const std::string& name, RECT bounds);

}  // namespace aqua
