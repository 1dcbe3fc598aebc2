// Device names accepted by CreateFileA for serial ports.
#pragma once

#include <optional>
#include <string_view>

namespace plat {

// The n of "\\.\COMn" or "COMn" (case-insensitive, 1..65535, no sign or spaces); nullopt otherwise.
std::optional<unsigned> ComNumberOfName(std::string_view name);

}  // namespace plat
