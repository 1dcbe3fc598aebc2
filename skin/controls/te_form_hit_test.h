// Where a point of a skinned frame lies: the theme-less hit test, and the translation of the
// theme's answer into the platform's hit codes (which decide what the platform does with the
// mouse: move, size, or nothing of its own).
#pragma once

#include <array>

#include "platform/core/types.h"
#include "skin/controls/te_form_types.h"
#include "skin/graphics/te_rect.h"
#include "skin/theme/te_theme_kind_window.h"

namespace te {

// The caption buttons of a frame, by icon, in window coordinates (empty: no such button).
using TTeCaptionButtonRects = std::array<RECT, kbiCustom + 1>;

struct TTeDefaultFrame {
  RECT frame{};          // (0, 0, frame width, frame height)
  RECT client_bounds{};  // the client area inside it
  int caption_height = 0;
  TTeWindowState state = kwsNormal;
  TTeCaptionButtonRects buttons{};
};

// The theme-less answer. The caption strip above the client, then the caption buttons; outside
// the maximised, minimised and rolled-up states the border strips follow, with 20-pixel corner
// zones at each end of every side. Each later match wins. The grip tests are left to the caller
// for points that stay kwhtClient.
TteWindowHitTest DefaultHitTest(const TTeDefaultFrame& frame, POINT point);

// The platform's hit code for a theme answer. Moving needs `moveable`; the sizing codes need
// `sizeable` and a window that is not maximised; otherwise those answers are plain client.
plat::LRESULT PlatformHitCode(TteWindowHitTest hit, bool moveable, bool sizeable, TTeWindowState state);

}  // namespace te
