/*
 * Converts framework colours to and from text: names come from the shared colour table by a linear
 * scan, and StringToColor falls back to a number when no name matches.
 */
#include "framework/classes/colors.h"

#include <charconv>
#include <string>

#include "framework/classes/exceptions.h"
#include "framework/classes/text_utils.h"

namespace fw {

namespace {

struct ColorName {
  std::string_view name;
  TColor value;
};

#define Q88_COLOR_ENTRY(name, value) {#name, value},
constexpr ColorName kColorNames[] = {Q88_COLOR_TABLE(Q88_COLOR_ENTRY)};
#undef Q88_COLOR_ENTRY

}  // namespace

std::string_view ColorToIdent(TColor color) {
  for (const ColorName& entry : kColorNames) {
    if (entry.value == color) return entry.name;
  }
  return {};
}

std::optional<TColor> IdentToColor(std::string_view name) {
  for (const ColorName& entry : kColorNames) {
    if (SameText(entry.name, name)) return entry.value;
  }
  return std::nullopt;
}

TColor StringToColor(std::string_view text) {
  if (auto named = IdentToColor(text)) return *named;
  std::string_view digits = text;
  int base = 10;
  bool negative = false;
  // Only one prefix is taken: "$" or "0x" means hex, "-" means negative decimal, so "-$10" fails
  // because from_chars meets the "$".
  if (!digits.empty() && digits[0] == '$') {
    digits.remove_prefix(1);
    base = 16;
  } else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    digits.remove_prefix(2);
    base = 16;
  } else if (!digits.empty() && digits[0] == '-') {
    digits.remove_prefix(1);
    negative = true;
  }
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // A negative value may reach 0x80000000 and a positive one 0xFFFFFFFF; anything larger, or too
  // large for 64 bits, is rejected below.
  bool fits = negative ? value <= 0x80000000ull : value <= 0xFFFFFFFFull;
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || !fits) {
    throw EConvertError("'" + std::string(text) + "' is not a valid colour value");
  }
  // Negatives wrap to 32-bit two's complement: "-1" gives 0xFFFFFFFF, while "$FF" gives 255.
  return negative ? static_cast<TColor>(0u - static_cast<std::uint32_t>(value)) : static_cast<TColor>(value);
}

}  // namespace fw
