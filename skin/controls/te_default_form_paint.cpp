// TTeDefaultForm: painting the frame (into which target, in which order) and the client
// background, and the theme-less classic frame itself.
#include <algorithm>
#include <memory>

#include "framework/classes/scope_exit.h"
#include "framework/controls/form.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/icon.h"
#include "platform/core/utf.h"
#include "platform/gdi/gdi.h"
#include "platform/win/layered.h"
#include "platform/win/win.h"
#include "skin/controls/te_control_metrics.h"
#include "skin/controls/te_default_form.h"
#include "skin/controls/te_form_frame_geometry.h"
#include "skin/controls/te_shared_buffer.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/graphics/te_utils_text.h"

namespace te {

namespace {

// The record a partial background erase carries: only `rect` is meant when `whole` is 0.
struct TTePartialUpdate {
  // InvalidateRect sends this record through WM_ERASEBKGND's LParam; WMEraseBkgnd reads `whole`
  // and `rect` from it.
  std::uint8_t whole = 0;
  RECT rect{};
  std::uint8_t reserved = 1;
};

// Points a canvas at a device context for a scope and gives it its previous one back.
class CanvasOn {
 public:
  // The canvas is locked while borrowed; a canvas that had no handle allocated gets null back on
  // destruction.
  CanvasOn(fw::TCanvas& canvas, plat::HDC dc)
      : canvas_(canvas), previous_(canvas.HandleAllocated() ? canvas.Handle() : nullptr) {
    canvas_.Lock();
    canvas_.SetHandle(dc);
  }
  ~CanvasOn() {
    canvas_.SetHandle(previous_);
    canvas_.Unlock();
  }
  CanvasOn(const CanvasOn&) = delete;
  CanvasOn& operator=(const CanvasOn&) = delete;

