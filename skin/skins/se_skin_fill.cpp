// Theme colours and fonts taken from a skin's objects, for skins stored without their tables.
#include <cstddef>
#include <initializer_list>

#include "framework/classes/colors.h"
#include "skin/skins/se_image_object.h"
#include "skin/skins/se_skin_object_classes.h"
#include "skin/skins/se_skin_source.h"

namespace se {

namespace {

using te::TteThemeColor;
using te::TteThemeFont;

// The first object named `child` in the subtree of the top-level object `top`.
TSeSkinObject* FindIn(const TSeSkinSource& source, std::string_view top, std::string_view child) {
  // A null top-level object gives null. FindObjectByName checks the parent itself before its
  // subtree, so a parent whose own name matches `child` (ignoring ASCII case) is returned.
  TSeSkinObject* parent = source.GetObjectByName(top);
  return parent == nullptr ? nullptr : parent->FindObjectByName(child);
}

// The font an object shows in `state`: its state font where its class has one, else Font.
const fw::TFont* StateFont(const TSeSkinObject& object, TSeState state) {
  // The class checks run in a fixed order and only the first matching branch is tried, so an
  // object matched as TSeActiveObject never reaches the text-object switch. States its branch has
  // no font for, such as ssPressed there, fall through to Font().
  const bool hot_or_focused = state == ssHot || state == ssFocused;
  if (const auto* active = fw::As<TSeActiveObject>(&object)) {
    if (hot_or_focused) return active->ActiveFont();
    if (state == ssDisabled) return active->DisabledFont();
  } else if (const auto* bitmap = fw::As<TSeActiveBitmap>(&object)) {
    if (hot_or_focused) return bitmap->ActiveFont();
  } else if (const auto* text = fw::As<TSeTextObject>(&object)) {
    switch (state) {
      case ssHot: return text->FontHot();
      case ssPressed: return text->FontPressed();
      case ssFocused: return text->FontFocused();
      case ssDisabled: return text->FontDisabled();
      default: break;
    }
  }
  // Reached for ssNormal and for every state the object's class gives no separate font.
  return object.Font();
}

// Holds only a reference to the source, so the source must outlive the Filler.
class Filler {
 public:
  explicit Filler(TSeSkinSource& source) : source_(source) {}

  // Copies each found object's Color into the theme entries it feeds. An object that is not found
  // leaves its entries as they were. ktcBorder is set to black whatever the skin holds, and
  // ktcHint falls back to clInfoBk.
  void Colors() {
    TSeSkinObject* form = source_.GetObjectByName("form");
    TSeSkinObject* title = form ? form->FindObjectByKind(skTitle) : nullptr;
    TSeSkinObject* left = form ? form->FindObjectByKind(skLeft) : nullptr;
    ColorOf(form, {te::ktcWindow});
    ColorOf(title, {te::ktcCaptionNormal, te::ktcCaptionInactive});
    ColorOf(left, {te::ktcWindowBorder});
    ColorOf(source_.GetObjectByName("listbox"), {te::ktcList, te::ktcTree});
    ColorOf(source_.GetObjectByName("grid"), {te::ktcGrid});
    source_.Colors().SetColor(te::ktcBorder, fw::clBlack);
    ColorOf(source_.GetObjectByName("container"), {te::ktcPanelNormal, te::ktcPanelDisabled});
    ColorOf(source_.GetObjectByName("button"), {te::ktcButtonNormal, te::ktcButtonHot, te::ktcButtonPressed,
                                                te::ktcButtonFocused, te::ktcButtonDisabled});
    if (TSeSkinObject* edit = source_.GetObjectByName("edit")) {
      ColorOf(edit, {te::ktcEditNormal, te::ktcEditHot, te::ktcEditFocused, te::ktcEditDisabled});
      // The selection colour is set only when an edit object exists.
      source_.Colors().SetColor(te::ktcEditSelection, fw::clHighlight);
    }
    TSeSkinObject* hint = source_.GetObjectByName("hint");
    source_.Colors().SetColor(te::ktcHint, hint ? hint->Color() : fw::clInfoBk);
  }

