// SPDX-License-Identifier: GPL-3.0-or-later
// Addition and subtraction.
#include <bit>
#include <optional>
#include <utility>

#include "numbers/extended.h"
#include "numbers/extended_bits.h"
#include "numbers/extended_nan.h"
#include "numbers/extended_round_pack.h"

namespace pesolab {
namespace {

using extended_bits::Normalized;
using extended_bits::RoundPackExtended;
using extended_bits::UInt128;

int CountLeadingZeros(UInt128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  return high != 0 ? std::countl_zero(high)
                   : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
}

// Both operands finite and non-zero, each with its own sign.
Extended AddFinite(bool signA, Normalized a, bool signB, Normalized b) {
  if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
    std::swap(a, b);
    std::swap(signA, signB);
  }
  const UInt128 larger = UInt128{a.significand} << 64;
  // b's bits go into the empty low half up to 63 binades apart: no sticky bit.
  const int apart = a.exponent - b.exponent;
  const UInt128 smaller =
      apart < 64 ? (UInt128{b.significand >> apart} << 64) | ((b.significand << 1) << (63 - apart))
                 : extended_bits::ShiftRightJam(UInt128{b.significand} << 64, apart);
  if (signA == signB) {
    UInt128 sum = larger + smaller;
    int exponent = a.exponent;
    if (sum < larger) {  // carried out of bit 127: one binade up
      sum = (UInt128{1} << 127) | (sum >> 1) | (sum & 1);
      ++exponent;
    }
    return RoundPackExtended(signA, exponent, static_cast<std::uint64_t>(sum >> 64),
                             static_cast<std::uint64_t>(sum));
  }
  // The folded-in sticky bit is enough here too: exponents two or more apart
  // leave the difference at most one bit short of normal, so the sticky bit
  // stays far below the rounding position; closer exponents lose no bits.
  UInt128 difference = larger - smaller;
  if (difference == 0) {
    return extended_bits::Zero(false);  // exact cancellation gives +0 when rounding to nearest
  }
  const int shift = CountLeadingZeros(difference);
  difference <<= shift;
  return RoundPackExtended(signA, a.exponent - shift, static_cast<std::uint64_t>(difference >> 64),
                           static_cast<std::uint64_t>(difference));
}

// A finite operand as the hardware gives it back unchanged by an exact
// operation: pseudo-denormals come back with exponent 1.
Extended Canonical(bool sign, Extended x) {
  const Normalized n = extended_bits::Normalize(x);
  return RoundPackExtended(sign, n.exponent, n.significand, 0);
}

// Both operands finite, zeros or denormals among them.
Extended AddFiniteOrZero(Extended a, Extended b, bool signB) {
  if (ExtendedIsZero(b)) {
    return ExtendedIsZero(a) ? extended_bits::Zero(a.sign && signB) : Canonical(a.sign, a);
  }
  if (ExtendedIsZero(a)) {
    return Canonical(signB, b);
  }
  return AddFinite(a.sign, extended_bits::Normalize(a), signB, extended_bits::Normalize(b));
}

// Infinities, NaNs and unsupported encodings.
[[gnu::noinline]] Extended AddSpecial(Extended a, Extended b, bool signB) {
  if (const std::optional<Extended> nan = extended_bits::NaNOperandResult(a, b)) {
    return *nan;
  }
  if (ExtendedIsInf(a)) {
    return ExtendedIsInf(b) && a.sign != signB ? extended_bits::kDefaultNaN : a;
  }
  return extended_bits::Infinity(signB);
}

// An operand that is not a normal number: zeros and denormals take the finite
// path without the special cases. Out of line, so that two normal operands
// need no stack frame.
[[gnu::noinline]] Extended AddNotNormal(Extended a, Extended b, bool signB) {
  if (ExtendedIsFinite(a) && ExtendedIsFinite(b)) {
    return AddFiniteOrZero(a, b, signB);
  }
  return AddSpecial(a, b, signB);
}

// b's sign is taken as `signB`: subtraction flips it, except that a NaN b
// keeps its own sign.
Extended AddWithSign(Extended a, Extended b, bool signB) {
  if (extended_bits::IsNormal(a) && extended_bits::IsNormal(b)) {
    return AddFinite(a.sign, {a.exponent, a.significand}, signB, {b.exponent, b.significand});
  }
  return AddNotNormal(a, b, signB);
}

}  // namespace

Extended ExtendedAdd(Extended a, Extended b) {
  return AddWithSign(a, b, b.sign);
}

Extended ExtendedSub(Extended a, Extended b) {
  return AddWithSign(a, b, !b.sign);
}

}  // namespace pesolab
