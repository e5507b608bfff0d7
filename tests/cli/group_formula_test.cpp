// SPDX-License-Identifier: GPL-3.0-or-later
// Formulas with groups, hydrates and coefficients give exactly the digits of
// the key sequence that --show-keys prints, keyed through the keys command.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/formula_runner.h"
#include "cli/key_script.h"
#include "cli/one_formula.h"
#include "tests/support/random_formula.h"

namespace pesolab {
namespace {

// The molar mass a key script ends with, as its transcript shows it.
std::string MolarMassOfScript(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunKeyScript(in, out, err, {'.', false}), 0) << err.str();
  std::istringstream transcript(out.str());
  std::string shown;
  for (std::string line; std::getline(transcript, line);) {
    if (line.starts_with("display \"") && line.ends_with(" g/mol\"")) {
      shown = line.substr(9, line.size() - 10);
    }
  }
  return shown;
}

TEST(GroupFormulaTest, MolarMassIsWhatTheKeysOfItsShownSequenceGive) {
  RandomFormula random(2026);
  FormulaRunner runner('.');
  FormulaOutcome outcome;
  int compared = 0;
  for (int i = 0; i < 400; ++i) {
    const std::string formula = random.Next();
    FormulaCase formulaCase;
    formulaCase.formula = formula;
    const FormulaCommandOutput keys =
        RunFormulaCommand(formulaCase, '.', OutputFormat::kText, true);
    runner.Run(FormulaCommand::kMass, formula, "", outcome);
    if (keys.exitCode != kExitOk) {
      EXPECT_EQ(outcome.exitCode, kExitBadInput) << formula;  // only past the display
      continue;
    }
    ASSERT_TRUE(keys.out.ends_with("Massa Molar\n")) << keys.out;
    const std::string byKeys = MolarMassOfScript(keys.out);
    if (outcome.exitCode == kExitOk) {
      ASSERT_EQ(outcome.results().size(), 1u);
      EXPECT_EQ(outcome.results()[0], byKeys) << formula;
      ++compared;
    } else {
      EXPECT_EQ(byKeys, "") << formula;  // refused by the keys too
    }
  }
  EXPECT_GT(compared, 300);
}

}  // namespace
}  // namespace pesolab
