// Conversion between the binary component stream and its text form. Both work on the stream alone,
// without the class registry: any well-formed stream converts, whatever classes it names.
//
// The text form: an object is "object Name: TClass" (or "inherited" / "inline", and " [n]" for a
// child position), its properties one level deeper as "Name = value", its children, and "end".
// Lines end with CR LF and each level indents by two spaces. Text produced by ObjectBinaryToText
// converts back to the same bytes, and text -> binary -> text gives the same text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// Converts one object (signature included) to text. Raises "Invalid stream format" without the
// signature, "Stream read error" when the stream ends early.
std::string ObjectBinaryToText(std::span<const std::uint8_t> binary);

// Converts the text of one object to a binary stream with its signature. Raises EParserError
// ("Line N: ...") for malformed text.
std::vector<std::uint8_t> ObjectTextToBinary(std::string_view text);

// True when the bytes start with the binary signature "TPF0".
bool IsBinaryComponentStream(std::span<const std::uint8_t> bytes);

}  // namespace fw
