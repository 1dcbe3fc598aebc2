// TteBitmapLink: a named rectangle of a TteBitmap (one piece of a skin image), with flags telling
// where its see-through pixels lie. Name and the rectangle are published properties, so a link
// streams with the framework's component streaming too.
#pragma once

#include <iosfwd>
#include <string>

#include "framework/classes/persistent.h"
#include "platform/gdi/gdi.h"
#include "skin/graphics/te_rect.h"

namespace fw {
class TCanvas;
}  // namespace fw

namespace te {

class TteBitmap;

class TteBitmapLink : public fw::TPersistent {
  Q88_CLASS(TteBitmapLink, fw::TPersistent)
 public:
  TteBitmap* Bitmap = nullptr;  // not owned
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  std::string Name;
  bool MaskedBorder = false;
  bool MaskedAngles = false;
  bool Masked = false;

  RECT Rect() const { return RECT{Left, Top, Right, Bottom}; }
  void SetRect(const RECT& r);
  bool Assigned() const;
  void Assign(const TteBitmapLink& source);
  // Another link is copied as above; anything else raises the framework's EConvertError.
  void Assign(const fw::TPersistent* source) override;

  // Sets the three flags from the masked pixels (key colour, or alpha below 255) of the
  // rectangle; `margins` are the border widths of a nine-part image (left, top, right, bottom).
  void CheckingMasked(const RECT& margins);
  void CheckingMasked();

  // Whether the flags are what CheckingMasked(margins) found for the current picture and
  // rectangle; a link whose picture or rectangle changed since, or that was never scanned, is not.
  bool ScannedWith(const RECT& margins) const;
  // Sets the flags as CheckingMasked(margins) would find them, for a link whose picture is a pixel
  // copy of a picture already scanned for the same rectangle and margins.
  void SetScannedFlags(bool masked_border, bool masked_angles, bool masked, const RECT& margins);

  void Draw(TteBitmap& target, int x, int y) const;
  void Draw(plat::HDC target, int x, int y) const;
  void Draw(fw::TCanvas& target, int x, int y) const;

  // Name as a stream string, then Left, Top, Right, Bottom as int32; the bitmap is re-attached by
  // the owner after loading.
  void LoadFromStream(std::istream& in);
  void SaveToStream(std::ostream& out) const;

 private:
  // What the flags were last scanned for (copied along with them).
  const TteBitmap* scanned_bitmap_ = nullptr;
  RECT scanned_rect_{};
  RECT scanned_margins_{};
};

}  // namespace te
