/*
 * Converts between long double and the 10-byte extended layout, with the mantissa in bytes 0 to 7
 * and the sign and exponent in bytes 8 and 9.
 */
#include "framework/streaming/float80.h"

#include <cmath>
#include <limits>

namespace fw {

namespace {
constexpr int kBias = 16383;
constexpr int kMantissaBits = 63;  // below the explicit integer bit
}  // namespace

long double DecodeExtended(const std::uint8_t bytes[10]) {
  std::uint64_t mantissa = 0;
  // Example: 1.0 has mantissa 0x8000000000000000 and exponent 16383, so 2^63 times 2^(16383 -
  // 16383 - 63) gives 1.
  for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | bytes[i];
  unsigned sign_exp = static_cast<unsigned>(bytes[8] | (bytes[9] << 8));
  bool negative = (sign_exp & 0x8000) != 0;
  int exponent = static_cast<int>(sign_exp & 0x7FFF);
  long double value;
  if (exponent == 0x7FFF) {
    // Shifting out the integer bit leaves only the fraction bits: if they are zero the value is
    // infinity, otherwise NaN.
    value = (mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                 : std::numeric_limits<long double>::quiet_NaN();
  } else if (mantissa == 0) {
    value = 0.0L;
  } else {
    // An exponent field of zero marks a denormal, scaled as if the field were one.
    int e = exponent == 0 ? 1 - kBias - kMantissaBits : exponent - kBias - kMantissaBits;
    value = std::ldexp(static_cast<long double>(mantissa), e);
  }
  return negative ? -value : value;
}

void EncodeExtended(long double value, std::uint8_t bytes[10]) {
  std::uint64_t mantissa = 0;
  unsigned sign_exp = std::signbit(value) ? 0x8000u : 0u;
  if (std::isnan(value)) {
    sign_exp |= 0x7FFF;
    mantissa = 0xC000000000000000ull;
  } else if (std::isinf(value)) {
    sign_exp |= 0x7FFF;
    mantissa = 0x8000000000000000ull;
  } else if (value != 0) {
    int e = 0;
    long double fraction = std::frexp(std::fabs(value), &e);  // in [0.5, 1)
    // frexp gives value = fraction * 2^e, that is (2 * fraction) * 2^(e - 1), so the biased field
    // is e - 1 + 16383, and fraction * 2^64 puts the leading one at bit 63. For 1.0, fraction 0.5
    // and e 1 give field 16383 and mantissa 2^63.
    int field = e - 1 + kBias;
    // A magnitude too large for the format becomes an infinity with the same sign.
    if (field >= 0x7FFF) {
      sign_exp |= 0x7FFF;
      mantissa = 0x8000000000000000ull;
    } else {
      mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
      if (field <= 0) {
        // Values below the normal range shift right into a denormal with field zero, and become
        // zero once the shift reaches 64.
        int shift = 1 - field;
        mantissa = shift >= 64 ? 0 : mantissa >> shift;
        field = 0;
      }
      sign_exp |= static_cast<unsigned>(field);
    }
  }
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  bytes[8] = static_cast<std::uint8_t>(sign_exp);
  bytes[9] = static_cast<std::uint8_t>(sign_exp >> 8);
}

}  // namespace fw
