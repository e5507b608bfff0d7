// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cstdint>

#include "numbers/number_text.h"

namespace pesolab {
namespace {

// 10^0 .. 10^7, exact.
constexpr std::array<std::int64_t, 8> kSmallPowers = {1,     10,     100,     1000,
                                                      10000, 100000, 1000000, 10000000};

// 10^(8 * 2^i) for i = 0..9, each the extended value nearest to it; the
// first two are exact. Multiplying these, rather than computing the powers,
// gives the rounding every conversion relies on.
constexpr std::array<Extended, 10> kLargePowers = {
    ExtendedFromBits(0x4019, 0xBEBC200000000000u),  // 10^8
    ExtendedFromBits(0x4034, 0x8E1BC9BF04000000u),  // 10^16
    ExtendedFromBits(0x4069, 0x9DC5ADA82B70B59Eu),  // 10^32
    ExtendedFromBits(0x40D3, 0xC2781F49FFCFA6D5u),  // 10^64
    ExtendedFromBits(0x41A8, 0x93BA47C980E98CE0u),  // 10^128
    ExtendedFromBits(0x4351, 0xAA7EEBFB9DF9DE8Eu),  // 10^256
    ExtendedFromBits(0x46A3, 0xE319A0AEA60E91C7u),  // 10^512
    ExtendedFromBits(0x4D48, 0xC976758681750C17u),  // 10^1024
    ExtendedFromBits(0x5A92, 0x9E8B3B5DC53D5DE5u),  // 10^2048
    ExtendedFromBits(0x7525, 0xC46052028A20979Bu),  // 10^4096
};
constexpr int kLargestStep = 4096;

}  // namespace

Extended ScaleByPowerOfTen(Extended x, std::int16_t k) {
  int remaining = k;
  // Beyond 10^4096 the table has no entry, so the excess is applied one
  // 10^4096 at a time.
  while (remaining > kLargestStep) {
    x = ExtendedMul(x, kLargePowers.back());
    remaining -= kLargestStep;
  }
  while (remaining < -kLargestStep) {
    x = ExtendedDiv(x, kLargePowers.back());
    remaining += kLargestStep;
  }
  if (remaining == 0) {
    return x;
  }
  const int magnitude = remaining < 0 ? -remaining : remaining;
  Extended power = ExtendedFromInt64(kSmallPowers[magnitude % 8]);
  int bits = magnitude / 8;
  for (const Extended& largePower : kLargePowers) {
    if (bits == 0) {
      break;
    }
    if (bits & 1) {
      power = ExtendedMul(power, largePower);
    }
    bits >>= 1;
  }
  return remaining > 0 ? ExtendedMul(x, power) : ExtendedDiv(x, power);
}

}  // namespace pesolab
