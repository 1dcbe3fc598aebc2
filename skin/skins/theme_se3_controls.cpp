// The skin theme's Button, Memo, Edit and Scroll kinds: push buttons and spin buttons, the text
// fields and the scroll bars.
#include "platform/gdi/frame_control.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/skins/se_skin_object_classes.h"
#include "skin/skins/theme_se3.h"
#include "skin/skins/theme_se3_parts.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_kind_paint.h"

namespace te {

namespace {

using se::TSeSkinObject;
using skin_parts::Child;
using skin_parts::DrawPart;

// Maps a button draw state to a skin state. Checked shares the pressed picture, every hot variant
// (focused or default) takes the hot picture over focus, and focused and default share the focused
// picture. Any other state, normal included, falls to ssNormal.
se::TSeState ButtonState(TteButtonDrawState state) {
  switch (state) {
    case kbdsDisabled: return se::ssDisabled;
    case kbdsPressed:
    case kbdsChecked: return se::ssPressed;
    case kbdsHot:
    case kbdsFocusedHot:
    case kbdsDefaultHot: return se::ssHot;
    case kbdsFocused:
    case kbdsDefault: return se::ssFocused;
    default: break;
  }
  return se::ssNormal;
}

// These are exactly the four spin subclasses; ButtonDraw uses this to decide whether an arrow
// glyph goes over the face.
bool IsSpin(TteButtonSubclass subclass) {
  return subclass == kbscSpinUp || subclass == kbscSpinDown || subclass == kbscSpinLeft || subclass == kbscSpinRight;
}

// The skin's middle row has no "Middle" in its names, so taLeft, taCenter and taRight map to the
// middle-row alignments. An enumerator not listed falls through to middle-centre.
TteTextAlign TextAlignOf(se::TSeTextAlign align) {
  switch (align) {
    case se::taTopLeft: return ktxaTopLeft;
    case se::taTopCenter: return ktxaTopCenter;
    case se::taTopRight: return ktxaTopRight;
    case se::taLeft: return ktxaMiddleLeft;
    case se::taCenter: return ktxaMiddleCenter;
    case se::taRight: return ktxaMiddleRight;
    case se::taBottomLeft: return ktxaBottomLeft;
    case se::taBottomCenter: return ktxaBottomCenter;
    case se::taBottomRight: return ktxaBottomRight;
  }
  return ktxaMiddleCenter;
}

// Scroll areas and buttons share one mapping of their draw states.
template <class State>
se::TSeState PressHotState(State state, State disabled, State pressed, State hot) {
  // The tests run in order. A state equal to more than one of the arguments resolves to disabled
  // first, then pressed, then hot.
  if (state == disabled) return se::ssDisabled;
  if (state == pressed) return se::ssPressed;
  if (state == hot) return se::ssHot;
  return se::ssNormal;
}

}  // namespace

// ---- Button

bool TTeSkinFile::IsButtonDefined(TteButtonSubclass subclass, const std::string& object_name) {
  // A named object counts as defined for any subclass. Otherwise only plain buttons and up/down
  // spins have table entries to fall back on. Left/right spins report false here even though
  // ButtonDraw draws them from the scroll bar entry.
  if (Named(object_name) != nullptr) return true;
  if (subclass == kbscButton) return Entry(kseButton) != nullptr;
  if (subclass == kbscSpinUp || subclass == kbscSpinDown) return Entry(kseSpinButton) != nullptr;
  return false;
}

bool TTeSkinFile::IsButtonTransparent(TteButtonSubclass subclass, const std::string& object_name) {
  // Uses the same fallback as IsButtonDefined. Transparency depends only on whether a "Face" child
  // is found and masked, so an object without a face reports opaque.
  TSeSkinObject* object = Named(object_name);
  if (object == nullptr && subclass == kbscButton) object = Entry(kseButton);
  if (object == nullptr && (subclass == kbscSpinUp || subclass == kbscSpinDown)) object = Entry(kseSpinButton);
  TSeSkinObject* face = Child(object, "Face");
  return face != nullptr && face->Masked();
}

void TTeSkinFile::ButtonDraw(TteButtonSubclass subclass, fw::TCanvas& canvas, const TteButtonInfo& info,
                             const std::string& object_name) {
  // Falls back by subclass. Up/down spins use the spin button entry, and left/right spins borrow
  // the scroll bar entry, whose left or right button is picked below.
  TSeSkinObject* object = Named(object_name);
  if (object == nullptr) {
    switch (subclass) {
      case kbscButton: object = Entry(kseButton); break;
      case kbscSpinUp:
      case kbscSpinDown: object = Entry(kseSpinButton); break;
      case kbscSpinLeft:
      case kbscSpinRight: object = Entry(kseScrollBar); break;
      default: break;
    }
  }
  if (object == nullptr) return;
  // When a "Face" child exists, it is what draws. The LeftButton and RightButton lookups then
  // search beneath that face, not the outer object.
  if (TSeSkinObject* face = Child(object, "Face")) object = face;
  if (subclass == kbscSpinLeft) object = Child(object, "LeftButton");
  if (subclass == kbscSpinRight) object = Child(object, "RightButton");
  // A skin that lacks the face's left or right button leaves nothing to draw, so the call ends
  // without painting.
  if (object == nullptr) return;
  DrawPart(object, canvas, info.Rect, ButtonState(info.DrawState));
  if (!IsSpin(subclass)) return;
  const plat::UINT arrow = subclass == kbscSpinUp     ? plat::DFCS_SCROLLUP
                           : subclass == kbscSpinDown ? plat::DFCS_SCROLLDOWN
                           : subclass == kbscSpinLeft ? plat::DFCS_SCROLLLEFT
                                                      : plat::DFCS_SCROLLRIGHT;
  // A pressed arrow moves with the face, one pixel right and down.
  const RECT glyph = info.DrawState == kbdsPressed ? skin_parts::Deflated(info.Rect, 1, 1, -1, -1) : info.Rect;
  // The arrow uses the theme's border colour rather than a skin picture. Only kbdsPressed shifts
  // it: for example, {10,10,30,30} becomes {11,11,31,31}. kbdsChecked draws the pressed face but
  // leaves the arrow in place.
  DrawFrameControlGlyph(canvas, glyph, plat::DFC_SCROLL, arrow, Colors()->GetColor(ktcBorder));
}

void TTeSkinFile::ButtonDrawText(TteButtonSubclass subclass, fw::TCanvas& canvas, const TteButtonInfo& info,
                                 const TteTextInfo& text_info, const std::string& object_name) {
  // Without a named object, the base theme draws the text. With one, only a text object overrides
  // the alignment, and every other field of text_info passes on unchanged.
  TSeSkinObject* named = Named(object_name);
  if (named == nullptr) {
    TteTheme::ButtonDrawText(subclass, canvas, info, text_info, object_name);
    return;
  }
  TteTextInfo placed = text_info;
  if (fw::As<se::TSeTextObject>(named) != nullptr) placed.Align = TextAlignOf(named->TextAlign());
  DrawThemeText(canvas, placed);
}

void TTeSkinFile::ButtonDrawGlyph(TteButtonSubclass subclass, fw::TCanvas& canvas, const TteButtonInfo& info,
                                  const TteGlyphInfo& glyph_info, const std::string& object_name) {
  // Every subclass uses the base theme's glyph drawing; the skin adds nothing here.
  TteTheme::ButtonDrawGlyph(subclass, canvas, info, glyph_info, object_name);
}

// ---- Memo and Edit

bool TTeSkinFile::IsMemoDefined(TteMemoSubclass subclass, const std::string&) {
  // Memo support rides on the edit entry. The object name is ignored, so a named object has no
  // effect on memo or edit drawing.
  return subclass == kmscMemo && Entry(kseEdit) != nullptr;
}

RECT TTeSkinFile::MemoGetClientRect(TteMemoSubclass, fw::TCanvas&, const TteMemoInfo& info, const std::string&) {
  // Applies a fixed 4-pixel inset on every side, whatever the skin's frame is: {0,0,100,20} gives
  // {4,4,96,16}.
  return skin_parts::Deflated(info.Rect, 4, 4, 4, 4);
}

void TTeSkinFile::MemoDraw(TteMemoSubclass, fw::TCanvas& canvas, const TteMemoInfo& info, const std::string&) {
  // Draws the edit entry's "Frame" child in the disabled or normal state only; memos get no hot
  // picture.
  DrawPart(Child(Entry(kseEdit), "Frame"), canvas, info.Rect,
           info.DrawState == kmdsDisabled ? se::ssDisabled : se::ssNormal);
}

bool TTeSkinFile::IsEditDefined(TteEditSubclass subclass, const std::string&) {
  // Both combo box subclasses, left and right, depend on the combo box entry. Any other edit
  // subclass reports false.
  if (subclass == kescEdit) return Entry(kseEdit) != nullptr;
  if (subclass == kescComboBoxLeft || subclass == kescComboBoxRight) return Entry(kseComboBox) != nullptr;
  return false;
}

RECT TTeSkinFile::EditGetClientRect(TteEditSubclass, fw::TCanvas&, const TteEditInfo& info, const std::string&) {
  return skin_parts::Deflated(info.Rect, 4, 4, 4, 4);
}

void TTeSkinFile::EditDraw(TteEditSubclass, fw::TCanvas& canvas, const TteEditInfo& info, const std::string&) {
  // The selection state fills with the theme's selection colour and draws no skin part.
  if (info.DrawState == kedsSelection) {
    paint::Fill(canvas, info.Rect, Colors()->GetColor(ktcEditSelection));
    return;
  }
  const se::TSeState state = info.DrawState == kedsDisabled ? se::ssDisabled
                             : info.DrawState == kedsHot    ? se::ssHot
                                                            : se::ssNormal;
  DrawPart(Child(Entry(kseEdit), "Frame"), canvas, info.Rect, state);
}

void TTeSkinFile::EditDrawButton(TteEditSubclass, fw::TCanvas& canvas, const TteEditButtonInfo& info,
                                 const std::string&) {
  const se::TSeState state = info.DrawState == kebdsDisabled  ? se::ssDisabled
                             : info.DrawState == kebdsPressed ? se::ssPressed
                             : info.DrawState == kebdsHot     ? se::ssHot
                                                              : se::ssNormal;
  TSeSkinObject* button = nullptr;
  // Drop-down buttons come from the combo box's "Button" child. Every class from kebcUp onward
  // uses the edit entry's "Button" child. Any other class leaves button null.
  if (info.ButtonClass == kebcDropDown) button = Child(Entry(kseComboBox), "Button");
  if (info.ButtonClass >= kebcUp) button = Child(Entry(kseEdit), "Button");
  DrawPart(button, canvas, info.Rect, state);
}

// ---- Scroll

bool TTeSkinFile::IsScrollDefined(TteScrollSubclass subclass, const std::string& object_name) {
  // Only the scroll bar subclass falls back to the table entry; other subclasses need a named
  // object.
  return Named(object_name) != nullptr || (subclass == zuscScrollBar && Entry(kseScrollBar) != nullptr);
}

bool TTeSkinFile::IsScrollTransparent(TteScrollSubclass subclass, const std::string&) {
  // Unlike the button check, this reads the masked flag of the scroll bar object itself, not of a
  // "Face" child. It also ignores any named object.
  return subclass == zuscScrollBar && Entry(kseScrollBar) != nullptr && Entry(kseScrollBar)->Masked();
}

void TTeSkinFile::ScrollDraw(TteScrollSubclass, fw::TCanvas& canvas, const TteScrollInfo& info,
                             const std::string& object_name) {
  // The frame comes from the named object, else from the scroll box entry, not from the scroll bar
  // entry.
  TSeSkinObject* frame = Child(Named(object_name), "Frame");
  if (frame == nullptr) frame = Child(Entry(kseScrollBox), "Frame");
  if (frame == nullptr) return;
  // The bounds are written onto the shared working object and stay there until the next operation
  // sets them again.
  frame->SetBoundsRect(info.Rect);
  frame->Draw(canvas, RECT{});
}

void TTeSkinFile::ScrollDrawArea(TteScrollSubclass, fw::TCanvas& canvas, const TteScrollAreaInfo& info,
                                 const std::string& object_name) {
  TSeSkinObject* object = NamedOr(object_name, kseScrollBar);
  // The horizontal class picks HorzFrame; every other area class picks VertFrame.
  TSeSkinObject* area = Child(object, info.AreaClass == zuacHorizontal ? "HorzFrame" : "VertFrame");
  DrawPart(area, canvas, info.Rect, PressHotState(info.DrawState, zuadsDisabled, zuadsPressed, zuadsHot));
}

void TTeSkinFile::ScrollDrawButton(TteScrollSubclass, fw::TCanvas& canvas, const TteScrollButtonInfo& info,
                                   const std::string& object_name) {
  const char* part = nullptr;
  switch (info.ButtonClass) {
    case zubcUp: part = "TopButton"; break;
    case zubcDown: part = "BottomButton"; break;
    case zubcLeft: part = "LeftButton"; break;
    case zubcRight: part = "RightButton"; break;
    case zubcHorzSlider: part = "HorzSlider"; break;
    case zubcVertSlider: part = "VertSlider"; break;
    default: return;  // the page tracks and the other classes have no picture
  }
  // A named object replaces the scroll bar entry entirely, so it must hold these child names
  // itself. A missing child simply leaves nothing for DrawPart to draw.
  TSeSkinObject* button = Child(NamedOr(object_name, kseScrollBar), part);
  DrawPart(button, canvas, info.Rect, PressHotState(info.DrawState, zubdsDisabled, zubdsPressed, zubdsHot));
}

}  // namespace te
