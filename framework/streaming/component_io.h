// Whole-stream helpers: a component to bytes and back, and reading a component from an embedded
// resource.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "framework/classes/component.h"

namespace fw {

std::vector<std::uint8_t> WriteComponentToBytes(TComponent& root);
void ReadComponentFromBytes(TComponent& root, std::span<const std::uint8_t> bytes);
// Creates the root from the stream's registered class name.
std::unique_ptr<TComponent> CreateComponentFromBytes(std::span<const std::uint8_t> bytes);
// Reads the resource stream `name` into `root`; raises "Resource X not found" when there is none.
void ReadComponentResource(TComponent& root, std::string_view name);

}  // namespace fw
