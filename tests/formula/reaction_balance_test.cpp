// SPDX-License-Identifier: GPL-3.0-or-later
// The balancer on random reactions built from random coefficients: it
// answers with those coefficients (in lowest terms) exactly when they are
// the only reaction, says how many there are otherwise, and nothing about
// the answer depends on the order of the species or the side they are on.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "formula/reaction_balance.h"
#include "tests/support/random_reaction.h"

namespace pesolab {
namespace {

constexpr int kCases = 3000;

ReactionMatrix MatrixOf(const BuiltReaction& built) {
  const std::size_t elements = built.symbols.size();
  ReactionMatrix matrix{elements, built.formulas.size(),
                        std::vector<std::int64_t>(elements * built.formulas.size(), 0)};
  for (std::size_t s = 0; s < built.formulas.size(); ++s) {
    for (std::size_t e = 0; e < elements; ++e) {
      const std::int64_t count = built.atoms[s][e];
      matrix.cells[e * matrix.species + s] = built.product[s] ? -count : count;
    }
  }
  return matrix;
}

// The rank modulo a large prime: a check worked out apart from the balancer.
std::size_t RankModPrime(const ReactionMatrix& matrix) {
  constexpr std::int64_t kPrime = 2147483647;
  std::vector<std::int64_t> cells = matrix.cells;
  for (std::int64_t& cell : cells) {
    cell = ((cell % kPrime) + kPrime) % kPrime;
  }
  const auto power = [](std::int64_t base, std::int64_t exponent) {
    std::int64_t result = 1;
    for (; exponent > 0; exponent >>= 1, base = base * base % kPrime) {
      if (exponent & 1) {
        result = result * base % kPrime;
      }
    }
    return result;
  };
  std::size_t rank = 0;
  const std::size_t columns = matrix.species;
  for (std::size_t column = 0; column < columns && rank < matrix.elements; ++column) {
    std::size_t pivot = rank;
    while (pivot < matrix.elements && cells[pivot * columns + column] == 0) {
      ++pivot;
    }
    if (pivot == matrix.elements) {
      continue;
    }
    for (std::size_t c = 0; c < columns; ++c) {
      std::swap(cells[pivot * columns + c], cells[rank * columns + c]);
    }
    const std::int64_t inverse = power(cells[rank * columns + column], kPrime - 2);
    for (std::size_t row = rank + 1; row < matrix.elements; ++row) {
      const std::int64_t factor = cells[row * columns + column] * inverse % kPrime;
      for (std::size_t c = 0; c < columns; ++c) {
        cells[row * columns + c] =
            ((cells[row * columns + c] - factor * cells[rank * columns + c]) % kPrime + kPrime) %
            kPrime;
      }
    }
    ++rank;
  }
  return rank;
}

std::vector<std::int64_t> Lowest(std::vector<std::int64_t> values) {
  const std::int64_t divisor = std::accumulate(values.begin(), values.end(), std::int64_t{0},
                                               [](auto a, auto b) { return std::gcd(a, b); });
  for (std::int64_t& value : values) {
    value /= divisor;
  }
  return values;
}

bool Balances(const ReactionMatrix& matrix, const std::vector<std::int64_t>& coefficients) {
  for (std::size_t e = 0; e < matrix.elements; ++e) {
    std::int64_t sum = 0;
    for (std::size_t s = 0; s < matrix.species; ++s) {
      sum += matrix.At(e, s) * coefficients[s];
    }
    if (sum != 0) {
      return false;
    }
  }
  return true;
}

const std::vector<std::int64_t> kNoneGiven(16, 0);

BalanceResult Balance(const ReactionMatrix& matrix) {
  return BalanceReaction(matrix, std::span(kNoneGiven).first(matrix.species));
}

TEST(ReactionBalancePropertyTest, BuiltCoefficientsOrHowManyReactions) {
  RandomReaction reactions(29);
  int single = 0;
  for (int i = 0; i < kCases; ++i) {
    const BuiltReaction built = reactions.Next(2 + static_cast<std::size_t>(i % 9));
    const ReactionMatrix matrix = MatrixOf(built);
    const std::size_t nullity = matrix.species - RankModPrime(matrix);
    const BalanceResult result = Balance(matrix);
    ASSERT_GE(nullity, 1u) << built.Equation(true);
    if (nullity == 1) {
      ++single;
      ASSERT_EQ(result.outcome, BalanceOutcome::kBalanced) << built.Equation(true);
      EXPECT_EQ(result.coefficients, Lowest(built.coefficients)) << built.Equation(true);
      EXPECT_TRUE(Balances(matrix, result.coefficients)) << built.Equation(true);
    } else {
      ASSERT_EQ(result.outcome, BalanceOutcome::kUnderdetermined) << built.Equation(true);
      EXPECT_EQ(result.freedom, nullity) << built.Equation(true);
    }
    // Every coefficient given as built: kept, whatever the null space.
    const BalanceResult given = BalanceReaction(matrix, built.coefficients);
    ASSERT_EQ(given.outcome, BalanceOutcome::kBalanced) << built.Equation(true);
    EXPECT_EQ(given.coefficients, built.coefficients) << built.Equation(true);
  }
  EXPECT_GT(single, kCases / 4);
}

TEST(ReactionBalancePropertyTest, OrderAndSidesChangeNothingElse) {
  RandomReaction reactions(31);
  std::mt19937 random(37);
  for (int i = 0; i < kCases; ++i) {
    const BuiltReaction built = reactions.Next(2 + static_cast<std::size_t>(i % 7));
    const ReactionMatrix matrix = MatrixOf(built);
    const BalanceResult result = Balance(matrix);
    std::vector<std::size_t> order(matrix.species);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    // Shuffled columns, and reactants and products swapped (every sign turned).
    for (const std::int64_t sign : {1, -1}) {
      ReactionMatrix moved = matrix;
      for (std::size_t e = 0; e < matrix.elements; ++e) {
        for (std::size_t s = 0; s < matrix.species; ++s) {
          moved.cells[e * matrix.species + s] = sign * matrix.At(e, order[s]);
        }
      }
      const BalanceResult other = Balance(moved);
      ASSERT_EQ(other.outcome, result.outcome) << built.Equation(true);
      EXPECT_EQ(other.freedom, result.freedom) << built.Equation(true);
      for (std::size_t s = 0; s < result.coefficients.size(); ++s) {
        EXPECT_EQ(other.coefficients[s], result.coefficients[order[s]]) << built.Equation(true);
      }
    }
  }
}

TEST(ReactionBalanceTest, NumbersPastSixtyFourBitsAreRefusedNeverWrapped) {
  // 2^40 and 3^25 are whole, but their products on the way are not 64-bit.
  constexpr std::int64_t kBig = std::int64_t{1} << 40;
  constexpr std::int64_t kOther = 847288609443;
  const ReactionMatrix matrix{2, 3, {kBig, 0, -kOther, 3, kOther, -kBig}};
  EXPECT_EQ(BalanceReaction(matrix, std::vector<std::int64_t>(3, 0)).outcome,
            BalanceOutcome::kOverflow);
  // The same shape with small numbers balances.
  const ReactionMatrix small{2, 3, {4, 0, -3, 3, 3, -4}};
  const BalanceResult result = BalanceReaction(small, std::vector<std::int64_t>(3, 0));
  ASSERT_EQ(result.outcome, BalanceOutcome::kBalanced);
  EXPECT_TRUE(Balances(small, result.coefficients));
}

}  // namespace
}  // namespace pesolab
