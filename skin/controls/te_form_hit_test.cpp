/*
 * Answers where a point of the theme-less frame lies and maps theme answers to platform hit codes.
 * DefaultHitTest tests zones in a fixed order and lets each later match overwrite the earlier one;
 * PlatformHitCode then withholds the moving and sizing that the form's settings forbid.
 */
#include "skin/controls/te_form_hit_test.h"

#include "platform/win/messages.h"

namespace te {

namespace {

bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The corner zones reach 20 pixels from each end of a side.
TteWindowHitTest AlongSide(int position, int length, TteWindowHitTest low, TteWindowHitTest middle,
                           TteWindowHitTest high) {
  // Positions 0 to 19 are the low corner; on a side of 300 pixels, 281 and beyond are the high
  // corner.
  if (position <= 19) return low;
  if (position > length - 20) return high;
  return middle;
}

}  // namespace

TteWindowHitTest DefaultHitTest(const TTeDefaultFrame& f, POINT p) {
  const int width = RectWidth(f.frame);
  const int height = RectHeight(f.frame);
  const RECT& cb = f.client_bounds;
  TteWindowHitTest hit = kwhtClient;
  // Points beyond the frame's width stay client.
  if (p.y < cb.top && p.x < width) hit = kwhtCaption;
  constexpr TTeBorderIcon kOrder[] = {kbiSystemMenu, kbiClose, kbiMinimize, kbiMaximize, kbiHelp, kbiRollup, kbiTray};
  constexpr TteWindowHitTest kCodes[] = {kwhtSysMenu,   kwhtCloseButton, kwhtMinButton, kwhtMaxButton,
                                         kwhtHelpButton, kwhtRollButton, kwhtTrayButton};
  for (std::size_t i = 0; i < std::size(kOrder); ++i) {
    // Where button rectangles overlap, the later icon in this order wins.
    if (Inside(f.buttons[kOrder[i]], p)) hit = kCodes[i];
  }
  if (f.state == kwsMaximized || f.state == kwsMinimized || f.state == kwsRollup) return hit;
  // The top strip lies above the caption band; the left and right tests come last, so a point in
  // both a side and the top or bottom strip takes the side's answer.
  if (p.y < cb.top - f.caption_height) hit = AlongSide(p.x, width, kwhtTopLeft, kwhtTop, kwhtTopRight);
  if (p.y >= cb.bottom && p.y < height) hit = AlongSide(p.x, width, kwhtBottomLeft, kwhtBottom, kwhtBottomRight);
  if (p.x < cb.left) hit = AlongSide(p.y, height, kwhtTopLeft, kwhtLeft, kwhtBottomLeft);
  if (p.x >= cb.right && p.x < width) hit = AlongSide(p.y, height, kwhtTopRight, kwhtRight, kwhtBottomRight);
  return hit;
}

plat::LRESULT PlatformHitCode(TteWindowHitTest hit, bool moveable, bool sizeable, TTeWindowState state) {
  const bool can_size = sizeable && state != kwsMaximized;
  // A sizing answer on a maximised or non-sizeable form falls back to HTCLIENT, so the platform
  // leaves the mouse to the form.
  auto sizing = [can_size](plat::LRESULT code) { return can_size ? code : plat::HTCLIENT; };
  switch (hit) {
    case kwhtCaption: return moveable ? plat::HTCAPTION : plat::HTCLIENT;
    case kwhtLeft: return sizing(plat::HTLEFT);
    case kwhtTop: return sizing(plat::HTTOP);
    case kwhtRight: return sizing(plat::HTRIGHT);
    case kwhtBottom: return sizing(plat::HTBOTTOM);
    case kwhtTopLeft: return sizing(plat::HTTOPLEFT);
    case kwhtTopRight: return sizing(plat::HTTOPRIGHT);
    case kwhtBottomLeft: return sizing(plat::HTBOTTOMLEFT);
    case kwhtBottomRight: return sizing(plat::HTBOTTOMRIGHT);
    case kwhtBorder: return plat::HTBORDER;
    case kwhtCloseButton: return plat::HTCLOSE;
    case kwhtHelpButton: return plat::HTHELP;
    case kwhtMinButton: return plat::HTMINBUTTON;
    case kwhtMaxButton: return plat::HTMAXBUTTON;
    // Rollup and tray buttons have no platform code of their own and report a border.
    case kwhtRollButton:
    case kwhtTrayButton:
    case kwhtNonClient: return plat::HTBORDER;
    case kwhtSysMenu: return plat::HTSYSMENU;
    default: break;
  }
  return plat::HTCLIENT;
}

}  // namespace te
