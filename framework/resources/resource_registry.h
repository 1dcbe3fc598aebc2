// Component streams linked into the program under a resource name ("TFORM1"). The build embeds
// them with q88_embed_component_stream (cmake/resources.cmake), whose generated source registers
// each stream before main runs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// Registers `bytes` (which must outlive the program: static data) under `name`, matched ignoring
// ASCII case. A later registration of the same name replaces the earlier one.
void RegisterResourceStream(std::string_view name, std::span<const std::uint8_t> bytes);

// The bytes registered under `name`, or nothing.
std::optional<std::span<const std::uint8_t>> FindResourceStream(std::string_view name);

std::vector<std::string> ResourceStreamNames();

}  // namespace fw
