// SPDX-License-Identifier: GPL-3.0-or-later
// The empirical formula of real compounds from their percentages, computed
// from the element table and rounded to 1, 2 and 3 decimals as a paper or a
// lab report gives them: each reading is the compound's empirical formula,
// or an honest refusal; never another formula.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "formula/composition.h"
#include "formula/formula_expansion.h"
#include "frontend/lab_empirical.h"
#include "frontend/lab_keys.h"
#include "tests/support/to_double.h"

namespace pesolab {
namespace {

struct Compound {
  std::string_view formula;    // as written
  std::string_view empirical;  // in Hill order
};

// Organic compounds, salts, hydrates and oxides.
constexpr Compound kCompounds[] = {
    {"CH4", "CH4"},
    {"C2H6", "CH3"},
    {"C2H5OH", "C2H6O"},
    {"C6H12O6", "CH2O"},
    {"C6H6", "CH"},
    {"CH3COOH", "CH2O"},
    {"C12H22O11", "C12H22O11"},
    {"C8H10N4O2", "C4H5N2O"},
    {"C9H8O4", "C9H8O4"},
    {"C7H6O2", "C7H6O2"},
    {"CH4N2O", "CH4N2O"},
    {"C3H8O3", "C3H8O3"},
    {"C6H5OH", "C6H6O"},
    {"C10H8", "C5H4"},
    {"C4H10", "C2H5"},
    {"C6H8O7", "C6H8O7"},
    {"C3H6O", "C3H6O"},
    {"CH2Cl2", "CH2Cl2"},
    {"CHCl3", "CHCl3"},
    {"NaCl", "ClNa"},
    {"KCl", "ClK"},
    {"CaCl2", "CaCl2"},
    {"Na2CO3", "CNa2O3"},
    {"CaCO3", "CCaO3"},
    {"K2SO4", "K2O4S"},
    {"KMnO4", "KMnO4"},
    {"NaHCO3", "CHNaO3"},
    {"AgNO3", "AgNO3"},
    {"NH4Cl", "ClH4N"},
    {"(NH4)2SO4", "H8N2O4S"},
    {"KNO3", "KNO3"},
    {"Na3PO4", "Na3O4P"},
    {"K2Cr2O7", "Cr2K2O7"},
    {"KClO3", "ClKO3"},
    {"BaSO4", "BaO4S"},
    {"NaOH", "HNaO"},
    {"Ca(OH)2", "CaH2O2"},
    {"CuSO4·5H2O", "CuH10O9S"},
    {"BaCl2·2H2O", "BaCl2H4O2"},
    {"Na2CO3·10H2O", "CH20Na2O13"},
    {"MgSO4·7H2O", "H14MgO11S"},
    {"CaCl2·2H2O", "CaCl2H4O2"},
    {"FeSO4·7H2O", "FeH14O11S"},
    {"Na2SO4·10H2O", "H20Na2O14S"},
    {"CoCl2·6H2O", "Cl2CoH12O6"},
    {"ZnSO4·7H2O", "H14O11SZn"},
    {"Fe2O3", "Fe2O3"},
    {"Fe3O4", "Fe3O4"},
    {"Al2O3", "Al2O3"},
    {"CuO", "CuO"},
    {"Cu2O", "Cu2O"},
    {"SiO2", "O2Si"},
    {"TiO2", "O2Ti"},
    {"MnO2", "MnO2"},
    {"P4O10", "O5P2"},
    {"SO3", "O3S"},
    {"CO2", "CO2"},
    {"N2O5", "N2O5"},
    {"ZnO", "OZn"},
    {"MgO", "MgO"},
    {"Cr2O3", "Cr2O3"},
    {"PbO2", "O2Pb"},
    {"V2O5", "O5V2"},
    {"SnO2", "O2Sn"},
};

// The compound's percentages from the element table, each rounded to
// decimals places.
struct Percentages {
  std::vector<std::string> symbols;
  std::vector<std::string> values;

