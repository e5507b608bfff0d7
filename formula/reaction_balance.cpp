// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/reaction_balance.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace pesolab {
namespace {

struct Overflow {};

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// The smallest value is kept out, so that every value has a negation and an
// absolute value.
std::int64_t Checked(bool overflowed, std::int64_t value) {
  if (overflowed || value < -kLargest) {
    throw Overflow{};
  }
  return value;
}

std::int64_t Mul(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  const bool overflowed = __builtin_mul_overflow(a, b, &product);
  return Checked(overflowed, product);
}

std::int64_t Sub(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  const bool overflowed = __builtin_sub_overflow(a, b, &difference);
  return Checked(overflowed, difference);
}

BalanceResult WithOutcome(BalanceOutcome outcome) {
  BalanceResult result;
  result.outcome = outcome;
  return result;
}

std::int64_t Lcm(std::int64_t a, std::int64_t b) {
  return Mul(a / std::gcd(a, b), b);
}

// Divides a vector by the greatest common divisor of its entries.
void MakePrimitive(std::span<std::int64_t> values) {
  std::int64_t divisor = 0;
  for (const std::int64_t value : values) {
    divisor = std::gcd(divisor, value);
  }
  if (divisor > 1) {
    for (std::int64_t& value : values) {
      value /= divisor;
    }
  }
}

// A matrix brought to reduced row echelon form with whole numbers only: each
// step replaces a row by a*row - b*pivotRow with a, b the two entries over
// their common divisor, then divides the row by the divisor of its entries.
class IntegerEchelon {
 public:
  IntegerEchelon(std::size_t columns, std::vector<std::int64_t> cells)
      : columns_(columns), rows_(columns == 0 ? 0 : cells.size() / columns), cells_(cells) {
    Reduce();
  }

  std::size_t Rank() const { return pivots_.size(); }
  std::size_t Nullity() const { return columns_ - Rank(); }
  bool IsPivot(std::size_t column) const {
    return std::find(pivots_.begin(), pivots_.end(), column) != pivots_.end();
  }

  // The null space vector with free column free at its smallest positive
  // whole value and every other free column zero, in lowest terms.
  std::vector<std::int64_t> NullVector(std::size_t free) const {
    std::int64_t scale = 1;
    for (std::size_t row = 0; row < Rank(); ++row) {
      const std::int64_t pivot = Cell(row, pivots_[row]);
      const std::int64_t entry = Cell(row, free);
      if (entry != 0) {
        scale = Lcm(scale, std::abs(pivot) / std::gcd(pivot, entry));
      }
    }
    std::vector<std::int64_t> vector(columns_, 0);
    vector[free] = scale;
    for (std::size_t row = 0; row < Rank(); ++row) {
      const std::int64_t pivot = Cell(row, pivots_[row]);
      const std::int64_t entry = Cell(row, free);
      const std::int64_t divisor = std::gcd(pivot, entry);
      if (entry != 0) {
        vector[pivots_[row]] = -Mul(entry / divisor, scale / (pivot / divisor));
      }
    }
    MakePrimitive(vector);
    return vector;
  }

  // The one free column, when the null space is a line.
  std::size_t OnlyFreeColumn() const {
    for (std::size_t column = 0; column < columns_; ++column) {
      if (!IsPivot(column)) {
        return column;
      }
    }
    return columns_;
  }

 private:
  std::int64_t& Cell(std::size_t row, std::size_t column) {
    return cells_[row * columns_ + column];
  }
  std::int64_t Cell(std::size_t row, std::size_t column) const {
    return cells_[row * columns_ + column];
  }
  std::span<std::int64_t> Row(std::size_t row) {
    return std::span(cells_).subspan(row * columns_, columns_);
  }

