// TFont: face name, size, colour, style, character set and pitch of the text a canvas draws.
//
// The size is kept as Height in pixels (negative: the character height, positive: the cell
// height); Size in points is derived at PixelsPerInch (96): Size = -Height * 72 / 96, rounded half
// away from zero, and setting Size sets Height = -Size * 96 / 72 rounded the same way. A stream
// stores Charset, Color, Height, Name, Pitch (when not fpDefault) and Style; Size is not stored.
#pragma once

#include <string>

#include "framework/classes/charsets.h"
#include "framework/classes/colors.h"
#include "framework/graphics/graphics_object.h"
#include "framework/graphics/graphics_types.h"
#include "platform/gdi/font.h"

namespace fw {

inline constexpr int kScreenPixelsPerInch = 96;

// a * b / c rounded half away from zero; 0 when c is 0 (the classic MulDiv).
int MulDiv(int a, int b, int c);

class TFont : public TGraphicsObject {
  Q88_CLASS(TFont, TGraphicsObject)
 public:
  TFont();
  ~TFont() override;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  int Height() const { return height_; }
  void SetHeight(int height);
  int Size() const;
  void SetSize(int points);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset charset);
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch pitch);
  int PixelsPerInch() const { return pixels_per_inch_; }
  // Keeps Height; only Size reads differently afterwards.
  void SetPixelsPerInch(int ppi) { pixels_per_inch_ = ppi > 0 ? ppi : kScreenPixelsPerInch; }

  // The drawing layer's font for these attributes, made on first use and owned by this object.
  plat::HFONT Handle() const;
  // Takes the attributes of an existing font (the handle itself stays the caller's).
  void SetHandle(plat::HFONT font);
  plat::LOGFONTA LogFont() const;
  void SetLogFont(const plat::LOGFONTA& lf);

  void Assign(const TPersistent* source) override;

 protected:
  void DropHandle() override;

 private:
  std::string name_;
  int height_;
  TColor color_;
  TFontStyles style_;
  TFontCharset charset_;
  TFontPitch pitch_;
  int pixels_per_inch_ = kScreenPixelsPerInch;
  mutable plat::HFONT handle_ = nullptr;
};

}  // namespace fw
