// A listing of a binary component stream: each header, property name and value on its own line
// with its byte offset and tag, for looking at streams that do not convert.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace q88dfm {

// Lists as far as the stream goes; a malformed stream ends the listing with the error.
std::string DumpStream(std::span<const std::uint8_t> bytes);

}  // namespace q88dfm
