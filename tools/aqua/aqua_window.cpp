// The window frame: a glossy caption with rounded top corners (cut out of the window by the key
// colour), 4-pixel borders, round gel caption buttons, and the grey versions for inactive windows.
#include <string>

#include "skin/skins/se_image_object.h"
#include "skin/skins/se_image_skin_object.h"
#include "tools/aqua/aqua_builder.h"
#include "tools/aqua/aqua_groups.h"
#include "tools/aqua/aqua_material.h"
#include "tools/aqua/aqua_palette.h"

namespace aqua {

namespace {

using namespace palette;

// Caption strips are this wide; the right corner is their last kCornerRight columns.
constexpr int kStripWidth = 357;
constexpr int kCornerLeft = 5;
constexpr int kCornerRight = 6;
constexpr int kBorder = 4;
constexpr double kCornerRadius = 5.5;
// Corner pixels that are kept are laid over this grey where the curve half covers them.
constexpr std::uint32_t kMatte = 0x9AA3AD;

struct TWindowStyle {
  const char* object;   // "Form" or "ToolWindow"
  const char* caption;  // active and inactive caption strips
  const char* caption_inactive;
  const char* buttons;  // caption-button pictures
  int caption_height;
  int cell_width;  // caption-button cells are cell_width x caption_height
  double gel_radius;
  double glyph_size;
  int width;  // the stored width of the window object
};

constexpr TWindowStyle kForm{"Form", "topbar.bmp", "topbarinactive.bmp", "captionbuttons.bmp", 24, 17, 6.5, 5.5, 300};
constexpr TWindowStyle kToolWindow{
    "ToolWindow", "toolcaption.bmp", "toolcaptioninactive.bmp", "toolbuttons.bmp", 18, 15, 5.5, 4.5, 200};

TAquaCanvas PaintCaption(int height, bool active) {
  TAquaCanvas canvas(kStripWidth, height);
  const TRoundRect outline = TopRoundRect(0, 0, kStripWidth, height, kCornerRadius);
  const TRoundRect body = outline.Inset(1);
  const TRoundRect open_body{body.left, body.top, body.right, double(height), body.radius};
  canvas.Fill(outline, Hex(active ? kFrameBorder : kInactiveBorder));
  if (active) {
    canvas.Fill(
        open_body,
        TGradient(
            1, height,
            {{0, Hex(kCaptionTop)}, {0.47, Hex(0x5EABE7)}, {0.5, Hex(kCaptionMiddle)}, {1, Hex(kCaptionBottom)}}));
  } else {
    canvas.Fill(
        open_body,
        TGradient(1, height,
                  {{0, Hex(0xF1F3F5)}, {0.47, Hex(kInactiveTop)}, {0.5, Hex(0xDADEE3)}, {1, Hex(kInactiveBottom)}}));
  }
  // The light line just inside the outline: bright along the top, faint down the sides.
  const TRgba light = Hex(active ? kCaptionHighlight : 0xFFFFFF);
  canvas.Fill(Ring(open_body, TRoundRect{body.left + 1,
                                         body.top + 1,
                                         body.right - 1,
                                         double(height) + 2,
                                         {body.radius[0] - 1, body.radius[1] - 1, 0, 0}}),
              TGradient(1, height, {{0, light}, {0.3, WithAlpha(light, 0.35)}, {1, WithAlpha(light, 0.2)}}));
  return canvas;
}

// border.bmp: the left, right, bottom-left, bottom-right and bottom pieces, 4 x 4 each, active in
// rows 0-3 and inactive in rows 4-7. Each border is an outer line, two dark columns and a lighter
// inner line; the inner lines meet in the bottom corners.
TAquaCanvas PaintBorders() {
  TAquaCanvas canvas(5 * kBorder, 2 * kBorder);
  for (int row = 0; row < 2; ++row) {
    const bool active = row == 0;
    const TRgba outer = Hex(active ? kFrameBorder : kInactiveBorder);
    const TRgba dark = Hex(active ? kCaptionBottom : kInactiveBottom);
    const TRgba inner = Hex(active ? kFrameInnerLine : kInactiveInnerLine);
    for (int y = 0; y < kBorder; ++y) {
      for (int x = 0; x < kBorder; ++x) {
        const int top = row * kBorder;
        canvas.Set(x, top + y, x == 0 ? outer : x == 3 ? inner : dark);                           // left
        canvas.Set(4 + x, top + y, x == 3 ? outer : x == 0 ? inner : dark);                       // right
        canvas.Set(8 + x, top + y, x == 0 || y == 3 ? outer : x == 3 && y == 0 ? inner : dark);   // bottom-left
        canvas.Set(12 + x, top + y, x == 3 || y == 3 ? outer : x == 0 && y == 0 ? inner : dark);  // bottom-right
        canvas.Set(16 + x, top + y, y == 3 ? outer : y == 0 ? inner : dark);                      // bottom
      }
    }
  }
  return canvas;
}

// The caption buttons, one column per action and one row per look: normal, hot, pressed and
// inactive.
struct TButtonAction {
  se::TSeAction action;
  TGlyph glyph;
  const char* name;
};
constexpr TButtonAction kButtonActions[] = {
    {se::sbaClose, TGlyph::kClose, "Close"},       {se::sbaMaximize, TGlyph::kMaximize, "Maximize"},
    {se::sbaRestore, TGlyph::kRestore, "Restore"}, {se::sbaMinimize, TGlyph::kMinimize, "Minimize"},
    {se::sbaRollUp, TGlyph::kRollUp, "RollUp"},    {se::sbaRollDown, TGlyph::kRollDown, "RollDown"},
    {se::sbaTray, TGlyph::kTray, "Tray"},          {se::sbaHelp, TGlyph::kHelp, "Help"},
};
// Cells from the title's right edge: close, maximise and restore share one, then minimise, the
// roll buttons, tray and help.
constexpr int kButtonSlot[] = {0, 1, 1, 2, 3, 3, 4, 5};
// The close button's distance from the title's right edge.
constexpr int kButtonsGap = 5;

enum TButtonRow { kRowNormal, kRowHot, kRowPressed, kRowInactive, kButtonRows };

TAquaCanvas PaintCaptionButtons(const TWindowStyle& style) {
  const int w = style.cell_width, h = style.caption_height;
  TAquaCanvas canvas(w * int(std::size(kButtonActions)), h * kButtonRows);
  for (int row = 0; row < kButtonRows; ++row) {
    TFace face{Hex(0xFFFFFF, 0.8), Hex(0xFFFFFF, 0.62), Hex(kFrameBorder, 0.6), 0.55};
    TRgba glyph = Hex(kGlyph);
    double drop = 0;
    if (row == kRowHot) {
      face = TFace{Hex(0xFFFFFF), Hex(0xEAF4FD), Hex(kPressedBorder, 0.85), 0.6};
      glyph = Hex(0x1466B8);
    } else if (row == kRowPressed) {
      face = TFace{Hex(0xB9D3EC), Hex(0xCFE3F5), Hex(kPressedBorder), 0.0};
      glyph = Hex(0x154C84);
      drop = 1;
    } else if (row == kRowInactive) {
      face = TFace{Hex(0xFAFBFC), Hex(0xE1E4E8), Hex(kInactiveBorder, 0.9), 0.5};
      glyph = Hex(0x7D858F);
    }
    for (std::size_t i = 0; i < std::size(kButtonActions); ++i) {
      const double cx = w * double(i) + w / 2.0, cy = row * h + h / 2.0;
      PaintGel(canvas, cx, cy, style.gel_radius, face);
      PaintGlyph(canvas, kButtonActions[i].glyph, cx, cy + drop, style.glyph_size, glyph);
    }
  }
  return canvas;
}

se::TSeFormBitmapSkinObject* AddFramePiece(se::TSeSkinObject& parent, const std::string& name, se::TSeKind kind,
                                           se::TSeAlign align, RECT bounds, const std::string& image,
                                           const std::string& inactive_image, RECT piece, RECT inactive_piece) {
  auto* object = AddChild<se::TSeFormBitmapSkinObject>(parent, name, kind, align, bounds);
  SetLink(*object->Bitmap(), image, piece);
  SetLink(*object->InactiveBitmap(), inactive_image, inactive_piece);
  object->SetTileStyle(se::tsTile);
  return object;
}

void AddWindow(se::TSeSkinSource& skin, const TWindowStyle& style) {
  const int w = style.width, h = 200, ch = style.caption_height;
  AddKeyedImage(skin, style.caption, PaintCaption(ch, true), Hex(kMatte));
  AddKeyedImage(skin, style.caption_inactive, PaintCaption(ch, false), Hex(kMatte));
  AddAlphaImage(skin, style.buttons, PaintCaptionButtons(style));

  se::TSeSkinObject* form = AddTopObject(skin, style.object, RECT{0, 0, w, h});
  form->SetKind(se::skForm);
  form->SetColor(ObjectColor(kWindow));

  // Layout order: top and bottom first, then the side borders between them, then the client.
  auto* top = AddChild<se::TSeSkinObject>(*form, "Top", se::skCaption, se::saTop, RECT{0, 0, w, ch});
  const std::string active = style.caption, inactive = style.caption_inactive;
  AddFramePiece(*top, "TopLeft", se::skTopLeft, se::saLeft, RECT{0, 0, kCornerLeft, ch}, active, inactive,
                RECT{0, 0, kCornerLeft, ch}, RECT{0, 0, kCornerLeft, ch});
  const RECT right_corner{kStripWidth - kCornerRight, 0, kStripWidth, ch};
  AddFramePiece(*top, "TopRight", se::skTopRight, se::saRight, RECT{w - kCornerRight, 0, w, ch}, active, inactive,
                right_corner, right_corner);
  const RECT middle{kCornerLeft, 0, kStripWidth - kCornerRight, ch};
  auto* title = AddFramePiece(*top, "TopCenter", se::skTitle, se::saClient, RECT{kCornerLeft, 0, w - kCornerRight, ch},
                              active, inactive, middle, middle);
  // Not masked: the window's shape then takes the title's own picture; a masked object with
  // children would contribute only its children's shapes (the caption buttons).
  title->SetMasked(false);
  title->SetTextAlign(se::taLeft);
  title->SetTextMarginLeft(5);
  title->SetTextMarginRightStretch(true);
  title->SetTextShiftSysIton(true);
  SetFont(*title->Font(), 0xFFFFFF, true);

  // Caption buttons keep their distance from the title's right edge (saTopRight).
  const int title_right = w - kCornerRight;
  for (std::size_t i = 0; i < std::size(kButtonActions); ++i) {
    const int cw = style.cell_width;
    const int right = title_right - kButtonsGap - kButtonSlot[i] * cw;
    auto* button = AddChild<se::TSeSystemButton>(*title, kButtonActions[i].name, se::skSysButton, se::saTopRight,
                                                 RECT{right - cw, 0, right, ch});
    button->SetAction(kButtonActions[i].action);
    button->SetColor(ObjectColor(kCaptionBottom));
    const RECT normal{cw * int(i), 0, cw * int(i + 1), ch};
    SetLink(*button->Bitmap(), style.buttons, Below(normal, kRowInactive * ch));
    SetLink(*button->ActiveBitmap(), style.buttons, normal);
    SetLink(*button->BitmapHot(), style.buttons, Below(normal, kRowHot * ch));
    SetLink(*button->BitmapPressed(), style.buttons, Below(normal, kRowPressed * ch));
  }
  // The window's icon takes the system-menu button's place; the theme draws it. It starts left
  // of the title: the caption text stops before the first button right of the title's left edge.
  const int icon_top = (ch - 16) / 2;
  auto* icon = AddChild<se::TSeSystemButton>(*title, "SysMenu", se::skSysButton, se::saTopLeft,
                                             RECT{kCornerLeft - 1, icon_top, kCornerLeft + 15, icon_top + 16});
  icon->SetAction(se::sbaSysMenu);

  const std::string borders = "border.bmp";
  auto piece = [](int index, int row) {
    return RECT{index * kBorder, row * kBorder, (index + 1) * kBorder, (row + 1) * kBorder};
  };
  auto* bottom = AddChild<se::TSeSkinObject>(*form, "Bottom", se::skBottom, se::saBottom, RECT{0, h - kBorder, w, h});
  AddFramePiece(*bottom, "BottomLeft", se::skBottomLeft, se::saLeft, RECT{0, h - kBorder, kBorder, h}, borders, borders,
                piece(2, 0), piece(2, 1));
  AddFramePiece(*bottom, "BottomRight", se::skBottomRight, se::saRight, RECT{w - kBorder, h - kBorder, w, h}, borders,
                borders, piece(3, 0), piece(3, 1));
  AddFramePiece(*bottom, "BottomCenter", se::skBottom, se::saClient, RECT{kBorder, h - kBorder, w - kBorder, h},
                borders, borders, piece(4, 0), piece(4, 1));
  AddFramePiece(*form, "Left", se::skLeft, se::saLeft, RECT{0, ch, kBorder, h - kBorder}, borders, borders, piece(0, 0),
                piece(0, 1));
  AddFramePiece(*form, "Right", se::skRight, se::saRight, RECT{w - kBorder, ch, w, h - kBorder}, borders, borders,
                piece(1, 0), piece(1, 1));
  auto* client = AddChild<se::TSeSkinObject>(*form, "Client", se::skClient, se::saClient,
                                             RECT{kBorder, ch, w - kBorder, h - kBorder});
  client->SetColor(ObjectColor(kWindow));
  // The stored bounds are the layout's own result, so a window of another size moves every part
  // (and the saTopRight buttons by the change of the title's width).
  form->AligningAll();
}

}  // namespace

void AddWindows(se::TSeSkinSource& skin) {
  AddWindow(skin, kForm);
  AddWindow(skin, kToolWindow);
  // Both windows share the borders.
  AddKeyedImage(skin, "border.bmp", PaintBorders(), Hex(kMatte));
}

}  // namespace aqua
