// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's reaction part: equations with known answers balanced, every
// refusal with its words, and the amounts of a few worked examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "frontend/lab_keys.h"
#include "frontend/lab_quantity.h"
#include "frontend/lab_reaction.h"
#include "tests/support/random_reaction.h"

namespace pesolab {
namespace {

struct Case {
  const char* equation;
  const char* answer;  // the balanced equation, or the refusal
};

std::string Answer(std::string_view equation) {
  const LabReaction reaction = ComputeReaction({equation, {}}, '.');
  return reaction.ok() ? reaction.balanced : reaction.message;
}

TEST(ReactionBalanceTest, KnownReactions) {
  const Case cases[] = {
      // Combustions.
      {"C3H8 + O2 -> CO2 + H2O", "C3H8 + 5 O2 -> 3 CO2 + 4 H2O"},
      {"C6H12O6 + O2 -> CO2 + H2O", "C6H12O6 + 6 O2 -> 6 CO2 + 6 H2O"},
      {"CH4 + O2 = CO2 + H2O", "CH4 + 2 O2 = CO2 + 2 H2O"},
      {"C8H18 + O2 → CO2 + H2O", "2 C8H18 + 25 O2 → 16 CO2 + 18 H2O"},
      {"C2H5OH + O2 -> CO2 + H2O", "C2H5OH + 3 O2 -> 2 CO2 + 3 H2O"},
      // Redox.
      {"KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2",
       "2 KMnO4 + 16 HCl -> 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2"},
      {"Cu + HNO3 -> Cu(NO3)2 + NO + H2O", "3 Cu + 8 HNO3 -> 3 Cu(NO3)2 + 2 NO + 4 H2O"},
      {"K2Cr2O7 + HCl -> KCl + CrCl3 + H2O + Cl2",
       "K2Cr2O7 + 14 HCl -> 2 KCl + 2 CrCl3 + 7 H2O + 3 Cl2"},
      {"Fe2O3 + CO -> Fe + CO2", "Fe2O3 + 3 CO -> 2 Fe + 3 CO2"},
      // Hydrates, groups, subscripts.
      {"CuSO4·5H2O -> CuSO4 + H2O", "CuSO4·5H2O -> CuSO4 + 5 H2O"},
      {"CuSO4.5H2O -> CuSO4 + H2O", "CuSO4.5H2O -> CuSO4 + 5 H2O"},
      {"Ca(OH)2 + H3PO4 -> Ca3(PO4)2 + H2O", "3 Ca(OH)2 + 2 H3PO4 -> Ca3(PO4)2 + 6 H2O"},
      {"H₂ + O₂ ⟶ H₂O", "2 H₂ + O₂ ⟶ 2 H₂O"},
      // Precipitation, neutralisation.
      {"AgNO3 + NaCl -> AgCl + NaNO3", "AgNO3 + NaCl -> AgCl + NaNO3"},
      {"Pb(NO3)2 + KI -> PbI2 + KNO3", "Pb(NO3)2 + 2 KI -> PbI2 + 2 KNO3"},
      {"BaCl2 + Na2SO4 <=> BaSO4 + NaCl", "BaCl2 + Na2SO4 <=> BaSO4 + 2 NaCl"},
      {"Al2(SO4)3 + NaOH ⇌ Al(OH)3 + Na2SO4", "Al2(SO4)3 + 6 NaOH ⇌ 2 Al(OH)3 + 3 Na2SO4"},
      // Blanks are free, coefficients glued or apart; a reversed reaction
      // keeps each side where it was written.
      {"  2H2+O2=2H2O ", "2 H2 + O2 = 2 H2O"},
      {"H2O -> H2 + O2", "2 H2O -> 2 H2 + O2"},
      {"O2 + H2 -> H2O", "O2 + 2 H2 -> 2 H2O"},
      // The smallest whole numbers: nothing written is kept at a multiple.
      {"H2 + O2 -> H2O", "2 H2 + O2 -> 2 H2O"},
      // Isomers: other formulas of the same atoms are other species.
      {"C2H5OH -> CH3OCH3", "C2H5OH -> CH3OCH3"},
      // Given coefficients kept, the others solved for them.
      {"3 C + 2 O2 -> CO + CO2", "3 C + 2 O2 -> 2 CO + CO2"},
      {"4 H2 + 1 O2 -> H2O", "Os coeficientes dados não equilibram O."},
      {"4 H2 + O2 -> H2O", "4 H2 + 2 O2 -> 4 H2O"},
      {"2 H2 + O2 -> 3 H2O", "Os coeficientes dados não equilibram H."},
      {"2 H2 + O2 -> 2 H2O", "2 H2 + O2 -> 2 H2O"},
      {"H2 + O2 -> 1 H2O",
       "Com os coeficientes dados, \"O2\" teria coeficiente 1/2, que não é inteiro."},
      {"C + O2 -> 1 CO + CO2",
       "Os coeficientes dados ainda deixam 1 reação independente a mais: dê o coeficiente de mais "
       "1 espécie."},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(Answer(one.equation), one.answer) << one.equation;
  }
}

TEST(ReactionBalanceTest, EveryCaseWithoutOneAnswerSaysWhy) {
  const Case cases[] = {
      // Several independent reactions: how many, never a pick.
      {"C + O2 -> CO + CO2",
       "Há 2 reações independentes entre estas espécies: dê os coeficientes de 2 espécies para "
       "decidir a reação."},
      {"H2 + O2 -> H2O + H2O2",
       "Há 2 reações independentes entre estas espécies: dê os coeficientes de 2 espécies para "
       "decidir a reação."},
      // No solution.
      {"H2 + O2 -> H2O + NaCl", "Não há como equilibrar: Na só aparece nos produtos."},
      {"NaCl + H2O -> H2", "Não há como equilibrar: Na só aparece nos reagentes."},
      {"C2H4NO2 = CH3 + NO2",
       "Não há coeficientes que equilibrem esta equação: ao equilibrar N com os elementos antes "
       "dele, todos teriam de ser zero."},
      {"H2O -> H2O2",
       "Não há coeficientes que equilibrem esta equação: ao equilibrar O com os elementos antes "
       "dele, todos teriam de ser zero."},
      // A species that takes no part, one on the wrong side.
      {"NaCl + H2O -> NaOH + HCl + Cl2", "\"Cl2\" não participa da reação."},
      {"H2O2 + O2 -> H2O", "\"O2\" precisaria estar do outro lado."},
      {"H2O + H2 -> O2", "Não há como equilibrar: H só aparece nos reagentes."},
      // A species on both sides, or twice.
      {"H4P2O7 + HPO3 + H2O -> H4P2O7 + HPO3",
       "\"H4P2O7\" aparece dos dois lados da equação; escreva cada espécie de um lado só."},
      {"0 C2H4NO2 + 1 H2O = 0 CH3 + 0 NO2 + 1 H2O",
       "\"0 C2H4NO2\": o coeficiente deve ser maior que zero."},
      {"C2H4NO2 + H2O = CH3 + NO2 + H2 O",
       "\"H2 O\" aparece dos dois lados da equação; escreva cada espécie de um lado só."},
      {"H2 + H2 + O2 -> H2O",
       "\"H2\" aparece duas vezes do mesmo lado; escreva-a uma vez, com a soma dos coeficientes."},
      // Reading.
      {"H2 + O2",
       "A equação precisa de uma seta entre os reagentes e os produtos: ->, →, ⟶, =, "
       "<=> ou ⇌."},
      {"H2 + O2 -> H2O -> H2O2", "A equação tem mais de uma seta (a segunda é \"->\")."},
      {"-> H2O", "Faltam os reagentes, antes da seta."},
      {"H2 + O2 =  ", "Faltam os produtos, depois da seta."},
      {"H2 + + O2 -> H2O", "Falta uma espécie junto de um \"+\"."},
      {"2 -> H2", "\"2\": falta a fórmula depois do coeficiente."},
      {"12345678901234 H2 -> H2O",
       "\"12345678901234 H2\": o coeficiente tem mais de 13 algarismos."},
      // Ions and electrons.
      {"Fe3+ + e- -> Fe2+",
       "\"Fe3+\": íons e elétrons ainda não são lidos; escreva a reação com espécies neutras."},
      {"Cu + 2 e -> Cu",
       "\"2 e\": íons e elétrons ainda não são lidos; escreva a reação com "
       "espécies neutras."},
      {"Na+ + Cl- -> NaCl",
       "\"Na+\": íons e elétrons ainda não são lidos; escreva a reação com "
       "espécies neutras."},
      {"Fe+3 -> Fe",
       "\"Fe+3\": íons e elétrons ainda não são lidos; escreva a reação com espécies "
       "neutras."},
      {"H2O -> OH- + H",
       "\"OH-\": íons e elétrons ainda não são lidos; escreva a reação com "
       "espécies neutras."},
      {"SO4^2 -> S",
       "\"SO4^2\": íons e elétrons ainda não são lidos; escreva a reação com "
       "espécies neutras."},
      // Formulas as the lab reads them, elements outside the keys by name.
      {"He + H2 -> HeH2",
       "\"He\": fórmula inválida na posição 1: He não está entre os 58 elementos das teclas; "
       "escolha Massas atômicas: atuais (IUPAC, 118 elementos)"},
      {"H2Q -> H2",
       "\"H2Q\": fórmula inválida na posição 3: \"Q\" não é símbolo de elemento, algarismo, "
       "parêntese, colchete nem separador (· . *)"},
      // Numbers too large for exact whole arithmetic are refused, never wrapped.
      {"C9999999999999H9999999999997 + O9999999999991 -> CO2 + H2O",
       "Os números desta equação são grandes demais para equilibrá-la com exatidão."},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(Answer(one.equation), one.answer) << one.equation;
  }
}

struct AmountCase {
  const char* equation;
  std::vector<LabReactionAmount> amounts;
  const char* shown;  // the table as it copies, then the lines
};

std::string Shown(const LabReaction& reaction) {
  if (!reaction.ok()) {
    return reaction.message;
  }
  std::string shown = ReactionTableText(reaction, '.');
  for (const LabLine& line : reaction.lines) {
    shown += line.label + ": " + line.value + "\n";
  }
  return shown;
}

TEST(ReactionAmountsTest, LimitingReagentExcessAndYield) {
  const AmountCase cases[] = {
      // 4 g of hydrogen with 40 g of oxygen: hydrogen runs out, 30 g of water obtained.
      {"H2 + O2 -> H2O",
       {{"H2", "4 g"}, {"O2", "40g"}, {"H2O", "30 g"}},
       "Espécie\tCoeficiente\tMassa molar (g/mol)\tQuantidade (mmol)\tMassa\tPapel\n"
       "H2\t2\t2.01580000000\t1984.32384165\t4 g\tlimitante\n"
       "O2\t1\t31.9979999999\t992.161920825\t31.7471971425 g\tem excesso\n"
       "H2O\t2\t18.0148000000\t1984.32384165\t35.7471971425 g\tproduto\n"
       "Equação equilibrada: 2 H2 + O2 -> 2 H2O\n"
       "Reagente limitante: H2\n"
       "Sobra de O2: 257.916209058 mmol (8.25280285745 g)\n"
       "Rendimento de H2O: 83.9226635877 %\n"},
      // A solution as concentration and volume; masses below 1 g in mg.
      {"Zn + HCl -> ZnCl2 + H2",
       {{"Zn", "1 g"}, {"HCl", "0,5 mol/L 100 mL"}},
       "Espécie\tCoeficiente\tMassa molar (g/mol)\tQuantidade (mmol)\tMassa\tPapel\n"
       "Zn\t1\t65.3900000000\t15.2928582352\t1 g\tlimitante\n"
       "HCl\t2\t36.4609000000\t30.5857164704\t1.11518274965 g\tem excesso\n"
       "ZnCl2\t1\t136.296000000\t15.2928582352\t2.08435540602 g\tproduto\n"
       "H2\t1\t2.01580000000\t15.2928582352\t30.8273436305 mg\tproduto\n"
       "Equação equilibrada: Zn + 2 HCl -> ZnCl2 + H2\n"
       "Reagente limitante: Zn\n"
       "Sobra de HCl: 19.4142835295 mmol (707.862250343 mg)\n"},
      // A product alone: what it takes to make it.
      {"N2 + H2 -> NH3",
       {{"NH3", "1 kg"}},
       "Espécie\tCoeficiente\tMassa molar (g/mol)\tQuantidade (mmol)\tMassa\tPapel\n"
       "N2\t1\t28.0139999999\t29358.7462641\t822.455917841 g\treagente\n"
       "H2\t3\t2.01580000000\t88076.2387923\t177.544082157 g\treagente\n"
       "NH3\t2\t17.0307000000\t58717.4925282\t1000 g\tproduto\n"
       "Equação equilibrada: N2 + 3 H2 -> 2 NH3\n"},
      // Amounts in exact proportion: both reagents run out together.
      {"N2 + H2 -> NH3",
       {{"N2", "1 mmol"}, {"H2", "3 mmol"}},
       "Espécie\tCoeficiente\tMassa molar (g/mol)\tQuantidade (mmol)\tMassa\tPapel\n"
       "N2\t1\t28.0139999999\t1\t28.0139999999 mg\tlimitante\n"
       "H2\t3\t2.01580000000\t3\t6.04740000000 mg\tlimitante\n"
       "NH3\t2\t17.0307000000\t2\t34.0614000000 mg\tproduto\n"
       "Equação equilibrada: N2 + 3 H2 -> 2 NH3\n"
       "Reagente limitante: N2, H2\n"},
      // A thousandth more or less of one of them decides which runs out.
      {"N2 + H2 -> NH3",
       {{"N2", "1 mmol"}, {"H2", "3,001 mmol"}},
       "Espécie\tCoeficiente\tMassa molar (g/mol)\tQuantidade (mmol)\tMassa\tPapel\n"
       "N2\t1\t28.0139999999\t1\t28.0139999999 mg\tlimitante\n"
       "H2\t3\t2.01580000000\t3\t6.04740000000 mg\tem excesso\n"
       "NH3\t2\t17.0307000000\t2\t34.0614000000 mg\tproduto\n"
       "Equação equilibrada: N2 + 3 H2 -> 2 NH3\n"
       "Reagente limitante: N2\n"
       "Sobra de H2: 0.00100000000 mmol (0.00201580000 mg)\n"},
      {"N2 + H2 -> NH3",
       {{"N2", "1 mmol"}, {"H2", "2.999 mmol"}},
       "Espécie\tCoeficiente\tMassa molar (g/mol)\tQuantidade (mmol)\tMassa\tPapel\n"
       "N2\t1\t28.0139999999\t0.99966666666\t28.0046619999 mg\tem excesso\n"
       "H2\t3\t2.01580000000\t2.99899999999\t6.04538420000 mg\tlimitante\n"
       "NH3\t2\t17.0307000000\t1.99933333333\t34.0500461999 mg\tproduto\n"
       "Equação equilibrada: N2 + 3 H2 -> 2 NH3\n"
       "Reagente limitante: H2\n"
       "Sobra de N2: 0.00033333333 mmol (0.00933800000 mg)\n"},
  };
  for (const AmountCase& one : cases) {
    EXPECT_EQ(Shown(ComputeReaction({one.equation, one.amounts}, '.')), one.shown) << one.equation;
  }
}

TEST(ReactionAmountsTest, RefusalsNameTheSpecies) {
  const AmountCase cases[] = {
      {"Zn + HCl -> ZnCl2 + H2", {{"Cu", "1 g"}}, "\"Cu\" não está na equação."},
      {"Zn + HCl -> ZnCl2 + H2", {{"Zn", "1 g"}, {"Zn", "2 g"}}, "Zn: quantidade dada duas vezes."},
      {"Zn + HCl -> ZnCl2 + H2", {{"Zn", "1 xg"}}, "Zn: unidade desconhecida."},
      {"Zn + HCl -> ZnCl2 + H2",
       {{"Zn", "1"}},
       "Zn: falta a unidade (g, mg, kg, mol, mmol, ou concentração e volume)."},
      {"Zn + HCl -> ZnCl2 + H2", {{"Zn", "abc"}}, "Zn: Entre com valores numéricos."},
      {"Zn + HCl -> ZnCl2 + H2", {{"Zn", "0 g"}}, "Zn: o valor deve ser maior que zero."},
      {"Zn + HCl -> ZnCl2 + H2", {{"Zn", "1e40 g"}}, "Zn: o valor é grande demais."},
      {"Zn + HCl -> ZnCl2 + H2",
       {{"HCl", "0,5 mol/L"}},
       "HCl: uma solução se dá com a concentração e o volume (\"0,1 mol/L 25 mL\")."},
      {"Zn + HCl -> ZnCl2 + H2",
       {{"HCl", "0,5 mol/L 2 g"}},
       "HCl: uma solução se dá com a concentração e o volume (\"0,1 mol/L 25 mL\")."},
      {"Zn + HCl -> ZnCl2 + H2",
       {{"ZnCl2", "1 g"}, {"H2", "1 g"}},
       "Dê a quantidade de um reagente, ou de um produto só."},
      // The balance's refusal comes first.
      {"C + O2 -> CO + CO2",
       {{"C", "1 g"}},
       "Há 2 reações independentes entre estas espécies: dê os coeficientes de 2 espécies para "
       "decidir a reação."},
  };
  for (const AmountCase& one : cases) {
    EXPECT_EQ(Shown(ComputeReaction({one.equation, one.amounts}, '.')), one.shown) << one.equation;
  }
}

// Coefficients by formula, from the balanced answer.
std::map<std::string, std::int64_t> CoefficientsOf(const LabReaction& reaction) {
  std::map<std::string, std::int64_t> coefficients;
  for (const ReactionRow& row : reaction.rows) {
    coefficients[row.formula] = row.coefficient;
  }
  return coefficients;
}

TEST(ReactionPropertyTest, ShufflingSpeciesOrSwappingSidesChangesNothingElse) {
  RandomReaction reactions(41);
  std::mt19937 random(43);
  for (int i = 0; i < 1000; ++i) {
    BuiltReaction built = reactions.Next(2 + static_cast<std::size_t>(i % 7));
    const LabReaction reaction = ComputeReaction({built.Equation(), {}}, '.');
    // Each side shuffled; then the sides swapped.
    std::vector<std::size_t> order(built.formulas.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    std::stable_partition(order.begin(), order.end(),
                          [&](std::size_t s) { return !built.product[s]; });
    BuiltReaction shuffled = built;
    for (std::size_t s = 0; s < order.size(); ++s) {
      shuffled.formulas[s] = built.formulas[order[s]];
      shuffled.product[s] = built.product[order[s]];
    }
    BuiltReaction swapped = shuffled;
    std::stable_partition(order.begin(), order.end(),
                          [&](std::size_t s) { return built.product[s]; });
    for (std::size_t s = 0; s < order.size(); ++s) {
      swapped.formulas[s] = built.formulas[order[s]];
      swapped.product[s] = !built.product[order[s]];
    }
    for (const BuiltReaction* moved : {&shuffled, &swapped}) {
      const LabReaction other = ComputeReaction({moved->Equation(), {}}, '.');
      ASSERT_EQ(other.message, reaction.message) << moved->Equation();
      EXPECT_EQ(CoefficientsOf(other), CoefficientsOf(reaction)) << moved->Equation();
      for (std::size_t s = 0; s < other.rows.size(); ++s) {
        EXPECT_EQ(other.rows[s].formula, moved->formulas[s]) << moved->Equation();
        EXPECT_EQ(other.rows[s].role == ReactionRole::kProduct, moved->product[s]);
      }
    }
  }
}

TEST(ReactionPropertyTest, EachMassIsWhatMmolToMgGivesForItsAmount) {
  RandomReaction reactions(47);
  std::mt19937 random(53);
  int compared = 0;
  for (int i = 0; i < 1000; ++i) {
    const BuiltReaction built = reactions.Next(2 + static_cast<std::size_t>(i % 5));
    const std::size_t given = static_cast<std::size_t>(random()) % built.formulas.size();
    const std::string amount = std::to_string(1 + random() % 99999) + " mmol";
    const std::vector<LabReactionAmount> amounts = {{built.formulas[given], amount}};
    const LabReaction reaction = ComputeReaction({built.Equation(), amounts}, '.');
    if (!reaction.ok()) {
      continue;  // several reactions, or a molar mass the keys refuse
    }
    for (const ReactionRow& row : reaction.rows) {
      const KeyedResult keyed = ConvertThroughKeys(ExpandLabFormula(row.formula).keys,
                                                   KeyedConversion::kMmolToMg, row.millimoles, '.');
      if (keyed.refusal.empty()) {
        ++compared;
        EXPECT_EQ(LabShown(row.milligrams, '.'), LabShown(keyed.result, '.'))
            << built.Equation() << " " << row.formula;
        EXPECT_EQ(LabShown(row.molarMass, '.'), LabShown(keyed.molarMass, '.'));
      }
    }
  }
  EXPECT_GT(compared, 500);
}

}  // namespace
}  // namespace pesolab
