// TTeDefaultForm: the mouse in the frame: hover and press on the caption buttons, moving and
// sizing by dragging, and the hover timer that notices the mouse leaving the window.
#include <vector>

#include "framework/controls/application.h"
#include "framework/controls/form.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "skin/controls/te_default_form.h"
#include "skin/controls/te_form_dragging.h"
#include "skin/controls/te_form_platform.h"

namespace te {

namespace {

// True for the caption and the eight border parts; a left press on any of these starts a move or
// size drag in NCMouseDown, while buttons and the client give false.
bool IsDragPart(TteWindowHitTest hit) {
  switch (hit) {
    case kwhtCaption:
    case kwhtLeft:
    case kwhtTop:
    case kwhtRight:
    case kwhtBottom:
    case kwhtTopLeft:
    case kwhtTopRight:
    case kwhtBottomLeft:
    case kwhtBottomRight: return true;
    default: return false;
  }
}

// Counts on the caption button codes forming one contiguous range from kwhtCloseButton to
// kwhtSysMenu; HoverTimer and NCMouseUp use this test to decide what counts as a button.
bool IsCaptionButton(TteWindowHitTest hit) { return hit >= kwhtCloseButton && hit <= kwhtSysMenu; }

}  // namespace

// Repaints the frame only when the hovered part changes, so repeated moves over the same part
// paint nothing.
void TTeDefaultForm::SetHover(TteWindowHitTest hit) {
  if (hit == hover_) return;
  hover_ = hit;
  UpdateNonClientArea();
}

// Only the left button starts anything. The pressed part is also marked hovered so it draws
// pressed at once, and the press point becomes both the drag origin and the last seen point for
// DragTo.
void TTeDefaultForm::NCMouseDown(fw::TMouseButton button, fw::TShiftState, int x, int y) {
  if (button != fw::mbLeft) return;
  const TteWindowHitTest hit = GetHitTest(POINT{x, y});
  pressed_ = hit;
  hover_ = hit;
  press_point_ = last_point_ = POINT{x, y};
  UpdateNonClientArea();
  if (IsDragPart(hit)) {
    drag_ = true;
    // Cleared so that FinishDrag moves nothing when the button is released before any DragTo step.
    last_drag_rect_ = RECT{};
    // In border mode drawing_enabled_ false makes UpdateNonClientArea return early, so the frame
    // is not repainted while only an outline follows the mouse.
    if (dragging_->DragMode() == kfdmBorder) {
      drawing_enabled_ = false;
      border_drag_ = true;
    }
    // NCMouseUp posts the matching WM_EXITSIZEMOVE on every release.
    plat::PostMessage(GetHandle(), plat::WM_ENTERSIZEMOVE, 0, 0);
  }
  // Capture is taken on every left press, not only for drags, so a release outside the window
  // still comes here and a button press can be abandoned by releasing elsewhere.
  plat::SetCapture(GetHandle());
}

void TTeDefaultForm::NCMouseMove(fw::TShiftState shift, int x, int y) {
  // The drag continues only while the left button is still reported down; a move without it falls
  // through to hover tracking.
  if (drag_ && shift.Contains(fw::ssLeft)) {
    DragTo(x, y);
    return;
  }
  SetHover(GetHitTest(POINT{x, y}));
}

// Packs the pressed part, current bounds, press, last and current mouse points and the size limits
// into one TTeDragStep and lets DraggedBounds compute the new rectangle; gravitation and docking
// of owned forms apply only when DraggedBounds reports `moved`.
void TTeDefaultForm::DragTo(int x, int y) {
  fw::TCustomForm* form = Form();
  if (form == nullptr) return;
  TTeDragStep step;
  step.part = pressed_;
  step.bounds = form->BoundsRect();
  step.press = press_point_;
  step.last = last_point_;
  step.mouse = POINT{x, y};
  step.border_mode = border_drag_;
  const plat::SIZE min = GetMinTrackSize();
  step.min_width = min.cx;
  step.min_height = min.cy;
  step.moveable = dragging_->Moveable();
  step.sizeable = dragging_->Sizeable();
  step.state = states_.state;
  bool moved = false;
  RECT target = DraggedBounds(step, &moved);
  if (moved) target = ApplyGravitation(target);
  if (border_drag_) {
    // The outline is drawn from the first step on; the form moves on release.
    last_drag_rect_ = target;
    RECT screen = target;
    // last_drag_rect_ stays in the parent's client coordinates, as MoveWindow takes on release,
    // while the outline is drawn on screen, so a child form's rectangle is shifted by the parent's
    // client origin; a form without parent uses it unchanged.
    if (plat::HWND parent = plat::GetParent(GetHandle())) {
      POINT origin{0, 0};
      plat::ClientToScreen(parent, &origin);
      screen = OffsetRectBy(target, origin.x, origin.y);
    }
    DrawDragFrame(screen);
  } else if (target != step.bounds) {
    // Owned forms are shifted using the old bounds, since DockOwnedForms picks the forms touching
    // the rectangle the form is leaving.
    if (moved && gravitation_->OwnedForm()) DockOwnedForms(step.bounds, target);
    MoveWindow(target);
    // After the move the cursor may lie over another part of the frame, so hover is recomputed
    // before the repaint.
    hover_ = GetHitTest(POINT{x, y});
    UpdateNonClientArea();
  }
  // Updated on every step, border mode included, so the next step sees the movement since this
  // one.
  last_point_ = POINT{x, y};
}

void TTeDefaultForm::DrawDragFrame(const RECT& screen_rect) {
  // No outline is drawn for a maximised form; an empty rectangle passes null, which hides the
  // outline.
  if (states_.state == kwsMaximized) return;
  drag_outline_ = screen_rect;
  ShowDragOutline(IsRectEmpty(screen_rect) ? nullptr : &drag_outline_);
}

// A live drag only needs a repaint; border mode hides the outline, turns drawing back on and moves
// the window once, then repaints frame and client.
void TTeDefaultForm::FinishDrag(int, int) {
  if (!border_drag_) {
    UpdateNonClientArea();
    return;
  }
  DrawDragFrame(RECT{});
  border_drag_ = false;
  drawing_enabled_ = true;
  // The outline is where the user let go; the form goes there in one step.
  if (!IsRectEmpty(last_drag_rect_)) MoveWindow(last_drag_rect_);
  pump_paints_ = false;
  UpdateNonClientArea();
  if (fw::TCustomForm* form = Form()) form->Invalidate();
}

// A right release over the caption opens the system menu at the cursor; popup_point_ holds that
// position only for the SysMenu call.
void TTeDefaultForm::NCMouseUp(fw::TMouseButton button, fw::TShiftState shift, int x, int y) {
  const plat::HWND hwnd = GetHandle();
  plat::PostMessage(hwnd, plat::WM_EXITSIZEMOVE, 0, 0);
  const TteWindowHitTest hit = GetHitTest(POINT{x, y});
  if (button == fw::mbRight) {
    if (hit == kwhtCaption) {
      plat::GetCursorPos(&popup_point_);
      SysMenu();
      popup_point_ = POINT{};
    }
    return;
  }
  if (plat::GetCapture() == hwnd) plat::ReleaseCapture();
  // Copied before pressed_ is reset, because both the double-click branch and the button actions
  // compare against the part the press began on.
  const TteWindowHitTest pressed = pressed_;
  if (shift.Contains(fw::ssDouble)) {
    // A double click ends what its press began; only its own action follows.
    drag_ = false;
    border_drag_ = false;
    drawing_enabled_ = true;
    pressed_ = kwhtClient;
    // A double click on the caption restores a minimised form and otherwise calls Maximize, only
    // when the maximise icon is present; a double click on the system menu icon closes the form.
    if (border_icons_.Contains(kbiMaximize) && pressed == kwhtCaption) {
      if (states_.state == kwsMinimized) {
        Restore();
      } else {
        Maximize();
      }
    } else if (pressed == kwhtSysMenu) {
      Close();
    }
    return;
  }
  const bool was_drag = drag_;
  drag_ = false;
  pressed_ = kwhtClient;
  if (was_drag) {
    drag_ = true;  // FinishDrag repaints knowing a drag ended
    FinishDrag(x, y);
    drag_ = false;
  } else {
    UpdateNonClientArea();
  }
  // A caption button acts only when released over the same button it was pressed on: pressing
  // close, sliding to minimise and releasing does nothing.
  if (hit != pressed || !IsCaptionButton(hit)) return;
  switch (hit) {
    case kwhtCloseButton: Close(); break;
    case kwhtHelpButton: Help(); break;
    case kwhtMinButton: Minimize(); break;
    case kwhtMaxButton: Maximize(); break;
    case kwhtRollButton: Rollup(); break;
    case kwhtTrayButton: MinToTray(); break;
    case kwhtSysMenu: {
      // The button rectangle is relative to the window, so adding the window's screen position
      // puts the menu at the icon's bottom-left corner.
      const RECT button_rect = GetCaptionButtonRect(kbiSystemMenu);
      RECT window{};
      plat::GetWindowRect(hwnd, &window);
      popup_point_ = POINT{window.left + button_rect.left, window.top + button_rect.bottom};
      SysMenu();
      popup_point_ = POINT{};
      break;
    }
    default: break;
  }
}

// Polls the cursor only while a caption button is hovered and no button state is set, so a hot
// button returns to normal when the mouse has left the window without another non-client move.
void TTeDefaultForm::HoverTimer(fw::TObject*) {
  if (Loading() || Destroying() || !IsCaptionButton(hover_) || button_state_ != 0) return;
  const plat::HWND hwnd = GetHandle();
  if (hwnd == nullptr) return;
  POINT cursor{};
  plat::GetCursorPos(&cursor);
  SetHover(GetHitTest(ScreenToWindow(cursor)));
}

// Every other visible skinned form that snaps to forms and touches the old rectangle moves by the
// same delta: moving this form from left 100 to 130 moves a touching neighbour at left 300 to 330.
// Nothing moves during a border drag.
void TTeDefaultForm::DockOwnedForms(const RECT& from, const RECT& to) {
  if (fw::Application() == nullptr || border_drag_) return;
  const int dx = to.left - from.left;
  const int dy = to.top - from.top;
  for (fw::TCustomForm* other : fw::Application()->Forms()) {
    if (other == Form() || !other->Visible()) continue;
    TTeDefaultForm* skinner = FindOn(other);
    if (skinner == nullptr || !skinner->Gravitation()->SnapToForms()) continue;
    const RECT bounds = other->BoundsRect();
    if (!RectsTouch(from, bounds)) continue;
    skinner->MoveWindow(OffsetRectBy(bounds, dx, dy));
  }
}

// Gathers the snapping settings and, when snapping to forms, the bounds of every other visible
// skinned form, and hands them to the free ApplyGravitation together with the parent rectangle.
RECT TTeDefaultForm::ApplyGravitation(const RECT& proposed) {
  TTeSnapping snap;
  snap.enabled = gravitation_->Enabled();
  snap.size = gravitation_->Size();
  snap.to_desktop = gravitation_->SnapToDesktop();
  snap.to_forms = gravitation_->SnapToForms();
  snap.owned_form = gravitation_->OwnedForm();
  snap.shadow = ShadowSize();
  std::vector<RECT> others;
  fw::TCustomForm* form = Form();
  if (snap.to_forms && fw::Application() != nullptr) {
    for (fw::TCustomForm* other : fw::Application()->Forms()) {
      if (other == form || !other->Visible() || FindOn(other) == nullptr) continue;
      others.push_back(other->BoundsRect());
    }
  }
  // During a border drag the form has not moved yet, so its own place is the last outline;
  // otherwise its current bounds, or the proposal when there is no form.
  const RECT own = !IsRectEmpty(last_drag_rect_) && border_drag_ ? last_drag_rect_
                   : form != nullptr                               ? form->BoundsRect()
                                                                   : proposed;
  return ::te::ApplyGravitation(proposed, snap, GetParentRect(), others, own);
}

}  // namespace te
