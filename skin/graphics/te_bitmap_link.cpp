#include "skin/graphics/te_bitmap_link.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>

#include "framework/classes/prop_list.h"
#include "framework/graphics/canvas.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_stream_string.h"

namespace te {

namespace {

// The key colour has alpha 0, so a masked pixel is one not fully opaque, teNone aside.
bool IsMaskedPixel(TteColor c) { return (c >> 24) != 255 && c != teNone; }

// Whether any pixel of the run is masked. The inner block has no early exit, so the compiler can
// vectorise it; the blocks stop at the first masked pixel found.
bool AnyMaskedPixel(const TteColor* p, std::int64_t count) {
  constexpr std::int64_t kBlock = 64;
  for (; count >= kBlock; p += kBlock, count -= kBlock) {
    bool masked = false;
    for (std::int64_t i = 0; i < kBlock; ++i) masked |= IsMaskedPixel(p[i]);
    if (masked) return true;
  }
  for (std::int64_t i = 0; i < count; ++i) {
    if (IsMaskedPixel(p[i])) return true;
  }
  return false;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

const fw::TClassInfo& TteBitmapLink::StaticClass() {
  using L = TteBitmapLink;
  // The rectangle has no declared default: skin streams write all four coordinates, zeros too.
  static const auto info = fw::MakeClassInfo<L>("TteBitmapLink", [](auto& p) {
    p.String("Name", [](const L& l) -> const std::string& { return l.Name; },
             [](L& l, const std::string& v) { l.Name = v; });
    p.Integer("Left", [](const L& l) { return l.Left; }, [](L& l, int v) { l.Left = v; });
    p.Integer("Top", [](const L& l) { return l.Top; }, [](L& l, int v) { l.Top = v; });
    p.Integer("Right", [](const L& l) { return l.Right; }, [](L& l, int v) { l.Right = v; });
    p.Integer("Bottom", [](const L& l) { return l.Bottom; }, [](L& l, int v) { l.Bottom = v; });
  });
  return *info;
}

void TteBitmapLink::SetRect(const RECT& r) {
  Left = r.left;
  Top = r.top;
  Right = r.right;
  Bottom = r.bottom;
}

bool TteBitmapLink::Assigned() const {
  // Sides in 64 bits: a rectangle spanning most of the int range must not overflow. The area is
  // positive when both sides have the same sign.
  const std::int64_t width = std::int64_t{Right} - Left, height = std::int64_t{Bottom} - Top;
  return Bitmap != nullptr && ((width > 0 && height > 0) || (width < 0 && height < 0));
}

void TteBitmapLink::Assign(const TteBitmapLink& source) {
  Bitmap = source.Bitmap;
  SetRect(source.Rect());
  Name = source.Name;
  MaskedBorder = source.MaskedBorder;
  MaskedAngles = source.MaskedAngles;
  Masked = source.Masked;
  scanned_bitmap_ = source.scanned_bitmap_;
  scanned_rect_ = source.scanned_rect_;
  scanned_margins_ = source.scanned_margins_;
}

void TteBitmapLink::Assign(const fw::TPersistent* source) {
  if (const auto* other = fw::As<TteBitmapLink>(source)) {
    Assign(*other);
    return;
  }
  inherited::Assign(source);
}

void TteBitmapLink::CheckingMasked() { CheckingMasked(RECT{}); }

bool TteBitmapLink::ScannedWith(const RECT& margins) const {
  return Bitmap != nullptr && scanned_bitmap_ == Bitmap && SameRect(scanned_rect_, Rect()) &&
         SameRect(scanned_margins_, margins);
}

void TteBitmapLink::SetScannedFlags(bool masked_border, bool masked_angles, bool masked, const RECT& margins) {
  MaskedBorder = masked_border;
  MaskedAngles = masked_angles;
  Masked = masked;
  scanned_bitmap_ = Bitmap;
  scanned_rect_ = Rect();
  scanned_margins_ = margins;
}

void TteBitmapLink::CheckingMasked(const RECT& m) {
  MaskedBorder = false;
  MaskedAngles = false;
  Masked = false;
  scanned_bitmap_ = Bitmap;
  scanned_rect_ = Rect();
  scanned_margins_ = m;
  if (Bitmap == nullptr) return;
  // Zones are in coordinates relative to (Left, Top), kept in 64 bits so that no rectangle read
  // from a stream can overflow them.
  using I = std::int64_t;
  const I w = I{Right} - Left;
  const I h = I{Bottom} - Top;
  if (w <= 0 || h <= 0) return;
  const bool no_margins = m.left == 0 && m.top == 0 && m.right == 0 && m.bottom == 0;
  struct Zone {
    I left, top, right, bottom;
    bool* flag;
  };
  const Zone zones[] = {
      {0, 0, m.left, m.top, &MaskedAngles},
      {w - m.right, 0, w, m.top, &MaskedAngles},
      {w - m.right, h - m.bottom, w, h, &MaskedAngles},
      {0, h - m.bottom, m.left, h, &MaskedAngles},
      {m.left, 0, w - m.right, m.top, &MaskedBorder},
      {m.left, h - m.bottom, w - m.right, h, &MaskedBorder},
      {0, m.top, m.left, h - m.bottom, &MaskedBorder},
      {w - m.right, m.top, w, h - m.bottom, &MaskedBorder},
      {m.left, m.top, w - m.right, h - m.bottom, &Masked},
  };
  // Pixels outside the image read as 0, which counts as masked: a zone reaching outside the
  // image is masked without visiting those pixels one by one.
  const I img_left = -I{Left}, img_top = -I{Top};
  const I img_right = img_left + Bitmap->Width(), img_bottom = img_top + Bitmap->Height();
  auto reaches_outside = [&](I l, I t, I r, I b) {
    l = std::max<I>(l, 0), t = std::max<I>(t, 0), r = std::min(r, w), b = std::min(b, h);
    if (l >= r || t >= b) return false;
    return l < img_left || t < img_top || r > img_right || b > img_bottom || Bitmap->Empty();
  };
  if (no_margins) {
    Masked = reaches_outside(0, 0, w, h);
  } else {
    for (const Zone& z : zones) *z.flag = *z.flag || reaches_outside(z.left, z.top, z.right, z.bottom);
  }
  if (Bitmap->Empty()) return;
  // The part of the rectangle inside the image, walked row by row.
  const I x0 = std::max<I>(0, img_left), x1 = std::min(w, img_right);
  const I y0 = std::max<I>(0, img_top), y1 = std::min(h, img_bottom);
  auto any_masked = [&](I l, I t, I r, I b) {
    l = std::max(l, x0), t = std::max(t, y0), r = std::min(r, x1), b = std::min(b, y1);
    for (I y = t; l < r && y < b; ++y) {
      const TteColor* row = Bitmap->GetScanLine(static_cast<int>(Top + y)) + static_cast<std::ptrdiff_t>(Left + l);
      if (AnyMaskedPixel(row, r - l)) return true;
    }
    return false;
  };
  if (no_margins) {
    Masked = Masked || any_masked(0, 0, w, h);
    return;
  }
  // A flag already set needs no further pixels; zones may overlap when the margins exceed the
  // rectangle, and a pixel then counts for each zone it lies in.
  for (const Zone& z : zones) *z.flag = *z.flag || any_masked(z.left, z.top, z.right, z.bottom);
}

void TteBitmapLink::Draw(TteBitmap& target, int x, int y) const {
  if (Bitmap == nullptr || Bitmap->Empty() || IsRectEmpty(Rect())) return;
  Bitmap->Draw(target, x, y, Rect());
}

void TteBitmapLink::Draw(plat::HDC target, int x, int y) const {
  if (Bitmap == nullptr || Bitmap->Empty() || IsRectEmpty(Rect())) return;
  Bitmap->Draw(target, x, y, Rect());
}

void TteBitmapLink::Draw(fw::TCanvas& target, int x, int y) const {
  if (Bitmap == nullptr || Bitmap->Empty() || IsRectEmpty(Rect())) return;
  Bitmap->Draw(target, x, y, Rect());
}

void TteBitmapLink::LoadFromStream(std::istream& in) {
  Name = ReadString(in);
  Left = ReadInt32(in);
  Top = ReadInt32(in);
  Right = ReadInt32(in);
  Bottom = ReadInt32(in);
}

void TteBitmapLink::SaveToStream(std::ostream& out) const {
  WriteString(out, Name);
  WriteInt32(out, Left);
  WriteInt32(out, Top);
  WriteInt32(out, Right);
  WriteInt32(out, Bottom);
}

}  // namespace te
