// How a form skinner's settings translate into the theme's window vocabulary: the subclass of its
// frame kind, its draw states, the caption buttons it shows, and the class, hit code and draw state
// of each caption button. Pure functions, so the rules can be checked from tables.
#pragma once

#include <optional>

#include "skin/controls/te_form_types.h"
#include "skin/theme/te_theme_kind_window.h"

namespace te {

TteWindowSubclass WindowSubclass(TTeBorderStyle style);
TteWindowDrawStates WindowStates(bool active);
// The button classes a frame offers: none without a caption; otherwise every class, less those
// whose icon is not wanted and less the ones that do not fit the state (a maximised window shows
// the restore form of maximise, and so on).
TteWindowButtons WindowButtons(TTeBorderStyle style, TTeBorderIcons icons, TTeWindowState state);

// The button class that stands for a caption icon in a state; nothing for the icons without a
// button of their own (top, custom).
std::optional<TteWindowButtonClass> ButtonClassOf(TTeBorderIcon icon, TTeWindowState state);
// The hit code of a caption icon's button; kwhtClient for icons without one.
TteWindowHitTest HitCodeOf(TTeBorderIcon icon);

// What the mouse is doing in the frame, as a caption button's look depends on it.
struct TTeCaptionMouse {
  TteWindowHitTest pressed = kwhtClient;  // under the mouse when the left button went down
  TteWindowHitTest hover = kwhtClient;    // under the mouse now
  bool left_button_down = false;
  bool dragging = false;
};

// Pressed while the left button that went down on this button is held over it again, hot while
// the mouse is over it and no drag runs, otherwise normal; always inactive on an inactive window.
TteWindowButtonDrawState CaptionButtonDrawState(TteWindowHitTest button, const TTeCaptionMouse& mouse,
                                                bool window_active);

}  // namespace te
