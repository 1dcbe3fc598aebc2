/*
 * Implements the skin object classes that change colour and font with their state, plus the
 * design-time link box and the roll panel. Each class registers its published properties in a
 * class record, in stream order. Its Assign runs the base copy first and then copies its own
 * fields. Most Draw overrides put the state's colour and font into a TSeLookOverride on the object
 * and then run the inherited Draw while that override is in scope. The hue, brightness and charset
 * overrides change the extra fonts and colours along with the base ones.
 */
#include "skin/skins/se_skin_object_classes.h"

#include "framework/classes/prop_list.h"
#include "framework/classes/text_utils.h"
#include "framework/graphics/canvas.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/skins/se_skin_object_color.h"
#include "skin/skins/se_skin_object_look.h"

namespace se {

namespace {

// Only these three states count; ssNormal, ssDisabled and any other state give false.
bool IsHotPressedFocused(TSeState s) { return s == ssHot || s == ssPressed || s == ssFocused; }

}  // namespace

// ---- TSeActiveObject ----

const fw::TClassInfo& TSeActiveObject::StaticClass() {
  using O = TSeActiveObject;
  // The record is built once, on the first call, and kept in a function-local static; the entry
  // order is the stream order that readers and writers follow.
  static const auto info = fw::MakeClassInfo<O>("TSeActiveObject", [](auto& p) {
    p.Color("ActiveColor", &O::ActiveColor, &O::SetActiveColor);
    p.Object("ActiveFont", &O::ActiveFont, &O::SetActiveFont);
    p.Object("DisabledFont", &O::DisabledFont, &O::SetDisabledFont);
  });
  return *info;
}

TSeActiveObject::TSeActiveObject()
    : active_font_(std::make_unique<fw::TFont>()), disabled_font_(std::make_unique<fw::TFont>()) {}

void TSeActiveObject::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  // The extra fields come over only when source is a TSeActiveObject; from any other source they
  // keep their current values after the base copy.
  if (const auto* src = fw::As<TSeActiveObject>(source)) {
    active_color_ = src->active_color_;
    active_font_->Assign(src->active_font_.get());
    disabled_font_->Assign(src->disabled_font_.get());
  }
}

fw::TFont* TSeActiveObject::GetFont() const {
  // Follows the state only: an object that is Active() but in ssNormal, or one in ssDisabled, gets
  // the base font here, even though Draw uses ActiveFont or DisabledFont for it.
  return IsHotPressedFocused(State()) ? active_font_.get() : inherited::GetFont();
}

void TSeActiveObject::Draw(fw::TCanvas& canvas, const RECT& clip) {
  TSeLookOverride look(*this);
  // Active() wins over ssDisabled: an active, disabled object draws with ActiveColor and
  // ActiveFont, and DisabledFont is never used for it.
  if (Active() || IsHotPressedFocused(State())) {
    look.SetColor(active_color_);
    look.SetFont(active_font_.get());
  } else if (State() == ssDisabled) {
    look.SetFont(disabled_font_.get());
  }
  inherited::Draw(canvas, clip);
}

void TSeActiveObject::ChangeHue(int delta) {
  inherited::ChangeHue(delta);
  if (active_color_ != fw::clNone) active_color_ = HueShiftedColor(active_color_, delta);
  // Both fonts are shifted whatever the current state, so a later state change shows an already
  // shifted font.
  ShiftFontHue(*active_font_, delta);
  ShiftFontHue(*disabled_font_, delta);
}

void TSeActiveObject::ChangeBrightness(int delta) {
  inherited::ChangeBrightness(delta);
  if (active_color_ != fw::clNone) active_color_ = BrightnessShiftedColor(active_color_, delta);
  ShiftFontBrightness(*active_font_, delta);
  ShiftFontBrightness(*disabled_font_, delta);
}

// The extra fonts are set before the inherited call, which handles the base font.
void TSeActiveObject::SetCharset(fw::TFontCharset charset) {
  active_font_->SetCharset(charset);
  disabled_font_->SetCharset(charset);
  inherited::SetCharset(charset);
}

// ---- TSeTextObject ----

const fw::TClassInfo& TSeTextObject::StaticClass() {
  using O = TSeTextObject;
  static const auto info = fw::MakeClassInfo<O>("TSeTextObject", [](auto& p) {
    p.Object("FontHot", &O::FontHot, &O::SetFontHot);
    p.Object("FontFocused", &O::FontFocused, &O::SetFontFocused);
    p.Object("FontPressed", &O::FontPressed, &O::SetFontPressed);
    p.Object("FontDisabled", &O::FontDisabled, &O::SetFontDisabled);
  });
  return *info;
}

TSeTextObject::TSeTextObject()
    : font_hot_(std::make_unique<fw::TFont>()),
      font_focused_(std::make_unique<fw::TFont>()),
      font_pressed_(std::make_unique<fw::TFont>()),
      font_disabled_(std::make_unique<fw::TFont>()) {}

