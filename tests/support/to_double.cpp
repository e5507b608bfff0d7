// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/to_double.h"

#include <cmath>

namespace pesolab {

// Takes the significand as an integer, so 1 (3FFF:8000000000000000) is 2^63 scaled by 2^-63.
double ToDouble(Extended x) {
  const double magnitude = std::ldexp(static_cast<double>(x.significand),
                                      static_cast<int>(x.exponent) - kExtendedBias - 63);
  return x.sign ? -magnitude : magnitude;
}

}  // namespace pesolab
