// Element kinds of static containers and texts: Hint (tool tips), Label, Panel, Group (group
// boxes and radio groups) and Box (plain framed boxes).
#pragma once

#include "framework/classes/enum_info.h"
#include "skin/theme/te_theme_records.h"

namespace te {

Q88_ENUM(TteHintSubclass, khscHintWindow)

struct TteHintInfo {
  RECT Rect{};
};
TteHintInfo HintInfo(const RECT& rect);

Q88_ENUM(TteLabelSubclass, klscLabel, klscHyperlink, klscHighlight)
Q88_ENUM(TteLabelDrawState, kldsNormal, kldsHot, kldsDisabled)

// A label is described by its draw state alone, passed by value.
using TteLabelInfo = TteLabelDrawState;
TteLabelInfo LabelInfo(TteLabelDrawState draw_state);

Q88_ENUM(TtePanelSubclass, kpscPanel, kpscHeader)
Q88_ENUM(TtePanelButtonClass, kpbcRollUp, kpbcRollDown, kpbcRollLeft, kpbcRollRight, kpbcClose, kpbcCustom)
Q88_ENUM(TtePanelButtonDrawState, kpbdsNormal, kpbdsHot, kpbdsPressed, kpbdsDiabled)

struct TtePanelInfo {
  RECT Rect{};
};
struct TtePanelButtonInfo {
  RECT Rect{};
  TtePanelButtonClass ButtonClass = kpbcRollUp;
  TtePanelButtonDrawState DrawState = kpbdsNormal;
};
TtePanelInfo PanelInfo(const RECT& rect);
TtePanelButtonInfo PanelButtonInfo(const RECT& rect, TtePanelButtonClass button_class,
                                   TtePanelButtonDrawState draw_state);

Q88_ENUM(TteGroupSubclass, kgscGroupBox, kgscRadioGroup)
Q88_ENUM(TteGroupDrawState, kgdsNormal, kgdsDisabled)

struct TteGroupInfo {
  RECT Rect{};
  RECT CaptionRect{};  // where the group's caption sits
  TteGroupDrawState DrawState = kgdsNormal;
};
TteGroupInfo GroupInfo(const RECT& rect, const RECT& caption_rect, TteGroupDrawState draw_state);

Q88_ENUM(TteBoxSubclass, kbscBox)
Q88_ENUM(TteBoxDrawState, kbxdsNormal, kbxdsDisabled)

struct TteBoxInfo {
  RECT Rect{};
  TteBoxDrawState DrawState = kbxdsNormal;
};
TteBoxInfo BoxInfo(const RECT& rect, TteBoxDrawState draw_state);

}  // namespace te
