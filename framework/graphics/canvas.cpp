/*
 * Wraps a drawing-layer context and selects into it on demand. A bit in state_ records whether the
 * handle, font, pen and brush are in place, and each drawing call asks NeedHandle for the bits it
 * uses; that creates the handle through CreateHandle and selects whatever is missing. A change to
 * the font, pen or brush clears its bit, and SetHandle or destruction puts stock objects back.
 * Each call that alters the picture runs its drawing call between Changing and Changed.
 */
#include "framework/graphics/canvas.h"

#include <climits>
#include <string>

#include "framework/classes/prop_list.h"
#include "framework/graphics/graphic.h"
#include "framework/graphics/graphics_errors.h"
#include "platform/gdi/gdi.h"

namespace fw {

namespace {

// Text lengths over INT_MAX are clamped, since the drawing calls take int counts.
int Count(std::string_view text) { return text.size() > INT_MAX ? INT_MAX : static_cast<int>(text.size()); }

}  // namespace

const TClassInfo& TCanvas::StaticClass() {
  static const auto info = MakeClassInfo<TCanvas>("TCanvas");
  return *info;
}

TCanvas::TCanvas()
    : font_(std::make_unique<TFont>()), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()) {
  // A change deselects the object, so the next drawing call selects the new one.
  font_->OnChange = [this](TObject*) {
    // Selecting a stock object first means the context no longer holds the object's old handle;
    // when the bit is already clear, nothing of the object is selected.
    if (handle_ != nullptr && (state_ & kFontValid) != 0) {
      plat::SelectObject(handle_, plat::GetStockObject(plat::SYSTEM_FONT));
    }
    state_ &= ~kFontValid;
  };
  pen_->OnChange = [this](TObject*) {
    if (handle_ != nullptr && (state_ & kPenValid) != 0) {
      plat::SelectObject(handle_, plat::GetStockObject(plat::BLACK_PEN));
    }
    state_ &= ~kPenValid;
  };
  brush_->OnChange = [this](TObject*) {
    if (handle_ != nullptr && (state_ & kBrushValid) != 0) {
      plat::SelectObject(handle_, plat::GetStockObject(plat::HOLLOW_BRUSH));
    }
    state_ &= ~kBrushValid;
  };
}

TCanvas::~TCanvas() { DeselectHandles(); }

plat::HDC TCanvas::Handle() {
  // Code that draws on the handle directly expects the canvas's pen, brush and font on it.
  RequiredState(kHandleValid | kFontValid | kPenValid | kBrushValid);
  return handle_;
}

void TCanvas::SetHandle(plat::HDC dc) {
  // Setting the same context again keeps what is already selected.
  if (dc == handle_) return;
  DeselectHandles();
  handle_ = dc;
  // Only the handle bit survives, so the new context gets pen, brush and font selected on first
  // use.
  state_ = dc != nullptr ? unsigned{kHandleValid} : 0u;
}

void TCanvas::DeselectHandles() {
  // All three stock objects go back when any one was selected; state_ alone tracks which ones
  // were.
  if (handle_ != nullptr && (state_ & (kFontValid | kPenValid | kBrushValid)) != 0) {
    plat::SelectObject(handle_, plat::GetStockObject(plat::BLACK_PEN));
    plat::SelectObject(handle_, plat::GetStockObject(plat::HOLLOW_BRUSH));
    plat::SelectObject(handle_, plat::GetStockObject(plat::SYSTEM_FONT));
  }
  state_ &= ~(kFontValid | kPenValid | kBrushValid);
}

void TCanvas::Refresh() { DeselectHandles(); }

void TCanvas::Lock() {
  // The mutex is recursive, so the thread holding it may lock again; each Lock needs one Unlock.
  lock_.lock();
  ++lock_count_;
}

void TCanvas::Unlock() {
  // An Unlock without a matching Lock is ignored, so the mutex is not unlocked.
  if (lock_count_ == 0) return;
  --lock_count_;
  lock_.unlock();
}

bool TCanvas::TryLock() {
  if (!lock_.try_lock()) return false;
  ++lock_count_;
  return true;
}

