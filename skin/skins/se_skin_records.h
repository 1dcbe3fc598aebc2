// Skin object records, the form in which skin streams store objects.
//
// Binary record: the class name (stream string), an int32 size and that many bytes of the
// object's component stream. Text record: the class name, then the component text form of the
// same stream (one stream string). An object's children travel inside its component stream as
// the binary "Objects" value: a count word (the number of children or-ed with 0x000F0000) and
// one binary record per child; a word without that marker counts text records.
//
// Readers resolve the class name through the skin object registry; a name that is not found is
// tried again with its 2nd and 3rd characters replaced by "Se", then by "Tw". A record whose
// class stays unknown is skipped whole and yields no object. After reading, every font of the
// object and its descendants gets DEFAULT_CHARSET. Records nested more than 64 deep are refused.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/classes/class_registry.h"
#include "skin/skins/se_skin_object.h"

namespace se {

inline constexpr std::uint32_t kChildWordMarker = 0x000F0000;
inline constexpr int kMaxObjectNesting = 64;

// The registered class for a stored class name, with the "Se" and "Tw" retries; null for none.
const fw::TClassInfo* ResolveSkinObjectClass(std::string_view name);

void SaveSkinObjectBinary(std::ostream& out, const TSeSkinObject& object);
// Null when the class is unknown (its record has then been skipped).
std::unique_ptr<TSeSkinObject> LoadSkinObjectBinary(std::istream& in);

void SaveSkinObject(std::ostream& out, const TSeSkinObject& object);
std::unique_ptr<TSeSkinObject> LoadSkinObject(std::istream& in);

// The object's component stream and its text form, children included in "Objects".
std::vector<std::uint8_t> SkinObjectToBytes(const TSeSkinObject& object);

// Makes skin objects stream their children in the record format above. Idempotent; the skin
// source and the record functions call it themselves.
void InstallSkinRecordStreaming();

}  // namespace se
