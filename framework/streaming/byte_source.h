// Reads the primitive fields of a component stream from a byte span, never past its end: a read
// that needs more bytes than remain raises "Stream read error" before anything is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace fw {

class TByteSource {
 public:
  explicit TByteSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  bool AtEnd() const { return pos_ >= bytes_.size(); }

  std::uint8_t PeekByte() const;
  std::uint8_t ReadByte();
  std::int16_t ReadInt16();
  std::int32_t ReadInt32();
  std::int64_t ReadInt64();
  float ReadSingle();
  double ReadDouble();
  // The value of a 10-byte extended float.
  long double ReadExtended();
  std::span<const std::uint8_t> ReadBytes(std::size_t count);
  // One length byte, then the text.
  std::string ReadShortString();
  // A signed 32-bit byte count, then the bytes.
  std::span<const std::uint8_t> ReadSizedBytes();
  std::string ReadLongString();
  // A signed 32-bit character count, then UTF-16LE characters.
  std::u16string ReadWideString();

 private:
  void Need(std::size_t count) const;
  // A 32-bit count that must be non-negative and no larger than the bytes left.
  std::size_t ReadCount(std::size_t unit);

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace fw
