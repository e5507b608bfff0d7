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

[[gnu::always_inline]] inline Extended MultiplyFinite(bool sign, Normalized a, Normalized b) {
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

// Both operands finite, zeros or denormals among them; out of line like the
// special cases, so that two normal operands need no stack frame.
[[gnu::noinline]] Extended MultiplyFiniteOrZero(bool sign, Extended a, Extended b) {
  if (ExtendedIsZero(a) || ExtendedIsZero(b)) {
    return extended_bits::Zero(sign);
  }
  return MultiplyFinite(sign, extended_bits::Normalize(a), extended_bits::Normalize(b));
}

// Infinities, NaNs and unsupported encodings; kept out of line so that the
// finite cases need no stack frame.
[[gnu::noinline]] Extended MultiplySpecial(bool sign, Extended a, Extended b) {
  if (const std::optional<Extended> nan = extended_bits::NaNOperandResult(a, b)) {
    return *nan;
  }
  const bool anyZero = ExtendedIsZero(a) || ExtendedIsZero(b);
  return anyZero ? extended_bits::kDefaultNaN : extended_bits::Infinity(sign);
}

}  // namespace

Extended ExtendedMul(Extended a, Extended b) {
  const bool sign = a.sign != b.sign;
  if (extended_bits::IsNormal(a) && extended_bits::IsNormal(b)) {
    return MultiplyFinite(sign, {a.exponent, a.significand}, {b.exponent, b.significand});
  }
  if (ExtendedIsFinite(a) && ExtendedIsFinite(b)) {
    return MultiplyFiniteOrZero(sign, a, b);
  }
  return MultiplySpecial(sign, a, b);
}

}  // namespace pesolab