void TCanvas::RequiredState(unsigned wanted) {
  // Example: with the handle and font in place (state 3) and LineTo asking for pen, brush and
  // handle (13), missing is 12, so only the pen and brush are selected.
  unsigned missing = wanted & ~state_;
  if (missing == 0) return;
  // The handle is settled first because selecting needs it; CreateHandle may leave it null, which
  // raises.
  if ((missing & kHandleValid) != 0) {
    if (handle_ == nullptr) CreateHandle();
    if (handle_ == nullptr) throw EInvalidGraphicOperation("Canvas does not allow drawing");
    state_ |= kHandleValid;
  }
  if ((missing & kFontValid) != 0) SelectFont();
  if ((missing & kPenValid) != 0) SelectPen();
  if ((missing & kBrushValid) != 0) SelectBrush();
}

// Asking for 0 gives just the context with nothing selected, which is what reads such as Pixel and
// ClipRect use.
plat::HDC TCanvas::NeedHandle(unsigned wanted) {
  RequiredState(wanted | kHandleValid);
  return handle_;
}

void TCanvas::SelectFont() {
  plat::SelectObject(handle_, font_->Handle());
  plat::SetTextColor(handle_, ColorToRGB(font_->Color()));
  state_ |= kFontValid;
}

void TCanvas::SelectPen() {
  plat::SelectObject(handle_, pen_->Handle());
  plat::SetROP2(handle_, pen_->Rop2());
  state_ |= kPenValid;
}

void TCanvas::SelectBrush() {
  plat::SelectObject(handle_, brush_->Handle());
  // Text and hatch backgrounds follow the brush: filled with its colour when solid, left alone
  // otherwise.
  if (brush_->Style() == bsSolid) {
    plat::SetBkColor(handle_, ColorToRGB(brush_->Color()));
    plat::SetBkMode(handle_, plat::OPAQUE);
  } else {
    // For a non-solid brush the background mode is transparent and the background colour is the
    // complement of the brush colour in the low 24 bits; for example, 0x0000FF gives 0xFFFF00.
    plat::SetBkColor(handle_, ~ColorToRGB(brush_->Color()) & 0x00FFFFFF);
    plat::SetBkMode(handle_, plat::TRANSPARENT);
  }
  state_ |= kBrushValid;
}

void TCanvas::Changing() { OnChanging(this); }
void TCanvas::Changed() { OnChange(this); }

TPoint TCanvas::PenPos() {
  TPoint p;
  plat::GetCurrentPositionEx(NeedHandle(0), &p);
  return p;
}

TRect TCanvas::ClipRect() {
  TRect r;
  plat::GetClipBox(NeedHandle(0), &r);
  return r;
}

void TCanvas::MoveTo(int x, int y) { plat::MoveToEx(NeedHandle(0), x, y, nullptr); }

void TCanvas::LineTo(int x, int y) {
  // The handle is obtained before Changing, so a canvas with no context raises without firing
  // OnChanging; the same order holds in each drawing call below.
  plat::HDC dc = NeedHandle(kPenValid | kBrushValid);
  Changing();
  plat::LineTo(dc, x, y);
  Changed();
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  plat::HDC dc = NeedHandle(kPenValid | kBrushValid);
  Changing();
  plat::Polyline(dc, points.data(), static_cast<int>(points.size()));
  Changed();
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  plat::HDC dc = NeedHandle(kPenValid | kBrushValid);
  Changing();
  plat::Polygon(dc, points.data(), static_cast<int>(points.size()));
  Changed();
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  plat::HDC dc = NeedHandle(kPenValid | kBrushValid);
  Changing();
  plat::Rectangle(dc, left, top, right, bottom);
  Changed();
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int ellipse_width, int ellipse_height) {
  plat::HDC dc = NeedHandle(kPenValid | kBrushValid);
  Changing();
  plat::RoundRect(dc, left, top, right, bottom, ellipse_width, ellipse_height);
  Changed();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  plat::HDC dc = NeedHandle(kPenValid | kBrushValid);
  Changing();
  plat::Ellipse(dc, left, top, right, bottom);
  Changed();
}

