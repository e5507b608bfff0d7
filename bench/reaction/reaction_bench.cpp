// SPDX-License-Identifier: GPL-3.0-or-later
// The reaction part's goals: balancing a reaction of 10 species in under
// 50 us in process, 100,000 reactions on one worker in under 1 s, and none
// of 100,000 random reactions balanced wrong or picked among several.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "formula/reaction_balance.h"
#include "frontend/lab_reaction.h"
#include "tests/support/random_reaction.h"

namespace pesolab {
namespace {

constexpr std::size_t kBatch = 100'000;

// A random reaction of species species with one answer.
BuiltReaction OneAnswer(std::size_t species, unsigned seed) {
  RandomReaction reactions(seed);
  while (true) {
    BuiltReaction built = reactions.Next(species, species - 1);
    if (ComputeReaction({built.Equation(), {}}, '.').ok()) {
      return built;
    }
  }
}

ReactionMatrix MatrixOf(const BuiltReaction& built) {
  ReactionMatrix matrix{built.symbols.size(), built.formulas.size(),
                        std::vector<std::int64_t>(built.symbols.size() * built.formulas.size())};
  for (std::size_t s = 0; s < matrix.species; ++s) {
    for (std::size_t e = 0; e < matrix.elements; ++e) {
      matrix.cells[e * matrix.species + s] =
          built.product[s] ? -built.atoms[s][e] : built.atoms[s][e];
    }
  }
  return matrix;
}

void BM_BalanceTenSpeciesMatrix(benchmark::State& state) {
  const ReactionMatrix matrix = MatrixOf(OneAnswer(10, 5));
  const std::vector<std::int64_t> none(matrix.species, 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(BalanceReaction(matrix, none));
  }
}
BENCHMARK(BM_BalanceTenSpeciesMatrix);

// From the text: reading, the formulas' keys, balancing and the molar masses.
void BM_BalanceTenSpeciesEquation(benchmark::State& state) {
  const std::string equation = OneAnswer(10, 5).Equation();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeReaction({equation, {}}, '.'));
  }
  state.SetLabel(equation);
}
BENCHMARK(BM_BalanceTenSpeciesEquation)->Unit(benchmark::kMicrosecond);

std::vector<BuiltReaction> Batch() {
  RandomReaction reactions(17);
  std::vector<BuiltReaction> batch;
  for (std::size_t i = 0; i < kBatch; ++i) {
    batch.push_back(reactions.Next(2 + i % 7));
  }
  return batch;
}

// 100,000 reactions of 2 to 8 species one after the other, as one batch
// worker takes them, with one amount given.
void BM_ReactionBatchOneWorker(benchmark::State& state) {
  const std::vector<BuiltReaction> batch = Batch();
  std::vector<std::string> equations;
  for (const BuiltReaction& built : batch) {
    equations.push_back(built.Equation());
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < equations.size(); ++i) {
      const LabReactionAmount amount{batch[i].formulas[0], "10 g"};
      benchmark::DoNotOptimize(ComputeReaction({equations[i], {&amount, 1}}, '.'));
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kBatch));
}
BENCHMARK(BM_ReactionBatchOneWorker)->Unit(benchmark::kMillisecond)->Iterations(3);

// Not a timing: every answer of the batch checked against the coefficients
// it was built with. wrong counts answers other than those coefficients in
// lowest terms (a pick among several reactions would be one), and the built
// coefficients given all at once and not kept; refused counts the reactions
// told to have more than one answer.
void BM_RandomReactionsChecked(benchmark::State& state) {
  const std::vector<BuiltReaction> batch = Batch();
  std::int64_t wrong = 0;
  std::int64_t answered = 0;
  std::int64_t refused = 0;
  for (auto _ : state) {
    for (const BuiltReaction& built : batch) {
      const LabReaction reaction = ComputeReaction({built.Equation(), {}}, '.');
      const LabReaction given = ComputeReaction({built.Equation(true), {}}, '.');
      std::int64_t divisor = 0;
      for (const std::int64_t c : built.coefficients) {
        divisor = std::gcd(divisor, c);
      }
      bool same = reaction.ok() && reaction.rows.size() == built.coefficients.size();
      for (std::size_t s = 0; same && s < reaction.rows.size(); ++s) {
        same = reaction.rows[s].coefficient == built.coefficients[s] / divisor;
      }
      bool kept = given.ok();
      for (std::size_t s = 0; kept && s < given.rows.size(); ++s) {
        kept = given.rows[s].coefficient == built.coefficients[s];
      }
      answered += reaction.ok() ? 1 : 0;
      refused += reaction.ok() ? 0 : 1;
      wrong += (reaction.ok() && !same) || !kept ? 1 : 0;
    }
  }
  state.counters["reactions"] = static_cast<double>(kBatch);
  state.counters["answered"] = static_cast<double>(answered);
  state.counters["refused"] = static_cast<double>(refused);
  state.counters["wrong"] = static_cast<double>(wrong);
}
BENCHMARK(BM_RandomReactionsChecked)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace pesolab
