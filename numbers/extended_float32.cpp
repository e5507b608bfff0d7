// SPDX-License-Identifier: GPL-3.0-or-later
// Exact widening of an IEEE single.
#include <bit>
#include <cstdint>

#include "numbers/extended.h"
#include "numbers/extended_bits.h"

namespace pesolab {

Extended ExtendedFromFloat32Bits(std::uint32_t bits) {
  constexpr int kFloat32Bias = 127;
  constexpr int kFractionShift = 40;  // 23 fraction bits under bit 63
  const bool sign = (bits >> 31) != 0;
  const std::uint32_t exponent = (bits >> 23) & 0xFFu;
  const std::uint64_t fraction = bits & 0x7FFFFFu;
  if (exponent == 0xFFu) {
    if (fraction == 0) {
      return extended_bits::Infinity(sign);
    }
    // A signalling NaN is quietened on the way in.
    return {sign, kExtendedMaxExponent,
            kExtendedIntegerBit | extended_bits::kQuietBit | (fraction << kFractionShift)};
  }
  if (exponent == 0) {
    if (fraction == 0) {
      return extended_bits::Zero(sign);
    }
    // fraction * 2^-149, normalized.
    const int shift = std::countl_zero(fraction);
    return {sign, static_cast<std::uint16_t>(kExtendedBias + 63 - 149 - shift), fraction << shift};
  }
  return {sign,
          static_cast<std::uint16_t>(static_cast<int>(exponent) - kFloat32Bias + kExtendedBias),
          kExtendedIntegerBit | (fraction << kFractionShift)};
}

}  // namespace pesolab