void TCanvas::FillRect(const TRect& r) {
  plat::HDC dc = NeedHandle(kBrushValid);
  Changing();
  // The brush handle is passed directly, so only the brush must be selected, not the pen.
  plat::FillRect(dc, &r, brush_->Handle());
  Changed();
}

void TCanvas::FrameRect(const TRect& r) {
  plat::HDC dc = NeedHandle(kBrushValid);
  Changing();
  plat::FrameRect(dc, &r, brush_->Handle());
  Changed();
}

void TCanvas::FocusRect(const TRect& r) {
  plat::HDC dc = NeedHandle(kBrushValid);
  Changing();
  plat::DrawFocusRect(dc, &r);
  Changed();
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  plat::HDC dc = NeedHandle(kFontValid | kBrushValid);
  Changing();
  plat::ExtTextOutA(dc, x, y, 0, nullptr, text.data(), static_cast<plat::UINT>(Count(text)), nullptr);
  plat::SIZE size;
  plat::GetTextExtentPoint32A(dc, text.data(), Count(text), &size);
  // PenPos advances by the measured width of the text and keeps the same y.
  plat::MoveToEx(dc, x + size.cx, y, nullptr);
  Changed();
}

void TCanvas::TextRect(const TRect& r, int x, int y, std::string_view text) {
  plat::HDC dc = NeedHandle(kFontValid | kBrushValid);
  Changing();
  plat::UINT options = plat::ETO_CLIPPED;
  // Only a solid brush fills the rectangle behind the text; any other style just clips to it.
  if (brush_->Style() == bsSolid) options |= plat::ETO_OPAQUE;
  plat::ExtTextOutA(dc, x, y, options, &r, text.data(), static_cast<plat::UINT>(Count(text)), nullptr);
  Changed();
}

void TCanvas::TextRect(TRect& r, std::string_view text, TTextFormat format) {
  plat::HDC dc = NeedHandle(kFontValid | kBrushValid);
  // The text is never rewritten in place, whatever the caller asked.
  format.Exclude(tfModifyString);
  plat::UINT flags = TextFormatFlags(format);
  // DrawText needs its own copy: it reads to the count given and never past it, but a view may
  // hold no terminator at all.
  std::string copy(text);
  // Measuring draws nothing, so neither OnChanging nor OnChange fires.
  if (format.Contains(tfCalcRect)) {
    plat::DrawTextA(dc, copy.c_str(), Count(copy), &r, flags);
    return;
  }
  Changing();
  plat::DrawTextA(dc, copy.c_str(), Count(copy), &r, flags);
  Changed();
}

TPoint TCanvas::TextExtent(std::string_view text) {
  plat::HDC dc = NeedHandle(kFontValid);
  plat::SIZE size;
  plat::GetTextExtentPoint32A(dc, text.data(), Count(text), &size);
  return TPoint{size.cx, size.cy};
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  if (graphic == nullptr || graphic->Empty()) return;
  // The graphic's own size sets the target rectangle, which StretchDraw then fills one to one.
  StretchDraw(Bounds(x, y, graphic->Width(), graphic->Height()), graphic);
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
  if (graphic == nullptr || graphic->Empty()) return;
  // The context must exist before the graphic draws; nothing is selected here.
  NeedHandle(0);
  Changing();
  graphic->Draw(*this, r);
  Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& source_rect) {
  plat::HDC dc = NeedHandle(kBrushValid);
  // The source needs only its context. Example: dest (0, 0, 20, 20) from source_rect (0, 0, 10,
  // 10) doubles the copied area in each direction.
  plat::HDC src = source.NeedHandle(0);
  Changing();
  plat::StretchBlt(dc, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, src, source_rect.left,
                   source_rect.top, source_rect.right - source_rect.left, source_rect.bottom - source_rect.top,
                   copy_mode_);
  Changed();
}

// Reading a pixel changes nothing, so no change events fire.
TColor TCanvas::Pixel(int x, int y) { return plat::GetPixel(NeedHandle(0), x, y); }

void TCanvas::SetPixel(int x, int y, TColor color) {
  plat::HDC dc = NeedHandle(0);
  Changing();
  plat::SetPixel(dc, x, y, ColorToRGB(color));
  Changed();
}

}  // namespace fw
