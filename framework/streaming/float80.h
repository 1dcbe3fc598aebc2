// The 10-byte extended float of component streams: a 64-bit mantissa with an explicit integer bit,
// a 15-bit biased exponent and a sign, little-endian.
#pragma once

#include <cstdint>

namespace fw {

long double DecodeExtended(const std::uint8_t bytes[10]);
void EncodeExtended(long double value, std::uint8_t bytes[10]);

}  // namespace fw
