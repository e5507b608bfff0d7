// SPDX-License-Identifier: GPL-3.0-or-later
// The two 128-bit steps of the extended multiply and divide, on the
// compiler's 128-bit integer and on the portable one, over the same
// significands: what taking the portable path costs.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "numbers/uint128.h"

namespace pesolab {
namespace {

constexpr std::size_t kOperandCount = 4096;  // a power of two: the index wraps with a mask

struct SignificandPair {
  std::uint64_t a;
  std::uint64_t b;
};

// Significands with the integer bit set, as the arithmetic meets them.
const std::vector<SignificandPair>& Significands() {
  static const std::vector<SignificandPair> pairs = [] {
    std::mt19937_64 random(20261224);
    std::vector<SignificandPair> made(kOperandCount);
    for (SignificandPair& pair : made) {
      pair = {random() | 0x8000000000000000u, random() | 0x8000000000000000u};
    }
    return made;
  }();
  return pairs;
}

// The full product, brought to bit 127 as the multiply does.
template <typename UInt>
void Multiply(benchmark::State& state) {
  const std::vector<SignificandPair>& pairs = Significands();
  std::size_t i = 0;
  for (auto _ : state) {
    const SignificandPair& pair = pairs[i++ & (kOperandCount - 1)];
    UInt product = UInt{pair.a} * pair.b;
    if ((product >> 127) == 0) {
      product <<= 1;
    }
    std::uint64_t high = static_cast<std::uint64_t>(product >> 64);
    std::uint64_t low = static_cast<std::uint64_t>(product);
    benchmark::DoNotOptimize(high);
    benchmark::DoNotOptimize(low);
  }
}

// A 64-bit quotient and its remainder, as the divide takes them.
template <typename UInt>
void Divide(benchmark::State& state) {
  const std::vector<SignificandPair>& pairs = Significands();
  std::size_t i = 0;
  for (auto _ : state) {
    const SignificandPair& pair = pairs[i++ & (kOperandCount - 1)];
    UInt dividend = UInt{pair.a} << 63;
    if (pair.a < pair.b) {
      dividend <<= 1;
    }
    std::uint64_t quotient = static_cast<std::uint64_t>(dividend / pair.b);
    std::uint64_t remainder = static_cast<std::uint64_t>(dividend) - quotient * pair.b;
    benchmark::DoNotOptimize(quotient);
    benchmark::DoNotOptimize(remainder);
  }
}

BENCHMARK(Multiply<PortableUInt128>)->Name("BM_UInt128MultiplyPortable");
BENCHMARK(Divide<PortableUInt128>)->Name("BM_UInt128DividePortable");
#if PESOLAB_NATIVE_UINT128
BENCHMARK(Multiply<NativeUInt128>)->Name("BM_UInt128MultiplyNative");
BENCHMARK(Divide<NativeUInt128>)->Name("BM_UInt128DivideNative");
#endif

}  // namespace
}  // namespace pesolab
