// Framework colours: 0x00BBGGRR, or 0x80000000 + a system colour index, plus the two special values
// clNone and clDefault. The table below is the single list of colour names: it gives the constants,
// the names written in component streams, and the parser.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fw {

using TColor = std::uint32_t;

#define Q88_COLOR_TABLE(X)                                                                        \
  X(clBlack, 0x000000) X(clMaroon, 0x000080) X(clGreen, 0x008000) X(clOlive, 0x008080)            \
  X(clNavy, 0x800000) X(clPurple, 0x800080) X(clTeal, 0x808000) X(clGray, 0x808080)               \
  X(clSilver, 0xC0C0C0) X(clRed, 0x0000FF) X(clLime, 0x00FF00) X(clYellow, 0x00FFFF)              \
  X(clBlue, 0xFF0000) X(clFuchsia, 0xFF00FF) X(clAqua, 0xFFFF00) X(clWhite, 0xFFFFFF)             \
  X(clMoneyGreen, 0xC0DCC0) X(clSkyBlue, 0xF0CAA6) X(clCream, 0xF0FBFF) X(clMedGray, 0xA4A0A0)    \
  X(clNone, 0x1FFFFFFF) X(clDefault, 0x20000000)                                                  \
  X(clScrollBar, 0x80000000) X(clBackground, 0x80000001) X(clActiveCaption, 0x80000002)           \
  X(clInactiveCaption, 0x80000003) X(clMenu, 0x80000004) X(clWindow, 0x80000005)                  \
  X(clWindowFrame, 0x80000006) X(clMenuText, 0x80000007) X(clWindowText, 0x80000008)              \
  X(clCaptionText, 0x80000009) X(clActiveBorder, 0x8000000A) X(clInactiveBorder, 0x8000000B)      \
  X(clAppWorkSpace, 0x8000000C) X(clHighlight, 0x8000000D) X(clHighlightText, 0x8000000E)         \
  X(clBtnFace, 0x8000000F) X(clBtnShadow, 0x80000010) X(clGrayText, 0x80000011)                   \
  X(clBtnText, 0x80000012) X(clInactiveCaptionText, 0x80000013) X(clBtnHighlight, 0x80000014)     \
  X(cl3DDkShadow, 0x80000015) X(cl3DLight, 0x80000016) X(clInfoText, 0x80000017)                  \
  X(clInfoBk, 0x80000018) X(clHotLight, 0x8000001A) X(clGradientActiveCaption, 0x8000001B)        \
  X(clGradientInactiveCaption, 0x8000001C) X(clMenuHighlight, 0x8000001D) X(clMenuBar, 0x8000001E)

#define Q88_COLOR_CONSTANT(name, value) inline constexpr TColor name = value;
Q88_COLOR_TABLE(Q88_COLOR_CONSTANT)
#undef Q88_COLOR_CONSTANT

inline constexpr TColor kSystemColorFlag = 0x80000000;

// The name of a colour that has one ("clBtnFace"), else an empty view.
std::string_view ColorToIdent(TColor color);
// The colour of a name, ignoring ASCII case.
std::optional<TColor> IdentToColor(std::string_view name);
// A colour name, or a number in decimal or as "$hex" / "0xhex"; the framework's conversion error
// otherwise.
TColor StringToColor(std::string_view text);

}  // namespace fw
