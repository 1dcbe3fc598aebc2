/*
 * Paints pictures for the control looks stacked in one column, and adds skin objects that link to
 * them by image name and rectangle. PaintStates gives each look the rows starting at Index(look)
 * times the picture height. StateRect later finds the same look's rectangle from the normal one,
 * so painting and linking agree only while both use the same pitch. The Add helpers each create a
 * child under a parent, set its colour, margins and tile styles, and link its bitmaps into the
 * named image.
 */
#include "tools/aqua/aqua_states.h"

#include "tools/aqua/aqua_palette.h"

namespace aqua {

namespace {

// Painting and linking both place a look at this index times the pitch, so the enum values must
// run from 0 to below std::size(kLooks).
int Index(TLook look) { return static_cast<int>(look); }

void SetMargins(se::TSeSkinObject& object, RECT margins) {
  object.SetMarginLeft(margins.left);
  object.SetMarginTop(margins.top);
  object.SetMarginRight(margins.right);
  object.SetMarginBottom(margins.bottom);
}

}  // namespace

TAquaCanvas PaintStates(int w, int h, const std::function<void(TAquaCanvas&, int top, TLook)>& paint) {
  TAquaCanvas canvas(w, h * int(std::size(kLooks)));
  for (TLook look : kLooks) paint(canvas, Index(look) * h, look);
  return canvas;
}

RECT StateRect(RECT normal, TLook look, int pitch) {
  // With normal {0,10,20,30} and pitch 0 the step is the height 20, so a look at index 2 is offset
  // by 40.
  return Below(normal, Index(look) * (pitch > 0 ? pitch : normal.bottom - normal.top));
}

void PaintControlFace(TAquaCanvas& canvas, int top, int w, int h, double radius, TLook look) {
  const TRoundRect shape = RoundRect(0, top, w, top + h, radius);
  PaintFace(canvas, shape, ControlFace(look));
  // The ring is laid over the finished face, between the outline inset by 1 and by 3.
  if (look == TLook::kFocused) canvas.Fill(Ring(shape.Inset(1), shape.Inset(3)), Hex(palette::kAccentHot, 0.8));
}

se::TSeButtonObject* AddStateFace(se::TSeSkinObject& parent, const std::string& name, se::TSeAlign align, RECT bounds,
                                  const std::string& image, RECT normal, RECT margins, int pitch) {
  auto* face = AddChild<se::TSeButtonObject>(parent, name, se::skNone, align, bounds);
  face->SetColor(ObjectColor(palette::kWindow));
  SetMargins(*face, margins);
  face->SetTileStyle(se::tsStretch);
  face->SetBorderTileStyle(se::tsStretch);
  // The normal link uses the rectangle as given and every other state moves it by StateRect, so
  // `normal` must be the top picture of a column painted with the same pitch.
  SetLink(*face->Bitmap(), image, normal);
  SetLink(*face->BitmapFocused(), image, StateRect(normal, TLook::kFocused, pitch));
  SetLink(*face->BitmapPressed(), image, StateRect(normal, TLook::kPressed, pitch));
  SetLink(*face->BitmapHot(), image, StateRect(normal, TLook::kHot, pitch));
  SetLink(*face->BitmapDisabled(), image, StateRect(normal, TLook::kDisabled, pitch));
  return face;
}

se::TSeButtonBitmapBoxObject* AddStateGlyph(se::TSeSkinObject& parent, const std::string& name, se::TSeAlign align,
                                            RECT bounds, const std::string& image, RECT normal, int pitch) {
  auto* glyph = AddChild<se::TSeButtonBitmapBoxObject>(parent, name, se::skNone, align, bounds);
  // Centred rather than stretched, so the glyph keeps its painted size whatever the bounds.
  glyph->SetTileStyle(se::tsCenter);
  SetLink(*glyph->Bitmap(), image, normal);
  SetLink(*glyph->FocusedBitmap(), image, StateRect(normal, TLook::kFocused, pitch));
  SetLink(*glyph->PressedBitmap(), image, StateRect(normal, TLook::kPressed, pitch));
  SetLink(*glyph->HotBitmap(), image, StateRect(normal, TLook::kHot, pitch));
  SetLink(*glyph->DisabledBitmap(), image, StateRect(normal, TLook::kDisabled, pitch));
  return glyph;
}

se::TSeBitmapObject* AddPicture(se::TSeSkinObject& parent, const std::string& name, se::TSeAlign align, RECT bounds,
                                const std::string& image, RECT piece, RECT margins, se::TscTileStyle style) {
  auto* picture = AddChild<se::TSeBitmapObject>(parent, name, se::skNone, align, bounds);
  picture->SetColor(ObjectColor(palette::kWindow));
  SetMargins(*picture, margins);
  picture->SetTileStyle(style);
  picture->SetBorderTileStyle(style);
  SetLink(*picture->Bitmap(), image, piece);
  return picture;
}

se::TSeBitmapSkinObject* AddCentred(se::TSeSkinObject& parent, const std::string& name, se::TSeAlign align, RECT bounds,
                                    const std::string& image, RECT piece) {
  auto* picture = AddChild<se::TSeBitmapSkinObject>(parent, name, se::skNone, align, bounds);
  picture->SetTileStyle(se::tsCenter);
  SetLink(*picture->Bitmap(), image, piece);
  return picture;
}

se::TSeTextObject* AddText(se::TSeSkinObject& parent, const std::string& name, se::TSeAlign align, RECT bounds) {
  auto* text = AddChild<se::TSeTextObject>(parent, name, se::skNone, align, bounds);
  text->SetTextAlign(se::taCenter);
  SetFont(*text->Font(), palette::kText);
  SetFont(*text->FontHot(), palette::kText);
  SetFont(*text->FontFocused(), palette::kText);
  SetFont(*text->FontPressed(), palette::kText);
  SetFont(*text->FontDisabled(), palette::kTextDisabled);
  return text;
}

}  // namespace aqua
