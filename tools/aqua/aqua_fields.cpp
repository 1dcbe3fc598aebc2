// Edits and memos, combo boxes, list boxes, grids and hints.
#include "tools/aqua/aqua_groups.h"
#include "tools/aqua/aqua_palette.h"
#include "tools/aqua/aqua_states.h"

namespace aqua {

namespace {

using namespace palette;

// EDIT.png: the field, 16 x 16 in five looks: white, a thin border, a 1-pixel inner shadow along
// the top. Hot: a blue border; focused: the accent border with a faint glow inside.
TAquaCanvas PaintFields() {
  return PaintStates(16, 16, [](TAquaCanvas& c, int top, TLook look) {
    const TRoundRect shape = RoundRect(0, top, 16, top + 16, 1.5);
    std::uint32_t border = kFieldBorder;
    if (look == TLook::kHot || look == TLook::kPressed) border = kFieldBorderHot;
    if (look == TLook::kFocused) border = kAccent;
    if (look == TLook::kDisabled) border = kDisabledBorder;
    c.Fill(shape, Hex(border));
    c.Fill(shape.Inset(1), Hex(look == TLook::kDisabled ? 0xF4F5F7 : kField));
    c.Fill(TBox{1, top + 1, 15, top + 2}, Hex(look == TLook::kFocused ? 0xBFDDF7 : kFieldShadow));
    if (look == TLook::kFocused) c.Fill(Ring(shape.Inset(1), shape.Inset(2)), Hex(kAccentHot, 0.35));
  });
}

// COMBOBUTTON.png: the drop-down button, 17 x 20 light faces; its arrow is ARROWS.png (7 x 4,
// normal and disabled) drawn on top so that stretching leaves it sharp.
TAquaCanvas PaintComboButtons() {
  return PaintStates(17, 20, [](TAquaCanvas& c, int top, TLook look) {
    PaintFace(c, TRoundRect{0, double(top), 17, top + 20.0, {0, 2, 2, 0}},
              ControlFace(look == TLook::kFocused ? TLook::kHot : look));
  });
}

TAquaCanvas PaintDropArrows() {
  return PaintStates(9, 6, [](TAquaCanvas& c, int top, TLook look) {
    PaintArrow(c, TDirection::kDown, 4.5, top + 3, 8, Hex(look == TLook::kDisabled ? kDisabledBorder : kGlyph));
  });
}

// ITEM.png: a list or menu item's highlight in five looks, 12 x 12: nothing when normal, a pale
// blue when hot, the accent when focused or pressed (selected), nothing when disabled.
TAquaCanvas PaintItems() {
  return PaintStates(12, 12, [](TAquaCanvas& c, int top, TLook look) {
    const TRoundRect shape = RoundRect(0, top, 12, top + 12, 2.5);
    if (look == TLook::kHot) PaintFace(c, shape, TFace{Hex(kHotTop), Hex(0xD6EAFB), Hex(0x9CC8EE), 0.3});
    if (look == TLook::kFocused || look == TLook::kPressed) {
      PaintFace(c, shape, TFace{Hex(kAccentHot), Hex(kAccent), Hex(kAccentPressed), 0.3});
    }
  });
}

// GRID.png: a cell (white with a grid line on its right and bottom) and a fixed cell (a light
// face), 8 x 8 each.
TAquaCanvas PaintGridCells() {
  TAquaCanvas c(16, 8);
  c.Fill(TBox{0, 0, 8, 8}, Hex(kField));
  c.Fill(TBox{7, 0, 8, 8}, Hex(0xDDE2E8));
  c.Fill(TBox{0, 7, 8, 8}, Hex(0xDDE2E8));
  c.Fill(TBox{8, 0, 16, 8}, TGradient(0, 8, {{0, Hex(0xFBFCFD)}, {1, Hex(0xE4E9EE)}}));
  c.Fill(TBox{15, 0, 16, 8}, Hex(0xB9C3CE));
  c.Fill(TBox{8, 7, 16, 8}, Hex(0xB9C3CE));
  return c;
}

// HINT.png: a pale yellow note with rounded corners.
TAquaCanvas PaintHint() {
  TAquaCanvas c(12, 12);
  PaintFace(c, RoundRect(0, 0, 12, 12, 3), TFace{Hex(0xFFFDF2), Hex(0xFFF4CC), Hex(0xC2B07A), 0});
  return c;
}

void AddFieldFrame(se::TSeSkinObject& parent, RECT bounds) {
  AddStateFace(parent, "Frame", se::saClient, bounds, "EDIT.png", RECT{0, 0, 16, 16}, RECT{3, 3, 3, 3});
}

void AddDropButton(se::TSeSkinObject& parent, RECT bounds) {
  se::TSeButtonObject* button =
      AddStateFace(parent, "Button", se::saNone, bounds, "COMBOBUTTON.png", RECT{0, 0, 17, 20}, RECT{3, 4, 3, 4});
  AddStateGlyph(*button, "Arrow", se::saClient, bounds, "ARROWS.png", RECT{0, 0, 9, 6});
}

}  // namespace

void AddFields(se::TSeSkinSource& skin) {
  AddAlphaImage(skin, "EDIT.png", PaintFields());
  AddAlphaImage(skin, "COMBOBUTTON.png", PaintComboButtons());
  AddAlphaImage(skin, "ARROWS.png", PaintDropArrows());
  AddAlphaImage(skin, "ITEM.png", PaintItems());
  AddAlphaImage(skin, "GRID.png", PaintGridCells());
  AddAlphaImage(skin, "HINT.png", PaintHint());

  se::TSeSkinObject* edit = AddTopObject(skin, "Edit", RECT{0, 0, 120, 21});
  edit->SetColor(ObjectColor(kField));
  AddFieldFrame(*edit, RECT{0, 0, 120, 21});
  AddStateFace(*edit, "Button", se::saNone, RECT{0, 0, 16, 17}, "FACE.png", RECT{0, 0, 16, 16}, RECT{4, 4, 4, 4});
  se::TSeTextObject* text = AddText(*edit, "text", se::saNone, RECT{0, 0, 100, 17});
  text->SetTextAlign(se::taLeft);

  se::TSeSkinObject* combo = AddTopObject(skin, "ComboBox", RECT{0, 0, 120, 21});
  combo->SetColor(ObjectColor(kField));
  AddFieldFrame(*combo, RECT{0, 0, 120, 21});
  AddDropButton(*combo, RECT{0, 0, 17, 21});

  se::TSeSkinObject* list = AddTopObject(skin, "ListBox", RECT{0, 0, 120, 100});
  list->SetColor(ObjectColor(kField));
  AddFieldFrame(*list, RECT{0, 0, 120, 100});
  AddStateFace(*list, "Item", se::saNone, RECT{0, 0, 110, 16}, "ITEM.png", RECT{0, 0, 12, 12}, RECT{3, 3, 3, 3});
  AddStateFace(*list, "Checked", se::saNone, RECT{0, 0, 13, 13}, "CHECKBOX.png", RECT{13, 0, 26, 13});
  AddStateFace(*list, "Unchecked", se::saNone, RECT{0, 0, 13, 13}, "CHECKBOX.png", RECT{0, 0, 13, 13});
  AddStateFace(*list, "Mixed", se::saNone, RECT{0, 0, 13, 13}, "CHECKBOX.png", RECT{26, 0, 39, 13});

  se::TSeSkinObject* grid = AddTopObject(skin, "Grid", RECT{0, 0, 120, 100});
  grid->SetColor(ObjectColor(kField));
  AddFieldFrame(*grid, RECT{0, 0, 120, 100});
  AddPicture(*grid, "Cell", se::saNone, RECT{0, 0, 64, 18}, "GRID.png", RECT{0, 0, 8, 8}, RECT{0, 0, 1, 1});
  AddPicture(*grid, "Fixed", se::saNone, RECT{0, 0, 64, 18}, "GRID.png", RECT{8, 0, 16, 8}, RECT{0, 0, 1, 1});

  se::TSeSkinObject* hint = AddTopObject(skin, "Hint", RECT{0, 0, 120, 20});
  hint->SetColor(ObjectColor(kHint));
  AddPicture(*hint, "Frame", se::saClient, RECT{0, 0, 120, 20}, "HINT.png", RECT{0, 0, 12, 12}, RECT{4, 4, 4, 4});
}

}  // namespace aqua
