// C++ source that holds a component stream as static bytes and registers it as a named resource.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace q88dfm {

// The registering function is extern "C" q88_register_resource_<NAME as identifier>; the build refers
// to it by name so that a static library's copy is always linked (see cmake/resources.cmake).
std::string RegisterFunctionName(const std::string& resource_name);
std::string EmbedSource(const std::string& resource_name, std::span<const std::uint8_t> bytes);

}  // namespace q88dfm
