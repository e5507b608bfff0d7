// SPDX-License-Identifier: GPL-3.0-or-later
// The portable 128-bit integer: its carries, borrows, shifts across the
// halves and long division, on cases chosen to cross the digit boundaries,
// and against the compiler's own 128-bit integer where there is one.
#include "numbers/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace pesolab {
namespace {

// Tests the 128-bit arithmetic from the bottom up: first the 64-bit helpers MultiplyWide and
// DivideNarrow, then the PortableUInt128 operators, with expected values written out by hand.
// Where PESOLAB_NATIVE_UINT128 is set, a last test feeds the same random operands to the portable
// type and to NativeUInt128 and requires equal results. Pairs of halves are given high half first
// throughout.
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

TEST(PortableUInt128Test, MultiplyWideCarriesBetweenThePartialProducts) {
  const struct {
    std::uint64_t a, b;
    // The full product is high * 2^64 + low. For all ones squared, (2^64 - 1)^2 = 2^128 - 2^65 +
    // 1, so high is 2^64 - 2 and low is 1.
    std::uint64_t high, low;
  } cases[] = {
      {0, kAllOnes, 0, 0},
      {1, kAllOnes, 0, kAllOnes},
      {kAllOnes, kAllOnes, 0xFFFFFFFFFFFFFFFEu, 1},
      {0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0xFFFFFFFE00000001u},
      {0x100000000u, 0x100000000u, 1, 0},
      {0x8000000000000000u, 2, 1, 0},
      // The middle sum carries into the high half.
      {0xFFFFFFFF00000001u, 0xFFFFFFFF00000001u, 0xFFFFFFFE00000002u, 0xFFFFFFFE00000001u},
      {0x123456789ABCDEF0u, 0x0FEDCBA987654321u, 0x0121FA00AD77D742u, 0x2236D88FE5618CF0u},
  };
  for (const auto& c : cases) {
    const WideProduct product = MultiplyWide(c.a, c.b);
    EXPECT_EQ(product.high, c.high) << std::hex << c.a << " * " << c.b;
    EXPECT_EQ(product.low, c.low) << std::hex << c.a << " * " << c.b;
  }
}

TEST(PortableUInt128Test, DivideNarrowCorrectsItsDigitEstimates) {
  const struct {
    // In each row high is below divisor; otherwise the quotient would not fit in 64 bits. For
    // example, 1:0 / 2 is 2^64 / 2 = 2^63.
    std::uint64_t high, low, divisor;
    // In the row with divisor 0x80000000FFFFFFFF, dividing by its top half alone estimates the
    // first 32-bit digit as 0x100000000, while the true digit is 0xFFFFFFFE.
    std::uint64_t quotient, remainder;
  } cases[] = {
      {0, 7, 2, 3, 1},
      {0, kAllOnes, 1, kAllOnes, 0},
      {1, 0, 2, 0x8000000000000000u, 0},
      {0xFFFFFFFFFFFFFFFEu, kAllOnes, kAllOnes, kAllOnes, 0xFFFFFFFFFFFFFFFEu},
      {0x7FFFFFFFFFFFFFFFu, kAllOnes, 0x8000000000000000u, kAllOnes, 0x7FFFFFFFFFFFFFFFu},
      // A divisor whose low half is large makes the first estimate too big.
      {0x8000000000000000u, 0, 0x80000000FFFFFFFFu, 0xFFFFFFFE00000005u, 0x7FFFFFF900000005u},
      {0, 0x123456789ABCDEF0u, 0x100000000u, 0x12345678u, 0x9ABCDEF0u},
      {0x00000000FFFFFFFFu, 0, 0x0000000100000000u, 0xFFFFFFFF00000000u, 0},
  };
  for (const auto& c : cases) {
    const QuotientRemainder result = DivideNarrow(c.high, c.low, c.divisor);
    EXPECT_EQ(result.quotient, c.quotient)
        << std::hex << c.high << ':' << c.low << " / " << c.divisor;
    EXPECT_EQ(result.remainder, c.remainder)
        << std::hex << c.high << ':' << c.low << " / " << c.divisor;
  }
}

TEST(PortableUInt128Test, AddSubtractAndShiftCrossTheHalves) {
  const PortableUInt128 lowOnes(0, kAllOnes);
  EXPECT_EQ(lowOnes + 1, PortableUInt128(1, 0));
  EXPECT_EQ(PortableUInt128(1, 0) - 1, lowOnes);
  // Arithmetic wraps modulo 2^128, as for built-in unsigned integers, so the borrow runs through
  // both halves.
  EXPECT_EQ(PortableUInt128(0) - 1, PortableUInt128(kAllOnes, kAllOnes));
  EXPECT_EQ(PortableUInt128(kAllOnes, kAllOnes) + 1, PortableUInt128(0));
  EXPECT_EQ(PortableUInt128(1) << 127, PortableUInt128(0x8000000000000000u, 0));
  // A count of 64 moves a whole half. C++ leaves a 64-bit shift by 64 undefined, so this count
  // cannot be served by shifting one half.
  EXPECT_EQ(PortableUInt128(1) << 64, PortableUInt128(1, 0));
  EXPECT_EQ(PortableUInt128(0x8000000000000001u) << 1, PortableUInt128(1, 2));
  EXPECT_EQ(PortableUInt128(1, 2) >> 1, PortableUInt128(0, 0x8000000000000001u));
  EXPECT_EQ(PortableUInt128(0x8000000000000000u, 0) >> 127, PortableUInt128(1));
  // With a count of 0, no bits may cross over: the complementary shift of the other half would be
  // by 64, which is undefined.
  EXPECT_EQ(PortableUInt128(5, 6) >> 0, PortableUInt128(5, 6));
  EXPECT_EQ(PortableUInt128(5, 6) << 0, PortableUInt128(5, 6));
  EXPECT_LT(PortableUInt128(0, kAllOnes), PortableUInt128(1, 0));
  EXPECT_LT(PortableUInt128(1, 0), PortableUInt128(1, 1));
  // The high half is odd, so its remainder 1 passes down: (2^64 + 3) / 2 = 2^63 + 1 becomes the
  // low half.
  EXPECT_EQ(PortableUInt128(kAllOnes, 3) / 2,
            PortableUInt128(0x7FFFFFFFFFFFFFFFu, 0x8000000000000001u));
  EXPECT_EQ(static_cast<std::uint64_t>(PortableUInt128(kAllOnes, 3) * 3), 9u);
}

#if PESOLAB_NATIVE_UINT128

NativeUInt128 Native(PortableUInt128 x) {
  // The high half is widened before the shift, since shifting a 64-bit value by 64 is undefined.
  return (NativeUInt128{x.high()} << 64) | x.low();
}

// Operands with long runs of ones and zeros besides random ones, where the
// carries and the digit corrections happen.
std::uint64_t Operand(std::mt19937_64& random) {
  // Shift counts stay within 0..63. Case 0 gives ones at the top and case 1 ones at the bottom, so
  // a count of 60 yields 0xF000000000000000 or 0xF; case 2 gives random numbers of varying length.
  switch (random() % 4) {
    case 0:
      return kAllOnes << (random() % 64);
    case 1:
      return kAllOnes >> (random() % 64);
    case 2:
      return random() >> (random() % 64);
    default:
      return random();
  }
}

TEST(PortableUInt128Test, AgreesWithTheCompilersOwnIntegerOnRandomOperands) {
  std::mt19937_64 random(0x75696E7431323875u);
  for (int trial = 0; trial < 200000; ++trial) {
    const PortableUInt128 a(Operand(random), Operand(random));
    const PortableUInt128 b(Operand(random), Operand(random));
    const int count = static_cast<int>(random() % 128);
    std::uint64_t divisor = Operand(random);
    // Operand can return 0, and both divisions below need a nonzero divisor.
    divisor = divisor != 0 ? divisor : 1;
    SCOPED_TRACE(testing::Message() << std::hex << a.high() << ':' << a.low() << ", " << b.high()
                                    << ':' << b.low() << ", " << count << ", " << divisor);
    ASSERT_EQ(Native(a + b), Native(a) + Native(b));
    ASSERT_EQ(Native(a - b), Native(a) - Native(b));
    ASSERT_EQ(Native(a * b), Native(a) * Native(b));
    ASSERT_EQ(Native(a / divisor), Native(a) / divisor);
    ASSERT_EQ(Native(a << count), Native(a) << count);
    ASSERT_EQ(Native(a >> count), Native(a) >> count);
    ASSERT_EQ(a < b, Native(a) < Native(b));
    // Reducing the high half below the divisor meets DivideNarrow's range and makes the quotient
    // fit in 64 bits, so the casts below drop nothing. With a high half of 7 and a divisor of 5,
    // high is 2.
    const std::uint64_t high = a.high() % divisor;
    const QuotientRemainder narrow = DivideNarrow(high, a.low(), divisor);
    const NativeUInt128 dividend = (NativeUInt128{high} << 64) | a.low();
    ASSERT_EQ(narrow.quotient, static_cast<std::uint64_t>(dividend / divisor));
    ASSERT_EQ(narrow.remainder, static_cast<std::uint64_t>(dividend % divisor));
  }
}

#endif

}  // namespace
}  // namespace pesolab