  void Reduce() {
    std::size_t next = 0;
    for (std::size_t column = 0; column < columns_ && next < rows_; ++column) {
      // The smallest entry as the pivot keeps the numbers small.
      std::optional<std::size_t> chosen;
      for (std::size_t row = next; row < rows_; ++row) {
        const std::int64_t entry = Cell(row, column);
        if (entry != 0 && (!chosen || std::abs(entry) < std::abs(Cell(*chosen, column)))) {
          chosen = row;
        }
      }
      if (!chosen) {
        continue;
      }
      std::swap_ranges(Row(next).begin(), Row(next).end(), Row(*chosen).begin());
      MakePrimitive(Row(next));
      for (std::size_t row = 0; row < rows_; ++row) {
        if (row != next && Cell(row, column) != 0) {
          Eliminate(row, next, column);
        }
      }
      pivots_.push_back(column);
      ++next;
    }
  }

  void Eliminate(std::size_t row, std::size_t pivotRow, std::size_t column) {
    const std::int64_t pivot = Cell(pivotRow, column);
    const std::int64_t entry = Cell(row, column);
    const std::int64_t divisor = std::gcd(pivot, entry);
    const std::int64_t a = pivot / divisor;
    const std::int64_t b = entry / divisor;
    for (std::size_t c = 0; c < columns_; ++c) {
      Cell(row, c) = Sub(Mul(a, Cell(row, c)), Mul(b, Cell(pivotRow, c)));
    }
    MakePrimitive(Row(row));
  }

  std::size_t columns_;
  std::size_t rows_;
  std::vector<std::int64_t> cells_;
  std::vector<std::size_t> pivots_;
};

std::vector<std::int64_t> FirstRows(const ReactionMatrix& matrix, std::size_t rows) {
  return {matrix.cells.begin(),
          matrix.cells.begin() + static_cast<std::ptrdiff_t>(rows * matrix.species)};
}

// The element whose row, added to those before it, leaves no solution but zeros.
std::size_t ElementLeavingOnlyZero(const ReactionMatrix& matrix) {
  for (std::size_t rows = 1; rows < matrix.elements; ++rows) {
    if (IntegerEchelon(matrix.species, FirstRows(matrix, rows)).Nullity() == 0) {
      return rows - 1;
    }
  }
  return matrix.elements - 1;
}

std::optional<BalanceResult> OneSidedElement(const ReactionMatrix& matrix) {
  for (std::size_t element = 0; element < matrix.elements; ++element) {
    bool reactant = false;
    bool product = false;
    for (std::size_t column = 0; column < matrix.species; ++column) {
      reactant = reactant || matrix.At(element, column) > 0;
      product = product || matrix.At(element, column) < 0;
    }
    if (reactant != product) {
      BalanceResult result = WithOutcome(BalanceOutcome::kOneSided);
      result.element = element;
      result.onReactantSide = reactant;
      return result;
    }
  }
  return std::nullopt;
}

BalanceResult Classified(std::vector<std::int64_t> coefficients) {
  const bool allPositive = std::all_of(coefficients.begin(), coefficients.end(),
                                       [](std::int64_t value) { return value > 0; });
  BalanceResult result =
      WithOutcome(allPositive ? BalanceOutcome::kBalanced : BalanceOutcome::kNotAllPositive);
  result.coefficients = std::move(coefficients);
  return result;
}

BalanceResult BalanceFree(const ReactionMatrix& matrix) {
  const IntegerEchelon echelon(matrix.species, matrix.cells);
  if (echelon.Nullity() == 0) {
    BalanceResult result = WithOutcome(BalanceOutcome::kNoSolution);
    result.element = ElementLeavingOnlyZero(matrix);
    return result;
  }
  if (echelon.Nullity() > 1) {
    BalanceResult result = WithOutcome(BalanceOutcome::kUnderdetermined);
    result.freedom = echelon.Nullity();
    return result;
  }
  std::vector<std::int64_t> vector = echelon.NullVector(echelon.OnlyFreeColumn());
  const auto positives = std::count_if(vector.begin(), vector.end(), [](auto v) { return v > 0; });
  const auto negatives = std::count_if(vector.begin(), vector.end(), [](auto v) { return v < 0; });
  const auto firstNonzero =
      *std::find_if(vector.begin(), vector.end(), [](auto v) { return v != 0; });
  if (negatives > positives || (negatives == positives && firstNonzero < 0)) {
    for (std::int64_t& value : vector) {
      value = -value;
    }
  }
  return Classified(std::move(vector));
}

// The given coefficients as rows x_j - g_j t = 0 of a system with one more
// column, t: the solutions with t = 1 are those that keep them.
class GivenSystem {
 public:
  GivenSystem(const ReactionMatrix& matrix, std::span<const std::int64_t> given)
      : columns_(matrix.species + 1) {
    for (std::size_t species = 0; species < matrix.species; ++species) {
      if (given[species] != 0) {
        std::vector<std::int64_t> row(columns_, 0);
        row[species] = 1;
        row[matrix.species] = -given[species];
        cells_.insert(cells_.end(), row.begin(), row.end());
      }
    }
    for (std::size_t element = 0; element < matrix.elements; ++element) {
      for (std::size_t species = 0; species < matrix.species; ++species) {
        cells_.push_back(matrix.At(element, species));
      }
      cells_.push_back(0);
    }
    givenRows_ = cells_.size() / columns_ - matrix.elements;
  }

