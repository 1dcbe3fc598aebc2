// A component that carries one of each streamed graphics object, for the stream tests.
#pragma once

#include <memory>

#include "framework/classes/component.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/font.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/picture.h"

namespace fwtest {

class TGraphicsHolder : public fw::TComponent {
  Q88_CLASS(TGraphicsHolder, fw::TComponent)
 public:
  fw::TFont* Font() const { return font_.get(); }
  void SetFont(fw::TFont* v) { font_->Assign(v); }
  fw::TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(fw::TBitmap* v) { glyph_->Assign(v); }
  fw::TIcon* Icon() const { return icon_.get(); }
  void SetIcon(fw::TIcon* v) { icon_->Assign(v); }
  fw::TPicture* Picture() const { return picture_.get(); }
  void SetPicture(fw::TPicture* v) { picture_->Assign(v); }

 private:
  std::unique_ptr<fw::TFont> font_ = std::make_unique<fw::TFont>();
  std::unique_ptr<fw::TBitmap> glyph_ = std::make_unique<fw::TBitmap>();
  std::unique_ptr<fw::TIcon> icon_ = std::make_unique<fw::TIcon>();
  std::unique_ptr<fw::TPicture> picture_ = std::make_unique<fw::TPicture>();
};

// Writes `holder` as a component stream and reads it into a new holder.
std::unique_ptr<TGraphicsHolder> RoundTrip(TGraphicsHolder& holder);
// The text form of `holder`'s stream.
std::string StreamText(TGraphicsHolder& holder);

}  // namespace fwtest
