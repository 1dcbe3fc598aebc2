// A set over an enumeration declared with Q88_ENUM: one bit per value, as the stream stores it.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace fw {

// Holds a set as a 64-bit mask where bit n stands for the member with value n, so union,
// difference and intersection are single bitwise operations and FromBits rebuilds a set from a
// streamed mask.
template <class E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> members) {
    for (E m : members) Include(m);
  }
  static constexpr TSet FromBits(std::uint64_t bits) {
    TSet s;
    s.bits_ = bits;
    return s;
  }

  constexpr bool Contains(E member) const { return (bits_ & Bit(member)) != 0; }
  constexpr TSet& Include(E member) {
    bits_ |= Bit(member);
    return *this;
  }
  constexpr TSet& Exclude(E member) {
    bits_ &= ~Bit(member);
    return *this;
  }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr std::uint64_t Bits() const { return bits_; }

  constexpr TSet operator+(TSet o) const { return FromBits(bits_ | o.bits_); }
  constexpr TSet operator-(TSet o) const { return FromBits(bits_ & ~o.bits_); }
  constexpr TSet operator*(TSet o) const { return FromBits(bits_ & o.bits_); }
  friend constexpr bool operator==(TSet, TSet) = default;

 private:
  // A member with value 64 or more maps to no bit: Include leaves the set unchanged and Contains
  // returns false. A member with value 3 gives mask 8.
  static constexpr std::uint64_t Bit(E member) {
    auto index = static_cast<unsigned>(member);
    return index < 64 ? std::uint64_t{1} << index : 0;
  }
  std::uint64_t bits_ = 0;
};

}  // namespace fw
