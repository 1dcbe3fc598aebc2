/*
 * Replaces the default frame's geometry and painting with a theme whenever the theme defines the
 * window class for the form's border style under ThemeObject; otherwise each override falls back
 * to TTeDefaultForm. FrameTheme is asked again on every call, so changing ThemeLink or ThemeObject
 * takes effect at the next layout or paint without cached state. The form registers with the theme
 * manager when constructed and unregisters when destroyed, and DispatchThemeMessage turns theme
 * replacement into a full Update and colour changes into a repaint.
 */
#include "skin/controls/te_form.h"

#include <memory>

#include "framework/classes/prop_list.h"
#include "framework/classes/scope_exit.h"
#include "framework/controls/form.h"
#include "framework/graphics/canvas.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/graphics/te_utils_text.h"
#include "skin/theme/te_engine_link.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_support.h"

namespace te {

namespace {

// With zufpNoBuffer the caption strip and this much of the frame below it are composed off
// screen, so caption text and buttons do not flicker.
constexpr int kStripBelowCaption = 50;

}  // namespace

// ThemeObject defaults to "default"; ThemeLink is streamed as a component reference.
const fw::TClassInfo& TTeForm::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeForm>("TTeForm", [](auto& p) {
    p.Component("ThemeLink", &TTeForm::ThemeLink, &TTeForm::SetThemeLink);
    p.String("ThemeObject", &TTeForm::ThemeObject, &TTeForm::SetThemeObject).Default("default");
  });
  return *info;
}

TTeForm::TTeForm() {
  if (TteThemeManager* manager = ThemeManager()) manager->AddNotification(this);
}

TTeForm::~TTeForm() {
  if (TteThemeManager* manager = ThemeManager()) manager->RemoveNotification(this);
}

// FreeNotification lets Notification clear theme_link_ when the link component is destroyed. While
// loading only a repaint is done; otherwise Update relays out the frame for the new theme.
void TTeForm::SetThemeLink(TteCustomThemeLink* link) {
  if (link == theme_link_) return;
  theme_link_ = link;
  if (link != nullptr) link->FreeNotification(this);
  if (Designing()) return;
  if (Loading()) {
    InvalidateNow();
  } else {
    Update();
  }
}

// A new object name only repaints; unlike a link change it does not call Update.
void TTeForm::SetThemeObject(const std::string& name) {
  if (name == theme_object_) return;
  theme_object_ = name;
  if (!Designing()) InvalidateNow();
}

// The base handles its own references first; a removed theme link is then forgotten so FrameTheme
// stops using it.
void TTeForm::Notification(fw::TComponent* component, fw::TOperation operation) {
  TTeDefaultForm::Notification(component, operation);
  if (operation == fw::opRemove && component == theme_link_) theme_link_ = nullptr;
}

// Gives null when the theme behind the link has no definition for this window subclass and object,
// which sends every caller to the default frame.
TteTheme* TTeForm::FrameTheme() const {
  if (!IsObjectDefined(WindowSubclass(BorderStyle()), theme_object_, theme_link_)) return nullptr;
  return GetThemeLink(theme_link_);
}

RECT TTeForm::GetClientBounds() {
  TteTheme* theme = FrameTheme();
  if (theme == nullptr) return TTeDefaultForm::GetClientBounds();
  return theme->WindowGetClientRect(WindowSubclass(BorderStyle()), RECT{0, 0, FrameWidth(), FrameHeight()},
                                    theme_object_);
}

// A theme that defines the window but returns no region still gets the default region.
plat::HRGN TTeForm::GetRegion() {
  TteTheme* theme = FrameTheme();
  if (theme == nullptr) return TTeDefaultForm::GetRegion();
  plat::HRGN region =
      theme->WindowGetRegion(WindowSubclass(BorderStyle()), RECT{0, 0, FrameWidth(), FrameHeight()}, theme_object_);
  return region != nullptr ? region : TTeDefaultForm::GetRegion();
}

TteWindowHitTest TTeForm::GetHitTest(POINT point) {
  TteTheme* theme = FrameTheme();
  if (theme == nullptr) return TTeDefaultForm::GetHitTest(point);
  return theme->WindowGetHitTest(WindowSubclass(BorderStyle()), FormWindowInfo(), point.x, point.y, theme_object_);
}

// With a theme, an icon missing from BorderIcons, or one with no button class for the current
// window state, has an empty rectangle, so painting and hit tests skip it.
RECT TTeForm::GetCaptionButtonRect(TTeBorderIcon icon) {
  TteTheme* theme = FrameTheme();
  if (theme == nullptr) return TTeDefaultForm::GetCaptionButtonRect(icon);
  if (!BorderIcons().Contains(icon)) return RECT{};
  const auto button_class = ButtonClassOf(icon, WindowState());
  if (!button_class) return RECT{};
  return theme->WindowGetButtonRect(WindowSubclass(BorderStyle()), FormWindowInfo(), *button_class, theme_object_);
}

// Only themed frames use the parent rectangle; without a theme the default maximised rectangle is
// kept.
RECT TTeForm::GetMaximizedRect() {
  if (FrameTheme() == nullptr) return TTeDefaultForm::GetMaximizedRect();
  // A skinned frame stays whole on screen when maximised.
  return GetParentRect();
}

void TTeForm::PaintNonClientArea(fw::TCanvas& canvas) {
  TteTheme* theme = FrameTheme();
  if (theme == nullptr) {
    TTeDefaultForm::PaintNonClientArea(canvas);
    return;
  }
  PaintThemedFrame(*theme, canvas);
}