 private:
  fw::TCanvas& canvas_;
  plat::HDC previous_;
};

}  // namespace

// Paints the frame and shadow into a buffer chosen by the performance mode, with the client
// excluded, blends the frame strips over the screen copy when needed, then copies the strips to
// the window; without a buffer it paints straight onto the window.
void TTeDefaultForm::UpdateNonClientArea() {
  fw::TCustomForm* form = Form();
  if (form == nullptr || !form->HandleAllocated() || !drawing_enabled_) return;
  const RECT bounds = GetClientBounds();
  // Nothing to paint when the client covers the whole frame and no shadow shows.
  if (bounds == RECT{0, 0, frame_width_, frame_height_} && !ShadowShown()) return;
  if (full_width_ < 1 || full_height_ < 1) return;
  const plat::HWND hwnd = form->WindowHandle();

  std::unique_ptr<TteBitmap> own_bitmap;
  TteBitmap* bitmap = nullptr;
  // The shared buffer is set up on first use; the persistent buffer grows to the full size and is
  // never shrunk; double buffering gets a fresh bitmap each call; no buffering paints on the
  // window unless a shadow or blending needs pixels in a bitmap.
  switch (performance_) {
    case zufpSharedBuffer:
      if (SharedBuffer().Empty()) InitSharedBuffer();
      bitmap = &SharedBuffer();
      break;
    case zufpPersistentBuffer:
      if (!persistent_buffer_) persistent_buffer_ = std::make_unique<TteBitmap>();
      if (persistent_buffer_->Width() < full_width_ || persistent_buffer_->Height() < full_height_) {
        persistent_buffer_->SetSize(full_width_, full_height_);
      }
      bitmap = persistent_buffer_.get();
      break;
    case zufpDoubleBuffer: break;
    case zufpNoBuffer:
      if (!ShadowShown() && !blending_->Enabled()) break;
      [[fallthrough]];
    default: break;
  }
  if (bitmap == nullptr && performance_ != zufpNoBuffer) {
    own_bitmap = std::make_unique<TteBitmap>();
  } else if (bitmap == nullptr && (ShadowShown() || blending_->Enabled())) {
    own_bitmap = std::make_unique<TteBitmap>();
  }
  if (own_bitmap) {
    own_bitmap->SetSize(full_width_, full_height_);
    bitmap = own_bitmap.get();
  }

  // With the non-client area disabled the frame is painted through the client DC.
  const plat::HDC window_dc = disabled_nc_area_ ? plat::GetDC(hwnd) : plat::GetWindowDC(hwnd);
  if (window_dc == nullptr) return;
  fw::ScopeExit release([&] { plat::ReleaseDC(hwnd, window_dc); });
  const plat::HDC target = bitmap != nullptr ? bitmap->DC() : window_dc;
  if (target == nullptr) return;
  {
    // Clipping is undone on leaving the block, since a shared or persistent buffer is reused by
    // later paints.
    const int saved = plat::SaveDC(target);
    fw::ScopeExit restore([&] { plat::RestoreDC(target, saved); });
    if (bitmap != nullptr && ShadowShown()) PaintShadow(*bitmap);
    // The client rectangle is clipped out so frame painting cannot cover the client; with a
    // disabled non-client area the default frame fills the client itself.
    if (!disabled_nc_area_) plat::ExcludeClipRect(target, bounds.left, bounds.top, bounds.right, bounds.bottom);
    fw::TCanvas canvas;
    canvas.SetHandle(target);
    fw::ScopeExit unbind([&] { canvas.SetHandle(nullptr); });
    PaintNonClientArea(canvas);
  }
  if (bitmap != nullptr && BlendsOverScreenCopy()) {
    // Top and bottom strips span the frame width; the side strips lie between the client's top and
    // bottom. Each is blended at its own top-left, as the screen copy is aligned with the frame.
    const RECT frame_strips[] = {
        {0, 0, frame_width_, bounds.top},
        {0, bounds.bottom, frame_width_, frame_height_},
        {0, bounds.top, bounds.left, bounds.bottom},
        {bounds.right, bounds.top, frame_width_, bounds.bottom},
    };
    for (const RECT& s : frame_strips) {
      if (!IsRectEmpty(s)) BlendOverScreenCopy(*bitmap, s, POINT{s.left, s.top});
    }
  }
  if (bitmap != nullptr) CopyFrameStrips(*bitmap, window_dc);
}

// The four strips together cover everything outside the client, shadow bands included: the top
// across the full width, the bottom under the client, and the two sides from the client top down
// to the full height.
void TTeDefaultForm::CopyFrameStrips(TteBitmap& source, plat::HDC dc) {
  const RECT b = GetClientBounds();
  const RECT strips[] = {
      {0, 0, full_width_, b.top},
      {b.left, b.bottom, b.right, full_height_},
      {0, b.top, b.left, full_height_},
      {b.right, b.top, full_width_, full_height_},
  };
  for (const RECT& s : strips) {
    if (IsRectEmpty(s)) continue;
    plat::BitBlt(dc, s.left, s.top, RectWidth(s), RectHeight(s), source.DC(), s.left, s.top, plat::SRCCOPY);
  }
}

namespace {

// Alphas of the four shadow layers, from the outermost layer 0 to the innermost.
constexpr std::uint32_t kShadowAlphas[] = {8, 58, 108, 128};

// Lays the shadow's grey over what the bitmap holds in the band `layers[0]`: each pixel once, at
// the alpha of the smallest of the nested layers that holds it.
void BlendShadowBand(TteBitmap& target, const RECT (&layers)[4]) {
  // Only the part of the band inside the bitmap is touched. Layers are nested, so the last one
  // holding a pixel is the smallest and sets its alpha. Each of the three colour bytes becomes
  // (under*(255-alpha) + 0x3F*alpha + 127)/255, rounded: white 255 at alpha 128 gives (32385 +
  // 8064 + 127)/255 = 159. The top byte is set to 0xFF.
  const RECT c = IntersectRects(layers[0], RECT{0, 0, target.Width(), target.Height()});
  if (IsRectEmpty(c)) return;
  constexpr std::uint32_t kGrey = 0x3F;
  for (int y = c.top; y < c.bottom; ++y) {
    TteColor* p = target.GetPixelPtr(c.left, y);
    for (int x = c.left; x < c.right; ++x, ++p) {
      std::uint32_t alpha = 0;
      for (int i = 0; i < 4; ++i) {
        const RECT& l = layers[i];
        if (x >= l.left && x < l.right && y >= l.top && y < l.bottom) alpha = kShadowAlphas[i];
      }
      std::uint32_t out = 0xFF000000u;
      for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t under = (*p >> shift) & 0xFF;
        out |= ((under * (255 - alpha) + kGrey * alpha + 127) / 255) << shift;
      }
      *p = out;
    }
  }
}

}  // namespace