  IntegerEchelon WithElements(std::size_t elements) const {
    const std::size_t rows = givenRows_ + elements;
    return IntegerEchelon(
        columns_, {cells_.begin(), cells_.begin() + static_cast<std::ptrdiff_t>(rows * columns_)});
  }
  std::size_t TColumn() const { return columns_ - 1; }

 private:
  std::size_t columns_;
  std::size_t givenRows_ = 0;
  std::vector<std::int64_t> cells_;
};

BalanceResult BalanceGiven(const ReactionMatrix& matrix, std::span<const std::int64_t> given) {
  const GivenSystem system(matrix, given);
  const IntegerEchelon echelon = system.WithElements(matrix.elements);
  if (echelon.IsPivot(system.TColumn())) {
    BalanceResult result = WithOutcome(BalanceOutcome::kGivenUnbalanced);
    for (std::size_t elements = 1; elements <= matrix.elements; ++elements) {
      if (system.WithElements(elements).IsPivot(system.TColumn())) {
        result.element = elements - 1;
        break;
      }
    }
    return result;
  }
  if (echelon.Nullity() > 1) {
    BalanceResult result = WithOutcome(BalanceOutcome::kUnderdetermined);
    result.freedom = echelon.Nullity() - 1;
    return result;
  }
  std::vector<std::int64_t> vector = echelon.NullVector(system.TColumn());
  const std::int64_t t = vector.back();
  vector.pop_back();
  for (std::size_t species = 0; species < vector.size(); ++species) {
    if (vector[species] % t != 0) {
      const std::int64_t divisor = std::gcd(vector[species], t);
      BalanceResult result = WithOutcome(BalanceOutcome::kNotWhole);
      result.species = species;
      result.numerator = vector[species] / divisor;
      result.denominator = t / divisor;
      if (result.denominator < 0) {
        result.numerator = -result.numerator;
        result.denominator = -result.denominator;
      }
      return result;
    }
  }
  for (std::int64_t& value : vector) {
    value /= t;
  }
  return Classified(std::move(vector));
}

}  // namespace

BalanceResult BalanceReaction(const ReactionMatrix& matrix, std::span<const std::int64_t> given) {
  if (std::optional<BalanceResult> oneSided = OneSidedElement(matrix)) {
    return *oneSided;
  }
  try {
    const bool anyGiven =
        std::any_of(given.begin(), given.end(), [](std::int64_t value) { return value != 0; });
    return anyGiven ? BalanceGiven(matrix, given) : BalanceFree(matrix);
  } catch (const Overflow&) {
    return WithOutcome(BalanceOutcome::kOverflow);
  }
}

}  // namespace pesolab
