// Real48 load and store, over values of the calculator's magnitudes.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "numbers/extended.h"
#include "numbers/real48.h"

namespace pesolab {
namespace {

constexpr std::size_t kValueCount = 4096;  // a power of two: the index wraps with a mask

// Random fractions and signs, exponents from about 10^-6 to 10^9.
std::vector<Real48> RandomReals() {
  std::mt19937_64 random(48);
  std::uniform_int_distribution<int> exponent(129 - 20, 129 + 30);
  std::vector<Real48> values;
  for (std::size_t i = 0; i < kValueCount; ++i) {
    const std::uint64_t bits = random();
    Real48::Bytes bytes{static_cast<std::uint8_t>(exponent(random))};
    for (int b = 1; b < 6; ++b) {
      bytes[b] = static_cast<std::uint8_t>(bits >> (8 * b));
    }
    values.emplace_back(bytes);
  }
  return values;
}

void BM_Real48Load(benchmark::State& state) {
  const std::vector<Real48> values = RandomReals();
  std::size_t i = 0;
  for (auto _ : state) {
    Extended loaded = values[i++ & (kValueCount - 1)].Load();
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_Real48Load);

// Full 64-bit significands, as arithmetic leaves them, so the rounding runs.
void BM_Real48Store(benchmark::State& state) {
  std::mt19937_64 random(4848);
  std::vector<Extended> values;
  for (const Real48& real : RandomReals()) {
    Extended x = real.Load();
    x.significand |= random() >> 40;
    values.push_back(x);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    Real48 stored = Real48::Store(values[i++ & (kValueCount - 1)]);
    benchmark::DoNotOptimize(stored);
  }
}
BENCHMARK(BM_Real48Store);

}  // namespace
}  // namespace pesolab