// Keeps a copy of the screen under `screen_rect`; an unchanged rectangle is copied again only with
// `refresh`.
void TTeDefaultForm::CopyScreen(const RECT& screen_rect, bool refresh) {
  // Also while Update changes the frame: a shadow switched on grows the window, and the new bands
  // need what the screen shows there before the window covers it.
  if (Designing() || Form() == nullptr || IsRectEmpty(screen_rect)) return;
  if (!refresh && screen_rect == screen_copy_rect_) return;
  auto copy = std::make_unique<TteBitmap>();
  copy->SetSize(RectWidth(screen_rect), RectHeight(screen_rect));
  plat::CopyScreenToDC(copy->DC(), 0, 0, &screen_rect);
  // Where the old place overlaps the new one the screen shows the window itself; the old copy
  // still has what lies under it.
  const RECT overlap = IntersectRects(screen_rect, screen_copy_rect_);
  if (!refresh && !IsRectEmpty(overlap) && !screen_copy_->Empty()) {
    plat::BitBlt(copy->DC(), overlap.left - screen_rect.left, overlap.top - screen_rect.top, RectWidth(overlap),
                 RectHeight(overlap), screen_copy_->DC(), overlap.left - screen_copy_rect_.left,
                 overlap.top - screen_copy_rect_.top, plat::SRCCOPY);
  }
  screen_copy_ = std::move(copy);
  screen_copy_rect_ = screen_rect;
}

// True only when blending is on outside the designer and desktop composition is off; a failed
// composition query counts as off.
bool TTeDefaultForm::BlendsOverScreenCopy() const {
  if (!blending_->Enabled() || Designing()) return false;
  plat::BOOL composited = 0;
  return plat::DwmIsCompositionEnabled(&composited) != plat::S_OK || !composited;
}

void TTeDefaultForm::BlendOverScreenCopy(TteBitmap& target, const RECT& area, POINT copy_origin) {
  // Whatever alpha the painting left, the whole area gets the blending value, so the copy behind
  // it shows through evenly (and a reused buffer is not blended twice).
  target.SetAlpha(static_cast<std::uint8_t>(blending_->Value()), area);
  if (screen_copy_->Empty()) return;
  // `copy_origin` is where `area` lies in the screen copy; the source has the same size as the
  // area.
  const RECT source{copy_origin.x, copy_origin.y, copy_origin.x + RectWidth(area), copy_origin.y + RectHeight(area)};
  target.MergeDraw(*screen_copy_, area.left, area.top, source);
}

