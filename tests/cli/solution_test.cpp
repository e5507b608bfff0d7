// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/formula_runner.h"

namespace pesolab {
namespace {

std::vector<std::string> Results(const FormulaOutcome& outcome) {
  return {outcome.results().begin(), outcome.results().end()};
}

TEST(SolutionTest, WeighsWhatExactArithmeticWithTheStoredRoundingsGives) {
  struct Case {
    std::string_view formula;
    std::string_view concentration;
    std::string_view volume;
    std::string molarMass;
    std::string millimoles;
    std::string milligrams;
  };
  // Worked out apart from the program by tests/cli/solution_reference.py
  // (python3 fractions: each product and sum rounded to 64 bits, then to a
  // stored 6-byte real; the display's number text), and copied from its output.
  const Case kCases[] = {
      {"NaCl", "0.1", "250", "58.4429999999 g/mol", "25 mmol", "1461.07499999 mg"},
      {"H2O", "0.5", "100", "18.0148000000 g/mol", "50 mmol", "900.740000000 mg"},
      {"C6H12O6", "0.25", "500", "180.154799999 g/mol", "125 mmol", "22519.3499999 mg"},
      {"NaCl", "1.5", "0.75", "58.4429999999 g/mol", "1.125 mmol", "65.7483749999 mg"},
      {"H2O", "0.123", "45.6", "18.0148000000 g/mol", "5.60880000000 mmol", "101.041410240 mg"},
      {"C6H12O6", "0.0333", "3.3", "180.154799999 g/mol", "0.10988999999 mmol", "19.7972109719 mg"},
  };
  FormulaRunner runner('.');
  FormulaOutcome outcome;
  for (const Case& c : kCases) {
    const std::string_view amounts[] = {c.concentration, c.volume};
    runner.Run(FormulaCommand::kSolution, c.formula, amounts, outcome);
    EXPECT_EQ(outcome.exitCode, kExitOk) << outcome.message;
    EXPECT_EQ(Results(outcome), (std::vector<std::string>{c.molarMass, c.millimoles, c.milligrams}))
        << c.formula << " " << c.concentration << " " << c.volume;
  }
}

TEST(SolutionTest, RefusesAsTheConversionsRefuse) {
  struct Case {
    std::string_view formula;
    std::string_view concentration;
    std::string_view volume;
    std::vector<std::string> results;
    std::string message;
  };
  const Case kCases[] = {
      {"NaCl", "0,1", "250", {}, "Entre com valores numéricos."},
      {"NaCl", "0.1", "", {}, "Entre com valores numéricos."},
      {"NaCl", "0.1", "12345678901234", {}, "Entre com valores numéricos."},
      {"NaCl", "0.001", "250", {}, "ERRO - Valores Inválidos !"},
      {"NaCl", "0.1", "-5", {}, "ERRO - Valores Inválidos !"},
      // The amount in mmol is held to the same floor: 0.01 x 0.05.
      {"NaCl", "0.01", "0.05", {}, "ERRO - Valores Inválidos !"},
      // The mmol-to-mg key's formula-mass limit: carbon x 90 committed.
      {"C90H", "1", "1", {}, "ERRO - Valores Inválidos !"},
      {"NaCl", "1E39", "1", {}, "Floating point overflow."},
      {"NaCl", "1E20", "1E20", {}, "Floating point overflow."},
  };
  FormulaRunner runner('.');
  FormulaOutcome outcome;
  for (const Case& c : kCases) {
    const std::string_view amounts[] = {c.concentration, c.volume};
    runner.Run(FormulaCommand::kSolution, c.formula, amounts, outcome);
    SCOPED_TRACE(std::string(c.formula) + " " + std::string(c.concentration) + " " +
                 std::string(c.volume));
    EXPECT_EQ(outcome.exitCode, kExitRefused);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(Results(outcome), c.results);
  }
  // The mass in mg overflows after the molar mass and the amount were shown.
  const std::string_view amounts[] = {"1E19", "1E18"};
  runner.Run(FormulaCommand::kSolution, "NaCl", amounts, outcome);
  EXPECT_EQ(outcome.exitCode, kExitRefused);
  EXPECT_EQ(outcome.message, "Floating point overflow.");
  ASSERT_EQ(outcome.results().size(), 2u);
  EXPECT_EQ(outcome.results()[0], "58.4429999999 g/mol");
  EXPECT_TRUE(outcome.results()[1].ends_with("E36 mmol")) << outcome.results()[1];
}

}  // namespace
}  // namespace pesolab