void TSeTextObject::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  if (const auto* src = fw::As<TSeTextObject>(source)) {
    font_hot_->Assign(src->font_hot_.get());
    font_focused_->Assign(src->font_focused_.get());
    font_pressed_->Assign(src->font_pressed_.get());
    font_disabled_->Assign(src->font_disabled_.get());
  }
}

// For example, ssHot gives font_hot_; ssNormal and any unlisted state give null, so callers fall
// back to the base font.
fw::TFont* TSeTextObject::StateFont() const {
  switch (State()) {
    case ssHot: return font_hot_.get();
    case ssPressed: return font_pressed_.get();
    case ssFocused: return font_focused_.get();
    case ssDisabled: return font_disabled_.get();
    default: return nullptr;
  }
}

fw::TFont* TSeTextObject::GetFont() const {
  fw::TFont* font = StateFont();
  return font != nullptr ? font : inherited::GetFont();
}

void TSeTextObject::Draw(fw::TCanvas& canvas, const RECT& clip) {
  TSeLookOverride look(*this);
  // In a state with no font of its own, no override is installed and the base font is drawn.
  if (fw::TFont* font = StateFont()) look.SetFont(font);
  inherited::Draw(canvas, clip);
}

void TSeTextObject::ChangeHue(int delta) {
  inherited::ChangeHue(delta);
  // All four state fonts are shifted, not only the font for the current state.
  for (fw::TFont* f : {font_hot_.get(), font_focused_.get(), font_pressed_.get(), font_disabled_.get()}) {
    ShiftFontHue(*f, delta);
  }
}

void TSeTextObject::ChangeBrightness(int delta) {
  inherited::ChangeBrightness(delta);
  for (fw::TFont* f : {font_hot_.get(), font_focused_.get(), font_pressed_.get(), font_disabled_.get()}) {
    ShiftFontBrightness(*f, delta);
  }
}

void TSeTextObject::SetCharset(fw::TFontCharset charset) {
  for (fw::TFont* f : {font_hot_.get(), font_focused_.get(), font_pressed_.get(), font_disabled_.get()}) {
    f->SetCharset(charset);
  }
  inherited::SetCharset(charset);
}

// ---- TSeLinkSkinObject ----

const fw::TClassInfo& TSeLinkSkinObject::StaticClass() {
  using O = TSeLinkSkinObject;
  static const auto info = fw::MakeClassInfo<O>("TSeLinkSkinObject", [](auto& p) {
    p.String("LinkControl", &O::LinkControl, &O::SetLinkControl);
  });
  return *info;
}

void TSeLinkSkinObject::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  if (const auto* src = fw::As<TSeLinkSkinObject>(source)) link_control_ = src->link_control_;
}

void TSeLinkSkinObject::Draw(fw::TCanvas& canvas, const RECT& clip) {
  // Draws only in ssDesign, when visible and with a positive size. The inherited Draw is never
  // called, so this object's fill and children are not drawn by it in any state.
  if (State() != ssDesign || !Visible() || Width() <= 0 || Height() <= 0) return;
  const RECT bounds = GetBoundsRect();
  // An empty clip means no clipping, the same rule the base Draw uses.
  if (!te::IsRectEmpty(clip) && !te::RectsIntersect(clip, bounds)) return;
  te::FillRect(canvas, bounds, fw::clWhite);
  te::DrawRect(canvas, bounds, fw::clBlack);
  // The canvas font is saved here and restored on both the normal and the exception path, so the
  // caller's canvas font is unchanged afterwards.
  fw::TFont saved;
  saved.Assign(canvas.Font());
  fw::TFont label;
  label.SetName("Arial");
  label.SetColor(fw::clBlack);
  label.SetStyle(fw::TFontStyles{fw::fsItalic});
  canvas.Font()->Assign(&label);
  RECT r = bounds;
  // LinkControl is stored as UTF-8 and converted to UTF-16 only for drawing.
  const std::u16string text = fw::Utf8ToUtf16(link_control_);
  try {
    // One centred line; with DT_NOPREFIX an '&' in the name shows literally instead of underlining
    // the next character.
    te::DrawText(canvas, text, r, plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE | plat::DT_NOPREFIX);
  } catch (...) {
    canvas.Font()->Assign(&saved);
    throw;
  }
  canvas.Font()->Assign(&saved);
}

// ---- TSeActiveSkinObject ----

const fw::TClassInfo& TSeActiveSkinObject::StaticClass() {
  using O = TSeActiveSkinObject;
  static const auto info = fw::MakeClassInfo<O>("TSeActiveSkinObject", [](auto& p) {
    p.Color("ActiveColor", &O::ActiveColor, &O::SetActiveColor);
    p.Object("ActiveFont", &O::ActiveFont, &O::SetActiveFont);
  });
  return *info;
}

