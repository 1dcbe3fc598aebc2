// The skin object classes that draw no images: objects whose colour and font follow their state,
// the design-time link placeholder and the roll panel.
#pragma once

#include <memory>
#include <string>

#include "skin/skins/se_skin_object.h"

namespace se {

// Active, hot, pressed or focused: ActiveColor and ActiveFont; disabled: DisabledFont.
class TSeActiveObject : public TSeSkinObject {
  Q88_CLASS(TSeActiveObject, TSeSkinObject)
 public:
  TSeActiveObject();
  fw::TColor ActiveColor() const { return active_color_; }
  void SetActiveColor(fw::TColor value) { active_color_ = value; }
  fw::TFont* ActiveFont() const { return active_font_.get(); }
  void SetActiveFont(const fw::TFont* value) { active_font_->Assign(value); }
  fw::TFont* DisabledFont() const { return disabled_font_.get(); }
  void SetDisabledFont(const fw::TFont* value) { disabled_font_->Assign(value); }

  void Assign(const fw::TPersistent* source) override;
  fw::TFont* GetFont() const override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;
  void ChangeHue(int delta) override;
  void ChangeBrightness(int delta) override;
  void SetCharset(fw::TFontCharset charset) override;

 private:
  fw::TColor active_color_ = 0;
  std::unique_ptr<fw::TFont> active_font_;
  std::unique_ptr<fw::TFont> disabled_font_;
};

// A font for each of the hot, focused, pressed and disabled states.
class TSeTextObject : public TSeSkinObject {
  Q88_CLASS(TSeTextObject, TSeSkinObject)
 public:
  TSeTextObject();
  fw::TFont* FontHot() const { return font_hot_.get(); }
  void SetFontHot(const fw::TFont* value) { font_hot_->Assign(value); }
  fw::TFont* FontFocused() const { return font_focused_.get(); }
  void SetFontFocused(const fw::TFont* value) { font_focused_->Assign(value); }
  fw::TFont* FontPressed() const { return font_pressed_.get(); }
  void SetFontPressed(const fw::TFont* value) { font_pressed_->Assign(value); }
  fw::TFont* FontDisabled() const { return font_disabled_.get(); }
  void SetFontDisabled(const fw::TFont* value) { font_disabled_->Assign(value); }

  void Assign(const fw::TPersistent* source) override;
  fw::TFont* GetFont() const override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;
  void ChangeHue(int delta) override;
  void ChangeBrightness(int delta) override;
  void SetCharset(fw::TFontCharset charset) override;

 private:
  // The state font, or null when the state has none.
  fw::TFont* StateFont() const;
  std::unique_ptr<fw::TFont> font_hot_, font_focused_, font_pressed_, font_disabled_;
};

// A placeholder for a control placed on the skin; it shows only in the design state.
class TSeLinkSkinObject : public TSeSkinObject {
  Q88_CLASS(TSeLinkSkinObject, TSeSkinObject)
 public:
  const std::string& LinkControl() const { return link_control_; }
  void SetLinkControl(const std::string& value) { link_control_ = value; }

  void Assign(const fw::TPersistent* source) override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;

 private:
  std::string link_control_;
};

// Hot or focused: ActiveColor and ActiveFont.
class TSeActiveSkinObject : public TSeSkinObject {
  Q88_CLASS(TSeActiveSkinObject, TSeSkinObject)
 public:
  TSeActiveSkinObject();
  fw::TColor ActiveColor() const { return active_color_; }
  void SetActiveColor(fw::TColor value) { active_color_ = value; }
  fw::TFont* ActiveFont() const { return active_font_.get(); }
  void SetActiveFont(const fw::TFont* value) { active_font_->Assign(value); }

  void Assign(const fw::TPersistent* source) override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;
  void ChangeHue(int delta) override;
  void ChangeBrightness(int delta) override;

 private:
  fw::TColor active_color_ = 0;
  std::unique_ptr<fw::TFont> active_font_;
};

// A colour and a font for each of the hot, pressed, focused and disabled states.
class TSeColorButtonObject : public TSeSkinObject {
  Q88_CLASS(TSeColorButtonObject, TSeSkinObject)
 public:
  TSeColorButtonObject();
  fw::TColor HotColor() const { return hot_color_; }
  void SetHotColor(fw::TColor v) { hot_color_ = v; }
  fw::TFont* HotFont() const { return hot_font_.get(); }
  void SetHotFont(const fw::TFont* v) { hot_font_->Assign(v); }
  fw::TColor PressedColor() const { return pressed_color_; }
  void SetPressedColor(fw::TColor v) { pressed_color_ = v; }
  fw::TFont* PressedFont() const { return pressed_font_.get(); }
  void SetPressedFont(const fw::TFont* v) { pressed_font_->Assign(v); }
  fw::TColor FocusedColor() const { return focused_color_; }
  void SetFocusedColor(fw::TColor v) { focused_color_ = v; }
  fw::TFont* FocusedFont() const { return focused_font_.get(); }
  void SetFocusedFont(const fw::TFont* v) { focused_font_->Assign(v); }
  fw::TColor DisabledColor() const { return disabled_color_; }
  void SetDisabledColor(fw::TColor v) { disabled_color_ = v; }
  fw::TFont* DisabledFont() const { return disabled_font_.get(); }
  void SetDisabledFont(const fw::TFont* v) { disabled_font_->Assign(v); }

  void Assign(const fw::TPersistent* source) override;
  void Draw(fw::TCanvas& canvas, const RECT& clip) override;

 private:
  fw::TColor hot_color_ = 0, pressed_color_ = 0, focused_color_ = 0, disabled_color_ = 0;
  std::unique_ptr<fw::TFont> hot_font_, pressed_font_, focused_font_, disabled_font_;
};

// Stores how a panel rolls up; drawing is plain.
class TSeRollPanelObject : public TSeSkinObject {
  Q88_CLASS(TSeRollPanelObject, TSeSkinObject)
 public:
  TSeRollKind RollKind() const { return roll_kind_; }
  void SetRollKind(TSeRollKind value) { roll_kind_ = value; }
  int RollValue() const { return roll_value_; }
  void SetRollValue(int value) { roll_value_ = value; }

  void Assign(const fw::TPersistent* source) override;

 private:
  TSeRollKind roll_kind_ = rkLeft;
  int roll_value_ = 0;
};

}  // namespace se
