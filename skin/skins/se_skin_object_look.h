// Puts another colour and font on a skin object for the length of one drawing and gives the old
// ones back afterwards, also when drawing raises.
#pragma once

#include "framework/graphics/font.h"
#include "skin/skins/se_skin_object.h"

namespace se {

class TSeLookOverride {
 public:
  explicit TSeLookOverride(TSeSkinObject& object) : object_(object), color_(object.Color()) {
    font_.Assign(object.Font());
  }
  ~TSeLookOverride() {
    object_.SetColor(color_);
    object_.Font()->Assign(&font_);
  }
  TSeLookOverride(const TSeLookOverride&) = delete;
  TSeLookOverride& operator=(const TSeLookOverride&) = delete;

  void SetColor(fw::TColor color) { object_.SetColor(color); }
  void SetFont(const fw::TFont* font) { object_.Font()->Assign(font); }

 private:
  TSeSkinObject& object_;
  fw::TColor color_;
  fw::TFont font_;
};

}  // namespace se
