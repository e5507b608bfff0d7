// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling by powers of ten through the table of rounded powers: which
// powers are exact, where the table's rounding shows, and the range ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "numbers/extended.h"
#include "numbers/number_text.h"
#include "tests/support/hex_text.h"

namespace pesolab {
namespace {

using testing_hex::Hex;
using testing_hex::X;

constexpr std::uint64_t kInt = 0x8000000000000000u;

const Extended kOne = X(0x3FFF, kInt);

TEST(ScaleByPowerOfTenTest, EveryPowerUpToTenToThe27IsExact) {
  // Unsigned: the step after the last case reaches 10^19, beyond int64_t.
  std::uint64_t power = 1;
  for (int k = 0; k <= 18; ++k, power *= 10) {
    EXPECT_EQ(Hex(ScaleByPowerOfTen(kOne, static_cast<std::int16_t>(k))),
              Hex(ExtendedFromInt64(static_cast<std::int64_t>(power))))
        << "10^" << k;
  }
  // 10^k = 5^k * 2^k, and 5^k still fits in 64 bits up to k = 27.
  EXPECT_EQ(Hex(ScaleByPowerOfTen(kOne, 19)), "403E:8AC7230489E80000");
  EXPECT_EQ(Hex(ScaleByPowerOfTen(kOne, 27)), "4058:CECB8F27F4200F3A");
}

struct ScaleCase {
  const char* what;
  Extended x;
  std::int16_t k;
  Extended expected;
};

const ScaleCase kScaleCases[] = {
    {"10^32 is the table's nearest value", kOne, 32, X(0x4069, 0x9DC5ADA82B70B59Eu)},
    {"10^28, one rounding: the nearest", kOne, 28, X(0x405C, 0x813F3978F8940984u)},
    {"10^40 = 10^8 * 10^32", kOne, 40, X(0x4083, 0xEB194F8E1AE525FDu)},
    {"0.1 is one division", kOne, -1, X(0x3FFB, 0xCCCCCCCCCCCCCCCDu)},
    {"10^-27 divides by the exact 10^27", kOne, -27, X(0x3FA5, 0x9E74D1B791E07E48u)},
    {"10^-100 shows the table's rounding (nearest ends in ...BD)", kOne, -100,
     X(0x3EB2, 0xDFF9772470297EBEu)},
    {"10^4100 = 10^4096 first, then 10^4 (nearest ends in ...10)", kOne, 4100,
     X(0x7532, 0xEFB7941C199CC911u)},
    {"123 / 100", ExtendedFromInt64(123), -2, X(0x3FFF, 0x9D70A3D70A3D70A4u)},
    {"the sign goes through", ExtendedFromInt64(-3), 300, X(0xC3E5, 0x8F596B3002C1A5E2u)},
    {"10^4932 is still finite", kOne, 4932, X(0x7FFE, 0xD72CB2A95C7EF6CDu)},
    {"10^4933 overflows", kOne, 4933, X(0x7FFF, kInt)},
    {"10^-4931 is still normal", kOne, -4931, X(0x0002, 0xBE5B66ECBCE0B7B1u)},
    {"10^-5000 underflows to zero", kOne, -5000, X(0x0000, 0)},
    {"the largest k", kOne, 32767, X(0x7FFF, kInt)},
    {"the smallest k", kOne, -32768, X(0x0000, 0)},
    {"zero stays zero", X(0x8000, 0), 4000, X(0x8000, 0)},
    {"k = 0 leaves even a NaN untouched", X(0x7FFF, 0xC000000000000123u), 0,
     X(0x7FFF, 0xC000000000000123u)},
};

TEST(ScaleByPowerOfTenTest, RoundsEachProductOfTheTable) {
  for (const ScaleCase& scale : kScaleCases) {
    EXPECT_EQ(Hex(ScaleByPowerOfTen(scale.x, scale.k)), Hex(scale.expected)) << scale.what;
  }
}

}  // namespace
}  // namespace pesolab
