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

}  // namespace pesolab::extended_bits