  // Each FontsOf call fills consecutive font entries from its first entry, one per listed state,
  // so the order of states in each list decides which entry receives which font.
  void Fonts() {
    TSeSkinObject* form = source_.GetObjectByName("form");
    TSeSkinObject* title = form ? form->FindObjectByKind(skTitle) : nullptr;
    const std::initializer_list<TSeState> button_states = {ssNormal, ssPressed, ssHot, ssFocused, ssDisabled};
    FontsOf(title, te::ktfCaptionTextNormal, {ssFocused, ssNormal});
    FontsOf(FindIn(source_, "button", "text"), te::ktfButtonTextNormal, button_states);
    FontsOf(FindIn(source_, "checkbox", "text"), te::ktfCheckBoxTextNormal, button_states);
    FontsOf(FindIn(source_, "radiobutton", "text"), te::ktfRadioButtonTextNormal, button_states);
    FontsOf(FindIn(source_, "groupbox", "caption"), te::ktfGroupBoxTextNormal, {ssNormal, ssDisabled});
    // The two window-text entries never come from an object; both are reset to 8-point Tahoma with
    // no style and colour 0.
    for (TteThemeFont index : {te::ktfWindowTextNormal, te::ktfWindowTextDisabled}) {
      fw::TFont* font = source_.Fonts().GetFont(index);
      font->SetName("Tahoma");
      font->SetSize(8);
      font->SetStyle(fw::TFontStyles());
      font->SetColor(0);
    }
    // Five states fill five consecutive entries from ktfEditBoxTextNormal, the last again with the
    // normal font. The selected-text colour is forced to white only when the edit text object was
    // found.
    if (FontsOf(FindIn(source_, "edit", "text"), te::ktfEditBoxTextNormal,
                {ssNormal, ssFocused, ssHot, ssDisabled, ssNormal})) {
      source_.Fonts().GetFont(te::ktfEditBoxTextSelected)->SetColor(0xFFFFFF);
    }
    // The second and fourth entries take the normal font too, so only the third (focused) and
    // fifth (disabled) can differ from it.
    FontsOf(FindIn(source_, "listbox", "item"), te::ktfListItemTextNormal,
            {ssNormal, ssNormal, ssFocused, ssNormal, ssDisabled});
    const std::initializer_list<TSeState> menu_states = {ssNormal, ssFocused, ssHot, ssDisabled};
    FontsOf(FindIn(source_, "menubar", "item"), te::ktfMenuItemTextNormal, menu_states);
    FontsOf(FindIn(source_, "menubar", "toolbaritem"), te::ktfToolItemTextNormal, menu_states);
    // Only when the popup item exists is the disabled popup-item font's colour forced to 0x808080,
    // after the fonts have been set from the object.
    if (FontsOf(FindIn(source_, "popupmenu", "item"), te::ktfPopupMenuItemTextNormal, menu_states)) {
      source_.Fonts().GetFont(te::ktfPopupMenuItemTextDisabled)->SetColor(0x808080);
    }
  }

 private:
  // Entries whose object is missing keep their value.
  void ColorOf(const TSeSkinObject* object, std::initializer_list<TteThemeColor> entries) {
    if (object == nullptr) return;
    for (TteThemeColor entry : entries) source_.Colors().SetColor(entry, object->Color());
  }

  // Consecutive font entries from `first`, one per state; false when the object is missing.
  bool FontsOf(const TSeSkinObject* object, TteThemeFont first, std::initializer_list<TSeState> states) {
    // The index counts up from `first` and is cast back, so each group's enum entries must be
    // contiguous and in the same order as the states. With menu_states, for example, the ssFocused
    // font goes to ktfMenuItemTextNormal + 1.
    if (object == nullptr) return false;
    std::size_t index = first;
    for (TSeState state : states) {
      source_.Fonts().SetFont(static_cast<TteThemeFont>(index++), StateFont(*object, state));
    }
    return true;
  }

  TSeSkinSource& source_;
};

}  // namespace

// One Filler runs both passes over this source. Objects missing from the skin leave their entries
// untouched instead of failing.
void TSeSkinSource::FillColorsAndFonts() {
  Filler filler(*this);
  filler.Colors();
  filler.Fonts();
}

}  // namespace se
