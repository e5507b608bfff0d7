// SPDX-License-Identifier: GPL-3.0-or-later
// Classification, sign changes and comparisons.
#include "numbers/extended.h"

#include <algorithm>
#include <compare>

namespace pesolab {
namespace {

// Neither a NaN nor an encoding the hardware refuses: comparable.
bool IsOrdered(Extended x) {
  return !ExtendedIsNaN(x) && !ExtendedIsUnsupported(x);
}

// Order of magnitudes. Denormals and pseudo-denormals share the scale of
// exponent 1, so the significands compare directly there.
std::strong_ordering CompareMagnitudes(Extended a, Extended b) {
  const int exponentA = std::max<int>(a.exponent, 1);
  const int exponentB = std::max<int>(b.exponent, 1);
  if (exponentA != exponentB) {
    return exponentA <=> exponentB;
  }
  return a.significand <=> b.significand;
}

// Signed order of two ordered values; +0 and -0 are equal.
std::strong_ordering Compare(Extended a, Extended b) {
  if (ExtendedIsZero(a) && ExtendedIsZero(b)) {
    return std::strong_ordering::equal;
  }
  if (a.sign != b.sign) {
    return a.sign ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  const std::strong_ordering magnitudes = CompareMagnitudes(a, b);
  return a.sign ? 0 <=> magnitudes : magnitudes;
}

}  // namespace

Extended ExtendedNegate(Extended x) {
  return {!x.sign, x.exponent, x.significand};
}

Extended ExtendedAbs(Extended x) {
  return {false, x.exponent, x.significand};
}

bool ExtendedEqual(Extended a, Extended b) {
  return IsOrdered(a) && IsOrdered(b) && Compare(a, b) == 0;
}

bool ExtendedLess(Extended a, Extended b) {
  return IsOrdered(a) && IsOrdered(b) && Compare(a, b) < 0;
}

bool ExtendedLessEqual(Extended a, Extended b) {
  return IsOrdered(a) && IsOrdered(b) && Compare(a, b) <= 0;
}

}  // namespace pesolab
