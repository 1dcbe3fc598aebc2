// TCanvas: drawing with a pen, a brush and a font on a device context of the drawing layer.
//
// The canvas selects its pen, brush and font into the context when a drawing call first needs
// them, and again after any of them changed; it gives the context stock objects back when the
// handle changes or the canvas goes away. A canvas whose Handle is null asks CreateHandle for one,
// so a subclass can supply contexts on demand (a bitmap's memory context, a window's paint
// context: see TCallbackCanvas).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "framework/classes/method.h"
#include "framework/classes/persistent.h"
#include "framework/graphics/brush.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics_types.h"
#include "framework/graphics/pen.h"
#include "framework/graphics/text_format.h"

namespace fw {

class TGraphic;

class TCanvas : public TPersistent {
  Q88_CLASS(TCanvas, TPersistent)
 public:
  TCanvas();
  ~TCanvas() override;

  // The context with the canvas's pen, brush and font selected, made through CreateHandle when
  // there is none; raises EInvalidGraphicOperation "Canvas does not allow drawing" when none can
  // be had.
  plat::HDC Handle();
  // Uses `dc` from now on (null detaches); the previous context gets stock objects back.
  void SetHandle(plat::HDC dc);
  bool HandleAllocated() const { return handle_ != nullptr; }

  // Serialises drawing on a canvas that code on several paths may borrow; nests.
  void Lock();
  void Unlock();
  bool TryLock();
  int LockCount() const { return lock_count_; }

  TFont* Font() const { return font_.get(); }
  TPen* Pen() const { return pen_.get(); }
  TBrush* Brush() const { return brush_.get(); }
  // Assign the given objects' attributes.
  void SetFont(const TFont* font) { font_->Assign(font); }
  void SetPen(const TPen* pen) { pen_->Assign(pen); }
  void SetBrush(const TBrush* brush) { brush_->Assign(brush); }

  TCopyMode CopyMode() const { return copy_mode_; }
  void SetCopyMode(TCopyMode mode) { copy_mode_ = mode; }
  TPoint PenPos();
  void SetPenPos(TPoint pos) { MoveTo(pos.x, pos.y); }
  // The visible part of the context in logical coordinates.
  TRect ClipRect();

  // Shapes. Right and bottom edges are exclusive throughout, and LineTo leaves out its end point.
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(std::span<const TPoint> points);
  void Polygon(std::span<const TPoint> points);
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const TRect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  void RoundRect(int left, int top, int right, int bottom, int ellipse_width, int ellipse_height);
  void Ellipse(int left, int top, int right, int bottom);
  void Ellipse(const TRect& r) { Ellipse(r.left, r.top, r.right, r.bottom); }
  // Brush only.
  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);
  void FocusRect(const TRect& r);

  // Text in the font's colour; the background is filled with the brush colour unless the brush
  // is clear. TextOut moves PenPos to the end of the text.
  void TextOut(int x, int y, std::string_view text);
  // Text at (x, y) clipped to `r` (filled with the brush first unless it is clear).
  void TextRect(const TRect& r, int x, int y, std::string_view text);
  // Text formatted inside `r`; with tfCalcRect nothing is drawn and `r` receives the extent.
  void TextRect(TRect& r, std::string_view text, TTextFormat format);
  TPoint TextExtent(std::string_view text);
  int TextWidth(std::string_view text) { return TextExtent(text).x; }
  int TextHeight(std::string_view text) { return TextExtent(text).y; }

  // Graphics: at their own size, or scaled into a rectangle.
  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const TRect& r, TGraphic* graphic);
  // `source_rect` of `source` scaled into `dest` with CopyMode.
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& source_rect);

  // A pixel as a framework colour; CLR_INVALID (0xFFFFFFFF) outside the visible area.
  TColor Pixel(int x, int y);
  void SetPixel(int x, int y, TColor color);

  // Forgets what is selected, so the next call selects pen, brush and font again.
  void Refresh();

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  // Called when a handle is needed and there is none; sets one with SetHandle, or leaves it null.
  virtual void CreateHandle() {}
  void Changing();
  void Changed();

 private:
  enum : unsigned { kHandleValid = 1, kFontValid = 2, kPenValid = 4, kBrushValid = 8 };
  void RequiredState(unsigned wanted);
  void SelectFont();
  void SelectPen();
  void SelectBrush();
  void DeselectHandles();
  plat::HDC NeedHandle(unsigned wanted);

  plat::HDC handle_ = nullptr;
  unsigned state_ = 0;
  std::unique_ptr<TFont> font_;
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
  TCopyMode copy_mode_ = cmSrcCopy;
  std::recursive_mutex lock_;
  int lock_count_ = 0;
};

}  // namespace fw
