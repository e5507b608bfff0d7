// SPDX-License-Identifier: GPL-3.0-or-later
// A reaction's coefficients as the smallest whole numbers, worked out
// exactly: the element-by-species matrix (products counted negative), its
// null space by fraction-free Gauss-Jordan elimination on 64-bit integers,
// every product, difference and quotient checked, so that a number too large
// is refused rather than wrapped. Nothing is picked among several answers:
// each outcome but kBalanced says what stands in the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pesolab {

// One row per element, one column per species: the element's atoms in one
// formula unit of the species, positive for a reactant, negative for a product.
struct ReactionMatrix {
  std::size_t elements = 0;
  std::size_t species = 0;
  std::vector<std::int64_t> cells;  // row by row

  std::int64_t At(std::size_t element, std::size_t column) const {
    return cells[element * species + column];
  }
};

enum class BalanceOutcome {
  kBalanced,         // coefficients: every one positive
  kOverflow,         // a number would not fit 64 bits
  kOneSided,         // element appears on one side only (onReactantSide says which)
  kNoSolution,       // no coefficients but zeros balance element (with the ones before it)
  kGivenUnbalanced,  // the given coefficients cannot balance element
  kUnderdetermined,  // freedom independent reactions (left after the given coefficients)
  kNotWhole,         // species would need numerator/denominator with the given coefficients
  kNotAllPositive,   // coefficients: some 0 (takes no part) or negative (on the wrong side)
};

struct BalanceResult {
  BalanceOutcome outcome = BalanceOutcome::kBalanced;
  std::vector<std::int64_t> coefficients;  // kBalanced and kNotAllPositive
  std::size_t element = 0;                 // kOneSided, kNoSolution, kGivenUnbalanced
  bool onReactantSide = false;             // kOneSided
  std::size_t freedom = 0;                 // kUnderdetermined
  std::size_t species = 0;                 // kNotWhole
  std::int64_t numerator = 0;              // kNotWhole, in lowest terms
  std::int64_t denominator = 1;
};

// given: one entry per species, the coefficient written (kept as it is), 0
// when none was. Without any, the coefficients are the smallest positive
// whole numbers, when the null space is one line; with some, the others are
// solved for them and must come out whole. A one-line null space whose
// vector mixes signs is oriented so that most coefficients are positive
// (the first nonzero one positive on a tie).
BalanceResult BalanceReaction(const ReactionMatrix& matrix, std::span<const std::int64_t> given);

}  // namespace pesolab
