// SPDX-License-Identifier: GPL-3.0-or-later
// Random Real48 values for the benchmarks: random fractions and signs,
// exponent bytes drawn from a range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "numbers/real48.h"

namespace pesolab {

inline std::vector<Real48> RandomReal48s(std::size_t count, int lowestExponentByte,
                                         int highestExponentByte, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> exponent(lowestExponentByte, highestExponentByte);
  std::vector<Real48> values;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint64_t bits = random();
    Real48::Bytes bytes{static_cast<std::uint8_t>(exponent(random))};
    for (std::size_t b = 1; b < bytes.size(); ++b) {
      bytes[b] = static_cast<std::uint8_t>(bits >> (8 * b));
    }
    values.emplace_back(bytes);
  }
  return values;
}

}  // namespace pesolab
