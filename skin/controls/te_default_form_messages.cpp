// TTeDefaultForm: the form's window messages, seen before (Dispatch) and after (DoAfterMessage)
// the form's own window procedure.
#include <algorithm>

#include "framework/controls/application.h"
#include "framework/controls/form.h"
#include "framework/graphics/canvas.h"
#include "platform/core/utf.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "skin/controls/te_control_metrics.h"
#include "skin/controls/te_default_form.h"
#include "skin/controls/te_form_frame_geometry.h"
#include "skin/controls/te_form_hit_test.h"

namespace te {

namespace {

// Handles the skinned form's window messages: Dispatch sees each message before the form's window
// procedure, and DoAfterMessage sees it after. Frame messages are answered here and followed by
// MessageHandled: size calculation, painting, activation, hit tests and mouse input in the frame.
// Frame mouse input is also turned into a null message, so the form's procedure ignores it. The
// private messages redraw the frame, start an action or paint the window into a bitmap.
// WM_WINDOWPOSCHANGING keeps full_width_, full_height_, frame_width_ and frame_height_ up to date,
// and the geometry methods read these values.
constexpr plat::UINT kThemeChangedMessage = 0x031A;
constexpr plat::WPARAM kCaptionChanged = 13;

// Sign-extends each word: a low word of 0xFFFF gives -1, so points left of or above the primary
// monitor stay negative.
int SignedLow(plat::LPARAM l) { return static_cast<short>(plat::LOWORD(static_cast<plat::DWORD>(l))); }
int SignedHigh(plat::LPARAM l) { return static_cast<short>(plat::HIWORD(static_cast<plat::DWORD>(l))); }

// Consumed: the form's own procedure sees a null message.
void Consume(fw::TMessage& m) {
  m.Msg = plat::WM_NULL;
  m.Result = 0;
}

}  // namespace

// Subtracts the window's top-left corner: screen point (500,300) in a window at (400,200) becomes
// (100,100).
POINT TTeDefaultForm::ScreenToWindow(POINT screen) const {
  RECT window{};
  plat::GetWindowRect(GetHandle(), &window);
  return POINT{screen.x - window.left, screen.y - window.top};
}

void TTeDefaultForm::Dispatch(fw::TMessage& m) {
  // Without a form or a handle, every message passes through untouched.
  if (Form() == nullptr || GetHandle() == nullptr) return;
  switch (m.Msg) {
    case plat::WM_NCCALCSIZE:
      WMNCCalcSize(m);
      MessageHandled();
      break;
    case plat::WM_NCPAINT:
      UpdateNonClientArea();
      m.Result = 0;
      MessageHandled();
      break;
    case plat::WM_NCACTIVATE:
      WMNCActivate(m);
      MessageHandled();
      break;
    case plat::WM_NCHITTEST:
      WMNCHitTest(m);
      MessageHandled();
      break;
    case plat::WM_NCLBUTTONDOWN:
    case plat::WM_NCRBUTTONDOWN:
    case plat::WM_NCLBUTTONUP:
    case plat::WM_NCRBUTTONUP:
    case plat::WM_NCLBUTTONDBLCLK:
    case plat::WM_NCMOUSEMOVE:
      WMNCButton(m);
      MessageHandled();
      break;
    case plat::WM_LBUTTONUP:
    // Client mouse messages are only watched; they are not marked handled.
    case plat::WM_MOUSEMOVE: WMClientMouse(m); break;
    case plat::WM_ACTIVATE: WMActivate(m); break;
    case plat::WM_PAINT: WMPaint(m); break;
    case plat::WM_ERASEBKGND:
      WMEraseBkgnd(m);
      MessageHandled();
      break;
    case plat::WM_WINDOWPOSCHANGING: WMWindowPosChanging(m); break;
    case plat::WM_SYSCOMMAND: WMSysCommand(m); break;
    case plat::WM_ENTERMENULOOP:
      UpdateNonClientArea();
      MessageHandled();
      break;
    case kThemeChangedMessage:
      ReadControlMetrics();
      ReadCaptionFonts();
      m.Result = 0;
      MessageHandled();
      break;
    case kUpdateFrameMessage:
      UpdateNonClientArea();
      MessageHandled();
      break;
    case kMaximizeMessage:
      Maximize();
      MessageHandled();
      break;
    case kStartActionMessage:
      StartAction(static_cast<TTeWindowState>(m.WParam));
      MessageHandled();
      break;
    case kPaintToBitmapMessage: CMPaintToBitmap(m); break;
    default: break;
  }
}

void TTeDefaultForm::DoAfterMessage(fw::TMessage& m, bool& handled) {
  // The base hook runs first.
  TTeHook::DoAfterMessage(m, handled);
  if (Form() == nullptr || GetHandle() == nullptr) return;
  switch (m.Msg) {
    case plat::WM_SETTEXT:
    case plat::WM_GETTEXT: {
      // A new caption repaints the frame once the change is through. The text is read from the
      // message itself: asking the window for it again would come back here.
      const auto* text = reinterpret_cast<const char*>(m.LParam);
      if (text == nullptr) break;
      const std::string utf8 = m.Msg == plat::WM_SETTEXT
                                   ? std::string(text)
                                   : std::string(text, static_cast<std::size_t>(std::max<plat::LRESULT>(m.Result, 0)));
      const std::u16string caption = plat::Utf8ToUtf16(utf8);
      // Only a real change posts the redraw. Posting it lets the text change finish before the
      // frame is drawn again.
      if (caption != last_caption_) {
        last_caption_ = caption;
        plat::PostMessage(GetHandle(), kUpdateFrameMessage, kCaptionChanged, 0);
      }
      break;
    }
    case plat::WM_SETICON:
      // The cached icon is replaced by a new empty object, and then the frame is redrawn.
      icon_ = std::make_unique<fw::TIcon>();
      UpdateNonClientArea();
      break;
    case plat::WM_NCACTIVATE:
      // Redraws the frame only for a window with no real owner.
      if (!HasOwnerWindow()) UpdateNonClientArea();
      break;
    case plat::WM_SYSCOMMAND:
      // The low four bits of a system command carry other data, so they are masked off before the
      // comparison.
      if ((m.WParam & 0xFFF0) == plat::SC_CONTEXTHELP) UpdateNonClientArea();
      break;
    case plat::WM_GETMINMAXINFO: {
      // The platform's own limits are those of its classic frame; the skin's frame decides.
      auto* limits = reinterpret_cast<plat::MINMAXINFO*>(m.LParam);
      if (limits == nullptr) break;
      const plat::SIZE min = GetMinTrackSize();
      const plat::SIZE max = GetMaxTrackSize();
      // A rolled-up or minimised window may shrink to 1x1. The maximum is kept at 1 or more, so a
      // zero limit cannot block all sizing.
      const bool small_state = states_.state == kwsRollup || states_.state == kwsMinimized;
      limits->ptMinTrackSize = POINT{small_state ? 1 : min.cx, small_state ? 1 : min.cy};
      limits->ptMaxTrackSize = POINT{std::max(max.cx, 1), std::max(max.cy, 1)};
      break;
    }
    default: break;
  }
}

// With WParam set, the first rectangle becomes the client rectangle and the second is set equal to
// it. Otherwise LParam points to a single rectangle, which is changed the same way.
void TTeDefaultForm::WMNCCalcSize(fw::TMessage& m) {
  const RECT bounds = GetClientBounds();
  if (m.WParam != 0) {
    auto* params = reinterpret_cast<plat::NCCALCSIZE_PARAMS*>(m.LParam);
    if (params != nullptr) {
      params->rgrc[0] = NonClientCalcRect(params->rgrc[0], bounds, full_width_, full_height_, disabled_nc_area_);
      params->rgrc[1] = params->rgrc[0];
    }
  } else if (auto* rect = reinterpret_cast<RECT*>(m.LParam)) {
    *rect = NonClientCalcRect(*rect, bounds, full_width_, full_height_, disabled_nc_area_);
  }
  m.Result = 0;
}

void TTeDefaultForm::WMNCActivate(fw::TMessage& m) {
  form_active_ = m.WParam != 0;
  if (!app_events_chained_ && minimize_application_) ChainApplicationEvents();
  UpdateNonClientArea();
  // The result is 1 for deactivation or for a window with no owner, and 0 when an owned window is
  // activated.
  m.Result = (m.WParam == 0 || !HasOwnerWindow()) ? 1 : 0;
}

void TTeDefaultForm::WMNCHitTest(fw::TMessage& m) {
  const POINT p = ScreenToWindow(POINT{SignedLow(m.LParam), SignedHigh(m.LParam)});
  plat::LRESULT code =
      PlatformHitCode(GetHitTest(p), dragging_->Moveable(), dragging_->Sizeable(), states_.state);
  // With the frame disabled, a client point over no control counts as caption, so the bare client
  // area drags the window.
  if (disabled_nc_area_ && code == plat::HTCLIENT) {
    fw::TCustomForm* form = Form();
    if (form->ControlAtPos(fw::TPoint{p.x, p.y}, true) == nullptr) code = plat::HTCAPTION;
  }
  m.Result = code;
}

void TTeDefaultForm::WMNCButton(fw::TMessage& m) {
  const POINT p = ScreenToWindow(POINT{SignedLow(m.LParam), SignedHigh(m.LParam)});
  const plat::UINT msg = m.Msg;
  const plat::HWND hwnd = GetHandle();
  switch (msg) {
    case plat::WM_NCLBUTTONDOWN:
    case plat::WM_NCRBUTTONDOWN:
      // The press activates the window here, because the message is then consumed.
      if (plat::GetActiveWindow() != hwnd) plat::SetActiveWindow(hwnd);
      // 8 marks a left press and 16 a right press. NCMouseMove and WMClientMouse read these back
      // as held buttons.
      button_state_ = msg == plat::WM_NCLBUTTONDOWN ? 8 : 16;
      NCMouseDown(msg == plat::WM_NCLBUTTONDOWN ? fw::mbLeft : fw::mbRight, fw::TShiftState{}, p.x, p.y);
      Consume(m);
      break;
    // Replayed as a press and a release with the double flag. The message is not consumed, so the
    // form's procedure still sees it.
    case plat::WM_NCLBUTTONDBLCLK: {
      const fw::TShiftState shift{fw::ssLeft, fw::ssDouble};
      NCMouseDown(fw::mbLeft, shift, p.x, p.y);
      NCMouseUp(fw::mbLeft, shift, p.x, p.y);
      button_state_ = 0;
      m.Result = 1;
      break;
    }
    case plat::WM_NCLBUTTONUP:
    case plat::WM_NCRBUTTONUP:
      button_state_ = 0;
      NCMouseUp(msg == plat::WM_NCLBUTTONUP ? fw::mbLeft : fw::mbRight, fw::TShiftState{}, p.x, p.y);
      Consume(m);
      break;
    case plat::WM_NCMOUSEMOVE: {
      fw::TShiftState shift;
      if (button_state_ == 8) shift.Include(fw::ssLeft);
      if (button_state_ == 16) shift.Include(fw::ssRight);
      NCMouseMove(shift, p.x, p.y);
      Consume(m);
      break;
    }
    default: break;
  }
}

void TTeDefaultForm::WMClientMouse(fw::TMessage& m) {
  // While a frame press holds the capture the client messages arrive; they are measured from the
  // client's corner, the frame works in window coordinates.
  const RECT bounds = disabled_nc_area_ ? RECT{} : GetClientBounds();
  const int x = SignedLow(m.LParam) + bounds.left;
  const int y = SignedHigh(m.LParam) + bounds.top;
  if (m.Msg == plat::WM_LBUTTONUP) {
    if (button_state_ != 0) {
      button_state_ = 0;
      NCMouseUp(fw::mbLeft, fw::TShiftState{}, x, y);
    }
    return;
  }
  // Moving into the client without the left button down drops the caption hover once.
  if (hover_ != kwhtClient && (m.WParam & plat::MK_LBUTTON) == 0) {
    hover_ = kwhtClient;
    UpdateNonClientArea();
  }
  if (button_state_ != 0) NCMouseMove(fw::TShiftState{fw::ssLeft}, x, y);
}

void TTeDefaultForm::WMActivate(fw::TMessage& m) {
  // The high word of WParam is nonzero when the window is minimised.
  const bool minimized = plat::HIWORD(static_cast<plat::DWORD>(m.WParam)) != 0;
  // A window the platform minimised (from its taskbar, say) takes the skinned state with it; one
  // that is minimised already, or waits in the tray as a minimised window, stays so.
  if (!form_active_ && minimized && states_.state != kwsMinimized && states_.state != kwsTray) Minimize();
  UpdateNonClientArea();
}

void TTeDefaultForm::WMPaint(fw::TMessage&) {
  // Only the first paint raises OnFormShown.
  if (form_shown_) return;
  form_shown_ = true;
  OnFormShown(this);
}

void TTeDefaultForm::WMWindowPosChanging(fw::TMessage& m) {
  auto* wp = reinterpret_cast<plat::WINDOWPOS*>(m.LParam);
  if (wp == nullptr) return;
  const bool no_move = (wp->flags & plat::SWP_NOMOVE) != 0;
  const bool no_size = (wp->flags & plat::SWP_NOSIZE) != 0;
  if (no_move && no_size) return;
  // With a maximum of 800x600 and a minimum of 200x100, a request of 900x50 becomes 800x100, or
  // 800x50 when the window is rolled up or minimised.
  if (!no_size) {
    const plat::SIZE max = GetMaxTrackSize();
    wp->cx = std::min(wp->cx, static_cast<int>(max.cx));
    wp->cy = std::min(wp->cy, static_cast<int>(max.cy));
    if (states_.state != kwsRollup && states_.state != kwsMinimized) {
      const plat::SIZE min = GetMinTrackSize();
      wp->cx = std::max(wp->cx, static_cast<int>(min.cx));
      wp->cy = std::max(wp->cy, static_cast<int>(min.cy));
    }
  }
  const bool frame_changed = (wp->flags & plat::SWP_FRAMECHANGED) != 0;
  // A frame-changed call never counts as a resize, even when it carries new sizes.
  const bool size_changed = !no_size && !frame_changed && (wp->cx != full_width_ || wp->cy != full_height_);
  if (size_changed) {
    full_width_ = wp->cx;
    full_height_ = wp->cy;
    // The shadow is part of the full size but not of the frame, and a maximised window has none. A
    // full size of 420x320 with a shadow of 10 gives a frame of 410x310.
    const int shadow = states_.state != kwsMaximized ? ShadowSize() : 0;
    frame_width_ = full_width_ - shadow;
    frame_height_ = full_height_ - shadow;
  }
  if (frame_changed) UpdateNonClientArea();
  if ((ShadowShown() || BlendsOverScreenCopy()) && plat::GetParent(GetHandle()) == nullptr) {
    // The screen under the new place, taken before the window covers it.
    RECT now{};
    plat::GetWindowRect(GetHandle(), &now);
    const int x = no_move ? now.left : wp->x;
    const int y = no_move ? now.top : wp->y;
    const int cx = no_size ? RectWidth(now) : wp->cx;
    const int cy = no_size ? RectHeight(now) : wp->cy;
    CopyScreen(RECT{x, y, x + cx, y + cy}, (wp->flags & plat::SWP_SHOWWINDOW) != 0);
    // Tells the platform not to copy the old pixels into the new place.
    wp->flags |= plat::SWP_NOCOPYBITS;
  }
  // The size change is handled last, after the screen copy.
  if (size_changed) ChangeSize();
}

void TTeDefaultForm::WMSysCommand(fw::TMessage& m) {
  switch (m.WParam & 0xFFF0) {
    case plat::SC_KEYMENU:
    case plat::SC_MOUSEMENU: SysMenu(); break;
    // The platform's restore and minimise commands become the skinned actions. The command that
    // Minimize posts itself finds the state minimised already and only lets the platform
    // iconify the window.
    case plat::SC_RESTORE:
      if (states_.state != kwsNormal) Restore();
      break;
    case plat::SC_MINIMIZE:
      if (states_.state != kwsMinimized) Minimize();
      break;
    default: break;
  }
}

void TTeDefaultForm::StartAction(TTeWindowState state) {
  // The flag stops a request made from inside the action from starting another one. kwsNormal does
  // nothing.
  if (in_start_action_) return;
  in_start_action_ = true;
  switch (state) {
    case kwsMaximized: Maximize(); break;
    case kwsMinimized: Minimize(); break;
    case kwsRollup: Rollup(); break;
    case kwsTray: MinToTray(); break;
    case kwsNormal: break;
  }
  in_start_action_ = false;
}

// Paints the whole window into the context given in LParam, always as active, offset by the signed
// pair packed in WParam: first the frame at that offset, then the client. The canvas handle, the
// active flag and the context's state are put back afterwards.
void TTeDefaultForm::CMPaintToBitmap(fw::TMessage& m) {
  const plat::HDC dc = reinterpret_cast<plat::HDC>(m.LParam);
  if (dc == nullptr) {
    m.Result = 0;
    return;
  }
  const int dx = SignedLow(static_cast<plat::LPARAM>(m.WParam));
  const int dy = SignedHigh(static_cast<plat::LPARAM>(m.WParam));
  const bool was_active = form_active_;
  form_active_ = true;
  const plat::HDC own = canvas_->HandleAllocated() ? canvas_->Handle() : nullptr;
  const int saved = plat::SaveDC(dc);
  canvas_->SetHandle(dc);
  plat::POINT old_origin{};
  plat::SetViewportOrgEx(dc, dx, dy, &old_origin);
  PaintNonClientArea(*canvas_);
  const RECT bounds = GetClientBounds();
  // With dx 10, dy 5 and client bounds at left 4, top 30, the client draws from (14,35).
  plat::SetViewportOrgEx(dc, dx + bounds.left, dy + bounds.top, nullptr);
  if (OnPaint && !Loading()) {
    OnPaint(this);
  } else {
    PaintClientArea();
  }
  canvas_->SetHandle(own);
  plat::RestoreDC(dc, saved);
  form_active_ = was_active;
  m.Result = 1;
  MessageHandled();
}

}  // namespace te
