/*
 * Wraps TWriter and TReader for whole in-memory streams: each call uses a fresh reader or writer
 * over one byte buffer. Resource reading first looks the bytes up in the resource registry, then
 * reads them into an existing root.
 */
#include "framework/streaming/component_io.h"

#include <string>

#include "framework/classes/exceptions.h"
#include "framework/resources/resource_registry.h"
#include "framework/streaming/reader.h"
#include "framework/streaming/writer.h"

namespace fw {

std::vector<std::uint8_t> WriteComponentToBytes(TComponent& root) {
  TWriter writer;
  writer.WriteRootComponent(root);
  return writer.TakeBytes();
}

void ReadComponentFromBytes(TComponent& root, std::span<const std::uint8_t> bytes) {
  TReader reader(bytes);
  reader.ReadRootComponent(root);
}

std::unique_ptr<TComponent> CreateComponentFromBytes(std::span<const std::uint8_t> bytes) {
  TReader reader(bytes);
  return reader.ReadRootComponent();
}

void ReadComponentResource(TComponent& root, std::string_view name) {
  auto bytes = FindResourceStream(name);
  // A missing resource raises EStreamError before any reader is created.
  if (!bytes) throw EStreamError("Resource " + std::string(name) + " not found");
  ReadComponentFromBytes(root, *bytes);
}

}  // namespace fw
