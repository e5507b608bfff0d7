// SPDX-License-Identifier: GPL-3.0-or-later
// Fórmula empírica: the simplest whole-number formula from each element's
// mass percentage (or mass in g or mg), and with a molar mass the molecular
// formula.
//
// Arithmetic, each step one operation in extended precision and one store:
//   every value is read as a field is and stored; with the rest asked for,
//   the blank element gets Store(100 - sum), the sum of the others added up
//   in their order, each partial sum stored;
//   percentages are refused unless their stored sum lies within 0.5 of 100;
//   each value stands for the interval of half a unit in its last place
//   either side ("40.0": 39.95 to 40.05; "40": 39.5 to 40.5), h = Store(5 x
//   10^(place - 1)); the rest's h is the others' added up, each partial sum
//   stored; low = Store(value - h), high = Store(value + h);
//   moles of each element: n = Store(value / stored element mass), and
//   likewise nLow from low and nHigh from high, in the order given (g/mol
//   for % and g; for mg the same quotient, in mmol);
//   ratios: r = Store(n / smallest n), shown; their intervals rLow =
//   Store(nLow / nHigh of the smallest), rHigh = Store(nHigh / nLow of it);
//   the multiplier is the smallest k from 1 to 12 for which the smallest
//   n's element counts k and every other element's interval
//   [Store(Store(rLow x k) - 0.05), Store(Store(rHigh x k) + 0.05)] holds a
//   whole number (kEmpiricalTolerance: 0.05, the stated tolerance); of the
//   counts these allow, those kept have no common divisor and fit one scale
//   t at once: every Store(Store(count - 0.05) / nHigh) <= t <=
//   Store(Store(count + 0.05) / nLow). One kept: the counts. More than one:
//   refused, naming the first three (fewest atoms first), since the values'
//   precision does not decide. No k fitting: refused with the ratios shown.
//   The empirical formula is written in Hill order and keyed as the command
//   line keys it; its molar mass is the keys'. With a molar mass M given,
//   the factor Store(M / empirical mass) rounded to the nearest whole number
//   j (at least 1) gives the molecular formula when
//   Store(|M - Store(empirical mass x j)| / M) is at most 0.02; otherwise
//   refused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/lab_keys.h"
#include "frontend/lab_result.h"
#include "numbers/real48.h"

namespace pesolab {

inline constexpr int kMaxEmpiricalMultiplier = 12;

enum class EmpiricalBasis { kPercent, kGrams, kMilligrams };

struct LabEmpiricalRow {
  std::string_view symbol;  // one of the 58 element keys' symbols, as on the key
  std::string_view value;   // blank for the element that takes the rest
};

struct LabEmpiricalInput {
  std::vector<LabEmpiricalRow> rows;  // rows with a blank symbol and value are skipped
  EmpiricalBasis basis = EmpiricalBasis::kPercent;
  bool completeWithRest = false;
  std::string_view molarMass;  // blank: no molecular formula
  LabMasses masses{};
};

struct LabEmpiricalElement {
  std::string symbol;
  Real48 ratio;
  std::uint64_t count = 0;  // in the empirical formula
};

struct LabEmpirical : LabResult {
  std::vector<LabEmpiricalElement> elements;  // in the order given; ratios also on a refusal
  int multiplier = 0;
  std::string empirical;  // Hill order
  Real48 empiricalMass;
  std::string molecular;  // when a molar mass was given
  Real48 molecularMass;
};

LabEmpirical ComputeEmpirical(const LabEmpiricalInput& input, char decimalMark);

}  // namespace pesolab
