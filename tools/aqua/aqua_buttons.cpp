// Push buttons, speed buttons, spin buttons, check boxes, radio buttons and group boxes.
#include "skin/skins/se_skin_object_classes.h"
#include "tools/aqua/aqua_groups.h"
#include "tools/aqua/aqua_palette.h"
#include "tools/aqua/aqua_states.h"

namespace aqua {

namespace {

using namespace palette;

// BOTON.png: the push-button face, 34 pixels wide; the normal picture is 22 rows high, the others
// 23 (normal, focused, pressed, hot, disabled from the top). The rounded ends lie inside the
// margins (13, 7, 12, 7), so stretching never touches them.
constexpr int kButtonWidth = 34;
// Indexed by each look's enum value in PaintPushButtons, so the entries must follow the enum's
// order; the bottom of the last entry, 114, sets the canvas height.
constexpr RECT kButtonPictures[] = {
    {0, 0, 34, 22}, {0, 22, 34, 45}, {0, 45, 34, 68}, {0, 68, 34, 91}, {0, 91, 34, 114}};
constexpr RECT kButtonMargins{13, 7, 12, 7};

TAquaCanvas PaintPushButtons() {
  TAquaCanvas canvas(kButtonWidth, kButtonPictures[4].bottom);
  for (TLook look : kLooks) {
    // The look's value picks its band, so every look in kLooks must map onto 0..4 in the order of
    // the pictures.
    const RECT r = kButtonPictures[static_cast<int>(look)];
    const TRoundRect shape = RoundRect(r.left, r.top, r.right, r.bottom, 5.5);
    PaintFace(canvas, shape, ControlFace(look));
    // The focused face gets an extra accent ring between 1 and 3 pixels inside its outline, at 80%
    // alpha, blended over the face just painted.
    if (look == TLook::kFocused) canvas.Fill(Ring(shape.Inset(1), shape.Inset(3)), Hex(kAccentHot, 0.8));
  }
  return canvas;
}

void AddPushButton(se::TSeSkinSource& skin, const std::string& name) {
  // The outer object, its client-aligned face and its text all start at 75 x 25, and the face
  // stretches the 34-pixel picture outside the margins.
  se::TSeSkinObject* button = AddTopObject(skin, name, RECT{0, 0, 75, 25});
  button->SetColor(ObjectColor(0xEEF1F4));
  auto* face = AddChild<se::TSeButtonObject>(*button, "Face", se::skNone, se::saClient, RECT{0, 0, 75, 25});
  face->SetColor(ObjectColor(0xEEF1F4));
  face->SetMarginLeft(kButtonMargins.left);
  face->SetMarginTop(kButtonMargins.top);
  face->SetMarginRight(kButtonMargins.right);
  face->SetMarginBottom(kButtonMargins.bottom);
  // Both the middle and the border strips stretch rather than tile, so the gradients and gloss
  // stay continuous at any button size.
  face->SetTileStyle(se::tsStretch);
  face->SetBorderTileStyle(se::tsStretch);
  SetLink(*face->Bitmap(), "BOTON.png", kButtonPictures[0]);
  SetLink(*face->BitmapFocused(), "BOTON.png", kButtonPictures[1]);
  SetLink(*face->BitmapPressed(), "BOTON.png", kButtonPictures[2]);
  SetLink(*face->BitmapHot(), "BOTON.png", kButtonPictures[3]);
  SetLink(*face->BitmapDisabled(), "BOTON.png", kButtonPictures[4]);
  AddText(*button, "text", se::saClient, RECT{0, 0, 75, 25});
}

// FACE.png: the small face (16 x 16, margins 4) of spin buttons, edit buttons and tool buttons.
TAquaCanvas PaintSmallFaces() {
  // The lambda paints one look at row offset `top`, and PaintStates supplies the offset for each
  // look.
  return PaintStates(16, 16, [](TAquaCanvas& c, int top, TLook look) { PaintControlFace(c, top, 16, 16, 3, look); });
}

// CHECKBOX.png: unchecked, checked and mixed boxes (13 x 13) side by side; RADIOBUTTON.png:
// unchecked and checked circles. Checked marks sit on the blue accent.
constexpr int kBox = 13;

// Paints one 13 x 13 box at (left, top): mark 0 is empty, 1 a check, 2 a dash; a round box shows a
// dot for any non-zero mark.
void PaintBox(TAquaCanvas& c, int left, int top, TLook look, int mark, bool round) {
  const bool marked = mark != 0;
  // Any mark switches the face to the blue accent, while an empty box keeps the grey control face.
  const TFace face = marked ? AccentFace(look) : ControlFace(look);
  const TRgba ink = Hex(look == TLook::kDisabled ? 0xF4F6F8 : 0xFFFFFF);
  if (round) {
    // Centre at left + 6.5, top + 6.5 with radius 6.5, so the circle exactly fills its 13-pixel
    // cell.
    PaintGel(c, left + kBox / 2.0, top + kBox / 2.0, kBox / 2.0, face);
    if (marked) c.Fill(TCircle{left + kBox / 2.0, top + kBox / 2.0, 2.2}, ink);
  } else {
    PaintFace(c, RoundRect(left, top, left + kBox, top + kBox, 2.5), face);
    if (mark == 1) PaintCheck(c, left + 0.5, top + 0.5, kBox - 1, ink);
    // The dash spans x from left + 3 to left + 10 over rows top + 6 and top + 7, through the
    // middle of the box.
    if (mark == 2) c.Fill(TBox{left + 3, top + 6, left + kBox - 3, top + 8}, ink);
  }
  // The focus ring is drawn only on unmarked boxes, because a marked box already shows the accent
  // face.
  if (look == TLook::kFocused && !marked) {
    const double cx = left + kBox / 2.0, cy = top + kBox / 2.0;
    if (round) {
      // A one-pixel ring between radii 5.5 and 4.5, lying one pixel in from the circle's edge.
      c.Fill(Ring(TCircle{cx, cy, kBox / 2.0 - 1}, TCircle{cx, cy, kBox / 2.0 - 2}), Hex(kAccentHot));
    } else {
      const TRoundRect inner = RoundRect(left, top, left + kBox, top + kBox, 2.5).Inset(1);
      c.Fill(Ring(inner, inner.Inset(1)), Hex(kAccentHot));
    }
  }
}

TAquaCanvas PaintMarks(int kinds, bool round) {
  // The canvas is `kinds` boxes wide: 39 pixels for three check boxes, 26 for two radio circles.
  return PaintStates(kBox * kinds, kBox, [&](TAquaCanvas& c, int top, TLook look) {
    // The column index equals the mark, so column 0 is unchecked, 1 checked and 2 mixed, which
    // matches the names in AddMarks.
    for (int mark = 0; mark < kinds; ++mark) PaintBox(c, mark * kBox, top, look, mark, round);
  });
}

void AddMarks(se::TSeSkinSource& skin, const std::string& element, const std::string& image, int kinds) {
  se::TSeSkinObject* object = AddTopObject(skin, element, RECT{0, 0, 13, 13});
  object->SetColor(ObjectColor(kWindow));
  // Only the first `kinds` names are read, so `kinds` must not exceed 3.
  const char* names[] = {"Unchecked", "Checked", "Mixed"};
  for (int mark = 0; mark < kinds; ++mark) {
    // Each state face takes its own 13-pixel column of the image; for example, mark 2 reads {26,
    // 0, 39, 13}.
    AddStateFace(*object, names[mark], se::saNone, RECT{0, 0, kBox, kBox}, image,
                 RECT{mark * kBox, 0, (mark + 1) * kBox, kBox});
  }
  // The text area is wider than the 13 x 13 object so that the label can sit beside the box.
  se::TSeTextObject* text = AddText(*object, "text", se::saNone, RECT{0, 0, 80, 13});
  text->SetTextAlign(se::taLeft);
}

// GROUPBOX.png: a soft rounded frame around a faintly lighter area.
TAquaCanvas PaintGroupBox() {
  TAquaCanvas c(16, 16);
  const TRoundRect shape = RoundRect(0, 0, 16, 16, 4);
  // First a one-pixel outer border, then the inside washed with 30% white, then a 50% white line
  // just inside the border.
  c.Fill(Ring(shape, shape.Inset(1)), Hex(0xB9C3CE));
  c.Fill(shape.Inset(1), Hex(0xFFFFFF, 0.3));
  c.Fill(Ring(shape.Inset(1), shape.Inset(2)), Hex(0xFFFFFF, 0.5));
  return c;
}

}  // namespace

// Each image is added before the objects that link to it, under the same name that their links
// use.
void AddButtons(se::TSeSkinSource& skin) {
  AddAlphaImage(skin, "BOTON.png", PaintPushButtons());
  AddPushButton(skin, "Button");
  AddPushButton(skin, "SpeedButton");

  AddAlphaImage(skin, "FACE.png", PaintSmallFaces());
  se::TSeSkinObject* spin = AddTopObject(skin, "SpinButton", RECT{0, 0, 16, 11});
  spin->SetColor(ObjectColor(0xEEF1F4));
  // A 16 x 16 face is stretched into a 16 x 11 object, and the margins of 4 keep its corners
  // unscaled.
  AddStateFace(*spin, "Face", se::saClient, RECT{0, 0, 16, 11}, "FACE.png", RECT{0, 0, 16, 16}, RECT{4, 4, 4, 4});

  AddAlphaImage(skin, "CHECKBOX.png", PaintMarks(3, false));
  AddMarks(skin, "Checkbox", "CHECKBOX.png", 3);
  AddAlphaImage(skin, "RADIOBUTTON.png", PaintMarks(2, true));
  AddMarks(skin, "RadioButton", "RADIOBUTTON.png", 2);

  AddAlphaImage(skin, "GROUPBOX.png", PaintGroupBox());
  se::TSeSkinObject* group = AddTopObject(skin, "GroupBox", RECT{0, 0, 120, 80});
  group->SetColor(ObjectColor(kWindow));
  // Margins of 5 keep the 4-pixel corner radius out of the stretched middle.
  AddPicture(*group, "Frame", se::saClient, RECT{0, 0, 120, 80}, "GROUPBOX.png", RECT{0, 0, 16, 16}, RECT{5, 5, 5, 5});
  se::TSeTextObject* caption = AddText(*group, "caption", se::saNone, RECT{8, 0, 80, 14});
  caption->SetTextAlign(se::taLeft);
}

}  // namespace aqua
