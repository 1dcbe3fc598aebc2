/*
 * Keeps one process-wide list of named resource streams and searches it linearly, matching names
 * without regard to case.
 */
#include "framework/resources/resource_registry.h"

#include <utility>

#include "framework/classes/text_utils.h"

namespace fw {

namespace {

std::vector<std::pair<std::string, std::span<const std::uint8_t>>>& Resources() {
  // Built on first use, so registrations made by other static initializers before main still find
  // it constructed.
  static std::vector<std::pair<std::string, std::span<const std::uint8_t>>> resources;
  return resources;
}

}  // namespace

void RegisterResourceStream(std::string_view name, std::span<const std::uint8_t> bytes) {
  for (auto& [existing, data] : Resources()) {
    if (SameText(existing, name)) {
      // Replacing keeps the first registration's spelling and its place in the list.
      data = bytes;
      return;
    }
  }
  Resources().emplace_back(std::string(name), bytes);
}

std::optional<std::span<const std::uint8_t>> FindResourceStream(std::string_view name) {
  for (const auto& [existing, data] : Resources()) {
    if (SameText(existing, name)) return data;
  }
  return std::nullopt;
}

std::vector<std::string> ResourceStreamNames() {
  std::vector<std::string> names;
  for (const auto& entry : Resources()) names.push_back(entry.first);
  return names;
}

}  // namespace fw
