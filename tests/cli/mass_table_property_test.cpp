// SPDX-License-Identifier: GPL-3.0-or-later
// The two tables on random formulas: with the program's, the --table path
// gives today's digits; with the current one, the same key steps, only the
// stored weights differ.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calc/element_table.h"
#include "cli/formula_runner.h"
#include "formula/formula_expansion.h"
#include "formula/mass_tables.h"

namespace pesolab {
namespace {

// A formula of the keys' elements, with groups and a hydrate now and then.
std::string RandomFormula(std::mt19937& random) {
  const auto elements = ElementTable();
  std::uniform_int_distribution<std::size_t> element(0, elements.size() - 1);
  std::uniform_int_distribution<int> count(0, 12);
  std::uniform_int_distribution<int> shape(0, 9);
  std::string formula;
  const auto term = [&] {
    formula += elements[element(random)].symbol;
    if (const int n = count(random); n > 1) {
      formula += std::to_string(n);
    }
  };
  for (int terms = 1 + shape(random) % 4; terms > 0; --terms) {
    if (shape(random) == 0) {
      formula += '(';
      term();
      term();
      formula += ")" + std::to_string(2 + shape(random) % 3);
    } else {
      term();
    }
  }
  if (shape(random) == 0) {
    formula += "·" + std::to_string(1 + shape(random)) + "H2O";
  }
  return formula;
}

std::vector<std::string> Results(const FormulaOutcome& outcome) {
  return {outcome.results().begin(), outcome.results().end()};
}

TEST(MassTablePropertyTest, TheProgramsTableChosenGivesTodaysDigits) {
  std::mt19937 random(20270105);
  FormulaRunner today('.');
  FormulaRunner chosen('.', MassTable::kProgram);
  FormulaOutcome expected;
  FormulaOutcome got;
  for (int i = 0; i < 3000; ++i) {
    const std::string formula = RandomFormula(random);
    for (const FormulaCommand command :
         {FormulaCommand::kMass, FormulaCommand::kMgToMmol, FormulaCommand::kComposition}) {
      today.Run(command, formula, "250", expected);
      chosen.Run(command, formula, "250", got);
      ASSERT_EQ(Results(got), Results(expected)) << formula;
      ASSERT_EQ(got.message, expected.message) << formula;
      ASSERT_EQ(got.hill, expected.hill) << formula;
      ASSERT_TRUE(got.notes.empty()) << formula;
    }
  }
}

TEST(MassTablePropertyTest, TheCurrentTableKeysTheSameStepsWithItsOwnWeights) {
  std::mt19937 random(20270106);
  FormulaExpander program(MassTable::kProgram);
  FormulaExpander current(MassTable::kCurrent);
  std::vector<const CalculatorKey*> programKeys;
  std::vector<const CalculatorKey*> currentKeys;
  for (int i = 0; i < 3000; ++i) {
    const std::string formula = RandomFormula(random);
    const auto programError = program.Expand(formula, programKeys);
    const auto currentError = current.Expand(formula, currentKeys);
    ASSERT_EQ(programError.has_value(), currentError.has_value()) << formula;
    if (programError) {
      continue;  // too long for the display, in both
    }
    ASSERT_EQ(programKeys.size(), currentKeys.size()) << formula;
    for (std::size_t k = 0; k < programKeys.size(); ++k) {
      const CalculatorKey& old = *programKeys[k];
      const CalculatorKey& now = *currentKeys[k];
      ASSERT_EQ(old.caption, now.caption) << formula;
      ASSERT_EQ(old.kind, now.kind) << formula;
      if (old.kind == KeyKind::kElement) {
        const CurrentElement* element = CurrentElementOf(*now.element);
        ASSERT_NE(element, nullptr) << formula;
        ASSERT_EQ(CurrentElementOf(*old.element), nullptr) << formula;
        ASSERT_EQ(element->key.symbol, old.element->symbol) << formula;
      } else {
        ASSERT_EQ(&old, &now) << formula;  // the very digit keys
      }
    }
  }
}

}  // namespace
}  // namespace pesolab