// The two corner squares beside the bands are filled with `key`; the right band, bottom band and
// corner then get the screen copy beneath them, when there is one, before they are darkened.
void TTeDefaultForm::PaintShadow(TteBitmap& target) {
  const int size = shadow_->Size();
  const RECT b = GetClientBounds();
  const int client_right = b.right;
  const int client_bottom = b.bottom;
  const TteColor key = 0x007F007F;
  target.FillRect(RECT{client_right, 0, full_width_, size}, key);
  target.FillRect(RECT{0, client_bottom, size, full_height_}, key);
  const RECT right{client_right, size, full_width_, client_bottom};
  const RECT bottom{size, client_bottom, frame_width_, full_height_};
  const RECT corner{client_right, client_bottom, full_width_, full_height_};
  // What the screen shows there lies under the shadow.
  if (!screen_copy_->Empty()) {
    for (const RECT& r : {right, bottom, corner}) {
      if (IsRectEmpty(r)) continue;
      plat::BitBlt(target.DC(), r.left, r.top, RectWidth(r), RectHeight(r), screen_copy_->DC(), r.left, r.top,
                   plat::SRCCOPY);
    }
  }
  // Four nested layers of a dark grey, each a pixel smaller on the band's outer sides, darken it
  // more towards the frame.
  RECT right_layers[4], bottom_layers[4], corner_layers[4];
  // Each layer loses a pixel on the band's outer sides: a pixel in the right band's outermost
  // column lies in layer 0 only and gets alpha 8, one four columns in lies in all four layers and
  // gets 128.
  for (int i = 0; i < 4; ++i) {
    right_layers[i] = RECT{right.left, right.top + i, right.right - i, right.bottom};
    bottom_layers[i] = RECT{bottom.left + i, bottom.top, bottom.right, bottom.bottom - i};
    corner_layers[i] = RECT{corner.left, corner.top, corner.right - i, corner.bottom - i};
  }
  BlendShadowBand(target, right_layers);
  BlendShadowBand(target, bottom_layers);
  BlendShadowBand(target, corner_layers);
}

// --- the theme-less frame

void TTeDefaultForm::PaintNonClientArea(fw::TCanvas& canvas) { PaintDefaultFrame(canvas); }

// Draws a raised edge round the whole frame, fills the face colour between its two-pixel edge and
// the client bounds, and fills the client too when the non-client area is disabled. The caption
// band sits right above the client and stops a pixel short of it.
void TTeDefaultForm::PaintDefaultFrame(fw::TCanvas& canvas) {
  if (border_style_ == kbsNone && !ShadowShown()) return;
  const plat::HDC dc = canvas.Handle();
  RECT frame{0, 0, frame_width_, frame_height_};
  plat::DrawEdge(dc, &frame, plat::EDGE_RAISED, plat::BF_RECT);
  const RECT b = GetClientBounds();
  const plat::HBRUSH face = plat::GetSysColorBrush(plat::COLOR_BTNFACE);
  const RECT inner{2, 2, frame_width_ - 2, frame_height_ - 2};
  const RECT strips[] = {
      {inner.left, inner.top, inner.right, b.top},
      {inner.left, b.top, b.left, inner.bottom},
      {b.right, b.top, inner.right, inner.bottom},
      {b.left, b.bottom, b.right, inner.bottom},
  };
  for (const RECT& s : strips) {
    if (!IsRectEmpty(s)) plat::FillRect(dc, &s, face);
  }
  if (disabled_nc_area_) plat::FillRect(dc, &b, face);
  const TTeFrameMetrics m{DefaultBorderWidth, DefaultCaptionHeight, DefaultToolCaptionHeight, DefaultButtonWidth,
                          DefaultButtonHeight};
  const int caption = DefaultCaptionHeightOf(border_style_, m);
  if (caption <= 0) return;
  const RECT band{b.left, b.top - caption, b.right, b.top - 1};
  if (IsRectEmpty(band)) return;
  // The strip bitmap's viewport is shifted by the band's origin, so PaintClassicCaption draws in
  // frame coordinates into a bitmap only as big as the band.
  if (performance_ == zufpNoBuffer && TteBitmap::FromDC(dc) == nullptr) {
    // Composed off screen so the caption does not flicker.
    TteBitmap strip;
    strip.SetSize(RectWidth(band), RectHeight(band));
    fw::TCanvas strip_canvas;
    strip_canvas.SetHandle(strip.DC());
    plat::SetViewportOrgEx(strip.DC(), -band.left, -band.top, nullptr);
    PaintClassicCaption(strip_canvas, band);
    strip_canvas.SetHandle(nullptr);
    plat::SetViewportOrgEx(strip.DC(), 0, 0, nullptr);
    strip.Draw(dc, band.left, band.top);
    return;
  }
  PaintClassicCaption(canvas, band);
}

