// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/composition.h"

#include <gtest/gtest.h>

#include "calc/calculator.h"
#include "formula/formula_expansion.h"
#include "tests/support/random_formula.h"
#include "tests/support/recording_platform.h"
#include "tests/support/to_double.h"

namespace pesolab {
namespace {

// The stored molar mass the keys give: one more element key commits the
// pending term exactly as a result key does.
Real48 MolarMassOfKeys(const std::vector<const CalculatorKey*>& keys) {
  RecordingPlatform platform;
  Calculator calculator(platform, '.');
  for (const CalculatorKey* key : keys) {
    DispatchKey(calculator, *key);
  }
  calculator.EnterElement(ElementTable().front());
  return calculator.state().FormulaMass;
}

// Checks that the per-element shares lose and invent nothing: summed masses must give back the
// molar mass and summed percents must give 100. The bound is relative, so a molar mass of 18
// allows a difference of 1.8e-10, room for the rounding of each stored share but not for a lost
// atom.
TEST(CompositionTest, SharesAddUpToTheMolarMassAndToAHundredPercent) {
  RandomFormula random(12);
  FormulaExpander expander;
  std::vector<const CalculatorKey*> keys;
  int checked = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string formula = random.Next();
    if (expander.Expand(formula, keys)) {
      continue;  // longer than the display
    }
    const Real48 molarMass = MolarMassOfKeys(keys);
    if (ToDouble(molarMass.Load()) >= 999999) {
      continue;  // refused by the result keys
    }
    const std::vector<ElementShare> shares = Composition(keys, molarMass);
    double masses = 0;
    double percents = 0;
    for (const ElementShare& share : shares) {
      masses += ToDouble(share.mass.Load());
      percents += ToDouble(share.percent.Load());
    }
    const double molar = ToDouble(molarMass.Load());
    EXPECT_NEAR(masses, molar, molar * 1e-11) << formula;
    EXPECT_NEAR(percents, 100, 100 * 1e-11) << formula;
    ++checked;
  }
  // Skipped formulas do not fail the test, so this floor keeps it from passing on an empty loop:
  // more than half of the 2000 drawn must reach the comparison.
  EXPECT_GT(checked, 1000);
}

TEST(CompositionTest, CountsEveryAtomOnceInOrderOfFirstAppearance) {
  FormulaExpander expander;
  std::vector<const CalculatorKey*> keys;
  // The literal is split because a hex escape takes every hex digit that follows it: joined up,
  // the 5 would be read as part of \xB7.
  ASSERT_FALSE(
      expander.Expand("CuSO4\xC2\xB7"
                      "5H2O",
                      keys));
  const std::vector<ElementShare> shares = Composition(keys, MolarMassOfKeys(keys));
  std::string rows;
  for (const ElementShare& share : shares) {
    rows += std::string(share.element->symbol) + std::to_string(share.count) + " ";
  }
  // Oxygen's 9 is 4 from SO4 plus 5 from the water. It stands before hydrogen because the sulfate
  // is keyed first.
  EXPECT_EQ(rows, "Cu1 S1 O9 H10 ");
  // The element's mass times its count, stored once: oxygen's 9 x 15.999.
  EXPECT_EQ(shares[2].mass,
            Real48::Store(ExtendedMul(shares[2].element->mass.Load(), ExtendedFromInt64(9))));
}

TEST(CompositionTest, HillFormulaPutsCarbonAndHydrogenFirst) {
  struct Case {
    std::string_view formula;
    std::string_view hill;
  };
  // With carbon, C leads, H follows and the rest is alphabetical, as in C6FeK4N6. Without carbon,
  // hydrogen gets no preference and sorts by its letter, so HCl becomes ClH.
  constexpr Case kCases[] = {
      {"C6H12O6", "C6H12O6"}, {"CH3COOH", "C2H4O2"}, {"H2O", "H2O"},
      {"NaCl", "ClNa"},       {"Ca(OH)2", "CaH2O2"}, {"CuSO4.5H2O", "CuH10O9S"},
      {"HCl", "ClH"},         {"CCl4", "CCl4"},      {"K4[Fe(CN)6]", "C6FeK4N6"},
  };
  FormulaExpander expander;
  std::vector<const CalculatorKey*> keys;
  for (const Case& c : kCases) {
    ASSERT_FALSE(expander.Expand(c.formula, keys)) << c.formula;
    EXPECT_EQ(HillFormula(Composition(keys, MolarMassOfKeys(keys))), c.hill) << c.formula;
  }
}

}  // namespace
}  // namespace pesolab
