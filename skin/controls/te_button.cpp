// TTeButton: the class record, construction, and the property setters.
#include "skin/controls/te_button.h"

#include <algorithm>

#include "framework/classes/prop_list.h"
#include "framework/classes/scope_exit.h"
#include "framework/controls/form.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/image_list.h"
#include "platform/core/utf.h"
#include "skin/controls/te_button_glyph.h"
#include "skin/controls/te_controls_unit.h"
#include "skin/controls/te_font_options.h"
#include "skin/controls/te_stock_buttons.h"
#include "skin/theme/te_engine_link.h"
#include "skin/theme/te_theme_manager.h"

namespace te {

const fw::TClassInfo& TTeButton::StaticClass() {
  // Built once, on the first call, as a function-local static. The Default values listed here
  // match the initial values set by the constructor and the member initialisers.
  static const auto info = fw::MakeClassInfo<TTeButton>("TTeButton", [](auto& p) {
    // Derived from focus and Default; a stored value has nothing to set.
    p.Boolean("ActiveDefault", &TTeButton::ActiveDefault, [](TTeButton&, bool) {}).Stored(false);
    p.Boolean("Default", &TTeButton::Default, &TTeButton::SetDefault).Default(false);
    p.Object("Glyph", &TTeButton::Glyph, &TTeButton::SetGlyph);
    p.Enumeration("Layout", &TTeButton::Layout, &TTeButton::SetLayout).Default(blGlyphLeft);
    p.Enumeration("Kind", &TTeButton::Kind, &TTeButton::SetKind).Default(bkCustom);
    p.Integer("NumGlyphs", &TTeButton::NumGlyphs, &TTeButton::SetNumGlyphs).Default(1);
    p.Integer("Spacing", &TTeButton::Spacing, &TTeButton::SetSpacing).Default(4);
    p.Integer("ModalResult", &TTeButton::ModalResult, &TTeButton::SetModalResult).Default(0);
    p.Boolean("BlackAndWhiteGlyph", &TTeButton::BlackAndWhiteGlyph, &TTeButton::SetBlackAndWhiteGlyph)
        .Default(false);
    p.Boolean("Cancel", &TTeButton::Cancel, &TTeButton::SetCancel).Default(false);
    p.Boolean("WordWrap", &TTeButton::WordWrap, &TTeButton::SetWordWrap).Default(false);
    p.WideString("Caption", &TTeButton::Caption, &TTeButton::SetCaption);
    p.String("ThemeObject", &TTeButton::ThemeObject, &TTeButton::SetThemeObject).Default("default");
    p.Boolean("Transparent", &TTeButton::Transparent, &TTeButton::SetTransparent).Default(false);
    p.Component("Images", &TTeButton::Images, &TTeButton::SetImages);
    p.Integer("ImageIndex", &TTeButton::ImageIndex, &TTeButton::SetImageIndex).Default(-1);
    p.Object("FontOptions", &TTeButton::FontOptions, &TTeButton::SetFontOptions);
    p.Component("ThemeLink", &TTeButton::ThemeLink, &TTeButton::SetThemeLink);
    p.Enumeration("Alignment", &TTeButton::Alignment, &TTeButton::SetAlignment).Default(fw::taCenter);
    p.Boolean("TabStop", &TTeButton::TabStop, &TTeButton::SetTabStop).Default(true);
    p.Enumeration("Performance", &TTeButton::Performance, &TTeButton::SetPerformance).Default(zupDoubleBuffer);
  });
  return *info;
}

// The glyph, working glyph and font options are owned by the button. The OnChange hooks set below
// route edits made directly on them back into the button.
TTeButton::TTeButton()
    : glyph_(std::make_unique<fw::TBitmap>()),
      working_glyph_(std::make_unique<fw::TBitmap>()),
      font_options_(std::make_unique<TTeFontOptions>()) {
  // No click-events style: the button decides on release whether it was clicked.
  control_style_ = fw::TControlStyle{fw::csCaptureMouse, fw::csSetCaption, fw::csDoubleClicks, fw::csActionClient};
  SetColor(fw::clBtnFace);
  SetPerformance(zupDoubleBuffer);
  SetTabStop(true);
  SetParentFont(true);
  // A new button is 75 by 25 pixels at the origin.
  SetBounds(0, 0, 75, 25);
  glyph_->OnChange = [this](fw::TObject*) { GlyphChanged(); };
  font_options_->OnChange = [this](fw::TObject*) { FontOptionsChanged(); };
  // Registered for theme notifications for the button's whole life; the destructor removes it.
  AddThemeNotification(this);
}

TTeButton::~TTeButton() {
  RemoveThemeNotification(this);
  // The hook is cleared before the owned bitmap is destroyed after this body, so the bitmap holds
  // no callback into the button.
  glyph_->OnChange = nullptr;
  // The linked components are told to stop notifying this button.
  if (theme_link_ != nullptr) theme_link_->RemoveFreeNotification(this);
  if (images_ != nullptr) images_->RemoveFreeNotification(this);
}

// --- properties

void TTeButton::SetDefault(bool value) {
  default_ = value;
  fw::TCustomForm* form = fw::GetParentForm(this);
  if (HandleAllocated() && form != nullptr) {
    // Resends the focus change for the form's current active control, so ActiveDefault is worked
    // out again under the new Default. This is skipped before a window handle exists.
    form->Perform(fw::CM_FOCUSCHANGED, 0, reinterpret_cast<plat::LPARAM>(form->ActiveControl()));
  }
  Invalidate();
}

void TTeButton::SetGlyph(const fw::TBitmap* value) { glyph_->Assign(value); }

void TTeButton::GlyphChanged() {
  const int cells = GlyphCountForSize(glyph_->Width(), glyph_->Height());
  // A nonzero cell count derived from the picture's size replaces NumGlyphs. A count of 0 leaves
  // it as it was.
  if (cells != 0) num_glyphs_ = cells;
  Invalidate();
}

void TTeButton::SetLayout(TButtonLayout value) {
  if (value == layout_) return;
  layout_ = value;
  Invalidate();
}

void TTeButton::SetKind(TBitBtnKind value) {
  if (value == kind_) return;
  // Switching to bkCustom changes only the kind. The caption, glyph, Default and ModalResult keep
  // their current values.
  if (value == bkCustom) {
    kind_ = value;
    Invalidate();
    return;
  }
  const TTeStockButton& stock = StockButton(value);
  const bool loading = ComponentState().Contains(fw::csLoading);
  SetDefault(stock.Default);
  // While loading, a caption already read from the description is kept. Otherwise the stock
  // caption replaces it.
  if (!loading || caption_.empty()) SetCaption(plat::Utf8ToUtf16(stock.Caption));
  modal_result_ = stock.ModalResult;
  // A picture read from the description before the kind stays, like a stored caption.
  if (!loading || glyph_->Empty()) {
    if (const fw::TBitmap* picture = StockButtonGlyph(value)) SetGlyph(picture);
  }
  // Set after SetGlyph, so it overrides any cell count that GlyphChanged took from the stock
  // picture's size.
  num_glyphs_ = 2;
  kind_ = value;
  Invalidate();
}

void TTeButton::SetNumGlyphs(int value) {
  // For example, 0 becomes 1 and 7 becomes 4. The comparison uses the clamped value.
  value = std::clamp(value, 1, 4);
  if (value == num_glyphs_) return;
  num_glyphs_ = value;
  Invalidate();
}

void TTeButton::SetSpacing(int value) {
  if (value == spacing_) return;
  spacing_ = value;
  Invalidate();
}

void TTeButton::SetBlackAndWhiteGlyph(bool value) {
  if (value == black_and_white_) return;
  black_and_white_ = value;
  Invalidate();
}

void TTeButton::SetWordWrap(bool value) {
  if (value == word_wrap_) return;
  word_wrap_ = value;
  Invalidate();
}

void TTeButton::SetCaption(const std::u16string& value) {
  if (value == caption_) return;
  caption_ = value;
  {
    syncing_text_ = true;
    // The guard resets the flag on every exit from this block, including an exception thrown by
    // SetText.
    fw::ScopeExit done([this] { syncing_text_ = false; });
    SetText(plat::Utf16ToUtf8(caption_));
  }
  Invalidate();
}

void TTeButton::SetThemeObject(const std::string& value) {
  if (value == theme_object_) return;
  theme_object_ = value;
  // Loaded makes the same call again with false once loading has finished.
  UpdateThemeLink(this, theme_link_, theme_object_, true);
}

void TTeButton::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  Invalidate();
}

