/*
 * Parses a serial port name, with or without the "\\.\" prefix, into its port number. After the
 * prefix the name must be "COM" in any case plus one to five digits, giving 1 to 65535.
 */
#include "platform/serial/com_name.h"

#include "platform/core/ascii.h"

namespace plat {

std::optional<unsigned> ComNumberOfName(std::string_view name) {
  if (name.starts_with("\\\\.\\")) name.remove_prefix(4);
  if (name.size() < 4 || name.size() > 8) return std::nullopt;
  if (!StartsWithIgnoringAsciiCase(name, "COM")) return std::nullopt;
  unsigned number = 0;
  for (char c : name.substr(3)) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + static_cast<unsigned>(c - '0');
  }
  if (number == 0 || number > 0xFFFF) return std::nullopt;
  return number;
}

}  // namespace plat
