// The length-prefixed stream string (int32 little-endian byte count, then the bytes, no
// terminator) and the little-endian int32 that every stream record of the skin layer uses.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace te {

// Raised for a record that ends early or carries an impossible length.
class TteStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::int32_t ReadInt32(std::istream& in);
void WriteInt32(std::ostream& out, std::int32_t value);
// Reads exactly `size` bytes or throws TteStreamError.
void ReadExact(std::istream& in, void* buffer, std::size_t size);
// The bytes left in a seekable stream, or -1 when the stream cannot tell.
std::int64_t RemainingBytes(std::istream& in);

std::string ReadString(std::istream& in);
void WriteString(std::ostream& out, const std::string& text);

}  // namespace te