void TTeDefaultForm::PaintClassicCaption(fw::TCanvas& canvas, const RECT& band) {
  const bool active = form_active_;
  FillGradientRect(canvas, band, plat::GetSysColor(active ? plat::COLOR_ACTIVECAPTION : plat::COLOR_INACTIVECAPTION),
                   plat::GetSysColor(active ? plat::COLOR_GRADIENTACTIVECAPTION : plat::COLOR_GRADIENTINACTIVECAPTION),
                   false);
  const bool tool = border_style_ == kbsToolWindow;
  canvas.SetFont(tool ? &SmCaptionFont() : &CaptionFont());
  // One button is counted beyond the present icons. The text room is the frame width left of the
  // client's left edge, minus one button height per button: frame 400, client left 4, close and
  // maximise present gives 400 - 4 - 3*18 = 342 with 18-pixel buttons. A negative room becomes 0.
  int buttons = 1;
  for (TTeBorderIcon icon : {kbiClose, kbiMaximize, kbiMinimize, kbiHelp, kbiRollup, kbiTray}) {
    if (border_icons_.Contains(icon)) ++buttons;
  }
  const RECT bounds = GetClientBounds();
  const int room = tool ? frame_width_ - bounds.left - 2 * DefaultToolCaptionHeight
                        : frame_width_ - bounds.left - buttons * DefaultButtonHeight;
  const plat::HDC dc = canvas.Handle();
  const std::u16string text = FormatStr(dc, GetCaption(), std::max(room, 0));
  RECT text_rect{band.left + 2, band.top, band.right - 2, band.bottom};
  const bool with_icon = !tool && !IsRectEmpty(GetCaptionButtonRect(kbiSystemMenu));
  // With a system menu icon the text starts a band height further right, leaving a square for the
  // icon.
  if (with_icon) text_rect.left += RectHeight(band);
  plat::SetBkMode(dc, plat::TRANSPARENT);
  plat::SetTextColor(dc, plat::GetSysColor(active ? plat::COLOR_CAPTIONTEXT : plat::COLOR_INACTIVECAPTIONTEXT));
  plat::DrawTextW(dc, reinterpret_cast<const plat::WCHAR*>(text.c_str()), static_cast<int>(text.size()), &text_rect,
                  plat::DT_SINGLELINE | plat::DT_VCENTER | plat::DT_NOPREFIX);
  for (TTeBorderIcon icon : {kbiClose, kbiSystemMenu, kbiMinimize, kbiMaximize, kbiRollup, kbiTray, kbiHelp}) {
    PaintClassicButton(canvas, icon);
  }
}

