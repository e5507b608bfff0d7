// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's numbers are the command line's and the keys': for random
// formulas, Composição gives the rows of the composition command, and
// Solução's mass is what "mmol < > mg" shows for the same amount typed.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cli/formula_runner.h"
#include "frontend/lab_composition.h"
#include "frontend/lab_solution.h"
#include "tests/support/random_formula.h"

namespace pesolab {
namespace {

constexpr int kCases = 2000;

TEST(LabPropertyTest, CompositionEqualsTheCompositionCommand) {
  RandomFormula formulas(7);
  FormulaRunner runner('.');
  FormulaOutcome outcome;
  for (int i = 0; i < kCases; ++i) {
    const std::string formula = formulas.Next();
    runner.Run(FormulaCommand::kComposition, formula, std::span<const std::string_view>(), outcome);
    const LabComposition lab = ComputeComposition(formula, '.');
    ASSERT_EQ(lab.message.empty(), outcome.message.empty()) << formula;
    if (!lab.message.empty()) {
      EXPECT_EQ(lab.message, outcome.message) << formula;
      continue;
    }
    ASSERT_EQ(lab.molarMassText, outcome.results()[0]) << formula;
    ASSERT_EQ(lab.rows.size(), outcome.shares.size()) << formula;
    for (std::size_t row = 0; row < lab.rows.size(); ++row) {
      EXPECT_EQ(lab.rows[row].symbol, outcome.shares[row].symbol) << formula;
      EXPECT_EQ(lab.rows[row].count, outcome.shares[row].count) << formula;
      EXPECT_EQ(lab.rows[row].massText, outcome.shares[row].mass) << formula;
      EXPECT_EQ(lab.rows[row].percentText, outcome.shares[row].percent) << formula;
    }
    EXPECT_EQ(lab.hill, outcome.hill) << formula;
  }
}

TEST(LabPropertyTest, SolutionMassIsTheMmolToMgKeys) {
  RandomFormula formulas(11);
  std::mt19937 random(13);
  std::uniform_int_distribution<int> digits(2, 999999);
  FormulaRunner runner('.');
  FormulaOutcome outcome;
  int compared = 0;
  for (int i = 0; i < kCases; ++i) {
    const std::string formula = formulas.Next();
    // Whole millimoles, so that the amount typed into the key's box is the
    // amount the solution works out: c (mmol/L) x V (L) = c mmol.
    const std::string amount = std::to_string(digits(random));
    LabSolutionInput input;
    input.formula = formula;
    input.concentration = amount;
    input.concentrationUnit = LabUnit::kMillimolPerLiter;
    input.volume = "1";
    input.volumeUnit = LabUnit::kLiter;
    const LabSolution solution = ComputeSolution(input, '.');
    runner.Run(FormulaCommand::kMmolToMg, formula, amount, outcome);
    ASSERT_EQ(solution.ok(), outcome.message.empty()) << formula << " " << amount;
    if (!solution.ok()) {
      EXPECT_EQ(solution.message, outcome.message) << formula;
      continue;
    }
    ++compared;
    EXPECT_EQ(LabShown(solution.milligrams, '.', "mg"), outcome.results()[1])
        << formula << " " << amount;
  }
  EXPECT_GT(compared, kCases / 10);
}

}  // namespace
}  // namespace pesolab
