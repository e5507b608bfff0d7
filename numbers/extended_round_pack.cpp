// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/extended_round_pack.h"

namespace pesolab::extended_bits {
Extended RoundPackOutOfRange(bool sign, int exponent, std::uint64_t significand,
                             std::uint64_t extra) {
  if (exponent > kMaxFiniteExponent) {
    return Infinity(sign);
  }
  // Denormal range: the scale of exponent 1, fewer significant bits.
  const UInt128 shifted = ShiftRightJam((UInt128{significand} << 64) | extra, 1 - exponent);
  std::uint64_t denormal = static_cast<std::uint64_t>(shifted >> 64);
  if (RoundsUp(denormal, static_cast<std::uint64_t>(shifted))) {
    ++denormal;  // may carry into the integer bit: the smallest normal
  }
  return {sign, static_cast<std::uint16_t>((denormal & kExtendedIntegerBit) != 0 ? 1 : 0),
          denormal};
}

}  // namespace pesolab::extended_bits