// The system menu shows the form icon centred at the small-icon size, or 16 when that metric is
// not positive. Minimise and maximise show the restore picture once the form is in that state, and
// a pushed roll-up or tray face moves its mark one pixel down and right.
void TTeDefaultForm::PaintClassicButton(fw::TCanvas& canvas, TTeBorderIcon icon) {
  RECT r = GetCaptionButtonRect(icon);
  if (IsRectEmpty(r)) return;
  const plat::HDC dc = canvas.Handle();
  if (icon == kbiSystemMenu) {
    const int side = plat::GetSystemMetrics(plat::SM_CXSMICON) > 0 ? plat::GetSystemMetrics(plat::SM_CXSMICON) : 16;
    const int x = r.left + (RectWidth(r) - side) / 2;
    const int y = r.top + (RectHeight(r) - side) / 2;
    DrawIcon(canvas, RECT{x, y, x + side, y + side}, GetIconFast());
    return;
  }
  const TteWindowHitTest code = HitCodeOf(icon);
  const bool pressed = ButtonDrawState(code) == kwbdsPressed;
  const plat::UINT pushed = pressed ? plat::DFCS_PUSHED : 0;
  switch (icon) {
    case kbiClose: plat::DrawFrameControl(dc, &r, plat::DFC_CAPTION, plat::DFCS_CAPTIONCLOSE | pushed); return;
    case kbiHelp: plat::DrawFrameControl(dc, &r, plat::DFC_CAPTION, plat::DFCS_CAPTIONHELP | pushed); return;
    case kbiMinimize:
      plat::DrawFrameControl(dc, &r, plat::DFC_CAPTION,
                             (states_.state == kwsMinimized ? plat::DFCS_CAPTIONRESTORE : plat::DFCS_CAPTIONMIN) | pushed);
      return;
    case kbiMaximize:
      plat::DrawFrameControl(dc, &r, plat::DFC_CAPTION,
                             (states_.state == kwsMaximized ? plat::DFCS_CAPTIONRESTORE : plat::DFCS_CAPTIONMAX) | pushed);
      return;
    default: break;
  }
  // Roll-up and tray have no classic picture: a push-button face with a black triangle (up, or
  // down when rolled up) or a black dot.
  plat::DrawFrameControl(dc, &r, plat::DFC_BUTTON, plat::DFCS_BUTTONPUSH | pushed);
  const int cx = (r.left + r.right) / 2 + (pressed ? 1 : 0);
  const int cy = (r.top + r.bottom) / 2 + (pressed ? 1 : 0);
  if (icon == kbiRollup) {
    // The triangle points up, and down once the form is rolled up.
    const bool down = states_.state == kwsRollup;
    const POINT triangle[] = {{cx - 3, down ? cy - 1 : cy + 1}, {cx + 3, down ? cy - 1 : cy + 1},
                              {cx, down ? cy + 2 : cy - 2}};
    FillPolygon(canvas, triangle, 2, 0x000000);
  } else {
    FillEllipse(canvas, cx - 2, cy - 2, cx + 2, cy + 2, 0x000000);
  }
}

// --- the client background

void TTeDefaultForm::PaintClientArea() {
  fw::TCustomForm* form = Form();
  if (form == nullptr) return;
  const RECT r = GetClientRect();
  FillRect(*canvas_, r, form->Color());
}

void TTeDefaultForm::WMEraseBkgnd(fw::TMessage& m) {
  // Returns 1 in every case, so no default erase follows. Inside PaintChildBackground with a
  // handler set, the child's rectangle goes to OnPaintBackground instead.
  m.Result = 1;
  if (partial_background_ && disabled_nc_area_ && OnPaintBackground) {
    OnPaintBackground(this, reinterpret_cast<plat::HDC>(m.WParam), partial_rect_);
    return;
  }
  if (!drawing_enabled_) return;
  // LParam is the record from InvalidateRect, or 0 for an ordinary erase, which paints the whole
  // client.
  const auto* record = reinterpret_cast<const TTePartialUpdate*>(m.LParam);
  const RECT* partial = record != nullptr && record->whole == 0 ? &record->rect : nullptr;
  PaintBackground(reinterpret_cast<plat::HDC>(m.WParam), partial);
}

