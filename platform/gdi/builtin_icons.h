// The pictures of the predefined icons (IDI_*), drawn at start-up.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

constexpr int kBuiltinIconSize = 32;

// 32 x 32 top-down 0xAARRGGBB pixels for a predefined icon name; false for other names.
bool BuiltinIconPixels(const char* name, std::vector<std::uint32_t>* pixels);

}  // namespace plat
