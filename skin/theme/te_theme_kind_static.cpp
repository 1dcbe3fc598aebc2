// The base theme's Hint, Label, Panel, Group and Box kinds.
#include <algorithm>

#include "framework/graphics/canvas.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_kind_paint.h"

namespace te {

namespace {

// One-pixel lines as fills, so each end is exactly where the rectangle says.
void HLine(fw::TCanvas& canvas, int x1, int x2, int y, TColor color) {
  // Nothing is drawn for a zero or negative length, so callers may pass ends that have crossed.
  if (x2 > x1) paint::Fill(canvas, RECT{x1, y, x2, y + 1}, color);
}
void VLine(fw::TCanvas& canvas, int x, int y1, int y2, TColor color) {
  if (y2 > y1) paint::Fill(canvas, RECT{x, y1, x + 1, y2}, color);
}

// An etched outline (shadow line with a highlight line beside it) whose top edge leaves a gap
// from gap_left to gap_right for a caption.
void EtchedFrame(fw::TCanvas& canvas, const RECT& r, int gap_left, int gap_right) {
  // Needs at least 2 x 2 pixels, because the two outlines are offset by one pixel.
  if (RectWidth(r) < 2 || RectHeight(r) < 2) return;
  const struct {
    RECT box;
    TColor color;
  } lines[2] = {{RECT{r.left + 1, r.top + 1, r.right, r.bottom}, fw::clBtnHighlight},
                {RECT{r.left, r.top, r.right - 1, r.bottom - 1}, fw::clBtnShadow}};
  // The highlight outline is drawn first, one pixel down and right, and the shadow outline goes
  // over it. For r {0,0,10,10} the boxes are {1,1,10,10} and {0,0,9,9}.
  for (const auto& line : lines) {
    const RECT& b = line.box;
    // The top line is split around the gap. When gap_left is at or left of b.left, the first piece
    // is empty and the second runs the full width, which is how GroupDraw asks for no gap.
    HLine(canvas, b.left, std::min(gap_left, b.right), b.top, line.color);
    HLine(canvas, std::max(gap_right, b.left), b.right, b.top, line.color);
    HLine(canvas, b.left, b.right, b.bottom - 1, line.color);
    VLine(canvas, b.left, b.top, b.bottom, line.color);
    VLine(canvas, b.right - 1, b.top, b.bottom, line.color);
  }
}

}  // namespace

bool TteTheme::IsHintDefined(TteHintSubclass, const std::string&) { return false; }

RECT TteTheme::HintGetClientRect(TteHintSubclass, fw::TCanvas&, const TteHintInfo& info, const std::string&) {
  // The text is inset 10 pixels horizontally and 13 vertically.
  return paint::Inset(info.Rect, 10, 13);
}

void TteTheme::HintDraw(TteHintSubclass, fw::TCanvas& canvas, const TteHintInfo& info, const std::string&) {
  // The hint colour from the theme's colour table, inside a one-pixel frame in 3-D dark shadow.
  paint::FramedBox(canvas, info.Rect, Colors()->GetColor(ktcHint), fw::cl3DDkShadow);
}

bool TteTheme::IsLabelDefined(TteLabelSubclass, const std::string&) { return false; }
bool TteTheme::IsLabelTransparent(TteLabelSubclass, const std::string&) { return true; }

// Labels report transparent and draw only their text.
void TteTheme::LabelDrawText(TteLabelSubclass, fw::TCanvas& canvas, TteLabelInfo, const TteTextInfo& text_info,
                             const std::string&) {
  DrawThemeText(canvas, text_info);
}

bool TteTheme::IsPanelDefined(TtePanelSubclass, const std::string&) { return false; }
bool TteTheme::IsPanelTransparent(TtePanelSubclass, const std::string&) { return false; }

RECT TteTheme::PanelGetClientRect(TtePanelSubclass, const TtePanelInfo& info, const std::string&) {
  return info.Rect;
}

void TteTheme::PanelDraw(TtePanelSubclass subclass, fw::TCanvas& canvas, const TtePanelInfo& info,
                         const std::string&) {
  const RECT& r = info.Rect;
  if (IsRectEmpty(r)) return;
  paint::Fill(canvas, r, Colors()->GetColor(ktcPanelNormal));
  // Headers get a dark outer frame with a one-pixel sunken edge inside it; other panels get a
  // one-pixel raised edge on the same fill.
  if (subclass == kpscHeader) {
    DrawRect(canvas, r, fw::cl3DDkShadow);
    DrawEdge(canvas, paint::Inset(r, 1, 1), fw::clBtnShadow, fw::clBtnHighlight);
  } else {
    DrawEdge(canvas, r, fw::clBtnHighlight, fw::clBtnShadow);
  }
}

// Panel buttons draw nothing in the base theme.
void TteTheme::PanelDrawButton(TtePanelSubclass, fw::TCanvas&, const TtePanelButtonInfo&, const std::string&) {}

void TteTheme::PanelDrawText(TtePanelSubclass, fw::TCanvas& canvas, const TtePanelInfo&, const TteTextInfo& text_info,
                             const std::string&) {
  DrawThemeText(canvas, text_info);
}

bool TteTheme::IsGroupDefined(TteGroupSubclass, const std::string&) { return false; }
// Groups report transparent, and GroupDraw paints only the outline, not the inside.
bool TteTheme::IsGroupTransparent(TteGroupSubclass, const std::string&) { return true; }

RECT TteTheme::GroupGetClientRect(TteGroupSubclass, const TteGroupInfo& info, const std::string&) {
  return info.Rect;
}

void TteTheme::GroupDraw(TteGroupSubclass, fw::TCanvas& canvas, const TteGroupInfo& info, const std::string&) {
  RECT frame = info.Rect;
  // Both gap ends at frame.left mean there is no gap.
  int gap_left = frame.left;
  int gap_right = frame.left;
  // With a caption {20,0,60,14}, the outline starts at y 7, half-way down the caption, and leaves
  // x 20..60 open.
  if (!IsRectEmpty(info.CaptionRect)) {
    // The outline runs through the middle of the caption and stops either side of it.
    frame.top = std::max(frame.top, info.CaptionRect.top + RectHeight(info.CaptionRect) / 2);
    gap_left = info.CaptionRect.left;
    gap_right = info.CaptionRect.right;
  }
  EtchedFrame(canvas, frame, gap_left, gap_right);
}

void TteTheme::GroupDrawText(TteGroupSubclass, fw::TCanvas& canvas, const TteGroupInfo&, const TteTextInfo& text_info,
                             const std::string&) {
  DrawThemeText(canvas, text_info);
}

bool TteTheme::IsBoxDefined(TteBoxSubclass, const std::string&) { return false; }
bool TteTheme::IsBoxTransparent(TteBoxSubclass, const std::string&) { return false; }

RECT TteTheme::BoxGetClientRect(TteBoxSubclass, fw::TCanvas&, const TteBoxInfo& info, const std::string&) {
  return info.Rect;
}

// Boxes use their whole rectangle as client area and draw nothing.
void TteTheme::BoxDraw(TteBoxSubclass, fw::TCanvas&, const TteBoxInfo&, const std::string&) {}

}  // namespace te
