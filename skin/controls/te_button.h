// TTeButton: the skinned push button. It draws its face, caption and glyph through the theme's
// Button element (ButtonDraw, ButtonDrawText, ButtonDrawGlyph) when the theme defines it for the
// button's ThemeObject, and otherwise as a classic 3-D button. By default it paints into a private
// double buffer.
//
// A click comes from a left press and release on the button (the pressed look follows the pointer
// while the button is held), from releasing Space, from Enter when the button is the one that
// answers Enter for its form (ActiveDefault, or focused), from Esc when it is the Cancel button,
// and from its accelerator. A click first hands ModalResult to the form (bkClose instead asks the
// form to close), then fires OnClick.
//
// The glyph is Glyph, or else image ImageIndex of Images; a picture of several equal cells side by
// side shows its second cell while disabled and its third while pressed (te_button_glyph.h).
#pragma once

#include <memory>
#include <string>

#include "framework/controls/control_types.h"
#include "skin/controls/te_button_layout.h"
#include "skin/controls/te_button_types.h"
#include "skin/controls/te_control.h"
#include "skin/graphics/te_rect.h"
#include "skin/theme/te_theme_kind_button.h"
#include "skin/theme/te_theme_names.h"

namespace fw {
class TBitmap;
class TImageList;
}  // namespace fw

namespace te {

class TteCustomThemeLink;
class TteTheme;
class TTeFontOptions;

class TTeButton : public TTeControl {
  Q88_CLASS(TTeButton, TTeControl)
 public:
  TTeButton();
  ~TTeButton() override;

  // --- properties
  bool ActiveDefault() const { return active_default_; }
  bool Default() const { return default_; }
  void SetDefault(bool value);
  fw::TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(const fw::TBitmap* value);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout value);
  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind value);
  int NumGlyphs() const { return num_glyphs_; }
  // Kept within 1..4.
  void SetNumGlyphs(int value);
  int Spacing() const { return spacing_; }
  void SetSpacing(int value);
  fw::TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(fw::TModalResult value) { modal_result_ = value; }
  bool BlackAndWhiteGlyph() const { return black_and_white_; }
  void SetBlackAndWhiteGlyph(bool value);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  // The caption; the framework's Text follows it (and the other way round).
  const std::u16string& Caption() const { return caption_; }
  void SetCaption(const std::u16string& value);
  const std::string& ThemeObject() const { return theme_object_; }
  void SetThemeObject(const std::string& value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  fw::TImageList* Images() const { return images_; }
  void SetImages(fw::TImageList* value);
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value);
  TTeFontOptions* FontOptions() const { return font_options_.get(); }
  void SetFontOptions(const TTeFontOptions* value);
  TteCustomThemeLink* ThemeLink() const { return theme_link_; }
  void SetThemeLink(TteCustomThemeLink* value);
  fw::TAlignment Alignment() const { return alignment_; }
  void SetAlignment(fw::TAlignment value);

  // --- state
  TTeInternalButtonState ButtonState() const { return state_; }
  bool Tracking() const { return tracking_; }

  // --- geometry, in client coordinates
  // One cell of the working glyph; (0, 0) without a glyph.
  POINT GetGlyphSize() const;
  virtual RECT GetLayoutRect();
  virtual RECT GetCaptionRect();
  virtual RECT GetGlyphRect();

  void Click() override;
  void DblClick() override;
  void Dispatch(fw::TMessage& message) override;
  void Loaded() override;
  void Notification(fw::TComponent* component, fw::TOperation operation) override;

 protected:
  virtual void PaintFace();
  virtual void PaintGlyph();
  virtual void PaintText();

  void PaintBuffer() override;
  void MouseDown(fw::TMouseButton button, fw::TShiftState shift, int x, int y) override;
  void MouseMove(fw::TShiftState shift, int x, int y) override;
  void MouseUp(fw::TMouseButton button, fw::TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void KeyDown(plat::WORD& key, fw::TShiftState shift) override;
  void KeyUp(plat::WORD& key, fw::TShiftState shift) override;

 private:
  // Rebuilds the working glyph from Glyph or the image list.
  void NeedCopyGlyph();
  bool HasWorkingGlyph() const;
  bool Pressed() const { return state_ == kibsPressed; }
  void SetButtonState(TTeInternalButtonState state);
  // The theme, when it defines the Button element for ThemeObject; else null.
  TteTheme* ButtonTheme() const;
  TteButtonDrawState FaceState() const;
  // The state the caption is drawn in and the theme font that goes with it.
  TteButtonDrawState TextState(TteThemeFont& font) const;
  TTeButtonGeometry Geometry() const;
  void GlyphChanged();
  void FontOptionsChanged();
  void SetActiveDefault(bool value);
  void FocusChanged(fw::TControl* focused);
  bool DialogKey(plat::WPARAM key);
  void ThemeMessage(plat::WPARAM code);

  bool active_default_ = false;
  bool default_ = false;
  bool tracking_ = false;
  std::unique_ptr<fw::TBitmap> glyph_;
  std::unique_ptr<fw::TBitmap> working_glyph_;
  TButtonLayout layout_ = blGlyphLeft;
  TBitBtnKind kind_ = bkCustom;
  int num_glyphs_ = 1;
  int spacing_ = 4;
  fw::TModalResult modal_result_ = fw::mrNone;
  bool black_and_white_ = false;
  bool cancel_ = false;
  bool word_wrap_ = false;
  std::u16string caption_;
  std::string theme_object_ = "default";
  bool transparent_ = false;
  fw::TImageList* images_ = nullptr;
  int image_index_ = -1;
  std::unique_ptr<TTeFontOptions> font_options_;
  TteCustomThemeLink* theme_link_ = nullptr;
  fw::TAlignment alignment_ = fw::taCenter;
  TTeInternalButtonState state_ = kibsNormal;
  // Set while the caption is being copied into the framework's text, so the echo is not taken back.
  bool syncing_text_ = false;
};

}  // namespace te
