// SPDX-License-Identifier: GPL-3.0-or-later
// Layout constants and operand classes of the x87 double-extended format,
// shared by the arithmetic files.
#pragma once

#include <bit>
#include <cstdint>

#include "numbers/extended.h"
#include "numbers/uint128.h"

namespace pesolab::extended_bits {

using pesolab::UInt128;

inline constexpr std::uint64_t kQuietBit = 0x4000000000000000u;
inline constexpr int kMaxFiniteExponent = 0x7FFE;

// The x87 answer to every invalid operation: negative, quiet, no payload.
inline constexpr Extended kDefaultNaN{true, kExtendedMaxExponent, kExtendedIntegerBit | kQuietBit};

inline constexpr Extended Infinity(bool sign) {
  return {sign, kExtendedMaxExponent, kExtendedIntegerBit};
}
inline constexpr Extended Zero(bool sign) {
  return {sign, 0, 0};
}

// A normal number: exponent 1..0x7FFE with the integer bit set. Arithmetic
// on two of these needs no special-case handling before the core step.
inline constexpr bool IsNormal(Extended x) {
  return x.exponent - 1u < unsigned{kMaxFiniteExponent} &&
         (x.significand & kExtendedIntegerBit) != 0;
}

// Finite non-zero value as exponent and significand with bit 63 set. The
// exponent is below 1 for denormals; a pseudo-denormal (exponent 0, integer
// bit set) has the scale of exponent 1.
struct Normalized {
  int exponent;
  std::uint64_t significand;
};

inline constexpr Normalized Normalize(Extended x) {
  if (x.exponent != 0) {
    return {x.exponent, x.significand};
  }
  const int shift = std::countl_zero(x.significand);
  return {1 - shift, x.significand << shift};
}

}  // namespace pesolab::extended_bits
