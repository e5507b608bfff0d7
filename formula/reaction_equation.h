// SPDX-License-Identifier: GPL-3.0-or-later
// A reaction as chemists write it, cut into its species: the text only, each
// species' formula read later as any formula is (formula_expansion.h).
//
//   equation = side arrow side
//   arrow    = "->" | "→" | "⟶" | "=" | "<=>" | "⇌"
//   side     = species { "+" species }
//   species  = [ coefficient ] formula   (blanks anywhere between the parts)
//   coefficient = 1 to 13 ASCII digits, not zero
//
// Ions and electrons are not read: a "-" or "−" outside an arrow, a "^", a
// superscript sign, a "+" that ends a species ("Fe3+ + e-", "Na+ ->") or
// starts one with a number alone after it ("Fe+3"), and the electron "e"
// are refused as charges. A species written twice, on one side or on both,
// is refused too: its formula as written, blanks aside, says it is the same
// (isomers with the same atoms but other formulas are other species).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pesolab {

struct ReactionSpecies {
  std::string_view text;      // as written, without the blanks around it
  std::string_view formula;   // text without the coefficient
  std::uint64_t coefficient;  // 0 when none was written
  bool product;
};

enum class EquationErrorKind {
  kNone,
  kNoArrow,
  kSeveralArrows,  // subject: the second arrow
  kEmptySide,      // onProductSide says which
  kEmptySpecies,   // a "+" with nothing after it, or before it
  kCharge,         // subject: the species with its charge, as written
  kNoFormula,      // subject: a coefficient with nothing after it
  kZeroCoefficient,
  kCoefficientTooLong,
  kOnBothSides,  // subject: the formula
  kWrittenTwice,
};

struct EquationError {
  EquationErrorKind kind = EquationErrorKind::kNone;
  std::string_view subject;
  bool onProductSide = false;
};

struct ReactionEquation {
  std::vector<ReactionSpecies> species;  // reactants, then products, as written
  std::string_view arrow;                // as written
  EquationError error;
};

ReactionEquation ReadReactionEquation(std::string_view utf8);

// The species' formula as the equation compares it: without its blanks.
std::string FormulaWithoutBlanks(std::string_view formula);

}  // namespace pesolab
