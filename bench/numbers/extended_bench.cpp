// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended multiply, add, subtract and divide next to long
// double on the x87, over the same operands in the same binary: normal
// operands, and a mixed set of zeros, denormals, infinities and normals.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "numbers/extended.h"
#include "tests/support/x87_reference.h"

namespace pesolab {
namespace {

constexpr std::size_t kOperandCount = 4096;  // a power of two: the index wraps with a mask
constexpr std::uint64_t kIntegerBit = 0x8000000000000000u;

struct OperandPair {
  Extended a;
  Extended b;
};

using OperandSet = std::vector<OperandPair>;

// Normal operands of both signs whose exponents lie a few binades apart, so
// results stay normal: the case the calculator meets, and no microcode
// assists for denormals on the hardware side.
OperandSet NormalOperands() {
  std::mt19937_64 random(20261222);
  std::uniform_int_distribution<int> exponent(kExtendedBias - 40, kExtendedBias + 40);
  std::uniform_int_distribution<int> apart(-8, 8);
  OperandSet pairs(kOperandCount);
  for (OperandPair& pair : pairs) {
    const int exponentA = exponent(random);
    pair.a = {(random() & 1) != 0, static_cast<std::uint16_t>(exponentA), random() | kIntegerBit};
    pair.b = {(random() & 1) != 0, static_cast<std::uint16_t>(exponentA + apart(random)),
              random() | kIntegerBit};
  }
  return pairs;
}

// Each operand is, with equal odds, a zero, a denormal, an infinity or a
// normal number of the set above, with either sign.
OperandSet MixedOperands() {
  std::mt19937_64 random(20261223);
  const OperandSet normals = NormalOperands();
  const auto pick = [&random](Extended normal) {
    const bool sign = (random() & 1) != 0;
    switch (random() % 4) {
      case 0:
        return Extended{sign, 0, 0};
      case 1:
        return Extended{sign, 0, random() >> 1};
      case 2:
        return Extended{sign, kExtendedMaxExponent, kIntegerBit};
      default:
        return normal;
    }
  };
  OperandSet pairs(kOperandCount);
  for (std::size_t i = 0; i < kOperandCount; ++i) {
    pairs[i] = {pick(normals[i].a), pick(normals[i].b)};
  }
  return pairs;
}

struct NamedOperandSet {
  const char* name;  // "" for the normal operands
  OperandSet (*make)();
};
constexpr std::array<NamedOperandSet, 2> kOperandSets = {{
    {"", NormalOperands},
    {"Mixed", MixedOperands},
}};

template <typename Result, typename Operation>
void Run(benchmark::State& state, const std::vector<Result>& operands, Operation operation) {
  std::size_t i = 0;
  for (auto _ : state) {
    const Result& pair = operands[i++ & (kOperandCount - 1)];
    auto result = operation(pair.a, pair.b);
    benchmark::DoNotOptimize(result);
  }
}

#if PESOLAB_HAVE_X87
struct LongDoublePair {
  long double a;
  long double b;
};

std::vector<LongDoublePair> AsLongDoubles(const OperandSet& operands) {
  std::vector<LongDoublePair> pairs;
  for (const OperandPair& pair : operands) {
    pairs.push_back({x87::ToLongDouble(pair.a), x87::ToLongDouble(pair.b)});
  }
  return pairs;
}
#endif

// One operation in software and on the hardware.
struct Operation {
  const char* name;
  Extended (*software)(Extended, Extended);
  long double (*hardware)(long double, long double);
};
constexpr std::array<Operation, 4> kOperations = {{
    {"Mul", ExtendedMul, [](long double a, long double b) { return a * b; }},
    {"Add", ExtendedAdd, [](long double a, long double b) { return a + b; }},
    {"Sub", ExtendedSub, [](long double a, long double b) { return a - b; }},
    {"Div", ExtendedDiv, [](long double a, long double b) { return a / b; }},
}};

// BM_Extended<Operation><Set>Software and BM_Extended<Operation><Set>X87.
// The operation is a template argument so that each loop calls it directly.
template <std::size_t OperationIndex>
void RegisterOperation() {
  const Operation& operation = kOperations[OperationIndex];
  for (const NamedOperandSet& set : kOperandSets) {
    const std::string name = std::string("BM_Extended") + operation.name + set.name;
    benchmark::RegisterBenchmark((name + "Software").c_str(), [set](benchmark::State& state) {
      const OperandSet operands = set.make();
      Run(state, operands,
          [](Extended a, Extended b) { return kOperations[OperationIndex].software(a, b); });
    });
#if PESOLAB_HAVE_X87
    benchmark::RegisterBenchmark((name + "X87").c_str(), [set](benchmark::State& state) {
      const std::vector<LongDoublePair> operands = AsLongDoubles(set.make());
      const x87::ControlWordGuard controlWord;
      Run(state, operands,
          [](long double a, long double b) { return kOperations[OperationIndex].hardware(a, b); });
    });
#endif
  }
}

template <std::size_t... OperationIndex>
bool RegisterAll(std::index_sequence<OperationIndex...>) {
  (RegisterOperation<OperationIndex>(), ...);
  return true;
}

const bool kRegistered = RegisterAll(std::make_index_sequence<kOperations.size()>());

}  // namespace
}  // namespace pesolab
