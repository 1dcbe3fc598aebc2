/*
 * Maps border style, icons, window state and mouse state to the theme's window subclasses, button
 * sets, hit codes and button draw states. Each mapping is a standalone switch or set difference
 * with no shared state.
 */
#include "skin/controls/te_window_buttons.h"

namespace te {

TteWindowSubclass WindowSubclass(TTeBorderStyle style) {
  switch (style) {
    case kbsNone: return kwscNoBorder;
    case kbsBorder: return kwscBorder;
    case kbsDialog: return kwscDialog;
    case kbsToolWindow: return kwscToolWindow;
    case kbsStandard: break;
  }
  // kbsStandard, and any value outside the listed cases, falls through to the standard subclass.
  return kwscStandard;
}

TteWindowDrawStates WindowStates(bool active) { return active ? TteWindowDrawStates{kwdsActive} : TteWindowDrawStates{}; }

TteWindowButtons WindowButtons(TTeBorderStyle style, TTeBorderIcons icons, TTeWindowState state) {
  if (style == kbsNone || style == kbsBorder) return {};
  TteWindowButtons buttons;
  // Starts from every class from kwbSysMenu to kwbCustom in enum order. kwbCustom has no icon or
  // state test below, so it stays in every set returned for a style with a caption.
  for (int c = kwbSysMenu; c <= kwbCustom; ++c) buttons.Include(static_cast<TteWindowButtonClass>(c));
  if (!icons.Contains(kbiSystemMenu)) buttons.Exclude(kwbSysMenu);
  if (!icons.Contains(kbiClose)) buttons.Exclude(kwbClose);
  if (!icons.Contains(kbiMaximize)) buttons = buttons - TteWindowButtons{kwbMax, kwbMaxRestore};
  if (!icons.Contains(kbiMinimize)) buttons = buttons - TteWindowButtons{kwbMin, kwbMinRestore};
  if (!icons.Contains(kbiTray)) buttons.Exclude(kwbTray);
  if (!icons.Contains(kbiRollup)) buttons = buttons - TteWindowButtons{kwbRoll, kwbRollRestore};
  if (!icons.Contains(kbiHelp)) buttons.Exclude(kwbHelp);
  switch (state) {
    // Example: maximised with the close, maximise and system-menu icons leaves sysmenu, close, the
    // maximise restore form and custom, since max itself is taken out here.
    case kwsNormal: return buttons - TteWindowButtons{kwbMinRestore, kwbMaxRestore, kwbRollRestore};
    case kwsMaximized: return buttons - TteWindowButtons{kwbMinRestore, kwbMax, kwbRollRestore};
    case kwsMinimized: return buttons - TteWindowButtons{kwbMin, kwbMaxRestore, kwbRollRestore};
    // A rolled-up window keeps both maximise forms: it can be maximised from there, and it may
    // have been rolled up from the maximised state.
    case kwsRollup: return buttons - TteWindowButtons{kwbMinRestore, kwbRoll};
    // The tray state removes no state-dependent class, so both forms of each allowed button
    // remain.
    case kwsTray: break;
  }
  return buttons;
}

std::optional<TteWindowButtonClass> ButtonClassOf(TTeBorderIcon icon, TTeWindowState state) {
  switch (icon) {
    case kbiClose: return kwbClose;
    case kbiSystemMenu: return kwbSysMenu;
    case kbiMinimize: return state == kwsMinimized ? kwbMinRestore : kwbMin;
    case kbiMaximize: return state == kwsMaximized ? kwbMaxRestore : kwbMax;
    case kbiHelp: return kwbHelp;
    case kbiRollup: return state == kwsRollup ? kwbRollRestore : kwbRoll;
    case kbiTray: return kwbTray;
    case kbiTop:
    case kbiCustom: break;
  }
  return std::nullopt;
}

TteWindowHitTest HitCodeOf(TTeBorderIcon icon) {
  switch (icon) {
    case kbiClose: return kwhtCloseButton;
    case kbiSystemMenu: return kwhtSysMenu;
    case kbiMinimize: return kwhtMinButton;
    case kbiMaximize: return kwhtMaxButton;
    case kbiHelp: return kwhtHelpButton;
    case kbiRollup: return kwhtRollButton;
    case kbiTray: return kwhtTrayButton;
    case kbiTop:
    case kbiCustom: break;
  }
  return kwhtClient;
}

TteWindowButtonDrawState CaptionButtonDrawState(TteWindowHitTest button, const TTeCaptionMouse& mouse,
                                                bool window_active) {
  if (!window_active) return kwbdsInactive;
  // Pressed needs all three conditions: the button held down, the press started on this button,
  // and the mouse back over it. Leaving the button while still holding gives normal, not hot.
  if (mouse.left_button_down && mouse.pressed == button && mouse.hover == button) return kwbdsPressed;
  if (mouse.hover == button && !mouse.dragging) return kwbdsHot;
  return kwbdsNormal;
}

}  // namespace te
