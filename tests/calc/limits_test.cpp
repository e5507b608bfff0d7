// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/limits.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "numbers/uint128.h"
#include "tests/support/hex_text.h"

namespace pesolab {
namespace {

using testing_hex::Real48FromHex;

// The arithmetic's own 128-bit integer, so that this builds where the
// compiler has none.
UInt128 AbsoluteDifference(UInt128 a, UInt128 b) {
  return a < b ? b - a : a - b;
}

// Whether x is the extended value nearest to numerator / denominator (> 0).
bool IsNearest(Extended x, std::uint64_t numerator, std::uint64_t denominator) {
  // x = significand * 2^shift; compare 2 * |significand * 2^shift * den - num|
  // with 2^shift * den, all scaled by 2^-shift when shift is negative.
  const int shift = static_cast<int>(x.exponent) - kExtendedBias - 63;
  UInt128 scaledValue = UInt128{x.significand} * denominator;
  UInt128 scaledTarget = numerator;
  UInt128 halfUnit = denominator;  // one unit of the significand, times 2 below
  if (shift < 0) {
    scaledTarget <<= -shift;
  } else {
    scaledValue <<= shift;
    halfUnit <<= shift;
  }
  const UInt128 difference = AbsoluteDifference(scaledValue, scaledTarget);
  return difference + difference < halfUnit;
}

TEST(LimitsTest, ConstantsAreTheValuesTheyStandFor) {
  EXPECT_EQ(kFormulaMassLimit, ExtendedFromInt64(999999));
  EXPECT_EQ(kFormulaMassLimit, ExtendedFromFloat32Bits(0x497423F0u));
  EXPECT_EQ(ExtendedSignExponent(kAmountFloor), 0x3FF5);
  EXPECT_EQ(kAmountFloor.significand, 0x83126E978D4FDF3BULL);
  EXPECT_TRUE(IsNearest(kAmountFloor, 1, 1000));
  EXPECT_EQ(ExtendedSignExponent(kMillimoleFormulaMassLimit), 0x4008);
  EXPECT_EQ(kMillimoleFormulaMassLimit.significand, 0xF9FFEF9DB22D0E56ULL);
  EXPECT_TRUE(IsNearest(kMillimoleFormulaMassLimit, 999999, 1000));
  // The check itself tells a neighbour from the nearest value.
  Extended neighbour = kMillimoleFormulaMassLimit;
  ++neighbour.significand;
  EXPECT_FALSE(IsNearest(neighbour, 999999, 1000));
}

TEST(LimitsTest, NoReal48LiesBetweenAConstantAndItsDecimal) {
  // The Real48 nearest to 0.001 and to 999.999 fall below the constants, and
  // the next Real48 up lies above them.
  const Real48 nearestThousandth = Real48FromHex("77 8D 97 6E 12 03");
  const Real48 aboveThousandth = Real48FromHex("77 8E 97 6E 12 03");
  EXPECT_TRUE(ExtendedLess(nearestThousandth.Load(), kAmountFloor));
  EXPECT_TRUE(ExtendedLess(kAmountFloor, aboveThousandth.Load()));
  const Real48 nearestLimit = Real48FromHex("8A B2 9D EF FF 79");
  const Real48 aboveLimit = Real48FromHex("8A B3 9D EF FF 79");
  EXPECT_TRUE(ExtendedLess(nearestLimit.Load(), kMillimoleFormulaMassLimit));
  EXPECT_TRUE(ExtendedLess(kMillimoleFormulaMassLimit, aboveLimit.Load()));
}

}  // namespace
}  // namespace pesolab
