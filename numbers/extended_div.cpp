// SPDX-License-Identifier: GPL-3.0-or-later
// Division.
#include <optional>

#include "numbers/extended.h"
#include "numbers/extended_bits.h"
#include "numbers/extended_nan.h"
#include "numbers/extended_round_pack.h"

namespace pesolab {
namespace {

using extended_bits::Normalized;
using extended_bits::UInt128;

// The bits below the quotient from the remainder: zero, below, at or above
// one half of the divisor.
std::uint64_t RoundingBitsOfRemainder(std::uint64_t remainder, std::uint64_t divisor) {
  if (remainder == 0) {
    return 0;
  }
  const std::uint64_t toDivisor = divisor - remainder;
  if (remainder < toDivisor) {
    return 1;
  }
  return remainder == toDivisor ? kExtendedIntegerBit : kExtendedIntegerBit | 1;
}

Extended DivideFinite(bool sign, Normalized a, Normalized b) {
  // Scale the dividend so that the quotient has exactly 64 bits.
  int exponent = a.exponent - b.exponent + kExtendedBias;
  UInt128 dividend = UInt128{a.significand} << 63;
  if (a.significand < b.significand) {
    dividend <<= 1;
    --exponent;
  }
  const auto quotient = static_cast<std::uint64_t>(dividend / b.significand);
  const std::uint64_t remainder = static_cast<std::uint64_t>(dividend) - quotient * b.significand;
  return extended_bits::RoundPackExtended(sign, exponent, quotient,
                                          RoundingBitsOfRemainder(remainder, b.significand));
}

// Both operands finite, zeros or denormals among them.
Extended DivideFiniteOrZero(bool sign, Extended a, Extended b) {
  if (ExtendedIsZero(b)) {
    // Division by zero, masked, gives an infinity; 0/0 is invalid.
    return ExtendedIsZero(a) ? extended_bits::kDefaultNaN : extended_bits::Infinity(sign);
  }
  if (ExtendedIsZero(a)) {
    return extended_bits::Zero(sign);
  }
  return DivideFinite(sign, extended_bits::Normalize(a), extended_bits::Normalize(b));
}

// Infinities, NaNs and unsupported encodings.
[[gnu::noinline]] Extended DivideSpecial(bool sign, Extended a, Extended b) {
  if (const std::optional<Extended> nan = extended_bits::NaNOperandResult(a, b)) {
    return *nan;
  }
  if (ExtendedIsInf(a)) {
    return ExtendedIsInf(b) ? extended_bits::kDefaultNaN : extended_bits::Infinity(sign);
  }
  return extended_bits::Zero(sign);
}

// An operand that is not a normal number: zeros and denormals take the finite
// path without the special cases. Out of line, so that two normal operands
// need no stack frame.
[[gnu::noinline]] Extended DivideNotNormal(bool sign, Extended a, Extended b) {
  if (ExtendedIsFinite(a) && ExtendedIsFinite(b)) {
    return DivideFiniteOrZero(sign, a, b);
  }
  return DivideSpecial(sign, a, b);
}

}  // namespace

Extended ExtendedDiv(Extended a, Extended b) {
  const bool sign = a.sign != b.sign;
  if (extended_bits::IsNormal(a) && extended_bits::IsNormal(b)) {
    return DivideFinite(sign, {a.exponent, a.significand}, {b.exponent, b.significand});
  }
  return DivideNotNormal(sign, a, b);
}

}  // namespace pesolab
