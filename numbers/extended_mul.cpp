// SPDX-License-Identifier: GPL-3.0-or-later
// Multiplication.
#include <optional>

#include "numbers/extended.h"
#include "numbers/extended_bits.h"
#include "numbers/extended_nan.h"
#include "numbers/extended_round_pack.h"

namespace pesolab {
namespace {

using extended_bits::Normalized;
using extended_bits::UInt128;

Extended MultiplyFinite(bool sign, Normalized a, Normalized b) {
  UInt128 product = UInt128{a.significand} * b.significand;
  int exponent = a.exponent + b.exponent - kExtendedBias;
  if ((product >> 127) != 0) {
    ++exponent;
  } else {
    product <<= 1;
  }
  return extended_bits::RoundPackExtended(sign, exponent, static_cast<std::uint64_t>(product >> 64),
                                          static_cast<std::uint64_t>(product));
}

// Both operands finite, zeros or denormals among them.
Extended MultiplyFiniteOrZero(bool sign, Extended a, Extended b) {
  if (ExtendedIsZero(a) || ExtendedIsZero(b)) {
    return extended_bits::Zero(sign);
  }
  return MultiplyFinite(sign, extended_bits::Normalize(a), extended_bits::Normalize(b));
}

// Infinities, NaNs and unsupported encodings.
[[gnu::noinline]] Extended MultiplySpecial(bool sign, Extended a, Extended b) {
  if (const std::optional<Extended> nan = extended_bits::NaNOperandResult(a, b)) {
    return *nan;
  }
  const bool anyZero = ExtendedIsZero(a) || ExtendedIsZero(b);
  return anyZero ? extended_bits::kDefaultNaN : extended_bits::Infinity(sign);
}

// An operand that is not a normal number: zeros and denormals take the finite
// path without the special cases. Out of line, so that two normal operands
// need no stack frame.
[[gnu::noinline]] Extended MultiplyNotNormal(bool sign, Extended a, Extended b) {
  if (ExtendedIsFinite(a) && ExtendedIsFinite(b)) {
    return MultiplyFiniteOrZero(sign, a, b);
  }
  return MultiplySpecial(sign, a, b);
}

}  // namespace

Extended ExtendedMul(Extended a, Extended b) {
  const bool sign = a.sign != b.sign;
  if (extended_bits::IsNormal(a) && extended_bits::IsNormal(b)) {
    return MultiplyFinite(sign, {a.exponent, a.significand}, {b.exponent, b.significand});
  }
  return MultiplyNotNormal(sign, a, b);
}

}  // namespace pesolab