void TTeDefaultForm::PaintBackground(plat::HDC given, const RECT* partial) {
  fw::TCustomForm* form = Form();
  const plat::HWND hwnd = form->WindowHandle();
  plat::HDC dc = given;
  const bool own_dc = dc == nullptr || (disabled_nc_area_ && partial == nullptr && given == nullptr);
  if (own_dc) dc = plat::GetDC(hwnd);
  if (dc == nullptr) return;
  fw::ScopeExit release([&] {
    if (own_dc) plat::ReleaseDC(hwnd, dc);
  });
  // A disabled non-client area with no buffering paints the whole frame through the client canvas;
  // otherwise OnPaint runs when set and not loading, and the form colour fills the client as a
  // last resort.
  auto paint = [&](plat::HDC target) {
    CanvasOn on(*canvas_, target);
    if (disabled_nc_area_ && performance_ == zufpNoBuffer) {
      PaintNonClientArea(*canvas_);
    } else if (OnPaint && !Loading()) {
      OnPaint(this);
    } else {
      PaintClientArea();
    }
  };
  // Blending without a compositor needs the client area in a bitmap to blend it over the screen.
  const bool blend = BlendsOverScreenCopy();
  if (performance_ == zufpNoBuffer && !blend) {
    paint(dc);
    return;
  }
  std::unique_ptr<TteBitmap> own;
  TteBitmap* buffer = nullptr;
  // The persistent buffer is used only once UpdateNonClientArea created it; otherwise a temporary
  // bitmap of the frame size, at least 1 by 1, is made.
  if (performance_ == zufpSharedBuffer) {
    if (SharedBuffer().Empty()) InitSharedBuffer();
    buffer = &SharedBuffer();
  } else if (performance_ == zufpPersistentBuffer && persistent_buffer_) {
    buffer = persistent_buffer_.get();
  } else {
    own = std::make_unique<TteBitmap>();
    own->SetSize(std::max(frame_width_, 1), std::max(frame_height_, 1));
    buffer = own.get();
  }
  paint(buffer->DC());
  if (blend) {
    const RECT b = GetClientBounds();
    const RECT area = IntersectRects(partial != nullptr ? *partial : GetClientRect(), GetClientRect());
    // The screen copy is aligned with the frame, so the origin is offset by the client's top-left:
    // client at (4,23) and area at (10,10) read the copy from (14,33).
    if (!IsRectEmpty(area)) BlendOverScreenCopy(*buffer, area, POINT{b.left + area.left, b.top + area.top});
  }
  // Only the requested part is copied, at the same coordinates in buffer and window.
  if (partial != nullptr) {
    const RECT& r = *partial;
    plat::BitBlt(dc, r.left, r.top, RectWidth(r), RectHeight(r), buffer->DC(), r.left, r.top, plat::SRCCOPY);
  } else {
    const RECT c = GetClientRect();
    plat::BitBlt(dc, 0, 0, RectWidth(c), RectHeight(c), buffer->DC(), 0, 0, plat::SRCCOPY);
  }
}

// The flag and rectangle live only for this call, which makes WMEraseBkgnd route to
// OnPaintBackground; ScopeExit clears the flag on every way out.
void TTeDefaultForm::PaintChildBackground(fw::TCanvas& canvas, const RECT& rect) {
  partial_background_ = true;
  partial_rect_ = rect;
  fw::ScopeExit done([this] { partial_background_ = false; });
  fw::TMessage m{plat::WM_ERASEBKGND, reinterpret_cast<plat::WPARAM>(canvas.Handle()), 0, 0};
  WMEraseBkgnd(m);
}

// The rectangle is clipped to the full window size and an empty result sends nothing. SendMessage
// returns only after the erase is handled, so the record on the stack stays valid meanwhile.
void TTeDefaultForm::InvalidateRect(const RECT& rect) {
  fw::TCustomForm* form = Form();
  if (form == nullptr || !form->HandleAllocated()) return;
  TTePartialUpdate record;
  record.rect = IntersectRects(rect, RECT{0, 0, full_width_, full_height_});
  if (IsRectEmpty(record.rect)) return;
  plat::SendMessage(form->WindowHandle(), plat::WM_ERASEBKGND, 0, reinterpret_cast<plat::LPARAM>(&record));
}

void TTeDefaultForm::InvalidateNow() {
  fw::TCustomForm* form = Form();
  if (form == nullptr || !form->HandleAllocated()) return;
  form->Invalidate();
  plat::MSG msg;
  // Dispatches the thread's pending WM_PAINT messages now, so the repaint is done before
  // returning; a WM_QUIT met here is posted again for the main loop.
  while (plat::PeekMessage(&msg, nullptr, plat::WM_PAINT, plat::WM_PAINT, plat::PM_REMOVE)) {
    if (msg.message == plat::WM_QUIT) {
      plat::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    plat::DispatchMessage(&msg);
  }
}

}  // namespace te
