// Text-entry element kinds: Edit (single-line edits and combo boxes, with their buttons) and
// Memo (multi-line text controls).
#pragma once

#include "framework/classes/enum_info.h"
#include "skin/theme/te_theme_records.h"

namespace te {

Q88_ENUM(TteEditSubclass, kescEdit, kescEditLeft, kescEditRight, kescEditBoth, kescComboBox, kescComboBoxLeft,
         kescComboBoxRight, kescSingleEdit, kescSingleComboBox)
Q88_ENUM(TteEditDrawState, kedsNormal, kedsHot, kedsFocused, kedsFocusedHot, kedsDisabled, kedsReadOnly,
         kedsSelection)
Q88_ENUM(TteEditButtonClass, kebcDropDown, kebcUpDown, kebcUp, kebcDown, kebcLeft, kebcRight, kebcPlus, kebcMinus,
         kebcDialog, kebcCustom)
Q88_ENUM(TteEditButtonDrawState, kebdsNormal, kebdsHot, kebdsPressed, kebdsFocused, kebdsDisabled)

struct TteEditInfo {
  RECT Rect{};
  TteEditDrawState DrawState = kedsNormal;
};
struct TteEditButtonInfo {
  RECT Rect{};
  TteEditButtonDrawState DrawState = kebdsNormal;
  TteEditButtonClass ButtonClass = kebcDropDown;
};

TteEditInfo EditInfo(const RECT& rect, TteEditDrawState draw_state);
TteEditButtonInfo EditButtonInfo(const RECT& rect, TteEditButtonDrawState draw_state,
                                 TteEditButtonClass button_class);

Q88_ENUM(TteMemoSubclass, kmscMemo)
Q88_ENUM(TteMemoDrawState, kmdsNormal, kmdsHot, kmdsFocused, kmdsDisabled, kmdsReadOnly, kmdsSelection)

struct TteMemoInfo {
  RECT Rect{};
  TteMemoDrawState DrawState = kmdsNormal;
};
// The gutter of a memo, for callers that lay one out; no theme operation takes it.
struct TteMemoGutterInfo {
  RECT Rect{};
};

TteMemoInfo MemoInfo(const RECT& rect, TteMemoDrawState draw_state);
TteMemoGutterInfo MemoGutterInfo(const RECT& rect);

}  // namespace te
