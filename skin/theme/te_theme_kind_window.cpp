// The base theme's Window kind: frame geometry, hit test and a plain classic frame.
#include <algorithm>

#include "framework/graphics/canvas.h"
#include "platform/gdi/frame_control.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_color.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_fonts.h"
#include "skin/theme/te_theme_kind_paint.h"

namespace te {

namespace {

// Both the width of every caption button and the step between neighbours, so buttons abut with no
// gap.
constexpr int kCaptionButtonWidth = 22;

// Half-open test: left and top edges count, right and bottom do not, so neighbouring strips never
// share a pixel and an empty RECT{} holds no point.
bool Holds(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The caption buttons that line up from the right, nearest the right edge first; the two
// variants of a button share its place.
int RightRank(TteWindowButtonClass button_class) {
  switch (button_class) {
    case kwbClose: return 0;
    case kwbMax:
    case kwbMaxRestore: return 1;
    case kwbMin:
    case kwbMinRestore: return 2;
    case kwbHelp: return 3;
    case kwbRoll:
    case kwbRollRestore: return 4;
    case kwbTray: return 5;
    case kwbTopmost:
    case kwbTopmostRestore: return 6;
    case kwbCustom: return 7;
    case kwbSysMenu: break;
  }
  return -1;
}

// True when any class of that rank is shown, so a window showing both kwbMax and kwbMaxRestore
// still takes a single place; kwbSysMenu, ranked -1, never matches.
bool RankShown(TteWindowButtons shown, int rank) {
  for (int c = kwbSysMenu; c <= kwbCustom; ++c) {
    const auto button = static_cast<TteWindowButtonClass>(c);
    if (RightRank(button) == rank && shown.Contains(button)) return true;
  }
  return false;
}

}  // namespace

RECT BaseWindowClientRect(const RECT& window) {
  return RECT{window.left + 4, window.top + 22, window.right - 4, window.bottom - 4};
}

RECT BaseWindowTitleRect(const RECT& window, const RECT& client) {
  return RECT{client.left, window.top + 3, client.right, client.top};
}

RECT BaseWindowButtonRect(const RECT& window, const RECT& client, TteWindowButtons shown,
                          TteWindowButtonClass button_class) {
  // An unshown button gets an empty rectangle, which WindowHitTestOf never matches and
  // WindowDrawButton skips.
  if (!shown.Contains(button_class)) return RECT{};
  const int top = window.top + 4;
  // Example: a window top of 0 and a client top of 22 give buttons spanning y 4 to 21.
  const int bottom = client.top - 1;
  // The system menu ignores ranks, and since its rank is not counted it never shifts the others.
  if (button_class == kwbSysMenu) return RECT{client.left, top, client.left + kCaptionButtonWidth, bottom};
  const int rank = RightRank(button_class);
  // place counts the shown ranks nearer the right edge. Example: shown {Close, Min, Help},
  // client.right 296: Close gets place 0 (273 to 295), Min skips the absent rank 1 for place 1
  // (251 to 273), Help gets place 2 (229 to 251).
  int place = 0;
  for (int r = 0; r < rank; ++r) {
    if (RankShown(shown, r)) ++place;
  }
  const int right = client.right - 1 - place * kCaptionButtonWidth;
  return RECT{right - kCaptionButtonWidth, top, right, bottom};
}

TteWindowHitTest WindowHitTestOf(const RECT& window, const RECT& client, const RECT& title,
                                 const TteWindowButtonRects& buttons, POINT point) {
  const RECT& w = window;
  const RECT& c = client;
  // Each strip runs the full length of its edge, so a point near a corner lies in two strips and
  // the later corner checks override the single side.
  const bool left = Holds(RECT{w.left, w.top, c.left, w.bottom}, point);
  const bool top = Holds(RECT{w.left, w.top, w.right, c.top}, point);
  const bool right = Holds(RECT{c.right, w.top, w.right, w.bottom}, point);
  const bool bottom = Holds(RECT{w.left, c.bottom, w.right, w.bottom}, point);
  TteWindowHitTest result = kwhtClient;
  if (left) result = kwhtLeft;
  if (top) result = kwhtTop;
  if (right) result = kwhtRight;
  if (bottom) result = kwhtBottom;
  if (left && top) result = kwhtTopLeft;
  if (right && top) result = kwhtTopRight;
  if (left && bottom) result = kwhtBottomLeft;
  if (right && bottom) result = kwhtBottomRight;
  // The title lies inside the top strip, so the caption wins there. Example: window 0..300, client
  // 4..296 wide with top 22: (150, 1) is kwhtTop, (150, 10) kwhtCaption, (2, 10) kwhtTopLeft.
  if (Holds(title, point)) result = kwhtCaption;
  // Buttons sit inside the title strip, so they are tested last and return at the first match.
  for (int b = kwbSysMenu; b <= kwbCustom; ++b) {
    if (Holds(buttons[static_cast<std::size_t>(b)], point)) {
      return WindowButtonToHitTest(static_cast<TteWindowButtonClass>(b));
    }
  }
  return result;
}

// The base theme reports no subclass as defined, whatever the name.
bool TteTheme::IsWindowDefined(TteWindowSubclass, const std::string&) { return false; }

plat::HRGN TteTheme::WindowGetRegion(TteWindowSubclass, const RECT&, const std::string&) { return nullptr; }

TteWindowHitTest TteTheme::WindowGetHitTest(TteWindowSubclass subclass, const TteWindowInfo& info, int x, int y,
                                            const std::string&) {
  // Only these four subclasses get a frame test; message, no-border and textured windows answer
  // kwhtClient everywhere.
  switch (subclass) {
    case kwscStandard:
    case kwscDialog:
    case kwscBorder:
    case kwscToolWindow: break;
    default: return kwhtClient;
  }
  // Geometry comes from the theme's own getters with the name "default", not the name passed in,
  // as WindowDraw does too.
  const RECT client = WindowGetClientRect(subclass, info.Rect, "default");
  const RECT title = WindowGetTitleRect(subclass, info, "default");
  TteWindowButtonRects buttons{};
  for (int b = kwbSysMenu; b <= kwbCustom; ++b) {
    buttons[static_cast<std::size_t>(b)] =
        WindowGetButtonRect(subclass, info, static_cast<TteWindowButtonClass>(b), "default");
  }
  // x and y must be in the same coordinates as info.Rect.
  return WindowHitTestOf(info.Rect, client, title, buttons, POINT{x, y});
}

RECT TteTheme::WindowGetClientRect(TteWindowSubclass, const RECT& rect, const std::string&) {
  return BaseWindowClientRect(rect);
}

RECT TteTheme::WindowGetTitleRect(TteWindowSubclass subclass, const TteWindowInfo& info, const std::string&) {
  return BaseWindowTitleRect(info.Rect, WindowGetClientRect(subclass, info.Rect, "default"));
}

RECT TteTheme::WindowGetButtonRect(TteWindowSubclass subclass, const TteWindowInfo& info,
                                   TteWindowButtonClass button_class, const std::string&) {
  return BaseWindowButtonRect(info.Rect, WindowGetClientRect(subclass, info.Rect, "default"), info.Buttons,
                              button_class);
}

void TteTheme::WindowDraw(TteWindowSubclass subclass, fw::TCanvas& canvas, const TteWindowInfo& info,
                          const std::string&) {
  const RECT& r = info.Rect;
  if (IsRectEmpty(r)) return;
  const RECT client = WindowGetClientRect(subclass, r, "default");
  const TColor face = Colors()->GetColor(ktcButtonNormal);
  DrawRect(canvas, r, fw::clBlack);
  const RECT edge = paint::Inset(r, 1, 1);
  paint::ShadedEdge(canvas, edge, face, 100, false);
  // The border between the edge and the client area, then the caption strip over its top.
  const RECT inner = paint::Inset(edge, 1, 1);
  // These four fills cover the ring between inner and client and leave the client untouched.
  // Example: window 0..300 by 0..200 gives inner 2..298 and client x 4..296, y 22..196, so the
  // bands are y 2..22, y 196..198, x 2..4 and x 296..298.
  paint::Fill(canvas, RECT{inner.left, inner.top, inner.right, client.top}, face);
  paint::Fill(canvas, RECT{inner.left, client.bottom, inner.right, inner.bottom}, face);
  paint::Fill(canvas, RECT{inner.left, client.top, client.left, client.bottom}, face);
  paint::Fill(canvas, RECT{client.right, client.top, inner.right, client.bottom}, face);
  const bool active = info.DrawState.Contains(kwdsActive);
  // The title spans only the client's width from 3 pixels below the top, so face colour stays
  // beside it.
  paint::Fill(canvas, BaseWindowTitleRect(r, client), Colors()->GetColor(active ? ktcCaptionNormal : ktcCaptionInactive));
}

void TteTheme::WindowDrawClient(TteWindowSubclass, fw::TCanvas& canvas, const RECT& rect, const std::string&) {
  paint::Fill(canvas, rect, Colors()->GetColor(ktcWindow));
}

void TteTheme::WindowDrawText(TteWindowSubclass, fw::TCanvas& canvas, const TteWindowInfo& info, const RECT& rect,
                              const std::string& object_name) {
  const bool active = info.DrawState.Contains(kwdsActive);
  // The object name is used only for the font lookup; the caption is centred on one line in the
  // caller's rectangle.
  canvas.SetFont(Fonts()->GetFontForObject(active ? ktfCaptionTextNormal : ktfCaptionTextInactive, object_name));
  DrawThemeText(canvas, TextInfo(rect, info.Caption, ktxaMiddleCenter, TteTextStyles{ktxsSingleLine}, ktxoHorizontal));
}

void TteTheme::WindowDrawButton(TteWindowSubclass, fw::TCanvas& canvas, const TteWindowButtonInfo& info,
                                const std::string&) {
  const RECT& r = info.Rect;
  if (IsRectEmpty(r)) return;
  // Only the hot state changes the face colour; pressed and inactive buttons keep the normal one.
  const TColor face = Colors()->GetColor(info.DrawState == kwbdsHot ? ktcButtonHot : ktcButtonNormal);
  const bool pressed = info.DrawState == kwbdsPressed;
  paint::Face(canvas, r, face, pressed);
  // The symbol moves with the face when pressed, as classic buttons do.
  const RECT symbol = pressed ? OffsetRectBy(paint::Inset(r, 2, 2), 1, 1) : paint::Inset(r, 2, 2);
  const TColor ink = info.DrawState == kwbdsInactive ? fw::clGrayText : fw::clBlack;
  // An inactive button greys its ink and adds the inactive flag to the frame-control state.
  const unsigned state = info.DrawState == kwbdsInactive ? plat::DFCS_INACTIVE : 0;
  // The smaller side keeps the glyph square; 13 in the example above.
  const int glyph_size = std::min(RectWidth(symbol), RectHeight(symbol));
  switch (info.ButtonClass) {
    case kwbSysMenu:
    case kwbTopmost:
    case kwbTopmostRestore:
    case kwbCustom: paint::DrawGlyph(canvas, info.Glyph, symbol, kgfaCenter); break;
    case kwbClose: paint::FrameGlyph(canvas, symbol, plat::DFC_CAPTION, plat::DFCS_CAPTIONCLOSE | state, glyph_size, ink); break;
    case kwbHelp: paint::FrameGlyph(canvas, symbol, plat::DFC_CAPTION, plat::DFCS_CAPTIONHELP | state, glyph_size, ink); break;
    case kwbMin: paint::FrameGlyph(canvas, symbol, plat::DFC_CAPTION, plat::DFCS_CAPTIONMIN | state, glyph_size, ink); break;
    case kwbMax: paint::FrameGlyph(canvas, symbol, plat::DFC_CAPTION, plat::DFCS_CAPTIONMAX | state, glyph_size, ink); break;
    case kwbMinRestore:
    case kwbMaxRestore:
      paint::FrameGlyph(canvas, symbol, plat::DFC_CAPTION, plat::DFCS_CAPTIONRESTORE | state, glyph_size, ink);
      break;
    case kwbRoll:
    case kwbRollRestore: paint::RollMark(canvas, symbol, info.ButtonClass == kwbRoll, ink); break;
    case kwbTray: paint::TrayMark(canvas, symbol, ink); break;
  }
}

void TteTheme::WindowDrawGripper(TteWindowSubclass, fw::TCanvas& canvas, const TteWindowGripperInfo& info,
                                 const std::string&) {
  // The border colour fills the whole rectangle even when no grip is drawn.
  paint::Fill(canvas, info.Rect, Colors()->GetColor(ktcWindowBorder));
  if (!info.DrawGrip) return;
  // Inset 4 then shifted 3 pushes the grip toward the bottom-right. Example: a 16 by 16 rectangle
  // at 0,0 gives g from 7 to 15 on both axes.
  const RECT g = OffsetRectBy(paint::Inset(info.Rect, 4, 4), 3, 3);
  if (IsRectEmpty(g)) return;
  const POINT tri[3] = {POINT{g.right - 1, g.top}, POINT{g.right - 1, g.bottom - 1}, POINT{g.left, g.bottom - 1}};
  FillPolygon(canvas, tri, 2, fw::clGray);
  DrawPolygon(canvas, tri, 2, fw::clBlack);
}

}  // namespace te
