// The skin theme's Hint, Label, Panel, Check, Splitter, Progress, Track, Group and Box kinds.
#include "framework/graphics/canvas.h"
#include "platform/gdi/blit.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/skins/theme_se3.h"
#include "skin/skins/theme_se3_parts.h"
#include "skin/theme/te_theme_kind_paint.h"

namespace te {

namespace {

using se::TSeSkinObject;
using skin_parts::Child;
using skin_parts::DrawCentred;
using skin_parts::DrawPart;
using skin_parts::FirstChild;

// Frame colour for the plain box that HintDraw paints when no hint object is found.
constexpr fw::TColor kHintFrame = 0x00808080;

}  // namespace

// ---- Hint and Label

bool TTeSkinFile::IsHintDefined(TteHintSubclass, const std::string&) { return true; }

// The skin plays no part here: for every subclass and name, the hint rectangle goes through
// paint::Inset with 4 and 3.
RECT TTeSkinFile::HintGetClientRect(TteHintSubclass, fw::TCanvas&, const TteHintInfo& info, const std::string&) {
  return paint::Inset(info.Rect, 4, 3);
}

void TTeSkinFile::HintDraw(TteHintSubclass, fw::TCanvas& canvas, const TteHintInfo& info,
                           const std::string& object_name) {
  // A found hint object is drawn whole, in the normal state. IsHintDefined always answers true, so
  // the fallback below covers skins that have no hint object.
  if (TSeSkinObject* hint = NamedOr(object_name, kseHint)) {
    DrawPart(hint, canvas, info.Rect, se::ssNormal);
    return;
  }
  // Fallback: the info-background colour inside a kHintFrame frame, over the full rectangle.
  paint::FramedBox(canvas, info.Rect, fw::clInfoBk, kHintFrame);
}

// Labels count as defined for every subclass and name, but nothing here draws them.
bool TTeSkinFile::IsLabelDefined(TteLabelSubclass, const std::string&) { return true; }

// ---- Panel

bool TTeSkinFile::IsPanelDefined(TtePanelSubclass subclass, const std::string& object_name) {
  // A named object makes every panel subclass defined. Without one, only kpscPanel is defined, and
  // only when the container entry exists.
  return Named(object_name) != nullptr || (subclass == kpscPanel && Entry(kseContainer) != nullptr);
}

RECT TTeSkinFile::PanelGetClientRect(TtePanelSubclass subclass, const TtePanelInfo& info,
                                     const std::string& object_name) {
  // Child also returns null for a null parent, so a missing object and a missing "Panel" part both
  // fall back to the base theme's rectangle.
  TSeSkinObject* panel = Child(NamedOr(object_name, kseContainer), "Panel");
  if (panel == nullptr) return TteTheme::PanelGetClientRect(subclass, info, object_name);
  // Example: rect (0,0,100,50) with margins 2,3,4,5 gives (2,3,96,45).
  return skin_parts::Deflated(info.Rect, panel->MarginLeft(), panel->MarginTop(), panel->MarginRight(),
                              panel->MarginBottom());
}

void TTeSkinFile::PanelDraw(TtePanelSubclass, fw::TCanvas& canvas, const TtePanelInfo& info,
                            const std::string& object_name) {
  // With no "Panel" part nothing is painted, and PanelGetClientRect then uses the base theme's
  // rectangle.
  DrawPart(Child(NamedOr(object_name, kseContainer), "Panel"), canvas, info.Rect, se::ssNormal);
}

// ---- Check

bool TTeSkinFile::IsCheckDefined(TteCheckSubclass subclass, const std::string& object_name) {
  // Any subclass other than kcscCheckBox is looked up as a radio button.
  return Named(object_name) != nullptr || Entry(subclass == kcscCheckBox ? kseCheckbox : kseRadioButton) != nullptr;
}

// Always transparent, so the control's background shows around the centred mark.
bool TTeSkinFile::IsCheckTransparent(TteCheckSubclass, const std::string&) { return true; }

void TTeSkinFile::CheckDraw(TteCheckSubclass subclass, fw::TCanvas& canvas, const TteCheckInfo& info,
                            const std::string& object_name) {
  TSeSkinObject* object = NamedOr(object_name, subclass == kcscCheckBox ? kseCheckbox : kseRadioButton);
  // Five draw states per mark, in the order normal, hot, pressed, disabled, focused.
  const int mark = info.DrawState / 5;
  // Example: DrawState 7 gives mark 1 (Unchecked) and step 2 (pressed). DrawState 11 gives mark 2
  // and step 1.
  const int step = info.DrawState % 5;
  if (step == 4) return;  // focus is the control's own rectangle
  // Any mark of 2 or more maps to "Mixed".
  const char* name = mark == 0 ? "Checked" : mark == 1 ? "Unchecked" : "Mixed";
  // Radio buttons have no mixed mark, so they draw nothing in that state.
  if (mark == 2 && subclass != kcscCheckBox) return;
  // Indexed by step, which can only be 0 to 3 here because step 4 returned above.
  constexpr se::TSeState kStates[] = {se::ssNormal, se::ssHot, se::ssPressed, se::ssDisabled};
  // The mark keeps its stored size and is centred in the control's rectangle. A missing part draws
  // nothing.
  DrawCentred(Child(object, name), canvas, info.Rect, kStates[step]);
}

TteSize TTeSkinFile::CheckGetSize(TteCheckSubclass subclass, const std::string& object_name) {
  TSeSkinObject* object = NamedOr(object_name, subclass == kcscCheckBox ? kseCheckbox : kseRadioButton);
  // Only the "Checked" part sets the size, and that size is used for every mark. Without it the
  // base theme's size is returned.
  if (TSeSkinObject* checked = Child(object, "Checked")) return TteSize{checked->Width(), checked->Height()};
  return TteTheme::CheckGetSize(subclass, object_name);
}

// ---- Splitter

bool TTeSkinFile::IsSplitterDefined(TteSplitterSubclass subclass, const std::string&) {
  // The name is not consulted here, although SplitterDraw looks it up through NamedOr.
  return subclass == zuscSplitter && Entry(kseSplitter) != nullptr;
}

void TTeSkinFile::SplitterDraw(TteSplitterSubclass, fw::TCanvas& canvas, const TteSplitterInfo& info,
                               const std::string& object_name) {
  DrawPart(NamedOr(object_name, kseSplitter), canvas, info.Rect, se::ssNormal);
}

// ---- Progress

bool TTeSkinFile::IsProgressDefined(TteProgressSubclass subclass, const std::string& object_name) {
  // Same rule as panels: a named object defines any subclass. Otherwise only kpscProgressBar is
  // defined, and only with a progress-bar entry.
  return Named(object_name) != nullptr || (subclass == kpscProgressBar && Entry(kseProgressBar) != nullptr);
}

bool TTeSkinFile::IsProgressTransparent(TteProgressSubclass subclass, const std::string& object_name) {
  if (subclass != kpscProgressBar) return false;
  TSeSkinObject* frame = Child(NamedOr(object_name, kseProgressBar), "Frame");
  // Transparent only when the bar has a "Frame" part and that part is masked.
  return frame != nullptr && frame->Masked();
}

void TTeSkinFile::ProgressDraw(TteProgressSubclass, fw::TCanvas& canvas, const TteProgressInfo& info,
                               const std::string& object_name) {
  TSeSkinObject* object = NamedOr(object_name, kseProgressBar);
  TSeSkinObject* part = nullptr;
  // Each part tries its oriented name first, then the generic one, and solid parts fall further
  // back to the bar's names. Example: kppSolidHorz in a skin that has only "Bar" draws "Bar". A
  // Part value outside these cases leaves part null, and nothing is drawn.
  switch (info.Part) {
    case kppBarVert: part = FirstChild(object, {"FrameVert", "Frame"}); break;
    case kppBarHorz: part = FirstChild(object, {"FrameHorz", "Frame"}); break;
    case kppChunkVert: part = FirstChild(object, {"BarVert", "Bar"}); break;
    case kppChunkHorz: part = FirstChild(object, {"BarHorz", "Bar"}); break;
    case kppSolidVert: part = FirstChild(object, {"SolidVert", "Solid", "BarVert", "Bar"}); break;
    case kppSolidHorz: part = FirstChild(object, {"SolidHorz", "Solid", "BarHorz", "Bar"}); break;
  }
  // Only the disabled state is told apart; every other state draws as normal.
  DrawPart(part, canvas, info.Rect, info.DrawState == kpdsDisabled ? se::ssDisabled : se::ssNormal);
}

// ---- Track

bool TTeSkinFile::IsTrackDefined(TteTrackSubclass, const std::string& object_name) {
  return Named(object_name) != nullptr || Entry(kseTrackBar) != nullptr;
}

bool TTeSkinFile::IsTrackTransparent(TteTrackSubclass, const std::string&) { return true; }

// The skin draws a track bar as its track and thumbs on the control's own background.
void TTeSkinFile::TrackDraw(TteTrackSubclass, fw::TCanvas&, const TteTrackInfo&, const std::string&) {}

void TTeSkinFile::TrackBarDraw(TteTrackSubclass, fw::TCanvas& canvas, const TteTrackBarInfo& info,
                               const std::string& object_name) {
  TSeSkinObject* object = NamedOr(object_name, kseTrackBar);
  // Vertical bars try "TrackVert", all others "TrackHorz", and then both try "Track".
  TSeSkinObject* track = FirstChild(object, {info.BarClass == ktbcVertical ? "TrackVert" : "TrackHorz", "Track"});
  DrawPart(track, canvas, info.Rect, info.DrawState == ktrbdsDisabled ? se::ssDisabled : se::ssNormal);
}

void TTeSkinFile::TrackDrawThumb(TteTrackSubclass, fw::TCanvas& canvas, const TteTrackThumbInfo& info,
                                 const std::string& object_name) {
  TSeSkinObject* object = NamedOr(object_name, kseTrackBar);
  // Indexed by ThumbClass, so this order must follow that enum: three vertical kinds, then three
  // horizontal ones.
  constexpr const char* kThumbs[] = {"ThumbVertBoth", "ThumbVertRight",  "ThumbVertLeft",
                                     "ThumbHorzBoth", "ThumbHorzBottom", "ThumbHorzTop"};
  // Relies on the vertical thumb classes coming first, with ktbmVertLeft as the last of them,
  // matching kThumbs.
  const bool vertical = info.ThumbClass <= ktbmVertLeft;
  // Example: the class at index 4 tries "ThumbHorzBottom", then "ThumbHorz" if it lies past
  // ktbmVertLeft, then "Thumb".
  TSeSkinObject* thumb = FirstChild(object, {kThumbs[info.ThumbClass], vertical ? "ThumbVert" : "ThumbHorz", "Thumb"});
  // Indexed directly by DrawState in the order normal, hot, pressed, focused, disabled, which
  // differs from the order CheckDraw decodes.
  constexpr se::TSeState kStates[] = {se::ssNormal, se::ssHot, se::ssPressed, se::ssFocused, se::ssDisabled};
  DrawCentred(thumb, canvas, info.Rect, kStates[info.DrawState]);
}

// ---- Group and Box

bool TTeSkinFile::IsGroupDefined(TteGroupSubclass subclass, const std::string&) {
  // Only kgscGroupBox with a group-box entry counts; the name is not checked.
  return subclass == kgscGroupBox && Entry(kseGroupBox) != nullptr;
}

bool TTeSkinFile::IsGroupTransparent(TteGroupSubclass, const std::string& object_name) {
  TSeSkinObject* frame = Child(NamedOr(object_name, kseGroupBox), "Frame");
  // Transparent only with a masked "Frame" part. GroupDraw still draws the whole object when that
  // part is missing.
  return frame != nullptr && frame->Masked();
}

void TTeSkinFile::GroupDraw(TteGroupSubclass, fw::TCanvas& canvas, const TteGroupInfo& info,
                            const std::string& object_name) {
  TSeSkinObject* object = NamedOr(object_name, kseGroupBox);
  TSeSkinObject* frame = Child(object, "Frame");
  // Without a "Frame" part the group-box object itself is drawn; with neither, nothing is.
  if (frame == nullptr) frame = object;
  if (frame == nullptr) return;
  // The caption's pixels are kept as they are: the frame may run under the caption's text.
  const RECT caption = IntersectRects(info.CaptionRect, info.Rect);
  TteBitmap saved;
  // An empty caption rectangle, or one wholly outside the group, skips both copies.
  const bool keep = !IsRectEmpty(caption);
  if (keep) {
    saved.SetSize(RectWidth(caption), RectHeight(caption));
    // This copy must come before DrawPart, while the canvas still shows the caption area as the
    // caller left it.
    plat::BitBlt(saved.GetCanvas()->Handle(), 0, 0, saved.Width(), saved.Height(), canvas.Handle(), caption.left,
                 caption.top, plat::SRCCOPY);
  }
  // The frame covers the whole group rectangle, caption area included.
  DrawPart(frame, canvas, info.Rect, info.DrawState == kgdsDisabled ? se::ssDisabled : se::ssNormal);
  if (keep) {
    // Writes the saved pixels back over the frame, at the same place and size.
    plat::BitBlt(canvas.Handle(), caption.left, caption.top, saved.Width(), saved.Height(), saved.GetCanvas()->Handle(),
                 0, 0, plat::SRCCOPY);
  }
}

// No box subclass is defined by this skin.
bool TTeSkinFile::IsBoxDefined(TteBoxSubclass, const std::string&) { return false; }

}  // namespace te
