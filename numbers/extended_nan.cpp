// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/extended_nan.h"

#include "numbers/extended_bits.h"

namespace pesolab::extended_bits {

Extended QuietNaN(Extended nan) {
  return {nan.sign, nan.exponent, nan.significand | kQuietBit};
}

Extended PropagateNaN(Extended a, Extended b) {
  if (!ExtendedIsNaN(b)) {
    return QuietNaN(a);
  }
  if (!ExtendedIsNaN(a)) {
    return QuietNaN(b);
  }
  // A quiet NaN always has the larger significand of a quiet and a signalling one.
  if (a.significand != b.significand) {
    return QuietNaN(a.significand > b.significand ? a : b);
  }
  return QuietNaN(a.sign ? b : a);
}

std::optional<Extended> NaNOperandResult(Extended a, Extended b) {
  if (ExtendedIsUnsupported(a) || ExtendedIsUnsupported(b)) {
    return kDefaultNaN;
  }
  if (ExtendedIsNaN(a) || ExtendedIsNaN(b)) {
    return PropagateNaN(a, b);
  }
  return std::nullopt;
}

}  // namespace pesolab::extended_bits
