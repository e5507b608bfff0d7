// SPDX-License-Identifier: GPL-3.0-or-later
// Reação: an equation balanced in whole numbers (formula/reaction_balance.h),
// and, given amounts of some species (frontend/reaction_amount.h), the
// amount and mass of every other one, the limiting reagent, what is left of
// the others and the yield of a product obtained.
//
// Every species' formula is read as the lab reads one and its molar mass M
// is the one the keys give (MolarMassThroughKeys). Arithmetic, each step one
// operation in extended precision and one store:
//   a species given by mass: n (mmol) = Store(mg / M), what "mg < >  mmol"
//     gives; given by amount: mg = Store(n x M), what "mmol < > mg" gives;
//   the extent: e = Store(n / v) for each reactant given (v its coefficient);
//     the smallest is the reaction's, and each reactant whose e equals it is
//     limiting; with no reactant given, the one product given sets it;
//   each other species: n = Store(e x v), mg = Store(n x M); a limiting
//     reagent (or the product that set e) keeps the amount given;
//   a reactant in excess: left n = Store(given n - Store(e x v)),
//     mg = Store(n x M);
//   a product obtained (given besides a reactant): the table holds its
//     theoretical amount, and the yield is Store(Store(obtained n x 100) / n).
// Masses show in mg below 1 g, in g from 1 g on.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/lab_keys.h"
#include "frontend/lab_result.h"
#include "numbers/real48.h"

namespace pesolab {

struct LabReactionAmount {
  std::string_view species;  // its formula, as in the equation (blanks aside)
  std::string_view amount;   // "10 g", "0,1 mol/L 25 mL"
};

struct LabReactionInput {
  std::string_view equation{};
  std::span<const LabReactionAmount> amounts{};
  LabMasses masses{};
};

enum class ReactionRole { kReactant, kLimiting, kExcess, kProduct };

struct ReactionRow {
  std::string formula;  // as written
  std::int64_t coefficient = 0;
  Real48 molarMass;
  ReactionRole role = ReactionRole::kReactant;
  bool hasAmount = false;  // amounts were given for the reaction
  Real48 millimoles;       // reacting, or formed
  Real48 milligrams;
  bool given = false;  // this species' amount was typed
  Real48 givenMillimoles;
  std::optional<Real48> leftMillimoles;  // a reactant in excess
  std::optional<Real48> leftMilligrams;
  std::optional<Real48> yieldPercent;  // a product obtained
};

struct LabReaction : LabResult {
  std::string balanced;  // "2 H2 + O2 -> 2 H2O", each side as written
  // The message is about what was typed (the equation, a formula, an
  // amount) rather than about the reaction.
  bool unreadable = false;
  std::vector<ReactionRow> rows;
};

LabReaction ComputeReaction(const LabReactionInput& input, char decimalMark);

// The table: its header, and one row's cells (species, coefficient, g/mol,
// mmol, mass, role; the amounts empty when none was given).
std::vector<std::string> ReactionTableHeader();
std::vector<std::string> ReactionTableCells(const ReactionRow& row, char decimalMark);
// Header and rows, tab-separated, one a line, as the table copies.
std::string ReactionTableText(const LabReaction& reaction, char decimalMark);

std::string_view RoleText(ReactionRole role);

// "1.46107499999 g" from 1 g on, "146.107499999 mg" below.
std::string ReactionMassText(const Real48& milligrams, char decimalMark);

}  // namespace pesolab