  LabEmpiricalInput Input() const {
    LabEmpiricalInput input;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
      input.rows.push_back({symbols[i], values[i]});
    }
    return input;
  }
};

Percentages PercentagesOf(std::string_view formula, int decimals) {
  FormulaExpander expander;
  std::vector<const CalculatorKey*> keys;
  EXPECT_FALSE(expander.Expand(formula, keys)) << formula;
  const KeyedResult keyed = MolarMassThroughKeys(keys, '.');
  Percentages percentages;
  for (const ElementShare& share : Composition(keys, keyed.molarMass)) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, ToDouble(share.percent.Load()));
    percentages.symbols.emplace_back(share.element->symbol);
    percentages.values.emplace_back(text.data());
  }
  return percentages;
}

std::string Described(const Percentages& percentages) {
  std::string text;
  for (std::size_t i = 0; i < percentages.symbols.size(); ++i) {
    text += percentages.symbols[i] + "=" + percentages.values[i] + " ";
  }
  return text;
}

TEST(EmpiricalCompoundsTest, EveryCompoundIsReadRightToOneTwoAndThreeDecimals) {
  int right = 0;
  for (const Compound& compound : kCompounds) {
    for (int decimals = 1; decimals <= 3; ++decimals) {
      const Percentages percentages = PercentagesOf(compound.formula, decimals);
      const LabEmpirical result = ComputeEmpirical(percentages.Input(), '.');
      EXPECT_EQ(result.message, "") << compound.formula << ": " << Described(percentages);
      EXPECT_EQ(result.empirical, compound.empirical)
          << compound.formula << ": " << Described(percentages);
      right += result.empirical == compound.empirical ? 1 : 0;
    }
  }
  std::printf("%zu compounds at 1, 2 and 3 decimals: %d of %zu readings right\n",
              std::size(kCompounds), right, 3 * std::size(kCompounds));
}

// Whole percentages say too little for the larger formulas: the candidates
// are named, smallest first, instead of one picked silently.
TEST(EmpiricalCompoundsTest, ValuesTooImpreciseNameTheCandidates) {
  struct Case {
    std::string_view formula;
    int decimals;
    std::string message;
  };
  const Case kCases[] = {
      {"CuSO4·5H2O", 0,
       "Na precisão dos valores dados cabe mais de uma fórmula: CuH9O9S, CuH10O9S ou CuH11O9S. "
       "Dê os valores com mais casas decimais."},
      {"C6H5OH", 0,
       "Na precisão dos valores dados cabe mais de uma fórmula: C6H5O ou C6H6O. Dê os valores "
       "com mais casas decimais."},
      {"Na2CO3·10H2O", 0,
       "Na precisão dos valores dados cabem 6 fórmulas; as menores: CH19Na2O13, CH20Na2O13, "
       "CH21Na2O13. Dê os valores com mais casas decimais."},
  };
  for (const Case& c : kCases) {
    const Percentages percentages = PercentagesOf(c.formula, c.decimals);
    const LabEmpirical result = ComputeEmpirical(percentages.Input(), '.');
    EXPECT_EQ(result.message, c.message) << Described(percentages);
    EXPECT_EQ(result.empirical, "");
  }
}

// Percentages to one decimal that a fixed tolerance read as formulas with
// large multipliers (Ba8Cl16H33O16, C7H139Na14O91, C12H143).
TEST(EmpiricalCompoundsTest, OneDecimalNoLongerFindsALargeMultiplier) {
  struct Case {
    std::vector<LabEmpiricalRow> rows;
    std::string_view empirical;
    int multiplier;
  };
  const Case kCases[] = {
      {{{"Ba", "56.2"}, {"Cl", "29.0"}, {"H", "1.7"}, {"O", "13.1"}}, "BaCl2H4O2", 1},
      {{{"Na", "16.1"}, {"C", "4.2"}, {"O", "72.7"}, {"H", "7.0"}}, "CH20Na2O13", 1},
      // Whole numbers: C 49.5 to 50.5, H 49.5 to 50.5 hold CH12 (49.83 % C).
      {{{"C", "50"}, {"H", "50"}}, "CH12", 1},
  };
  for (const Case& c : kCases) {
    LabEmpiricalInput input;
    input.rows = c.rows;
    const LabEmpirical result = ComputeEmpirical(input, '.');
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(result.empirical, c.empirical);
    EXPECT_EQ(result.multiplier, c.multiplier);
  }
}

}  // namespace
}  // namespace pesolab