// Off screen composing is used only for zufpNoBuffer when the canvas is not already backed by a
// TteBitmap. The strip runs from the top down to the client top plus kStripBelowCaption, capped at
// the frame height: with client top 30 and frame height 600 it is 80 pixels, with frame height 60
// it is 60.
void TTeForm::PaintThemedFrame(TteTheme& theme, fw::TCanvas& canvas) {
  const TteWindowSubclass subclass = WindowSubclass(BorderStyle());
  TteWindowInfo info = FormWindowInfo();
  const bool compose_strip = Performance() == zufpNoBuffer && TteBitmap::FromDC(canvas.Handle()) == nullptr;
  if (!compose_strip) {
    theme.WindowDraw(subclass, canvas, info, theme_object_);
    PaintCaptionAndButtons(theme, canvas, info);
    return;
  }
  const int strip_height = std::min(GetClientBounds().top + kStripBelowCaption, FrameHeight());
  TteBitmap strip;
  strip.SetSize(std::max(FrameWidth(), 1), std::max(strip_height, 1));
  {
    fw::TCanvas strip_canvas;
    strip_canvas.SetHandle(strip.DC());
    fw::ScopeExit unbind([&] { strip_canvas.SetHandle(nullptr); });
    // The whole frame is drawn into the strip bitmap at frame coordinates; only its top
    // strip_height rows are kept.
    theme.WindowDraw(subclass, strip_canvas, info, theme_object_);
    PaintCaptionAndButtons(theme, strip_canvas, info);
  }
  // The rest of the frame goes straight onto the window, around the strip.
  const plat::HDC dc = canvas.Handle();
  const int saved = plat::SaveDC(dc);
  plat::ExcludeClipRect(dc, 0, 0, FrameWidth(), strip_height);
  // SecondRect is set to the part below the strip, and the strip area is clipped out, before the
  // theme draws the frame again directly onto the window.
  info.SecondRect = RECT{0, strip_height, FrameWidth(), FrameHeight()};
  theme.WindowDraw(subclass, canvas, info, theme_object_);
  plat::RestoreDC(dc, saved);
  const RECT bounds = GetClientBounds();
  // The client part of the strip is left to the client's own painting.
  const int saved_again = plat::SaveDC(dc);
  plat::ExcludeClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
  strip.Draw(dc, 0, 0);
  plat::RestoreDC(dc, saved_again);
}

// The caption is shortened with FormatStr to the title rectangle's width before the theme draws
// it. A button is drawn only when its icon is in BorderIcons, it has a class for the current state
// and the theme gives it a non-empty rectangle; the system menu shows the form icon centred at the
// small-icon size, or 16 when the metric is not positive.
void TTeForm::PaintCaptionAndButtons(TteTheme& theme, fw::TCanvas& canvas, const TteWindowInfo& info) {
  const TteWindowSubclass subclass = WindowSubclass(BorderStyle());
  const RECT title = theme.WindowGetTitleRect(subclass, info, theme_object_);
  if (!IsRectEmpty(title)) {
    TteWindowInfo fitted = info;
    fitted.Caption = FormatStr(canvas.Handle(), info.Caption, RectWidth(title));
    theme.WindowDrawText(subclass, canvas, fitted, title, theme_object_);
  }
  for (TTeBorderIcon icon : {kbiClose, kbiSystemMenu, kbiMinimize, kbiMaximize, kbiHelp, kbiRollup, kbiTray}) {
    if (!BorderIcons().Contains(icon)) continue;
    const auto button_class = ButtonClassOf(icon, WindowState());
    if (!button_class) continue;
    const RECT r = theme.WindowGetButtonRect(subclass, info, *button_class, theme_object_);
    if (IsRectEmpty(r)) continue;
    if (icon == kbiSystemMenu) {
      const int metric = plat::GetSystemMetrics(plat::SM_CXSMICON);
      const int side = metric > 0 ? metric : 16;
      const int x = r.left + (RectWidth(r) - side) / 2;
      const int y = r.top + (RectHeight(r) - side) / 2;
      DrawIcon(canvas, RECT{x, y, x + side, y + side}, GetIconFast());
      continue;
    }
    const TteWindowButtonInfo button =
        WindowButtonInfo(r, *button_class, ButtonDrawState(HitCodeOf(icon)), nullptr);
    theme.WindowDrawButton(subclass, canvas, button, theme_object_);
  }
}

void TTeForm::PaintClientArea() {
  TteTheme* theme = FrameTheme();
  if (theme == nullptr) {
    TTeDefaultForm::PaintClientArea();
    return;
  }
  const RECT c = GetClientRect();
  // The client is painted through ClientCanvas rather than a passed canvas.
  theme->WindowDrawClient(WindowSubclass(BorderStyle()), ClientCanvas(), c, theme_object_);
}

// Nothing is done while destroying. A link-changed message updates only the form whose own link is
// the one in LParam.
void TTeForm::DispatchThemeMessage(fw::TMessage& message) {
  if (Destroying()) return;
  if (message.Msg == kThemeLinkChanged) {
    if (reinterpret_cast<TteCustomThemeLink*>(message.LParam) == theme_link_ && theme_link_ != nullptr) Update();
    return;
  }
  if (message.Msg != kThemeMessage) return;
  switch (message.WParam) {
    case ThemeReplaced:
    case ThemeAssigned:
    case ThemeReleased:
      Update();
      // A maximised form is moved to GetMaximizedRect again, since that rectangle depends on
      // whether a theme is in use.
      if (WindowState() == kwsMaximized) MoveWindow(GetMaximizedRect());
      break;
    case ThemeColorsChanged:
      // Colour changes keep the layout: the frame is repainted and pending paints are processed at
      // once.
      UpdateNonClientArea();
      InvalidateNow();
      break;
    default: break;
  }
}

}  // namespace te
