// How a window control handles its messages: painting (its own and its window-less children),
// mouse messages for window-less children, reflected notifications and colour requests, and the
// keys that go to the form as dialog keys.
#include "framework/controls/win_control.h"

#include <algorithm>

#include "framework/classes/scope_exit.h"
#include "framework/controls/application.h"
#include "framework/controls/capture.h"
#include "framework/controls/control_errors.h"
#include "framework/controls/form.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls/controls.h"
#include "platform/win/win.h"

namespace fw {

// --- painting

void TWinControl::PaintWindow(plat::HDC) {}

// Paints the visible window-less children in creation order, so later children cover earlier ones;
// window children are skipped because their own windows paint them. The loop runs over a copy of
// controls_, so a child's paint code that adds or removes controls cannot upset it. Each child
// gets the viewport origin moved to its Left/Top and the clip cut to its size: a child at (10, 20)
// sized 50×30 draws at its own (0, 0) and cannot draw past that box. SaveDC/RestoreDC undoes both
// changes before the next child.
void TWinControl::PaintControls(plat::HDC dc) {
  for (TControl* c : std::vector<TControl*>(controls_)) {
    if (c->Is<TWinControl>() || !c->Visible()) continue;
    const int saved = plat::SaveDC(dc);
    plat::OffsetViewportOrgEx(dc, c->Left(), c->Top(), nullptr);
    plat::IntersectClipRect(dc, 0, 0, c->Width(), c->Height());
    c->Perform(plat::WM_PAINT, reinterpret_cast<plat::WPARAM>(dc), 0);
    plat::RestoreDC(dc, saved);
  }
}

// Windows of standard classes paint through their class procedure. For our own classes, a context
// in WParam means painting into the caller's DC, as PaintTo does; only a null WParam runs
// BeginPaint, and ScopeExit still calls EndPaint if PaintWindow throws. Whatever PaintWindow
// changes in the DC is undone before the window-less children paint over it.
void TWinControl::PaintHandler(TMessage& m) {
  if (!owns_painting_) {
    DefaultHandler(m);
    return;
  }
  plat::PAINTSTRUCT ps;
  auto dc = reinterpret_cast<plat::HDC>(m.WParam);
  const bool own_dc = dc == nullptr;
  if (own_dc) dc = plat::BeginPaint(handle_, &ps);
  ScopeExit end_paint([&] {
    if (own_dc) plat::EndPaint(handle_, &ps);
  });
  const int saved = plat::SaveDC(dc);
  PaintWindow(dc);
  plat::RestoreDC(dc, saved);
  PaintControls(dc);
}

// Does nothing without a window. The control is erased and painted with the DC moved to (x, y) and
// clipped to its size. Then each visible window child is painted at its position added to x and y:
// a child at Left 5, Top 7 inside a control drawn at (100, 50) is drawn at (105, 57). Window
// children come after the window-less ones, so they cover them.
void TWinControl::PaintTo(plat::HDC dc, int x, int y) {
  if (handle_ == nullptr) return;
  const int saved = plat::SaveDC(dc);
  plat::OffsetViewportOrgEx(dc, x, y, nullptr);
  plat::IntersectClipRect(dc, 0, 0, Width(), Height());
  Perform(plat::WM_ERASEBKGND, reinterpret_cast<plat::WPARAM>(dc), 0);
  // A paint message that carries a context asks for painting into it.
  Perform(plat::WM_PAINT, reinterpret_cast<plat::WPARAM>(dc), 0);
  plat::RestoreDC(dc, saved);
  for (TControl* c : controls_) {
    auto* w = As<TWinControl>(c);
    if (w != nullptr && w->Visible()) w->PaintTo(dc, x + w->Left(), y + w->Top());
  }
}

// --- messages

bool TWinControl::IsControlMouseMsg(TMessage& m) {
  // Wheel messages are never routed to window-less children. A captured child of this control gets
  // every mouse message. When this control's own window holds the capture, no child is chosen.
  // Otherwise the target is the child under the point.
  if (m.Msg == plat::WM_MOUSEWHEEL) return false;
  TControl* target = nullptr;
  if (CaptureControl() != nullptr && CaptureControl()->Parent() == this) {
    target = CaptureControl();
  } else if (plat::GetCapture() != handle_) {
    target = ControlAtPos(Point(plat::GET_X_LPARAM(m.LParam), plat::GET_Y_LPARAM(m.LParam)));
  }
  // Window children get their mouse messages through their own windows.
  if (target == nullptr || target->Is<TWinControl>()) return false;
  // The point is converted to the child's coordinates: a click at (40, 30) on a child at Left 10,
  // Top 20 reaches it as (30, 10). Returning true tells WndProc that the message was used.
  const int x = plat::GET_X_LPARAM(m.LParam) - target->Left();
  const int y = plat::GET_Y_LPARAM(m.LParam) - target->Top();
  m.Result = target->Perform(m.Msg, m.WParam, plat::MAKELPARAM(x, y));
  return true;
}

// On gaining the focus, tells the parent form which control is focused, unless this control is
// that form. A mouse message taken by a window-less child ends here, before TControl::WndProc.
void TWinControl::WndProc(TMessage& m) {
  switch (m.Msg) {
    case plat::WM_SETFOCUS: {
      TCustomForm* form = GetParentForm(this);
      if (form != nullptr && form != this) form->SetFocusedControl(this);
      break;
    }
    default:
      if (m.Msg >= plat::WM_MOUSEFIRST && m.Msg <= plat::WM_MOUSELAST && IsControlMouseMsg(m)) return;
      break;
  }
  TControl::WndProc(m);
}

// LParam names the child window that sent the notification. Its control gets the reflected
// message, and that answer becomes this message's Result. If the window has no control, or its
// control is this one, the class procedure handles the message.
void TWinControl::ReflectToChild(TMessage& m, plat::UINT reflected) {
  TWinControl* child = FromHandle(reinterpret_cast<plat::HWND>(m.LParam));
  if (child != nullptr && child != this) {
    m.Result = child->Perform(reflected, m.WParam, m.LParam);
    return;
  }
  DefaultHandler(m);
}

// Answers a reflected colour request. The child's DC gets its text colour from Font and its
// background colour from Color, and the brush handle is returned as the Result.
void TWinControl::ControlColor(TMessage& m) {
  auto dc = reinterpret_cast<plat::HDC>(m.WParam);
  plat::SetTextColor(dc, ColorToRGB(Font()->Color()));
  plat::SetBkColor(dc, ColorToRGB(Color()));
  m.Result = reinterpret_cast<plat::LRESULT>(brush_->Handle());
}

// Only Tab, the arrows, Enter, Esc and Cancel are considered; any other key leaves Result 0. The
// control keeps the key when its WM_GETDLGCODE answer contains the matching flag. Otherwise the
// form gets CM_DIALOGKEY, and a non-zero answer from it sets Result to 1.
void TWinControl::KeyDownHandler(TMessage& m) {
  m.Result = 0;
  plat::LRESULT wanted = 0;
  switch (static_cast<plat::UINT>(m.WParam)) {
    case plat::VK_TAB: wanted = plat::DLGC_WANTTAB; break;
    case plat::VK_LEFT:
    case plat::VK_RIGHT:
    case plat::VK_UP:
    case plat::VK_DOWN: wanted = plat::DLGC_WANTARROWS; break;
    case plat::VK_RETURN:
    case plat::VK_ESCAPE:
    case plat::VK_CANCEL: wanted = plat::DLGC_WANTALLKEYS; break;
    default: return;
  }
  if (Perform(plat::WM_GETDLGCODE, 0, 0) & wanted) return;
  TCustomForm* form = GetParentForm(this);
  if (form != nullptr && form->Perform(CM_DIALOGKEY, m.WParam, m.LParam) != 0) m.Result = 1;
}

void TWinControl::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case plat::WM_PAINT:
      PaintHandler(m);
      return;
    case plat::WM_ERASEBKGND:
      // Standard classes erase through TControl::Dispatch. Our own classes fill the client
      // rectangle with the brush unless csOpaque is set, and Result 1 reports the background as
      // erased.
      if (!owns_painting_) break;
      if (!control_style_.Contains(csOpaque)) {
        const TRect r = ClientRect();
        plat::FillRect(reinterpret_cast<plat::HDC>(m.WParam), &r, brush_->Handle());
      }
      m.Result = 1;
      return;
    case plat::WM_COMMAND:
      // A WM_COMMAND with a non-zero LParam comes from a child control window; one with LParam 0
      // takes the normal path.
      if (m.LParam != 0) {
        ReflectToChild(m, CN_COMMAND);
        return;
      }
      break;
    case plat::WM_CTLCOLOREDIT:
    case plat::WM_CTLCOLORSTATIC:
    case plat::WM_CTLCOLORBTN:
    case plat::WM_CTLCOLORSCROLLBAR:
      // The reflected id is CN_BASE plus the original message, so the child can tell which colour
      // request it got.
      ReflectToChild(m, CN_BASE + m.Msg);
      return;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
    case CN_BASE + plat::WM_CTLCOLORBTN:
      ControlColor(m);
      return;
    case CN_KEYDOWN:
      KeyDownHandler(m);
      return;
    case CN_CHAR: {
      // A character the control has no use for may be a form's accelerator ("&Start").
      m.Result = 0;
      if (Perform(plat::WM_GETDLGCODE, 0, 0) & plat::DLGC_WANTCHARS) return;
      TCustomForm* form = GetParentForm(this);
      if (form != nullptr && form->Perform(CM_DIALOGCHAR, m.WParam, m.LParam) != 0) m.Result = 1;
      return;
    }
    case plat::WM_KEYDOWN:
    case plat::WM_SYSKEYDOWN:
    case plat::WM_KEYUP:
    case plat::WM_SYSKEYUP: {
      // KeyDown/KeyUp may change the key or set it to 0 to swallow it. The weak pointer from
      // Lifetime shows whether a handler destroyed the control, and in that case nothing more may
      // touch it. A changed key replaces WParam before the class procedure sees it.
      auto key = static_cast<plat::WORD>(m.WParam);
      std::weak_ptr<const void> alive = Lifetime();
      if (m.Msg == plat::WM_KEYDOWN || m.Msg == plat::WM_SYSKEYDOWN) {
        KeyDown(key, KeyboardShiftState());
      } else {
        KeyUp(key, KeyboardShiftState());
      }
      if (alive.expired() || key == 0) return;
      m.WParam = key;
      break;
    }
    case plat::WM_CHAR: {
      // Only characters below 0x80 go through KeyPress, which works on a plain char; a 0 swallows
      // the character.
      if (m.WParam < 0x80) {
        char c = static_cast<char>(m.WParam);
        std::weak_ptr<const void> alive = Lifetime();
        KeyPress(c);
        if (alive.expired() || c == 0) return;
        m.WParam = static_cast<unsigned char>(c);
      }
      break;
    }
    case plat::WM_SIZE: {
      // The class procedure runs first. Children are then placed from the client size recorded
      // before this message.
      DefaultHandler(m);
      const plat::SIZE old = last_client_size_;
      AlignControls(old);
      return;
    }
    case plat::WM_WINDOWPOSCHANGED: {
      DefaultHandler(m);
      // GetWindowRect gives screen coordinates. For a child window they are mapped into its
      // parent's client area, so they can be compared with Left/Top. Minimised windows are
      // skipped.
      if (handle_ == nullptr || plat::IsIconic(handle_)) return;
      plat::RECT r;
      plat::GetWindowRect(handle_, &r);
      plat::HWND parent = plat::GetParent(handle_);
      if (parent != nullptr && (plat::GetWindowLong(handle_, plat::GWL_STYLE) & static_cast<plat::LONG>(plat::WS_CHILD))) {
        plat::MapWindowPoints(nullptr, parent, reinterpret_cast<plat::LPPOINT>(&r), 2);
      }
      const int w = r.right - r.left, h = r.bottom - r.top;
      const bool resized = w != Width() || h != Height();
      if (r.left != Left() || r.top != Top() || resized) {
        // Follow the window without moving it again.
        SetBoundsFields(r.left, r.top, w, h);
        // Resize fires only when the size changed, not on a plain move.
        if (resized) Resize();
      }
      return;
    }
    case plat::WM_CAPTURECHANGED:
      // When the window loses the capture, a window-less child that held it loses it too.
      if (CaptureControl() != nullptr && CaptureControl()->Parent() == this) CaptureControl() = nullptr;
      break;
    case plat::WM_SETCURSOR:
      break;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
      // Dialog keys and characters are offered to the children until one of them answers non-zero.
      Broadcast(m);
      return;
    case CM_FOCUSCHANGED:
      for (TControl* c : std::vector<TControl*>(controls_)) c->WindowProc(m);
      m.Result = 0;
      return;
    case CM_ENTER:
      DoEnter();
      return;
    case CM_EXIT:
      DoExit();
      return;
    case CM_ENABLEDCHANGED:
      // The window's enabled state follows the Enabled property.
      if (handle_ != nullptr) plat::EnableWindow(handle_, Enabled() ? TRUE : FALSE);
      return;
    case CM_VISIBLECHANGED:
      return;
    case CM_FONTCHANGED:
      if (handle_ != nullptr) {
        // The new font goes to the window with redraw requested, and the children are told so that
        // they can follow their parent's font.
        plat::SendMessage(handle_, plat::WM_SETFONT, reinterpret_cast<plat::WPARAM>(Font()->Handle()), TRUE);
      }
      Invalidate();
      for (TControl* c : std::vector<TControl*>(controls_)) c->Perform(CM_PARENTFONTCHANGED, 0, 0);
      return;
    case CM_COLORCHANGED:
      BrushFollowColor();
      Invalidate();
      // The brush follows the new colour, and the children are told so that they can follow their
      // parent's colour.
      for (TControl* c : std::vector<TControl*>(controls_)) c->Perform(CM_PARENTCOLORCHANGED, 0, 0);
      return;
    case CM_TEXTCHANGED:
      return;
    default:
      break;
  }
  TControl::Dispatch(m);
}

void TWinControl::DefaultHandler(TMessage& m) {
  if (handle_ == nullptr || default_proc_ == nullptr) {
    TControl::DefaultHandler(m);
    return;
  }
  m.Result = plat::CallWindowProc(default_proc_, handle_, m.Msg, m.WParam, m.LParam);
}

}  // namespace fw