// No GetFont or SetCharset override: GetFont gives the base font in every state, and ActiveFont
// keeps its own charset.
TSeActiveSkinObject::TSeActiveSkinObject() : active_font_(std::make_unique<fw::TFont>()) {}

void TSeActiveSkinObject::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  if (const auto* src = fw::As<TSeActiveSkinObject>(source)) {
    active_color_ = src->active_color_;
    active_font_->Assign(src->active_font_.get());
  }
}

void TSeActiveSkinObject::Draw(fw::TCanvas& canvas, const RECT& clip) {
  TSeLookOverride look(*this);
  // Only focused and hot; pressed and Active() alone draw with the base look, unlike
  // TSeActiveObject.
  if (State() == ssFocused || State() == ssHot) {
    look.SetColor(active_color_);
    look.SetFont(active_font_.get());
  }
  inherited::Draw(canvas, clip);
}

// "clNone" stays "no fill": shifting it would turn it into a real colour.
void TSeActiveSkinObject::ChangeHue(int delta) {
  inherited::ChangeHue(delta);
  if (active_color_ != fw::clNone) active_color_ = HueShiftedColor(active_color_, delta);
  ShiftFontHue(*active_font_, delta);
}

void TSeActiveSkinObject::ChangeBrightness(int delta) {
  inherited::ChangeBrightness(delta);
  if (active_color_ != fw::clNone) active_color_ = BrightnessShiftedColor(active_color_, delta);
  ShiftFontBrightness(*active_font_, delta);
}

// ---- TSeColorButtonObject ----

const fw::TClassInfo& TSeColorButtonObject::StaticClass() {
  using O = TSeColorButtonObject;
  static const auto info = fw::MakeClassInfo<O>("TSeColorButtonObject", [](auto& p) {
    p.Color("HotColor", &O::HotColor, &O::SetHotColor);
    p.Object("HotFont", &O::HotFont, &O::SetHotFont);
    p.Color("PressedColor", &O::PressedColor, &O::SetPressedColor);
    p.Object("PressedFont", &O::PressedFont, &O::SetPressedFont);
    p.Color("FocusedColor", &O::FocusedColor, &O::SetFocusedColor);
    p.Object("FocusedFont", &O::FocusedFont, &O::SetFocusedFont);
    p.Color("DisabledColor", &O::DisabledColor, &O::SetDisabledColor);
    p.Object("DisabledFont", &O::DisabledFont, &O::SetDisabledFont);
  });
  return *info;
}

TSeColorButtonObject::TSeColorButtonObject()
    : hot_font_(std::make_unique<fw::TFont>()),
      pressed_font_(std::make_unique<fw::TFont>()),
      focused_font_(std::make_unique<fw::TFont>()),
      disabled_font_(std::make_unique<fw::TFont>()) {}

void TSeColorButtonObject::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  // Copies all four state colours and fonts.
  if (const auto* src = fw::As<TSeColorButtonObject>(source)) {
    hot_color_ = src->hot_color_;
    pressed_color_ = src->pressed_color_;
    focused_color_ = src->focused_color_;
    disabled_color_ = src->disabled_color_;
    hot_font_->Assign(src->hot_font_.get());
    pressed_font_->Assign(src->pressed_font_.get());
    focused_font_->Assign(src->focused_font_.get());
    disabled_font_->Assign(src->disabled_font_.get());
  }
}

void TSeColorButtonObject::Draw(fw::TCanvas& canvas, const RECT& clip) {
  TSeLookOverride look(*this);
  // In ssNormal or any unlisted state, nothing is overridden. This class does not override
  // ChangeHue, ChangeBrightness or SetCharset, so its state colours and fonts are left as they are
  // by those calls.
  switch (State()) {
    case ssHot: look.SetColor(hot_color_); look.SetFont(hot_font_.get()); break;
    case ssPressed: look.SetColor(pressed_color_); look.SetFont(pressed_font_.get()); break;
    case ssFocused: look.SetColor(focused_color_); look.SetFont(focused_font_.get()); break;
    case ssDisabled: look.SetColor(disabled_color_); look.SetFont(disabled_font_.get()); break;
    default: break;
  }
  inherited::Draw(canvas, clip);
}

// ---- TSeRollPanelObject ----

const fw::TClassInfo& TSeRollPanelObject::StaticClass() {
  using O = TSeRollPanelObject;
  static const auto info = fw::MakeClassInfo<O>("TSeRollPanelObject", [](auto& p) {
    p.Enumeration("RollKind", &O::RollKind, &O::SetRollKind);
    p.Integer("RollValue", &O::RollValue, &O::SetRollValue);
  });
  return *info;
}

// There is no Draw override, so the roll settings are only stored and copied; drawing is the base
// object's.
void TSeRollPanelObject::Assign(const fw::TPersistent* source) {
  inherited::Assign(source);
  if (const auto* src = fw::As<TSeRollPanelObject>(source)) {
    roll_kind_ = src->roll_kind_;
    roll_value_ = src->roll_value_;
  }
}

}  // namespace se