void TTeButton::SetImages(fw::TImageList* value) {
  if (value == images_) return;
  // The free notification moves from the old list to the new one, so Notification clears images_
  // if the list is destroyed.
  if (images_ != nullptr) images_->RemoveFreeNotification(this);
  images_ = value;
  if (images_ != nullptr) images_->FreeNotification(this);
  Invalidate();
}

void TTeButton::SetImageIndex(int value) {
  if (value == image_index_) return;
  image_index_ = value;
  Invalidate();
}

void TTeButton::SetFontOptions(const TTeFontOptions* value) { font_options_->Assign(value); }

void TTeButton::FontOptionsChanged() {
  // At run time the change shows at the next repaint.
  if (ComponentState().Contains(fw::csDesigning)) Invalidate();
}

void TTeButton::SetThemeLink(TteCustomThemeLink* value) {
  if (value == theme_link_) return;
  if (theme_link_ != nullptr) theme_link_->RemoveFreeNotification(this);
  theme_link_ = value;
  // Same hand-over as for Images: a destroyed link is cleared in Notification.
  if (theme_link_ != nullptr) theme_link_->FreeNotification(this);
  UpdateThemeLink(this, theme_link_, theme_object_, true);
}

void TTeButton::SetAlignment(fw::TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

// --- life cycle

void TTeButton::Loaded() {
  TTeControl::Loaded();
  UpdateThemeLink(this, theme_link_, theme_object_, false);
}

void TTeButton::Notification(fw::TComponent* component, fw::TOperation operation) {
  TTeControl::Notification(component, operation);
  // Only removals are handled. A component that is both the image list and the theme link is
  // cleared from both.
  if (operation != fw::opRemove || component == nullptr) return;
  if (component == images_) {
    images_ = nullptr;
    Invalidate();
  }
  if (component == theme_link_) {
    theme_link_ = nullptr;
    Invalidate();
  }
}

}  // namespace te
