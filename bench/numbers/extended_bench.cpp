// The software extended multiply, add and divide next to long double on the
// x87, over the same operands in the same binary.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "numbers/extended.h"
#include "tests/support/x87_reference.h"

namespace pesolab {
namespace {

constexpr std::size_t kOperandCount = 4096;  // a power of two: the index wraps with a mask

struct OperandPair {
  Extended a;
  Extended b;
};

// Normal operands of both signs whose exponents lie a few binades apart, so
// results stay normal: the case the calculator meets, and no microcode
// assists for denormals on the hardware side.
const std::vector<OperandPair>& Operands() {
  static const std::vector<OperandPair> operands = [] {
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<int> exponent(kExtendedBias - 40, kExtendedBias + 40);
    std::uniform_int_distribution<int> apart(-8, 8);
    std::vector<OperandPair> pairs(kOperandCount);
    for (OperandPair& pair : pairs) {
      const int exponentA = exponent(random);
      pair.a = {(random() & 1) != 0, static_cast<std::uint16_t>(exponentA),
                random() | 0x8000000000000000u};
      pair.b = {(random() & 1) != 0, static_cast<std::uint16_t>(exponentA + apart(random)),
                random() | 0x8000000000000000u};
    }
    return pairs;
  }();
  return operands;
}

template <Extended (*Operation)(Extended, Extended)>
void Software(benchmark::State& state) {
  const std::vector<OperandPair>& operands = Operands();
  std::size_t i = 0;
  for (auto _ : state) {
    const OperandPair& pair = operands[i++ & (kOperandCount - 1)];
    Extended result = Operation(pair.a, pair.b);
    benchmark::DoNotOptimize(result);
  }
}

void BM_ExtendedMulSoftware(benchmark::State& state) {
  Software<ExtendedMul>(state);
}
void BM_ExtendedAddSoftware(benchmark::State& state) {
  Software<ExtendedAdd>(state);
}
void BM_ExtendedDivSoftware(benchmark::State& state) {
  Software<ExtendedDiv>(state);
}
BENCHMARK(BM_ExtendedMulSoftware);
BENCHMARK(BM_ExtendedAddSoftware);
BENCHMARK(BM_ExtendedDivSoftware);

#if PESOLAB_HAVE_X87

struct LongDoublePair {
  long double a;
  long double b;
};

const std::vector<LongDoublePair>& LongDoubleOperands() {
  static const std::vector<LongDoublePair> operands = [] {
    std::vector<LongDoublePair> pairs;
    for (const OperandPair& pair : Operands()) {
      pairs.push_back({x87::ToLongDouble(pair.a), x87::ToLongDouble(pair.b)});
    }
    return pairs;
  }();
  return operands;
}

struct Multiply {
  static long double Apply(long double a, long double b) { return a * b; }
};
struct Add {
  static long double Apply(long double a, long double b) { return a + b; }
};
struct Divide {
  static long double Apply(long double a, long double b) { return a / b; }
};

template <typename Operation>
void X87(benchmark::State& state) {
  const x87::ControlWordGuard controlWord;
  const std::vector<LongDoublePair>& operands = LongDoubleOperands();
  std::size_t i = 0;
  for (auto _ : state) {
    const LongDoublePair& pair = operands[i++ & (kOperandCount - 1)];
    long double result = Operation::Apply(pair.a, pair.b);
    benchmark::DoNotOptimize(result);
  }
}

void BM_ExtendedMulX87(benchmark::State& state) {
  X87<Multiply>(state);
}
void BM_ExtendedAddX87(benchmark::State& state) {
  X87<Add>(state);
}
void BM_ExtendedDivX87(benchmark::State& state) {
  X87<Divide>(state);
}
BENCHMARK(BM_ExtendedMulX87);
BENCHMARK(BM_ExtendedAddX87);
BENCHMARK(BM_ExtendedDivX87);

#endif

}  // namespace
}  // namespace pesolab
