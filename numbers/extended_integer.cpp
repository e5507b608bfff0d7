// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding to an integer and conversions between Extended and int64.
#include <bit>
#include <cstdint>
#include <limits>

#include "numbers/extended.h"
#include "numbers/extended_bits.h"
#include "numbers/extended_nan.h"
#include "numbers/extended_round_pack.h"

namespace pesolab {
namespace {

// Exponent from which every value is an integer: no bit lies below the point.
constexpr int kIntegralExponent = kExtendedBias + 63;

// |x| rounded to the nearest integer, ties to even, for a finite x below 2^63.
std::uint64_t RoundedMagnitude(Extended x) {
  const int fractionBits = kIntegralExponent - x.exponent;  // 1 and up; denormals land far above 64
  if (fractionBits > 64) {
    return 0;  // below one half
  }
  const std::uint64_t integer = fractionBits == 64 ? 0 : x.significand >> fractionBits;
  const std::uint64_t fraction = x.significand << (64 - fractionBits);
  return integer + (extended_bits::RoundsUp(integer, fraction) ? 1 : 0);
}

// An integer magnitude, exactly.
Extended FromMagnitude(bool sign, std::uint64_t magnitude) {
  if (magnitude == 0) {
    return extended_bits::Zero(sign);
  }
  const int shift = std::countl_zero(magnitude);
  return {sign, static_cast<std::uint16_t>(kIntegralExponent - shift), magnitude << shift};
}

}  // namespace

Extended ExtendedRoundToInt(Extended x) {
  if (ExtendedIsUnsupported(x)) {
    return extended_bits::kDefaultNaN;
  }
  if (ExtendedIsNaN(x)) {
    return extended_bits::QuietNaN(x);
  }
  if (x.exponent >= kIntegralExponent) {
    return x;  // already an integer, or an infinity
  }
  return FromMagnitude(x.sign, RoundedMagnitude(x));
}

Extended ExtendedFromInt64(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return FromMagnitude(value < 0, value < 0 ? 0 - bits : bits);
}

std::int64_t ExtendedToInt64(Extended x) {
  constexpr std::int64_t kIntegerIndefinite = std::numeric_limits<std::int64_t>::min();
  if (ExtendedIsUnsupported(x) || x.exponent >= kIntegralExponent) {
    return kIntegerIndefinite;  // also every infinity and NaN
  }
  const std::uint64_t magnitude = RoundedMagnitude(x);
  if (x.sign) {
    return static_cast<std::int64_t>(0 - magnitude);  // down to -2^63, which wraps to itself
  }
  return magnitude >= kExtendedIntegerBit ? kIntegerIndefinite
                                          : static_cast<std::int64_t>(magnitude);
}

}  // namespace pesolab
