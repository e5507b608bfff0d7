// SPDX-License-Identifier: GPL-3.0-or-later
// Real48 load and store, over values of the calculator's magnitudes.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "bench/numbers/random_real48.h"
#include "numbers/extended.h"
#include "numbers/real48.h"

namespace pesolab {
namespace {

constexpr std::size_t kValueCount = 4096;  // a power of two: the index wraps with a mask

// Exponents from about 10^-6 to 10^9.
std::vector<Real48> RandomReals() {
  return RandomReal48s(kValueCount, 129 - 20, 129 + 30, 48);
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
  // The bytes are consumed in a register: forcing the six-byte result out to
  // memory would time a store-forwarding stall of the harness, not the store.
  std::size_t i = 0;
  unsigned consumed = 0;
  for (auto _ : state) {
    const Real48 stored = Real48::Store(values[i++ & (kValueCount - 1)]);
    consumed += stored.bytes()[0] ^ stored.bytes()[5];
  }
  benchmark::DoNotOptimize(consumed);
}
BENCHMARK(BM_Real48Store);

}  // namespace
}  // namespace pesolab
