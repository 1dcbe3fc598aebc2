/*
 * Implements TFont. Each setter compares, stores and calls Changed, which drops the cached handle
 * and notifies listeners. Height in pixels and Size in points convert through MulDiv at the font's
 * pixels per inch. Attributes map to and from the drawing layer's LOGFONTA, from which Handle
 * creates the font on first use. DropHandle releases it on every attribute change and in the
 * destructor.
 */
#include "framework/graphics/font.h"

#include <cstdint>
#include <cstring>

#include "framework/classes/prop_list.h"
#include "platform/gdi/gdi_object.h"

namespace fw {

namespace {

constexpr const char* kDefaultFontName = "MS Sans Serif";
// At 96 pixels per inch MulDiv(-11, 72, 96) gives -8, so Size reads 8.
constexpr int kDefaultFontHeight = -11;  // 8 points

// Copies UTF-8 text into a fixed face-name field without cutting a character in half.
void CopyFaceName(const std::string& name, char (&field)[plat::LF_FACESIZE]) {
  // Keeps at most LF_FACESIZE - 1 bytes, so the zeroed field stays terminated, then backs off over
  // UTF-8 continuation bytes so the cut falls on the start of a character.
  std::size_t n = name.size() < plat::LF_FACESIZE - 1 ? name.size() : plat::LF_FACESIZE - 1;
  while (n > 0 && n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  std::memset(field, 0, sizeof field);
  std::memcpy(field, name.data(), n);
}

}  // namespace

int MulDiv(int a, int b, int c) {
  if (c == 0) return 0;
  // Works in 64 bits so a * b cannot overflow and moves the sign of c into the numerator before
  // rounding the magnitude: MulDiv(-11, 72, 96) is -((792 + 48) / 96) = -8.
  std::int64_t num = static_cast<std::int64_t>(a) * b;
  std::int64_t den = c;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  std::int64_t q = num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den);
  return static_cast<int>(q);
}

const TClassInfo& TFont::StaticClass() {
  static const auto info = MakeClassInfo<TFont>("TFont", [](auto& p) {
    p.Charset("Charset", &TFont::Charset, &TFont::SetCharset);
    p.Color("Color", &TFont::Color, &TFont::SetColor);
    p.Integer("Height", &TFont::Height, &TFont::SetHeight);
    p.String("Name", &TFont::Name, &TFont::SetName);
    p.Enumeration("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault);
    p.Integer("Size", &TFont::Size, &TFont::SetSize).Stored(false);
    p.Set("Style", &TFont::Style, &TFont::SetStyle);
  });
  return *info;
}

TFont::TFont()
    : name_(kDefaultFontName),
      height_(kDefaultFontHeight),
      color_(clWindowText),
      charset_(charset::DEFAULT_CHARSET),
      pitch_(fpDefault) {}

TFont::~TFont() { DropHandle(); }

void TFont::DropHandle() {
  if (handle_ != nullptr) {
    plat::DeleteObject(handle_);
    handle_ = nullptr;
  }
}

void TFont::SetName(const std::string& name) {
  // An empty name is ignored, so this setter never leaves the face name empty.
  if (name == name_ || name.empty()) return;
  name_ = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height == height_) return;
  height_ = height;
  Changed();
}

// At 120 pixels per inch a Height of -20 reads as -MulDiv(-20, 72, 120) = 12 points; SetSize(9) at
// 96 sets Height to -12.
int TFont::Size() const { return -MulDiv(height_, 72, pixels_per_inch_); }

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, pixels_per_inch_, 72)); }

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  // The colour is not part of the handle, but listeners still need to repaint.
  OnChange(this);
}

void TFont::SetStyle(TFontStyles style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TFont::SetCharset(TFontCharset charset) {
  if (charset == charset_) return;
  charset_ = charset;
  Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
  if (pitch == pitch_) return;
  pitch_ = pitch;
  Changed();
}

plat::LOGFONTA TFont::LogFont() const {
  plat::LOGFONTA lf;
  lf.lfHeight = height_;
  // Bold writes the bold weight; SetLogFont reads any weight from semibold up as bold, so the
  // style survives the round trip.
  lf.lfWeight = style_.Contains(fsBold) ? plat::FW_BOLD : plat::FW_NORMAL;
  lf.lfItalic = style_.Contains(fsItalic) ? 1 : 0;
  lf.lfUnderline = style_.Contains(fsUnderline) ? 1 : 0;
  lf.lfStrikeOut = style_.Contains(fsStrikeOut) ? 1 : 0;
  lf.lfCharSet = charset_;
  lf.lfQuality = plat::DEFAULT_QUALITY;
  lf.lfPitchAndFamily = pitch_ == fpFixed      ? plat::FIXED_PITCH
                        : pitch_ == fpVariable ? plat::VARIABLE_PITCH
                                               : plat::DEFAULT_PITCH;
  CopyFaceName(name_, lf.lfFaceName);
  return lf;
}

plat::HFONT TFont::Handle() const {
  // The font is made once from LogFont and reused until Changed drops it; handle_ is mutable so a
  // const object can cache it.
  if (handle_ == nullptr) {
    plat::LOGFONTA lf = LogFont();
    handle_ = plat::CreateFontIndirectA(&lf);
  }
  return handle_;
}

void TFont::SetLogFont(const plat::LOGFONTA& lf) {
  // strnlen stops at the end of the field even when the name fills it without a terminator; an
  // empty face keeps the current name, and colour and pixels per inch are left as they were.
  std::string name(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName));
  if (!name.empty()) name_ = name;
  height_ = lf.lfHeight;
  TFontStyles style;
  if (lf.lfWeight >= plat::FW_SEMIBOLD) style.Include(fsBold);
  if (lf.lfItalic != 0) style.Include(fsItalic);
  if (lf.lfUnderline != 0) style.Include(fsUnderline);
  if (lf.lfStrikeOut != 0) style.Include(fsStrikeOut);
  style_ = style;
  charset_ = lf.lfCharSet;
  // Only the low two bits hold the pitch; the family bits above them are ignored.
  switch (lf.lfPitchAndFamily & 0x03) {
    case plat::FIXED_PITCH: pitch_ = fpFixed; break;
    case plat::VARIABLE_PITCH: pitch_ = fpVariable; break;
    default: pitch_ = fpDefault; break;
  }
  Changed();
}

void TFont::SetHandle(plat::HFONT font) {
  plat::LOGFONTA lf;
  // A null handle or one GetObjectA cannot describe leaves the font unchanged.
  if (font == nullptr || plat::GetObjectA(font, sizeof lf, &lf) == 0) return;
  SetLogFont(lf);
}

void TFont::Assign(const TPersistent* source) {
  // Every attribute, colour and pixels per inch included, is copied before a single Changed;
  // assigning a font to itself returns without notifying, and other sources go to the base class.
  if (const TFont* other = As<TFont>(source)) {
    if (other == this) return;
    name_ = other->name_;
    height_ = other->height_;
    color_ = other->color_;
    style_ = other->style_;
    charset_ = other->charset_;
    pitch_ = other->pitch_;
    pixels_per_inch_ = other->pixels_per_inch_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(source);
}

}  // namespace fw
