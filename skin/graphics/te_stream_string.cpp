/*
 * Reads and writes the little-endian int32 and the length-prefixed string. Every read goes through
 * ReadExact, so a short stream throws TteStreamError instead of returning partial data.
 */
#include "skin/graphics/te_stream_string.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace te {

std::int32_t ReadInt32(std::istream& in) {
  unsigned char b[4];
  ReadExact(in, b, 4);
  // Byte 0 is least significant: bytes 01 02 00 00 read as 513.
  return static_cast<std::int32_t>(std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
                                   (std::uint32_t{b[3]} << 24));
}

void WriteInt32(std::ostream& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
  out.write(b, 4);
}

void ReadExact(std::istream& in, void* buffer, std::size_t size) {
  if (size == 0) return;
  in.read(static_cast<char*>(buffer), static_cast<std::streamsize>(size));
  // gcount reports what the last read delivered, so a stream that ends early is caught here.
  if (static_cast<std::size_t>(in.gcount()) != size) throw TteStreamError("Stream read error");
}

std::int64_t RemainingBytes(std::istream& in) {
  if (!in) return -1;
  const std::istream::pos_type here = in.tellg();
  if (here == std::istream::pos_type(-1)) return -1;
  in.seekg(0, std::ios::end);
  const std::istream::pos_type end = in.tellg();
  in.seekg(here);
  // On failure the error state is cleared and the position put back, so the stream stays usable.
  if (end == std::istream::pos_type(-1) || !in) {
    in.clear();
    in.seekg(here);
    return -1;
  }
  return static_cast<std::int64_t>(end - here);
}

std::string ReadString(std::istream& in) {
  const std::int32_t length = ReadInt32(in);
  if (length < 0) throw TteStreamError("Invalid string length in stream");
  // Grown as bytes arrive, so a corrupt length cannot reserve more than the stream holds.
  std::string text;
  std::size_t left = static_cast<std::size_t>(length);
  while (left > 0) {
    // The string is read 64 KiB at a time, so a length of 3 000 000 against a 10-byte stream
    // throws after the first chunk.
    const std::size_t chunk = std::min<std::size_t>(left, 64 * 1024);
    const std::size_t at = text.size();
    text.resize(at + chunk);
    ReadExact(in, text.data() + at, chunk);
    left -= chunk;
  }
  return text;
}

void WriteString(std::ostream& out, const std::string& text) {
  WriteInt32(out, static_cast<std::int32_t>(text.size()));
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace te
