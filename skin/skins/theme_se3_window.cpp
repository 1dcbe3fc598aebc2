// The skin theme's Window kind: frame, region, client and title geometry, caption buttons, the
// hit test and the caption text, all from the skin's window object.
#include <algorithm>
#include <climits>
#include <optional>

#include "framework/classes/scope_exit.h"
#include "framework/graphics/font.h"
#include "skin/skins/se_image_object.h"
#include "skin/skins/se_image_skin_object.h"
#include "skin/skins/theme_se3.h"
#include "skin/skins/theme_se3_parts.h"
#include "skin/theme/te_theme_fonts.h"
#include "skin/theme/te_theme_kind_paint.h"

namespace te {

namespace {

using se::TSeSkinObject;

// Compares all four edges; Prepare uses it to tell whether the cached layout still matches the
// requested rectangle.
bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The first entry of the window kind's set, or none.
std::optional<TSkinEntry> WindowEntry(TteWindowSubclass subclass) {
  // Maps each window subclass to the skin entry of its window object. The message and textured
  // subclasses have no entry, so callers fall back to the base theme or do nothing. Callers reach
  // neighbouring entries by offsets from the returned value: +1 for the client in
  // WindowGetClientRect, +3 for button rectangles, hit tests and caption text stops, and +4 for
  // drawing buttons.
  switch (subclass) {
    case kwscStandard:
    case kwscDialog:
    case kwscBorder:
    case kwscNoBorder: return kseForm;
    case kwscToolWindow: return kseToolWindow;
    case kwscMessage:
    case kwscTextured: break;
  }
  return std::nullopt;
}

std::optional<se::TSeAction> ActionOf(TteWindowButtonClass button_class) {
  // Both restore classes map to the one restore action, so FindObjectByAction gives the same skin
  // object for either. The topmost classes and the custom class have no action, so they never get
  // a rectangle and are never drawn.
  switch (button_class) {
    case kwbSysMenu: return se::sbaSysMenu;
    case kwbClose: return se::sbaClose;
    case kwbHelp: return se::sbaHelp;
    case kwbMin: return se::sbaMinimize;
    case kwbMinRestore:
    case kwbMaxRestore: return se::sbaRestore;
    case kwbMax: return se::sbaMaximize;
    case kwbRoll: return se::sbaRollUp;
    case kwbRollRestore: return se::sbaRollDown;
    case kwbTray: return se::sbaTray;
    case kwbTopmost:
    case kwbTopmostRestore:
    case kwbCustom: break;
  }
  return std::nullopt;
}

// The action of a caption button object of either caption-button class.
std::optional<se::TSeAction> ButtonAction(TSeSkinObject* object) {
  // fw::As is tried for each class in turn. An object of neither caption-button class gives no
  // action, and the hit test then goes on to its other cases.
  if (const auto* button = fw::As<se::TSeSystemButton>(object)) return button->Action();
  if (const auto* button = fw::As<se::TSeSysButtonSkinObject>(object)) return button->Action();
  return std::nullopt;
}

// WindowDrawButton passes 0 for normal, 1 for hot and 2 for pressed. Both checks run, and an
// object of neither class is left unchanged.
void SetButtonState(TSeSkinObject* object, int state) {
  if (auto* button = fw::As<se::TSeSystemButton>(object)) button->SetButtonState(state);
  if (auto* button = fw::As<se::TSeSysButtonSkinObject>(object)) button->SetButtonState(state);
}

// The answer of a caption button found under the point; none for actions without a hit code.
std::optional<TteWindowHitTest> ButtonHit(se::TSeAction action) {
  // Several actions share one code: maximize and restore both answer the max button, and roll up
  // and roll down both answer the roll button. The system-menu and help actions reach the default
  // branch and give no code, so the hit test continues past them.
  switch (action) {
    case se::sbaClose: return kwhtCloseButton;
    case se::sbaMinimize: return kwhtMinButton;
    case se::sbaMaximize:
    case se::sbaRestore: return kwhtMaxButton;
    case se::sbaRollUp:
    case se::sbaRollDown: return kwhtRollButton;
    case se::sbaTray: return kwhtTrayButton;
    default: break;
  }
  return std::nullopt;
}

// The window state, caption-button set and rectangle of `info`, laid out.
void PrepareObject(TSeSkinObject& object, const TteWindowInfo& info) {
  // Later checks override earlier ones. With both kwbMaxRestore and kwbMinRestore in the set the
  // state ends as minimized, and kwbRollRestore overrides both. AligningAll runs last so that the
  // layout sees the final state, button set and bounds.
  object.SetState(se::ssNormal);
  if (info.Buttons.Contains(kwbMaxRestore)) object.SetState(se::ssMaximized);
  if (info.Buttons.Contains(kwbMinRestore)) object.SetState(se::ssMinimized);
  if (info.Buttons.Contains(kwbRollRestore)) object.SetState(se::ssRollup);
  object.SetSysButtons(info.Buttons);
  object.SetBoundsRect(info.Rect);
  object.AligningAll();
}

}  // namespace

void TTeSkinFile::Prepare(TSeSkinObject& object, const TteWindowInfo& info) {
  // Only the hit-test copies are prepared and nothing else moves them, so the layout of the last
  // preparation stands while the rectangle and the button set are the same.
  const bool copy = &object == Entry(kseFormHitCopy) || &object == Entry(kseToolHitCopy);
  if (copy && &object == prepared_.object && info.Buttons == prepared_.buttons && SameRect(info.Rect, prepared_.rect)) {
    return;
  }
  // The cache is cleared before laying out. A preparation of any other object therefore leaves no
  // stale entry, and neither does one that throws partway through.
  prepared_ = {};
  PrepareObject(object, info);
  if (copy) prepared_ = {&object, info.Rect, info.Buttons};
}

// A named object defines any subclass. Without one, only standard, dialog and tool windows are
// counted. Border and no-border windows return false here, even though WindowEntry maps them to
// the form entry.
bool TTeSkinFile::IsWindowDefined(TteWindowSubclass subclass, const std::string& object_name) {
  if (Named(object_name) != nullptr) return true;
  if (subclass == kwscStandard || subclass == kwscDialog) return Entry(kseForm) != nullptr;
  if (subclass == kwscToolWindow) return Entry(kseToolWindow) != nullptr;
  return false;
}

// The named object comes first, then the subclass entry, and the result is a null region when
// neither exists. Only the bounds are set before the region is read; no full layout runs.
plat::HRGN TTeSkinFile::WindowGetRegion(TteWindowSubclass subclass, const RECT& rect, const std::string& object_name) {
  TSeSkinObject* object = Named(object_name);
  if (object == nullptr) {
    const auto entry = WindowEntry(subclass);
    object = entry ? Entry(*entry) : nullptr;
  }
  if (object == nullptr) return nullptr;
  object->SetBoundsRect(rect);
  return object->GetRegion();
}

// For a named object, the client is its own child of the client kind, placed by a full layout. For
// a default entry, the client is the separate entry one past the window's, and only the window's
// bounds are set. If either object is missing, the base theme answers.
RECT TTeSkinFile::WindowGetClientRect(TteWindowSubclass subclass, const RECT& rect, const std::string& object_name) {
  TSeSkinObject* object = Named(object_name);
  TSeSkinObject* client = nullptr;
  const bool named = object != nullptr;
  if (named) {
    client = object->FindObjectByKind(se::skClient);
  } else if (const auto entry = WindowEntry(subclass)) {
    object = Entry(*entry);
    client = Entry(static_cast<TSkinEntry>(*entry + 1));
  }
  if (object == nullptr || client == nullptr) return TteTheme::WindowGetClientRect(subclass, rect, object_name);
  object->SetBoundsRect(rect);
  if (named) object->AligningAll();
  return client->GetBoundsRect();
}

RECT TTeSkinFile::WindowGetTitleRect(TteWindowSubclass subclass, const TteWindowInfo& info,
                                     const std::string& object_name) {
  TSeSkinObject* object = Named(object_name);
  if (object == nullptr) {
    const auto entry = WindowEntry(subclass);
    object = entry ? Entry(*entry) : nullptr;
  }
  // Without any window object the base theme answers. A window object without a title child gives
  // an empty rectangle instead.
  if (object == nullptr) return TteTheme::WindowGetTitleRect(subclass, info, object_name);
  object->SetActive(info.DrawState.Contains(kwdsActive));
  object->SetBoundsRect(info.Rect);
  object->AligningAll();
  TSeSkinObject* title = object->FindObjectByKind(se::skTitle);
  if (title == nullptr) return RECT{};
  // A title aligned by its text takes the caption's width.
  title->SetText(info.Caption);
  // The return value is copied before this guard runs, so the rectangle reflects the caption text.
  // The guard then clears the text, even if aligning throws, so the shared skin object keeps no
  // caption.
  fw::ScopeExit clear([&] { title->SetText({}); });
  if (TSeSkinObject* parent = title->Parent()) parent->Aligning();
  return title->GetBoundsRect();
}

namespace {

// The rectangle of a caption button in a window object already prepared for `info`.
RECT PreparedButtonRect(TSeSkinObject& object, const TteWindowInfo& info, TteWindowButtonClass button_class) {
  // Gives an empty rectangle when the class is not in info.Buttons, has no action, or has no
  // matching button object. Only for the system-menu button is the parent realigned before the
  // bounds are read.
  const auto action = ActionOf(button_class);
  if (!info.Buttons.Contains(button_class) || !action) return RECT{};
  TSeSkinObject* button = object.FindObjectByAction(*action);
  if (button == nullptr) return RECT{};
  if (button_class == kwbSysMenu && button->Parent() != nullptr) button->Parent()->Aligning();
  return button->GetBoundsRect();
}

}  // namespace

RECT TTeSkinFile::WindowGetButtonRect(TteWindowSubclass subclass, const TteWindowInfo& info,
                                      TteWindowButtonClass button_class, const std::string& object_name) {
  TSeSkinObject* object = Named(object_name);
  if (object == nullptr) {
    const auto entry = WindowEntry(subclass);
    // Button rectangles come from the object three entries past the window's. Going through
    // Prepare means repeated queries with the same rectangle and button set reuse the cached
    // layout.
    object = entry ? Entry(static_cast<TSkinEntry>(*entry + 3)) : nullptr;
  }
  if (object == nullptr) return RECT{};
  Prepare(*object, info);
  return PreparedButtonRect(*object, info, button_class);
}

TteWindowHitTest TTeSkinFile::WindowGetHitTest(TteWindowSubclass subclass, const TteWindowInfo& info, int x, int y,
                                               const std::string& object_name) {
  TSeSkinObject* object = Named(object_name);
  if (object == nullptr) {
    const auto entry = WindowEntry(subclass);
    object = entry ? Entry(static_cast<TSkinEntry>(*entry + 3)) : nullptr;
  }
  if (object == nullptr) return TteTheme::WindowGetHitTest(subclass, info, x, y, object_name);
  Prepare(*object, info);
  TSeSkinObject* hit = object->FindObjectByPoint(POINT{x, y});
  // When no object is under the point, the kind is none, which matches none of the cases below.
  const se::TSeKind kind = hit != nullptr ? hit->Kind() : se::skNone;
  if (kind == se::skCaption || kind == se::skTitle) return kwhtCaption;
  if (kind == se::skTop) return kwhtTop;
  // Both caption-button classes answer by their action (the picture class would otherwise be
  // found through the button rectangles, with the same answer).
  if (const auto action = ButtonAction(hit)) {
    if (const auto code = ButtonHit(*action)) return *code;
  }
  // For an enabled window, any point that is not caption, title, top or a caption button with a
  // hit code goes to the base theme with the full window info.
  if (!info.Disabled) return TteTheme::WindowGetHitTest(subclass, info, x, y, object_name);
  // A disabled frame sizes only from the skin's own border objects.
  switch (kind) {
    case se::skLeft: return kwhtLeft;
    case se::skRight: return kwhtRight;
    case se::skBottom: return kwhtBottom;
    case se::skBottomRight: return kwhtBottomRight;
    case se::skBottomLeft: return kwhtBottomLeft;
    default: break;
  }
  // The base theme is asked with an empty button set, so it cannot answer with a button. Its plain
  // edge answers become client, so a point the base theme would call left becomes client unless a
  // skin left object lies there. Any other base answer passes through unchanged.
  TteWindowInfo without_buttons = info;
  without_buttons.Buttons = TteWindowButtons{};
  const TteWindowHitTest base = TteTheme::WindowGetHitTest(subclass, without_buttons, x, y, object_name);
  switch (base) {
    case kwhtLeft:
    case kwhtTop:
    case kwhtRight:
    case kwhtBottom: return kwhtClient;
    default: return base;
  }
}

void TTeSkinFile::WindowDraw(TteWindowSubclass subclass, fw::TCanvas& canvas, const TteWindowInfo& info,
                             const std::string& object_name) {
  TSeSkinObject* object = Named(object_name);
  TSeSkinObject* client = nullptr;
  if (object != nullptr) {
    client = object->FindObjectByKind(se::skClient);
  } else if (const auto entry = WindowEntry(subclass)) {
    object = Entry(*entry);
  }
  if (object == nullptr) return;
  // A named window's client is drawn by WindowDrawClient only.
  const bool client_visible = client != nullptr && client->Visible();
  if (client != nullptr) client->SetVisible(false);
  fw::ScopeExit restore([&] {
    if (client != nullptr) client->SetVisible(client_visible);
  });
  object->SetActive(info.DrawState.Contains(kwdsActive));
  object->SetBoundsRect(info.Rect);
  // The active flag and bounds are set before drawing so the frame pictures match the state.
  // info.SecondRect goes to Draw unchanged.
  object->Draw(canvas, info.SecondRect);
}

void TTeSkinFile::WindowDrawClient(TteWindowSubclass subclass, fw::TCanvas& canvas, const RECT& rect,
                                   const std::string& object_name) {
  TSeSkinObject* client = nullptr;
  if (TSeSkinObject* named = Named(object_name)) {
    client = named->FindObjectByKind(se::skClient);
  } else if (subclass == kwscStandard || subclass == kwscDialog) {
    client = Entry(kseFormClient);
  } else if (subclass == kwscToolWindow) {
    client = Entry(kseToolClient);
  }
  if (client == nullptr) return;
  client->SetBoundsRect(rect);
  client->Draw(canvas, RECT{});
}

void TTeSkinFile::WindowDrawButton(TteWindowSubclass subclass, fw::TCanvas& canvas, const TteWindowButtonInfo& info,
                                   const std::string& object_name) {
  // With an empty rectangle or no action, nothing is drawn, not even the system-menu glyph.
  if (IsRectEmpty(info.Rect)) return;
  const auto action = ActionOf(info.ButtonClass);
  if (!action) return;
  TSeSkinObject* object = Named(object_name);
  if (object == nullptr) {
    const auto entry = WindowEntry(subclass);
    object = entry ? Entry(static_cast<TSkinEntry>(*entry + 4)) : nullptr;
  }
  if (object == nullptr) return;
  // The button picture is drawn only when the skin has a button for the action. The system-menu
  // glyph below is drawn either way.
  if (TSeSkinObject* button = object->FindObjectByAction(*action)) {
    button->SetActive(info.DrawState != kwbdsInactive);
    SetButtonState(button, info.DrawState == kwbdsPressed ? 2 : info.DrawState == kwbdsHot ? 1 : 0);
    button->SetBoundsRect(info.Rect);
    button->Draw(canvas, RECT{});
  }
  // The system-menu button shows the window's icon over the skin's picture.
  if (info.ButtonClass == kwbSysMenu) paint::DrawGlyph(canvas, info.Glyph, info.Rect, kgfaCenter);
}

void TTeSkinFile::WindowDrawGripper(TteWindowSubclass subclass, fw::TCanvas& canvas, const TteWindowGripperInfo& info,
                                    const std::string& object_name) {
  // The client background is painted into the gripper rectangle first, and the status bar's
  // Gripper child is drawn over it. Without that child, only the background shows.
  WindowDrawClient(subclass, canvas, info.Rect, object_name);
  if (TSeSkinObject* grip = skin_parts::Child(Entry(kseStatusBar), "Gripper")) {
    grip->SetBoundsRect(info.Rect);
    grip->Draw(canvas, RECT{});
  }
}

void TTeSkinFile::WindowDrawText(TteWindowSubclass subclass, fw::TCanvas& canvas, const TteWindowInfo& info,
                                 const RECT& rect, const std::string& object_name) {
  TSeSkinObject* object = Named(object_name);
  const bool named = object != nullptr;
  if (!named) {
    const auto entry = WindowEntry(subclass);
    object = entry ? Entry(*entry) : nullptr;
  }
  TSeSkinObject* title = object != nullptr ? object->FindObjectByKind(se::skTitle) : nullptr;
  if (title == nullptr) return;
  const bool active = info.DrawState.Contains(kwdsActive);
  // A named title switches between focused and normal states. The default title instead takes the
  // theme's caption font for the active or inactive case.
  if (named) {
    title->SetState(active ? se::ssFocused : se::ssNormal);
  } else {
    title->GetFont()->Assign(Fonts()->GetFont(active ? ktfCaptionTextNormal : ktfCaptionTextInactive));
  }
  const auto entry = WindowEntry(subclass);
  // The button object is always taken from the subclass entry, even when a named object supplies
  // the title.
  TSeSkinObject* buttons = entry ? Entry(static_cast<TSkinEntry>(*entry + 3)) : nullptr;
  if (title->TextMarginRightStretch()) {
    // The text stops at the first caption button to the right of the title's left edge; the
    // button rectangles are those of the default window object, prepared once for all of them.
    int stop = rect.right;
    if (buttons != nullptr) Prepare(*buttons, info);
    for (int c = kwbSysMenu; buttons != nullptr && c <= kwbCustom; ++c) {
      const RECT r = PreparedButtonRect(*buttons, info, static_cast<TteWindowButtonClass>(c));
      // Buttons left of the title's left edge or at or past rect.right are ignored. Example:
      // rect.right 500, title left 10, close at 470 and max at 440 give stop 440 and a right
      // margin of 60. Since stop never exceeds rect.right, the difference is never negative, and
      // the long long min caps it at INT_MAX.
      if (!IsRectEmpty(r) && r.left > title->Left() && r.left < rect.right) stop = std::min(stop, r.left);
    }
    title->SetTextMarginRight(
        static_cast<int>(std::min<long long>(static_cast<long long>(rect.right) - stop, INT_MAX)));
  }
  title->SetText(info.Caption);
  const bool shift = info.Buttons.Contains(kwbSysMenu) && title->TextShiftSysIton();
  const int margin_left = title->TextMarginLeft();
  // Restores the left margin and clears the caption after drawing, even if Draw throws, so the
  // shared title keeps its skin settings.
  fw::ScopeExit restore([&] {
    title->SetTextMarginLeft(margin_left);
    title->SetText({});
  });
  title->SetBoundsRect(rect);
  // Room for the window's icon drawn over the system-menu button.
  if (shift) title->SetTextMarginLeft(margin_left > INT_MAX - 20 ? INT_MAX : margin_left + 20);
  title->Draw(canvas, RECT{});
}

}  // namespace te
