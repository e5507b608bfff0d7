// SPDX-License-Identifier: GPL-3.0-or-later
// The one rounding step every extended operation ends in.
#pragma once

#include <cstdint>

#include "numbers/extended.h"
#include "numbers/extended_bits.h"

namespace pesolab::extended_bits {

// Nearest-even: `extra` holds the bits below the last kept bit, its top bit
// weighing one half of that last bit.
// A tie rounds up only from an odd last bit: one compare, no branch.
inline constexpr bool RoundsUp(std::uint64_t lastKeptBit, std::uint64_t extra) {
  return extra > kExtendedIntegerBit - (lastKeptBit & 1);
}

// Shifts `value` right by `count` bits, folding every bit shifted out into
// the lowest bit so that rounding still sees that the value was inexact.
inline constexpr UInt128 ShiftRightJam(UInt128 value, int count) {
  if (count == 0) {
    return value;
  }
  if (count >= 128) {
    return value != 0 ? 1 : 0;
  }
  const bool lost = (value << (128 - count)) != 0;
  return (value >> count) | (lost ? 1 : 0);
}

// Out-of-line part of RoundPackExtended for results below the normal range
// (denormal or zero) or above it (infinity).
Extended RoundPackOutOfRange(bool sign, int exponent, std::uint64_t significand,
                             std::uint64_t extra);

// Rounds the value significand.extra * 2^(exponent - bias - 63) to 64 bits,
// nearest-even, with masked underflow (denormal or zero) and overflow
// (infinity). `significand` must have bit 63 set; the exponent may lie
// outside the encodable range.
inline Extended RoundPackExtended(bool sign, int exponent, std::uint64_t significand,
                                  std::uint64_t extra) {
  if (exponent < 1 || exponent > kMaxFiniteExponent) {
    return RoundPackOutOfRange(sign, exponent, significand, extra);
  }
  significand += RoundsUp(significand, extra) ? 1 : 0;
  if (significand == 0) {  // rounded up from all ones: one binade up
    significand = kExtendedIntegerBit;
    if (++exponent > kMaxFiniteExponent) {
      return Infinity(sign);
    }
  }
  return {sign, static_cast<std::uint16_t>(exponent), significand};
}

}  // namespace pesolab::extended_bits
