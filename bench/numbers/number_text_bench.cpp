// SPDX-License-Identifier: GPL-3.0-or-later
// The number-text conversions on what the calculator shows and reads, and
// the one read of the decimal separator at start-up.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/numbers/random_real48.h"
#include "numbers/extended.h"
#include "numbers/number_text.h"
#include "numbers/real48.h"
#include "numbers/system_decimal_mark.h"

namespace pesolab {
namespace {

constexpr std::size_t kValueCount = 1024;  // a power of two: the index wraps with a mask

// Loaded Real48 values from about 10^-4 to 10^6, both signs: molar masses
// and conversion results.
std::vector<Extended> ShownValues() {
  std::vector<Extended> values;
  for (const Real48& real : RandomReal48s(kValueCount, 129 - 14, 129 + 20, 22)) {
    values.push_back(real.Load());
  }
  return values;
}

void BM_RealToText(benchmark::State& state) {
  const std::vector<Extended> values = ShownValues();
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = RealToText(values[i++ & (kValueCount - 1)], '.');
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_RealToText);

// Typed amounts of up to 13 characters, good and bad.
constexpr std::string_view kTypedAmounts[] = {
    "12.5",  "0.001",  "1E15", "1234567890.12", " 5", "250", "1.e2",   "3.14159265358",
    "1E$10", "0.0001", "1,5",  "abc",           "5 ", "-0",  "999999", "1E39",
};

void BM_ValReal(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    ValRealResult result = ValReal(kTypedAmounts[i++ % std::size(kTypedAmounts)]);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ValReal);

// The digits of a count, one to thirteen of them.
void BM_TextToReal(benchmark::State& state) {
  const std::string digits = "1234567890123";
  std::size_t length = 0;
  for (auto _ : state) {
    length = length % digits.size() + 1;
    Extended value = TextToReal(std::string_view(digits).substr(0, length), '.');
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_TextToReal);

void BM_SystemDecimalMark(benchmark::State& state) {
  for (auto _ : state) {
    char mark = SystemDecimalMark();
    benchmark::DoNotOptimize(mark);
  }
}
BENCHMARK(BM_SystemDecimalMark);

}  // namespace
}  // namespace pesolab
