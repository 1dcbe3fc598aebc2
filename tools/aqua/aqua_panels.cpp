// Menus, headers, status bars, tabs, tool bars, control bars, containers, frames and panels.
#include "tools/aqua/aqua_groups.h"
#include "tools/aqua/aqua_palette.h"
#include "tools/aqua/aqua_states.h"

namespace aqua {

namespace {

using namespace palette;

// BARS.png, 8 pixels wide strips, each stretched or nine-part:
//   rows 0-19   menu bar / tool bar / control bar background (light gradient, bottom line)
//   rows 20-31  popup menu frame (white, grey border)
//   rows 32-35  separator (a grey line over a white one)
//   rows 36-55  status bar (gradient, top line)
//   rows 56-63  status panel (thin inset border)
//   rows 64-71  panel / container (window colour, soft border)
//   rows 72-79  vertical separator (a grey column beside a white one)
TAquaCanvas PaintBarStrips() {
  TAquaCanvas c(8, 80);
  c.Fill(TBox{0, 0, 8, 20}, TGradient(0, 20, {{0, Hex(0xFAFBFC)}, {1, Hex(0xE3E8ED)}}));
  c.Fill(TBox{0, 19, 8, 20}, Hex(0xC3CBD4));
  c.Fill(TBox{0, 20, 8, 32}, Hex(kFieldBorder));
  c.Fill(TBox{1, 21, 7, 31}, Hex(0xFBFCFD));
  c.Fill(TBox{0, 33, 8, 34}, Hex(0xCDD4DC));
  c.Fill(TBox{0, 34, 8, 35}, Hex(0xFFFFFF));
  c.Fill(TBox{0, 36, 8, 56}, TGradient(36, 56, {{0, Hex(0xF4F6F8)}, {1, Hex(0xDEE3E9)}}));
  c.Fill(TBox{0, 36, 8, 37}, Hex(0xB9C2CC));
  c.Fill(TBox{0, 37, 8, 38}, Hex(0xFFFFFF, 0.8));
  c.Fill(Ring(TBox{0, 56, 8, 64}, TBox{1, 57, 7, 63}), Hex(0xC3CBD4));
  const TRoundRect panel = RoundRect(0, 64, 8, 72, 2.5);
  c.Fill(panel, Hex(0xC3C9D0));
  c.Fill(panel.Inset(1), Hex(kWindow));
  c.Fill(TBox{3, 72, 4, 80}, Hex(0xCDD4DC));
  c.Fill(TBox{4, 72, 5, 80}, Hex(0xFFFFFF));
  return c;
}

// HEADER.png: header sections 12 x 18 in five looks: a light face with a separator on the right
// and a line along the bottom; hot tinted blue, pressed darker.
TAquaCanvas PaintHeaderSections() {
  return PaintStates(12, 18, [](TAquaCanvas& c, int top, TLook look) {
    const TFace face = ControlFace(look == TLook::kFocused ? TLook::kNormal : look);
    c.Fill(TBox{0, top, 12, top + 18}, TGradient(top, top + 18, {{0, face.top}, {1, face.bottom}}));
    c.Fill(TBox{0, top, 12, top + 9}, Hex(0xFFFFFF, face.gloss * 0.5));
    c.Fill(TBox{11, top + 3, 12, top + 15}, Hex(0xB9C3CE));
    c.Fill(TBox{0, top + 17, 12, top + 18}, Hex(look == TLook::kHot ? kHotBorder : 0xB9C3CE));
  });
}

// TAB.png: tabs 16 x 20 in five looks, rounded on top: normal a grey face, hot the blue tint,
// focused and pressed (the selected tab) white with an accent line on top; and the page frame
// (16 x 16, right of them).
TAquaCanvas PaintTabs() {
  TAquaCanvas c(32, 100);
  for (TLook look : kLooks) {
    const int top = static_cast<int>(look) * 20;
    const TRoundRect shape{0, double(top), 16, top + 20.0, {3.5, 3.5, 0, 0}};
    const bool selected = look == TLook::kFocused || look == TLook::kPressed;
    TFace face = ControlFace(look);
    if (selected) face = TFace{Hex(0xFFFFFF), Hex(0xFBFCFD), Hex(kFieldBorder), 0};
    PaintFace(c, shape, face);
    if (selected) c.Fill(Intersect(shape.Inset(1), TBox{0, top + 1, 16, top + 3}), Hex(kAccent));
  }
  c.Fill(Ring(TBox{16, 0, 32, 16}, TBox{17, 1, 31, 15}), Hex(kFieldBorder));
  c.Fill(TBox{17, 1, 31, 15}, Hex(0xFBFCFD));
  return c;
}

// GRIPS.png: a status-bar gripper (12 x 12, dots in a triangle), a tool-bar grabber (4 x 12 dots
// down), a chevron (8 x 12) and the grabber of a vertical tool bar (12 x 4 dots across).
TAquaCanvas PaintGrips() {
  TAquaCanvas c(36, 12);
  for (int row = 0; row < 3; ++row) {
    for (int col = 2 - row; col < 3; ++col) {
      c.Fill(TCircle{3.5 + 3.5 * col, 3.5 + 3.5 * row, 1.1}, Hex(0x8D99A6));
      c.Fill(TCircle{3.0 + 3.5 * col, 3.0 + 3.5 * row, 0.6}, Hex(0xFFFFFF, 0.8));
    }
  }
  for (int i = 0; i < 3; ++i) {
    c.Fill(TCircle{14, 2.5 + 3.5 * i, 1.1}, Hex(0x8D99A6));
    c.Fill(TCircle{26.5 + 3.5 * i, 2, 1.1}, Hex(0x8D99A6));
  }
  PaintGlyph(c, TGlyph::kRollDown, 20, 4, 5, Hex(kGlyph));
  PaintGlyph(c, TGlyph::kRollDown, 20, 8, 5, Hex(kGlyph));
  return c;
}

constexpr RECT kMenuStrip{0, 0, 8, 20};
constexpr RECT kPopupStrip{0, 20, 8, 32};
constexpr RECT kSeparator{0, 32, 8, 36};
constexpr RECT kStatusStrip{0, 36, 8, 56};
constexpr RECT kStatusPanel{0, 56, 8, 64};
constexpr RECT kPanel{0, 64, 8, 72};
constexpr RECT kVertSeparator{0, 72, 8, 80};

void AddMenus(se::TSeSkinSource& skin) {
  se::TSeSkinObject* bar = AddTopObject(skin, "MenuBar", RECT{0, 0, 200, 20});
  bar->SetColor(ObjectColor(0xEEF1F4));
  AddPicture(*bar, "Frame", se::saClient, RECT{0, 0, 200, 20}, "BARS.png", kMenuStrip, RECT{0, 0, 0, 1});
  AddStateFace(*bar, "Item", se::saNone, RECT{0, 0, 50, 18}, "ITEM.png", RECT{0, 0, 12, 12}, RECT{3, 3, 3, 3});
  AddPicture(*bar, "Separator", se::saNone, RECT{0, 0, 8, 18}, "BARS.png", kVertSeparator);
  const char* buttons[][2] = {{"Close", "0"}, {"Min", "3"}, {"Restore", "2"}};
  for (const auto& b : buttons) {
    const int column = b[1][0] - '0';
    se::TSeButtonObject* button = AddStateFace(*bar, b[0], se::saNone, RECT{0, 0, 17, 18}, "captionbuttons.bmp",
                                               RECT{column * 17, 0, column * 17 + 17, 24});
    // Normal, hot and pressed caption-button pictures are the first three rows.
    SetLink(*button->BitmapFocused(), "captionbuttons.bmp", RECT{column * 17, 24, column * 17 + 17, 48});
    SetLink(*button->BitmapHot(), "captionbuttons.bmp", RECT{column * 17, 24, column * 17 + 17, 48});
    SetLink(*button->BitmapPressed(), "captionbuttons.bmp", RECT{column * 17, 48, column * 17 + 17, 72});
    SetLink(*button->BitmapDisabled(), "captionbuttons.bmp", RECT{column * 17, 72, column * 17 + 17, 96});
  }

  se::TSeSkinObject* popup = AddTopObject(skin, "PopupMenu", RECT{0, 0, 150, 100});
  popup->SetColor(ObjectColor(0xFBFCFD));
  AddPicture(*popup, "Frame", se::saClient, RECT{0, 0, 150, 100}, "BARS.png", kPopupStrip, RECT{1, 1, 1, 1});
  AddStateFace(*popup, "Item", se::saNone, RECT{0, 0, 140, 20}, "ITEM.png", RECT{0, 0, 12, 12}, RECT{3, 3, 3, 3});
  AddPicture(*popup, "Separator", se::saNone, RECT{0, 0, 140, 4}, "BARS.png", kSeparator);
  AddStateGlyph(*popup, "upbutton", se::saNone, RECT{0, 0, 140, 16}, "SCROLLARROWS.BMP", RECT{0, 0, 16, 16});
  AddStateGlyph(*popup, "downbutton", se::saNone, RECT{0, 0, 140, 16}, "SCROLLARROWS.BMP", RECT{16, 0, 32, 16});
}

void AddStrips(se::TSeSkinSource& skin) {
  se::TSeSkinObject* header = AddTopObject(skin, "Header", RECT{0, 0, 200, 18});
  header->SetColor(ObjectColor(0xEEF1F4));
  AddPicture(*header, "Frame", se::saClient, RECT{0, 0, 200, 18}, "HEADER.png", RECT{0, 0, 12, 18}, RECT{0, 2, 1, 2});
  AddStateFace(*header, "Section", se::saNone, RECT{0, 0, 80, 18}, "HEADER.png", RECT{0, 0, 12, 18}, RECT{2, 2, 2, 2});

  se::TSeSkinObject* status = AddTopObject(skin, "StatusBar", RECT{0, 0, 200, 20});
  status->SetColor(ObjectColor(0xEEF1F4));
  AddPicture(*status, "Frame", se::saClient, RECT{0, 0, 200, 20}, "BARS.png", kStatusStrip, RECT{0, 3, 0, 0});
  se::TSeBitmapObject* panel =
      AddPicture(*status, "Panel", se::saNone, RECT{0, 0, 80, 16}, "BARS.png", kStatusPanel, RECT{1, 1, 1, 1});
  panel->SetTextMarginLeft(4);
  panel->SetTextMarginRight(4);
  AddCentred(*status, "Gripper", se::saNone, RECT{0, 0, 12, 12}, "GRIPS.png", RECT{0, 0, 12, 12});

  se::TSeSkinObject* tabs = AddTopObject(skin, "Tabs", RECT{0, 0, 200, 100});
  tabs->SetColor(ObjectColor(0xFBFCFD));
  AddPicture(*tabs, "Frame", se::saClient, RECT{0, 0, 200, 100}, "TAB.png", RECT{16, 0, 32, 16}, RECT{1, 1, 1, 1});
  for (const char* name : {"Tab", "TabLeft", "TabRight", "TabTop"}) {
    AddStateFace(*tabs, name, se::saNone, RECT{0, 0, 60, 20}, "TAB.png", RECT{0, 0, 16, 20}, RECT{5, 5, 5, 2});
  }
  AddStateGlyph(*tabs, "LeftButton", se::saNone, RECT{0, 0, 16, 16}, "SCROLLARROWS.BMP", RECT{32, 0, 48, 16});
  AddStateGlyph(*tabs, "RightButton", se::saNone, RECT{0, 0, 16, 16}, "SCROLLARROWS.BMP", RECT{48, 0, 64, 16});
}

// The parts of a tool bar. The theme draws tool bars from "ControlBar" when no object is named,
// and from "ToolBar" when a control names it, so both carry them.
void AddToolParts(se::TSeSkinObject& bar, RECT bounds) {
  AddPicture(bar, "Frame", se::saClient, bounds, "BARS.png", kMenuStrip, RECT{0, 0, 0, 1});
  AddStateFace(bar, "Face", se::saNone, RECT{0, 0, 23, 22}, "FACE.png", RECT{0, 0, 16, 16}, RECT{4, 4, 4, 4});
  AddStateFace(bar, "FlatFace", se::saNone, RECT{0, 0, 23, 22}, "ITEM.png", RECT{0, 0, 12, 12}, RECT{3, 3, 3, 3});
  AddCentred(bar, "Chevron", se::saNone, RECT{0, 0, 10, 22}, "GRIPS.png", RECT{16, 0, 24, 12});
  AddCentred(bar, "FlatChevron", se::saNone, RECT{0, 0, 10, 22}, "GRIPS.png", RECT{16, 0, 24, 12});
  AddPicture(bar, "Separator", se::saNone, RECT{0, 0, 8, 22}, "BARS.png", kVertSeparator);
  AddCentred(bar, "Grabber", se::saNone, RECT{0, 0, 6, 22}, "GRIPS.png", RECT{12, 0, 16, 12});
  AddCentred(bar, "GrabberVert", se::saNone, RECT{0, 0, 22, 6}, "GRIPS.png", RECT{24, 0, 36, 4});
}

void AddToolBars(se::TSeSkinSource& skin) {
  se::TSeSkinObject* tool = AddTopObject(skin, "ToolBar", RECT{0, 0, 200, 26});
  tool->SetColor(ObjectColor(0xEEF1F4));
  AddToolParts(*tool, RECT{0, 0, 200, 26});

  se::TSeSkinObject* dock = AddTopObject(skin, "ControlBar", RECT{0, 0, 200, 30});
  dock->SetColor(ObjectColor(0xEEF1F4));
  AddPicture(*dock, "Back", se::saClient, RECT{0, 0, 200, 30}, "BARS.png", kMenuStrip, RECT{0, 0, 0, 1});
  AddToolParts(*dock, RECT{0, 0, 200, 30});
}

void AddContainers(se::TSeSkinSource& skin) {
  se::TSeSkinObject* container = AddTopObject(skin, "Container", RECT{0, 0, 120, 80});
  container->SetColor(ObjectColor(kWindow));
  AddPicture(*container, "Panel", se::saClient, RECT{0, 0, 120, 80}, "BARS.png", kPanel, RECT{3, 3, 3, 3});

  se::TSeSkinObject* frame = AddTopObject(skin, "Frame", RECT{0, 0, 120, 80});
  frame->SetColor(ObjectColor(kWindow));
  AddPicture(*frame, "Frame", se::saClient, RECT{0, 0, 120, 80}, "BARS.png", kPanel, RECT{3, 3, 3, 3});

  se::TSeSkinObject* panel = AddTopObject(skin, "Panel", RECT{0, 0, 120, 80});
  panel->SetColor(ObjectColor(kWindow));
  AddPicture(*panel, "Frame", se::saClient, RECT{0, 0, 120, 80}, "BARS.png", kPanel, RECT{3, 3, 3, 3});
  se::TSeBitmapObject* caption = AddPicture(*panel, "Caption", se::saNone, RECT{0, 0, 120, 18}, "HEADER.png",
                                            RECT{0, 0, 12, 18}, RECT{2, 2, 2, 2});
  SetFont(*caption->Font(), kText, true);
  caption->SetTextMarginLeft(4);
  AddStateGlyph(*panel, "ButtonHide", se::saNone, RECT{0, 0, 16, 16}, "SCROLLARROWS.BMP", RECT{16, 0, 32, 16});
  AddStateGlyph(*panel, "ButtonRollDown", se::saNone, RECT{0, 0, 16, 16}, "SCROLLARROWS.BMP", RECT{16, 0, 32, 16});
  AddStateGlyph(*panel, "ButtonRollup", se::saNone, RECT{0, 0, 16, 16}, "SCROLLARROWS.BMP", RECT{0, 0, 16, 16});
}

}  // namespace

void AddPanels(se::TSeSkinSource& skin) {
  AddAlphaImage(skin, "BARS.png", PaintBarStrips());
  AddAlphaImage(skin, "HEADER.png", PaintHeaderSections());
  AddAlphaImage(skin, "TAB.png", PaintTabs());
  AddAlphaImage(skin, "GRIPS.png", PaintGrips());
  AddMenus(skin);
  AddStrips(skin);
  AddToolBars(skin);
  AddContainers(skin);
}

}  // namespace aqua
