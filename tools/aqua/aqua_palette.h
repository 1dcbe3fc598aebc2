// The palette of Aqua, in one place: 0xRRGGBB values as the design writes them.
#pragma once

#include <cstdint>

namespace aqua::palette {

// Active caption: a glossy blue, light at the top.
inline constexpr std::uint32_t kCaptionTop = 0x7EC2F2;
inline constexpr std::uint32_t kCaptionMiddle = 0x3B8FD6;
inline constexpr std::uint32_t kCaptionBottom = 0x2A78C2;
inline constexpr std::uint32_t kCaptionHighlight = 0xCDE9FF;
inline constexpr std::uint32_t kFrameBorder = 0x1F5E9C;
inline constexpr std::uint32_t kFrameInnerLine = 0x66A8E2;
// Inactive caption: the same shape in greys.
inline constexpr std::uint32_t kInactiveTop = 0xE6E9ED;
inline constexpr std::uint32_t kInactiveBottom = 0xC9CED6;
inline constexpr std::uint32_t kInactiveBorder = 0x8C939C;
inline constexpr std::uint32_t kInactiveInnerLine = 0xEEF0F3;

inline constexpr std::uint32_t kWindow = 0xE8E8E8;
inline constexpr std::uint32_t kText = 0x1B1F24;
inline constexpr std::uint32_t kTextDisabled = 0x8A9099;
inline constexpr std::uint32_t kInactiveCaptionText = 0x4A525C;

inline constexpr std::uint32_t kAccent = 0x2F86D0;
inline constexpr std::uint32_t kAccentHot = 0x4FA3E6;
inline constexpr std::uint32_t kAccentPressed = 0x1F68A8;

inline constexpr std::uint32_t kField = 0xFFFFFF;
inline constexpr std::uint32_t kFieldBorder = 0x9AA5B1;
inline constexpr std::uint32_t kFieldBorderHot = 0x6AAEE8;
inline constexpr std::uint32_t kFieldShadow = 0xD5DBE2;

// Raised controls.
inline constexpr std::uint32_t kFaceTop = 0xFDFDFD;
inline constexpr std::uint32_t kFaceBottom = 0xDDE3EA;
inline constexpr std::uint32_t kFaceBorder = 0x8D99A6;
inline constexpr std::uint32_t kHotTop = 0xEAF4FD;
inline constexpr std::uint32_t kHotBottom = 0xBFDDF7;
inline constexpr std::uint32_t kHotBorder = 0x3B8FD6;
inline constexpr std::uint32_t kPressedTop = 0xB4D3F0;
inline constexpr std::uint32_t kPressedBottom = 0xD9EAF8;
inline constexpr std::uint32_t kPressedBorder = 0x1F68A8;
inline constexpr std::uint32_t kDisabledFace = 0xEEF0F2;
inline constexpr std::uint32_t kDisabledBorder = 0xC3C9D0;

inline constexpr std::uint32_t kTrack = 0xEEF1F4;
inline constexpr std::uint32_t kTrackEdge = 0xD3D9E0;
inline constexpr std::uint32_t kGlyph = 0x1F5E9C;
inline constexpr std::uint32_t kHint = 0xFFFBE8;

}  // namespace aqua::palette
